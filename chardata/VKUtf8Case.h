// VKUtf8Case.h - case mapping of UTF-8 text in place.
//
// Two cores take the per-code-point mapping as a function (UnicodeToLower or
// UnicodeToUpper): one keeps every sequence's byte length, one re-encodes
// the text within a buffer of known size. Both walk malformed text with the
// bounded step of VKUtf8.h and never read past the terminator. A code
// point that the mapping leaves unchanged, or maps to a value UTF-8 cannot
// carry, keeps its source bytes, so bytes that are not well-formed UTF-8
// pass through unharmed.
#ifndef VK_CHARDATA_VKUTF8CASE_H
#define VK_CHARDATA_VKUTF8CASE_H
#include <cstdint>

// A mapping from one code point to one code point; must give the same answer
// for the same value each time (the buffer core maps twice: measure, write).
using VKCodePointMapping = std::uint32_t (*)(std::uint32_t);

// Replaces each code point by its mapping where that has the same encoded
// length as the sequence it replaces; the byte length never changes. A null
// or empty text is left alone.
void Utf8MapSameLength(char* text, VKCodePointMapping mapping) noexcept;
void Utf8ToLowerSameLength(char* text) noexcept;
void Utf8ToUpperSameLength(char* text) noexcept;

// The result code of Utf8MapInBuffer for a null text or a zero size: the C
// library's EINVAL. A needed size can be 22 too; callers never pass a null
// text or a zero size, so for them 22 is a size.
inline constexpr std::uint32_t kUtf8MapInvalidArgument = 22;

// Maps every code point of text, which lies in a buffer of size bytes (room
// for the terminator included). Returns 22 for a null text or size 0; the
// size needed (mapped length + 1) when the mapped text does not fit, with
// the text unchanged; else 0, with the mapped text and a terminator in the
// buffer. Maps in place unless some code point grows, and then through one
// temporary buffer; its allocation failure propagates before any write.
std::uint32_t Utf8MapInBuffer(char* text, std::uint32_t size, VKCodePointMapping mapping);
std::uint32_t Utf8ToLower(char* text, std::uint32_t size);
std::uint32_t Utf8ToUpper(char* text, std::uint32_t size);

#endif  // VK_CHARDATA_VKUTF8CASE_H
