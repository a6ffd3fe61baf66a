// VKIntegerKinds.h - each integer width's printer and parsers, narrow and
// wide, under one name, so one typed suite covers every member.
//
// Kind<Width>::Parse, Hex, Digits, Prefix, HexDigit and Print each have a
// char and a VKWChar form; TIntegerCase pairs a kind with the unit under test.
#ifndef VK_TESTS_CHARDATA_VKINTEGERKINDS_H
#define VK_TESTS_CHARDATA_VKINTEGERKINDS_H
#include <gtest/gtest.h>

#include <cstdint>

#include "chardata/VKIntegerFormat.h"
#include "chardata/VKIntegerParse.h"

// The signed printers take no sign flag; the magnitude printers take it,
// clear, as the one further argument.
#define VK_INTEGER_KIND(SUFFIX, TYPE, ...)                                                \
  struct Kind##SUFFIX {                                                                   \
    using Value = TYPE;                                                                   \
    static void Parse(const char* t, Value& o, const VKParseOptions& p) {                 \
      Parse##SUFFIX(t, o, p);                                                             \
    }                                                                                     \
    static void Parse(const VKWChar* t, Value& o, const VKParseOptions& p) {              \
      Parse##SUFFIX##W(t, o, p);                                                          \
    }                                                                                     \
    static void Hex(const char* t, Value& o, const VKParseOptions& p) {                   \
      ParseHex##SUFFIX(t, o, p);                                                          \
    }                                                                                     \
    static void Hex(const VKWChar* t, Value& o, const VKParseOptions& p) {                \
      ParseHex##SUFFIX##W(t, o, p);                                                       \
    }                                                                                     \
    static bool Digits(const char* t, Value& o, const VKParseOptions& p) {                \
      return ParseDigits##SUFFIX(t, o, p);                                                \
    }                                                                                     \
    static bool Digits(const VKWChar* t, Value& o, const VKParseOptions& p) {             \
      return ParseDigits##SUFFIX##W(t, o, p);                                             \
    }                                                                                     \
    static bool Prefix(const char*& t, Value& o, const VKParseOptions& p) {               \
      return ParsePrefix##SUFFIX(t, o, p);                                                \
    }                                                                                     \
    static bool Prefix(const VKWChar*& t, Value& o, const VKParseOptions& p) {            \
      return ParsePrefix##SUFFIX##W(t, o, p);                                             \
    }                                                                                     \
    static bool HexDigit(char c, Value& o) { return HexDigitTo##SUFFIX(c, o); }           \
    static bool HexDigit(VKWChar c, Value& o) { return HexDigitTo##SUFFIX##W(c, o); }     \
    static int Print(char* b, int n, Value v) {                                           \
      return Format##SUFFIX(b, n, v, DefaultNumberFormat __VA_OPT__(, ) __VA_ARGS__);     \
    }                                                                                     \
    static int Print(VKWChar* b, int n, Value v) {                                        \
      return Format##SUFFIX##W(b, n, v, DefaultNumberFormatW __VA_OPT__(, ) __VA_ARGS__); \
    }                                                                                     \
  };

// Each row stamps out a struct of static forwarders, and the pointer or character type of the
// argument picks the narrow function or the one with W appended. The suffix is pasted into the
// function names, so it must match them exactly. UInt8 with a trailing false makes the narrow
// Print call FormatUInt8(b, n, v, DefaultNumberFormat, false); Int8 passes nothing more, and
// __VA_OPT__ drops the comma with it. A new width needs a row above the #undef and two entries in
// AllIntegerCases, one for char and one for VKWChar, or the typed suites never run it.
VK_INTEGER_KIND(Int8, std::int8_t)
VK_INTEGER_KIND(UInt8, std::uint8_t, false)
VK_INTEGER_KIND(Int16, std::int16_t)
VK_INTEGER_KIND(UInt16, std::uint16_t, false)
VK_INTEGER_KIND(Int32, std::int32_t)
VK_INTEGER_KIND(UInt32, std::uint32_t, false)
VK_INTEGER_KIND(Long, VKLong)
VK_INTEGER_KIND(ULong, VKULong, false)
VK_INTEGER_KIND(Int64, std::int64_t)
VK_INTEGER_KIND(UInt64, std::uint64_t, false)
#undef VK_INTEGER_KIND

template <class TKind, class TChar>
struct TIntegerCase {
  using Kind = TKind;
  using Char = TChar;
  using Value = typename TKind::Value;
};

// Every width, narrow and wide.
using AllIntegerCases =
    ::testing::Types<TIntegerCase<KindInt8, char>, TIntegerCase<KindInt8, VKWChar>,
                     TIntegerCase<KindUInt8, char>, TIntegerCase<KindUInt8, VKWChar>,
                     TIntegerCase<KindInt16, char>, TIntegerCase<KindInt16, VKWChar>,
                     TIntegerCase<KindUInt16, char>, TIntegerCase<KindUInt16, VKWChar>,
                     TIntegerCase<KindInt32, char>, TIntegerCase<KindInt32, VKWChar>,
                     TIntegerCase<KindUInt32, char>, TIntegerCase<KindUInt32, VKWChar>,
                     TIntegerCase<KindLong, char>, TIntegerCase<KindLong, VKWChar>,
                     TIntegerCase<KindULong, char>, TIntegerCase<KindULong, VKWChar>,
                     TIntegerCase<KindInt64, char>, TIntegerCase<KindInt64, VKWChar>,
                     TIntegerCase<KindUInt64, char>, TIntegerCase<KindUInt64, VKWChar>>;

#endif
