// VKIntegerParse.h - reading integers from zero-terminated text.
//
// The parsers never fail: a value too large for its type saturates at the
// type's bound (at the minimum after a minus sign), and a text without digits
// yields the caller's default, clamped to the type. Each family has one
// member per value type, named by its suffix, and a W twin that reads UTF-16
// units. A wide unit counts as a digit, blank, sign, '0' or 'x' only when its
// whole 16-bit value is that character, so U+0130 is not a '0'.
//
// Every member is safe on any input: the arithmetic stays inside unsigned
// 64-bit values, so extreme texts saturate instead of overflowing. A null
// text reads as the empty text, also in the digits-only and prefix steps.
#ifndef VK_CHARDATA_VKINTEGERPARSE_H
#define VK_CHARDATA_VKINTEGERPARSE_H
#include <cstdint>
#include "chardata/VKChar.h"
#include "chardata/VKLong.h"

// What the caller allows and what a text without digits yields.
struct VKParseOptions {
  // Skip spaces and tabs (no other characters) at the start.
  bool skipBlanks = false;
  // How defaultValue is read: above 0 as unsigned 64-bit, below 0 as signed
  // 64-bit; 0 means no default, and a text without digits yields 0.
  std::int8_t defaultKind = 0;
  // The default's 64 bits; signed, so that negative defaults need no cast.
  std::int64_t defaultValue = 0;
  // Read a text that starts with '0' and a lower-case 'x' as hexadecimal.
  // "0X" is not a prefix.
  bool acceptHex = false;
};

// Full parse: blanks, "0x", sign, decimal digits, default.
void ParseInt8(const char* text, std::int8_t& out, const VKParseOptions& options) noexcept;
void ParseInt8W(const VKWChar* text, std::int8_t& out, const VKParseOptions& options) noexcept;
void ParseUInt8(const char* text, std::uint8_t& out, const VKParseOptions& options) noexcept;
void ParseUInt8W(const VKWChar* text, std::uint8_t& out, const VKParseOptions& options) noexcept;
void ParseInt16(const char* text, std::int16_t& out, const VKParseOptions& options) noexcept;
void ParseInt16W(const VKWChar* text, std::int16_t& out, const VKParseOptions& options) noexcept;
void ParseUInt16(const char* text, std::uint16_t& out, const VKParseOptions& options) noexcept;
void ParseUInt16W(const VKWChar* text, std::uint16_t& out, const VKParseOptions& options) noexcept;
void ParseInt32(const char* text, std::int32_t& out, const VKParseOptions& options) noexcept;
void ParseInt32W(const VKWChar* text, std::int32_t& out, const VKParseOptions& options) noexcept;
void ParseUInt32(const char* text, std::uint32_t& out, const VKParseOptions& options) noexcept;
void ParseUInt32W(const VKWChar* text, std::uint32_t& out, const VKParseOptions& options) noexcept;
void ParseLong(const char* text, VKLong& out, const VKParseOptions& options) noexcept;
void ParseLongW(const VKWChar* text, VKLong& out, const VKParseOptions& options) noexcept;
void ParseULong(const char* text, VKULong& out, const VKParseOptions& options) noexcept;
void ParseULongW(const VKWChar* text, VKULong& out, const VKParseOptions& options) noexcept;
void ParseInt64(const char* text, std::int64_t& out, const VKParseOptions& options) noexcept;
void ParseInt64W(const VKWChar* text, std::int64_t& out, const VKParseOptions& options) noexcept;
void ParseUInt64(const char* text, std::uint64_t& out, const VKParseOptions& options) noexcept;
void ParseUInt64W(const VKWChar* text, std::uint64_t& out, const VKParseOptions& options) noexcept;

// Hexadecimal digits after an optional "0x"; the options are not read.
void ParseHexInt8(const char* text, std::int8_t& out, const VKParseOptions& options) noexcept;
void ParseHexInt8W(const VKWChar* text, std::int8_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt8(const char* text, std::uint8_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt8W(const VKWChar* text, std::uint8_t& out, const VKParseOptions& options) noexcept;
void ParseHexInt16(const char* text, std::int16_t& out, const VKParseOptions& options) noexcept;
void ParseHexInt16W(const VKWChar* text, std::int16_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt16(const char* text, std::uint16_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt16W(const VKWChar* text, std::uint16_t& out, const VKParseOptions& options) noexcept;
void ParseHexInt32(const char* text, std::int32_t& out, const VKParseOptions& options) noexcept;
void ParseHexInt32W(const VKWChar* text, std::int32_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt32(const char* text, std::uint32_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt32W(const VKWChar* text, std::uint32_t& out, const VKParseOptions& options) noexcept;
void ParseHexLong(const char* text, VKLong& out, const VKParseOptions& options) noexcept;
void ParseHexLongW(const VKWChar* text, VKLong& out, const VKParseOptions& options) noexcept;
void ParseHexULong(const char* text, VKULong& out, const VKParseOptions& options) noexcept;
void ParseHexULongW(const VKWChar* text, VKULong& out, const VKParseOptions& options) noexcept;
void ParseHexInt64(const char* text, std::int64_t& out, const VKParseOptions& options) noexcept;
void ParseHexInt64W(const VKWChar* text, std::int64_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt64(const char* text, std::uint64_t& out, const VKParseOptions& options) noexcept;
void ParseHexUInt64W(const VKWChar* text, std::uint64_t& out, const VKParseOptions& options) noexcept;

// Decimal digits only; true when the value saturated at the maximum.
bool ParseDigitsInt8(const char* text, std::int8_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsInt8W(const VKWChar* text, std::int8_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt8(const char* text, std::uint8_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt8W(const VKWChar* text, std::uint8_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsInt16(const char* text, std::int16_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsInt16W(const VKWChar* text, std::int16_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt16(const char* text, std::uint16_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt16W(const VKWChar* text, std::uint16_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsInt32(const char* text, std::int32_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsInt32W(const VKWChar* text, std::int32_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt32(const char* text, std::uint32_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt32W(const VKWChar* text, std::uint32_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsLong(const char* text, VKLong& out, const VKParseOptions& options) noexcept;
bool ParseDigitsLongW(const VKWChar* text, VKLong& out, const VKParseOptions& options) noexcept;
bool ParseDigitsULong(const char* text, VKULong& out, const VKParseOptions& options) noexcept;
bool ParseDigitsULongW(const VKWChar* text, VKULong& out, const VKParseOptions& options) noexcept;
bool ParseDigitsInt64(const char* text, std::int64_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsInt64W(const VKWChar* text, std::int64_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt64(const char* text, std::uint64_t& out, const VKParseOptions& options) noexcept;
bool ParseDigitsUInt64W(const VKWChar* text, std::uint64_t& out, const VKParseOptions& options) noexcept;

// Blanks and "0x": true when the decimal part starts at the cursor, false
// when a hexadecimal number was read into out (the cursor is then unmoved).
bool ParsePrefixInt8(const char*& cursor, std::int8_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixInt8W(const VKWChar*& cursor, std::int8_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt8(const char*& cursor, std::uint8_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt8W(const VKWChar*& cursor, std::uint8_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixInt16(const char*& cursor, std::int16_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixInt16W(const VKWChar*& cursor, std::int16_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt16(const char*& cursor, std::uint16_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt16W(const VKWChar*& cursor, std::uint16_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixInt32(const char*& cursor, std::int32_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixInt32W(const VKWChar*& cursor, std::int32_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt32(const char*& cursor, std::uint32_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt32W(const VKWChar*& cursor, std::uint32_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixLong(const char*& cursor, VKLong& out, const VKParseOptions& options) noexcept;
bool ParsePrefixLongW(const VKWChar*& cursor, VKLong& out, const VKParseOptions& options) noexcept;
bool ParsePrefixULong(const char*& cursor, VKULong& out, const VKParseOptions& options) noexcept;
bool ParsePrefixULongW(const VKWChar*& cursor, VKULong& out, const VKParseOptions& options) noexcept;
bool ParsePrefixInt64(const char*& cursor, std::int64_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixInt64W(const VKWChar*& cursor, std::int64_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt64(const char*& cursor, std::uint64_t& out, const VKParseOptions& options) noexcept;
bool ParsePrefixUInt64W(const VKWChar*& cursor, std::uint64_t& out, const VKParseOptions& options) noexcept;

// One hexadecimal digit: true with its value in out, false with out untouched.
bool HexDigitToInt8(char digit, std::int8_t& out) noexcept;
bool HexDigitToInt8W(VKWChar digit, std::int8_t& out) noexcept;
bool HexDigitToUInt8(char digit, std::uint8_t& out) noexcept;
bool HexDigitToUInt8W(VKWChar digit, std::uint8_t& out) noexcept;
bool HexDigitToInt16(char digit, std::int16_t& out) noexcept;
bool HexDigitToInt16W(VKWChar digit, std::int16_t& out) noexcept;
bool HexDigitToUInt16(char digit, std::uint16_t& out) noexcept;
bool HexDigitToUInt16W(VKWChar digit, std::uint16_t& out) noexcept;
bool HexDigitToInt32(char digit, std::int32_t& out) noexcept;
bool HexDigitToInt32W(VKWChar digit, std::int32_t& out) noexcept;
bool HexDigitToUInt32(char digit, std::uint32_t& out) noexcept;
bool HexDigitToUInt32W(VKWChar digit, std::uint32_t& out) noexcept;
bool HexDigitToLong(char digit, VKLong& out) noexcept;
bool HexDigitToLongW(VKWChar digit, VKLong& out) noexcept;
bool HexDigitToULong(char digit, VKULong& out) noexcept;
bool HexDigitToULongW(VKWChar digit, VKULong& out) noexcept;
bool HexDigitToInt64(char digit, std::int64_t& out) noexcept;
bool HexDigitToInt64W(VKWChar digit, std::int64_t& out) noexcept;
bool HexDigitToUInt64(char digit, std::uint64_t& out) noexcept;
bool HexDigitToUInt64W(VKWChar digit, std::uint64_t& out) noexcept;
#endif
