// VKUtf8Test.cpp - walking, measuring, searching, comparing and copying UTF-8.
//
// Malformed inputs (cut-short sequences, stray continuation bytes, 0xF8..0xFF
// leads) sit in exact-size blocks, so the sanitizer build proves the bounds.
// Every walk takes the bounded step: a lead byte takes only the
// continuation bytes after it, and a stray one is a character of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chardata/VKUtf8.h"
#include "tests/chardata/VKExactText.h"

namespace {

TEST(Utf8Rules, SequenceLengthByLeadByte) {
  struct TRow {
    int first, last, length;
  };
  constexpr TRow kRows[] = {{0x00, 0x7F, 1}, {0x80, 0x9F, 4}, {0xA0, 0xAF, 3}, {0xB0, 0xBF, 4},
                            {0xC0, 0xDF, 2}, {0xE0, 0xEF, 3}, {0xF0, 0xFF, 4}};
  for (const TRow& row : kRows) {
    for (int b = row.first; b <= row.last; ++b) {
      EXPECT_EQ(Utf8SequenceLength(static_cast<unsigned char>(b)), row.length) << std::hex << b;
    }
  }
}

TEST(Utf8Rules, EncodedLength) {
  struct TCase {
    std::uint32_t codePoint;
    int length;
  };
  constexpr TCase kCases[] = {{0, 1},        {0x7F, 1},     {0x80, 2},      {0x7FF, 2},
                              {0x800, 3},    {0xD800, 3},   {0xFFFF, 3},    {0x10000, 4},
                              {0x10FFFF, 4}, {0x110000, 4}, {0xFFFFFFFF, 4}};
  for (const TCase& c : kCases)
    EXPECT_EQ(Utf8EncodedLength(c.codePoint), c.length) << std::hex << c.codePoint;
}

TEST(Utf8Rules, BoundedSequenceLengthTakesOnlyContinuationBytes) {
  struct TCase {
    std::string_view bytes;
    int length;
  };
  constexpr TCase kCases[] = {
      {"", 0},
      {"a\xA4", 1},
      {"\x7F\x80", 1},
      {"\xC3\xA4\xA4", 2},  // the announced count bounds the run
      {"\xC3\r\n", 1},      // a break is never absorbed
      {"\xE2\x82\n", 2},
      {"\xE2\x82\xAC", 3},
      {"\xF0\x9F\x98\x80\x80", 4},
      {"\xF0\x9F"
       "a",
       2},
      {"\x80\x80\x80\x80\x80", 1},  // a stray continuation byte stands alone
      {"\xA0\xBF\xBF\xBF", 1},
      {"\xFF\x80", 2},
      {"\xF4", 1},  // the terminator is never absorbed
      {"\xE2\x82", 2},
  };
  for (const TCase& c : kCases) {
    const VKExactText text(c.bytes);
    EXPECT_EQ(Utf8BoundedSequenceLength(text.get()), c.length) << Hex(c.bytes);
  }
  // Every first byte before every second: only a continuation byte after a
  // lead byte (C0-FF) joins it.
  for (int first = 1; first < 0x100; ++first) {
    for (int second = 0; second < 0x100; ++second) {
      const char bytes[] = {static_cast<char>(first), static_cast<char>(second), 0};
      const int expected = first >= 0xC0 && (second & 0xC0) == 0x80 ? 2 : 1;
      ASSERT_EQ(Utf8BoundedSequenceLength(bytes), expected) << first << ' ' << second;
    }
  }
}

// The bounded decode steps as the bounded length does and reads every
// malformed character as U+FFFD, never as ASCII or 0.
TEST(Utf8Cursor, DecodeNext) {
  struct TCase {
    std::string_view bytes;
    std::uint32_t value;
    int consumed;
  };
  const TCase kCases[] = {
      {"", 0, 0},
      {"A", 0x41, 1},
      {"\xC3\xA9", 0xE9, 2},
      {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xC3/", 0xFFFD, 1},         // a separator is never absorbed
      {"\xE2\x82<", 0xFFFD, 2},     // cut short
      {"\x80\x80", 0xFFFD, 1},      // stray continuation byte
      {"\xC0\xBC", 0xFFFD, 2},      // overlong '<'
      {"\xC0\x80", 0xFFFD, 2},      // overlong 0 does not end the text
      {"\xE0\x80\xAF", 0xFFFD, 3},  // overlong '/'
      {"\xF8\x88\x80\x80", 0xFFFD, 4},
      {"\xED\xA0\x80", 0xD800, 3},  // a surrogate value is read as it is
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\xF4\x90\x80\x80", 0x110000, 4},  // and a value beyond U+10FFFF
      {"\xC1\x81", 0xFFFD, 2},            // overlong 'A'
      {"\x80"
       "abc",
       0xFFFD, 1},  // a stray continuation byte takes nothing after it
      {"\xA0"
       "ab",
       0xFFFD, 1},
      {"\xF8"
       "abc",
       0xFFFD, 1},
      {"\xFF\x80\x80\x80\x80", 0xFFFD, 4},
      // Cut short by the terminator: the cursor stops on it.
      {"\xE2\x82", 0xFFFD, 2},
      {"\xF0", 0xFFFD, 1},
      {"\xF0\x90\x80", 0xFFFD, 3},
      {"\x80", 0xFFFD, 1},
  };
  for (const TCase& c : kCases) {
    const VKExactText text(c.bytes);
    const char* cursor = text.get();
    EXPECT_EQ(Utf8DecodeNext(cursor), c.value) << Hex(c.bytes);
    EXPECT_EQ(cursor - text.get(), c.consumed) << Hex(c.bytes);
    EXPECT_EQ(c.consumed, Utf8BoundedSequenceLength(text.get())) << Hex(c.bytes);
    char* writable = text.get();
    EXPECT_EQ(Utf8DecodeNext(writable), c.value) << Hex(c.bytes);
    EXPECT_EQ(writable - text.get(), c.consumed) << Hex(c.bytes);
  }
}

// A walk over stored text with zero units inside: each zero is a step of
// one unit, a sequence that a zero cuts short stops before it, and an
// overlong zero (C0 80) is one malformed character of two bytes.
TEST(Utf8Cursor, DecodeStoredStepsOverZeros) {
  struct TStep {
    std::uint32_t value;
    int consumed;
  };
  struct TCase {
    std::string bytes;
    std::vector<TStep> steps;
  };
  using namespace std::string_literals;
  const TCase kCases[] = {
      {"a\0b"s, {{'a', 1}, {0, 1}, {'b', 1}}},
      {"\0\0"s, {{0, 1}, {0, 1}}},
      {"\xC3\0\xC3\xA9"s, {{kUtf8MalformedValue, 1}, {0, 1}, {0xE9, 2}}},
      {"\xF0\x90\0x"s, {{kUtf8MalformedValue, 2}, {0, 1}, {'x', 1}}},
      {"\xC0\x80\0"s, {{kUtf8MalformedValue, 2}, {0, 1}}},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.bytes));
    const char* cursor = c.bytes.c_str();
    for (const TStep& step : c.steps) {
      const char* const at = cursor;
      EXPECT_EQ(Utf8DecodeStored(cursor), step.value);
      EXPECT_EQ(cursor - at, step.consumed);
    }
    EXPECT_EQ(cursor, c.bytes.c_str() + c.bytes.size());
  }
}

TEST(Utf8Cursor, EncodeCodePoint) {
  struct TCase {
    std::uint32_t codePoint;
    std::string_view bytes;  // empty: refused
  };
  const TCase kCases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xD7FF, "\xED\x9F\xBF"},
      {0xE000, "\xEE\x80\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, ""},
      {0xDFFF, ""},
      {0x110000, ""},
      {0xFFFFFFFF, ""},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.codePoint);
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    char* cursor = buffer;
    EXPECT_EQ(Utf8EncodeCodePoint(cursor, c.codePoint), !c.bytes.empty());
    EXPECT_EQ(std::string_view(buffer, cursor - buffer), c.bytes);
    EXPECT_EQ(buffer[c.bytes.size()], 'x');  // no terminator, nothing beyond
  }
}

// Every encodable code point encodes to its measured length and decodes back.
TEST(Utf8Cursor, EncodeDecodeRoundTripEverywhere) {
  int failures = 0;
  for (std::uint32_t c = 1; c <= 0x10FFFF; ++c) {
    char buffer[5] = {};
    char* end = buffer;
    const bool encoded = Utf8EncodeCodePoint(end, c);
    const char* read = buffer;
    const bool ok =
        encoded == Utf8CanEncode(c) && (!encoded || (end - buffer == Utf8EncodedLength(c) &&
                                                     Utf8DecodeNext(read) == c && read == end));
    if (!ok && ++failures <= 10) {
      ADD_FAILURE() << std::hex << "U+" << c;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(Utf8Cursor, CopyChar) {
  struct TCase {
    std::string_view source;
    std::string_view copied;
  };
  const TCase kCases[] = {
      {"ab", "a"},
      {"\xC3\xA9"
       "x",
       "\xC3\xA9"},
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"\x80"
       "abcd",
       "\x80"},
      {"\xC3"
       "ab",
       "\xC3"},                  // a lead takes no ASCII byte
      {"\xF0\x90", "\xF0\x90"},  // cut short: up to the terminator only
      {"", ""},                  // at the terminator: nothing
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.source));
    VKExactText source(c.source);
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    char* destination = buffer;
    const char* read = source.get();
    Utf8CopyChar(destination, read);
    EXPECT_EQ(std::string_view(buffer, destination - buffer), c.copied);
    EXPECT_EQ(read - source.get(), destination - buffer);
    EXPECT_EQ(buffer[c.copied.size()], 'x');
  }
}

TEST(Utf8Cursor, StepForwardStopsAtTerminator) {
  struct TCase {
    std::string_view bytes;
    std::int32_t n;
    int offset;
  };
  const TCase kCases[] = {
      {"a\xC3\xA9\xE2\x82\xAC", 0, 0},
      {"a\xC3\xA9\xE2\x82\xAC", 1, 1},
      {"a\xC3\xA9\xE2\x82\xAC", 2, 3},
      {"a\xC3\xA9\xE2\x82\xAC", 3, 6},
      {"a\xC3\xA9\xE2\x82\xAC", 9, 6},
      {"a\xC3\xA9\xE2\x82\xAC", -1, 0},
      {"ab\xF0", 3, 3},
      {"ab\xF0", 4, 3},
      {"\x80\x80", 1, 1},
      {"\xFF"
       "a",
       1, 1},
      {"\xC3\xA9\xA9", 1, 2},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << Hex(c.bytes) << " n=" << c.n);
    VKExactText text(c.bytes);
    const char* cursor = text.get();
    Utf8StepForward(cursor, c.n);
    EXPECT_EQ(cursor - text.get(), c.offset);
    char* writable = text.get();
    Utf8StepForward(writable, c.n);
    EXPECT_EQ(writable - text.get(), c.offset);
  }
}

TEST(Utf8Cursor, StepBackwardStopsAtTextStart) {
  struct TCase {
    std::string_view bytes;
    std::int32_t n;
    int offset;  // from the text start; the walk starts at the terminator
  };
  const TCase kCases[] = {
      {"a\xC3\xA9\xE2\x82\xAC", 0, 6},
      {"a\xC3\xA9\xE2\x82\xAC", 1, 3},
      {"a\xC3\xA9\xE2\x82\xAC", 2, 1},
      {"a\xC3\xA9\xE2\x82\xAC", 3, 0},
      {"a\xC3\xA9\xE2\x82\xAC", -2, 6},
      // Continuation bytes alone are one character each, backwards as
      // forwards, and no step goes before the start.
      {"\x80\x80\x80\x80\x80\x80\x80\x80", 1, 7},
      {"\x80\x80\x80\x80\x80\x80\x80\x80", 2, 6},
      {"\x80\x80\x80\x80\x80\x80\x80\x80", 9, 0},
      {"\x80\x80"
       "a",
       2, 1},
      {"\x80\x80"
       "a",
       1, 2},
      // A lead takes only as many continuation bytes as it announces.
      {"\xC3\xA9\xA9", 1, 2},
      {"\xC3\xA9\xA9", 2, 0},
      {"\xE2\x82"
       "a",
       2, 0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << Hex(c.bytes) << " n=" << c.n);
    VKExactText text(c.bytes);
    const char* cursor = text.end();
    Utf8StepBackward(cursor, c.n, text.get());
    EXPECT_EQ(cursor - text.get(), c.offset);
    char* writable = text.end();
    Utf8StepBackward(writable, c.n, text.get());
    EXPECT_EQ(writable - text.get(), c.offset);
  }
}

TEST(Utf8Cursor, DecodePreviousIsBoundedBelow) {
  struct TCase {
    std::string_view bytes;
    std::vector<std::pair<std::uint32_t, int>> steps;  // value, offset after the step
  };
  const TCase kCases[] = {
      {"a\xC3\xA9", {{0xE9, 1}, {0x61, 0}}},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", {{0x1F600, 3}, {0x20AC, 0}}},
      // Stray continuation bytes and cut leads: one malformed character
      // each, where a forward walk finds them, never before the first byte.
      {"\x80\x80\x80\x80\x80", {{0xFFFD, 4}, {0xFFFD, 3}, {0xFFFD, 2}, {0xFFFD, 1}, {0xFFFD, 0}}},
      {"\xA9", {{0xFFFD, 0}}},
      {"a\xA9", {{0xFFFD, 1}, {0x61, 0}}},
      {"\xC3", {{0xFFFD, 0}}},
      {"\xC3\xA9\xA9", {{0xFFFD, 2}, {0xE9, 0}}},
      {"\xE2\x82\xAC\xAC", {{0xFFFD, 3}, {0x20AC, 0}}},
      {"\xE2\x82"
       "a",
       {{'a', 2}, {0xFFFD, 0}}},
      {"\xF8\x80\x80\x80\x80", {{0xFFFD, 4}, {0xFFFD, 0}}},
      {"a\xC0\xAF", {{0xFFFD, 1}, {'a', 0}}},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.bytes));
    VKExactText text(c.bytes);
    const char* cursor = text.end();
    for (const auto& [value, offset] : c.steps) {
      ASSERT_GT(cursor, text.get());
      EXPECT_EQ(Utf8DecodePrevious(cursor, text.get()), value);
      EXPECT_EQ(cursor - text.get(), offset);
    }
    EXPECT_EQ(cursor, text.get());
  }
}

// Every text of up to five bytes from lead, continuation, ASCII and
// F8-FF bytes: the backward step, the start test and the step by counts
// find the characters the forward step finds, and a text that a byte
// search could find inside a character is told apart from one it cannot.
TEST(Utf8Walk, BackwardAndForwardAgreeOnEveryShortText) {
  constexpr unsigned char kAlphabet[] = {'a',  0x80, 0xA9, 0xBF, 0xC0, 0xC3,
                                         0xE2, 0x82, 0xF0, 0x9F, 0xF8, 0xFF};
  constexpr std::size_t kLetters = sizeof kAlphabet;
  std::size_t texts = 0;
  for (std::size_t length = 1; length <= 5; ++length) {
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < length; ++i) combinations *= kLetters;
    for (std::size_t n = 0; n < combinations; ++n, ++texts) {
      std::string text(length, '\0');
      for (std::size_t i = 0, rest = n; i < length; ++i, rest /= kLetters) {
        text[i] = static_cast<char>(kAlphabet[rest % kLetters]);
      }
      const char* const begin = text.c_str();
      const char* const end = begin + length;
      std::vector<const char*> starts;
      std::vector<std::uint32_t> values;
      for (const char* p = begin; p < end;) {
        starts.push_back(p);
        values.push_back(Utf8DecodeNext(p));
      }
      const auto count = static_cast<std::int32_t>(starts.size());
      ASSERT_EQ(Utf8CountCodePoints(begin), count) << Hex(text);
      std::size_t next = starts.size();
      for (const char* p = end; p > begin;) {
        const std::uint32_t value = Utf8DecodePrevious(p, begin);
        ASSERT_GT(next, 0u) << Hex(text);
        --next;
        ASSERT_EQ(p, starts[next]) << Hex(text);
        ASSERT_EQ(value, values[next]) << Hex(text);
      }
      ASSERT_EQ(next, 0u) << Hex(text);
      for (std::int32_t k = 0; k <= count; ++k) {
        const char* back = end;
        Utf8StepBackward(back, k, begin);
        ASSERT_EQ(back, k == 0 ? end : starts[starts.size() - k]) << Hex(text) << ' ' << k;
        ASSERT_EQ(Utf8ByteOffset(begin, k), k == count ? length : starts[k] - begin) << Hex(text);
      }
      for (const char* at = begin; at <= end; ++at) {
        const bool isStart =
            at == end || std::find(starts.begin(), starts.end(), at) != starts.end();
        ASSERT_EQ(Utf8IsCharacterStart(begin, at), isStart) << Hex(text) << ' ' << at - begin;
      }
      for (std::size_t i = 0; i < length; ++i) {
        for (std::size_t j = i + 1; j <= length; ++j) {
          if (Utf8CanMatchInsideCharacters(begin + i, j - i)) continue;
          ASSERT_TRUE(Utf8IsCharacterStart(begin, begin + i) &&
                      Utf8IsCharacterStart(begin, begin + j))
              << Hex(text) << " [" << i << ", " << j << ")";
        }
      }
    }
  }
  EXPECT_GT(texts, 200000u);
}

// The form of a character comes from its bytes, never from the value it
// reads as: U+FFFD itself and the last values of the planes are well
// formed, a malformed character reads as U+FFFD, and the rewriters drop a
// complete sequence that spells no code point in its shortest form.
TEST(Utf8Rules, ReadSequenceTellsTheFormByTheBytes) {
  constexpr auto kWell = VKUtf8Form::kWellFormed;
  constexpr auto kMalformed = VKUtf8Form::kMalformed;
  constexpr auto kNonShortest = VKUtf8Form::kNonShortest;
  struct TCase {
    std::string_view bytes;
    std::uint32_t value;
    VKUtf8Form form;
  };
  constexpr TCase kCases[] = {
      {"a", 'a', kWell},
      {"\xC3\xA9", 0xE9, kWell},
      {"\xEF\xBF\xBD", 0xFFFD, kWell},  // the character U+FFFD
      {"\xEF\xBF\xBE", 0xFFFE, kWell},
      {"\xEF\xBF\xBF", 0xFFFF, kWell},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, kWell},
      {"\xC0\x80", 0xFFFD, kNonShortest},  // overlong zero
      {"\xC0\xAF", 0xFFFD, kNonShortest},  // overlong '/'
      {"\xE0\x80\xAF", 0xFFFD, kNonShortest},
      {"\xE0\x9F\xBF", 0xFFFD, kNonShortest},
      {"\xF0\x80\x80\xAF", 0xFFFD, kNonShortest},
      {"\xED\xA0\x80", 0xD800, kNonShortest},        // a surrogate
      {"\xF4\x90\x80\x80", 0x110000, kNonShortest},  // beyond U+10FFFF
      {"\xF7\xBF\xBF\xBF", 0x1FFFFF, kNonShortest},
      {"\xC3", 0xFFFD, kMalformed},  // a lead cut short
      {"\xE2\x82", 0xFFFD, kMalformed},
      {"\xEF\xBF", 0xFFFD, kMalformed},  // U+FFFD cut short
      {"\x80", 0xFFFD, kMalformed},      // a stray continuation byte
      {"\xF8\x80\x80\x80", 0xFFFD, kMalformed},
      {"\xFF", 0xFFFD, kMalformed},
  };
  for (const TCase& c : kCases) {
    VKExactText text(c.bytes);
    const char* end = text.get();
    EXPECT_EQ(Utf8DecodeNext(end), c.value) << Hex(c.bytes);
    ASSERT_EQ(end, text.end()) << Hex(c.bytes);
    const int length = static_cast<int>(end - text.get());
    const VKUtf8Sequence read = Utf8ReadSequence(text.get(), length);
    EXPECT_EQ(read.value, c.value) << Hex(c.bytes);
    EXPECT_EQ(read.form, c.form) << Hex(c.bytes);
    EXPECT_EQ(Utf8SequenceValue(text.get(), length), c.value) << Hex(c.bytes);
    EXPECT_EQ(Utf8IsNonShortestForm(text.get(), end), c.form == kNonShortest) << Hex(c.bytes);
  }
}

TEST(Utf8Measure, CountCodePoints) {
  struct TCase {
    std::string_view bytes;
    std::int32_t count;
  };
  const TCase kCases[] = {
      {"", 0},
      {"abc", 3},
      {"\xE2\x82\xAC", 1},
      {"\x80"
       "abc",
       4},  // a stray continuation byte takes no ASCII byte
      {"\xA0"
       "ab",
       3},
      {"\xBF"
       "abcd",
       5},
      {"\xF8\xF9\xFA\xFB\xFC", 5},
      {"\xF8\x80\x80\x80\x80", 2},
      {"ab\xF0", 3},  // cut short by the terminator: counted, and the walk stops
      {"\xE2\x82", 1},
      {"\x80\x80\x80\x80\x80\x80\x80\x80", 8},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.bytes));
    VKExactText text(c.bytes);
    EXPECT_EQ(Utf8CountCodePoints(text.get()), c.count);
    EXPECT_EQ(Utf8CountCodePointsBetween(text.get(), text.end()), c.count);
  }
}

TEST(Utf8Measure, ByteOffsetAndBack) {
  VKExactText text("a\xC3\xA9\xE2\x82\xAC");
  struct TCase {
    std::int32_t n;
    std::int32_t offset;
  };
  constexpr TCase kCases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 6}, {10, 6}, {-1, 6}, {INT32_MIN, 6}};
  for (const TCase& c : kCases) EXPECT_EQ(Utf8ByteOffset(text.get(), c.n), c.offset) << "n=" << c.n;

  const char* p = text.get();
  EXPECT_EQ(Utf8CountCodePointsBetween(p, p + 6), 3);
  EXPECT_EQ(Utf8CountCodePointsBetween(p, p + 3), 2);
  EXPECT_EQ(Utf8CountCodePointsBetween(p, p + 2), 2);  // a sequence that begins before end counts
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(Utf8CountCodePointsBetween(p + i, p + i), 0);
  EXPECT_EQ(Utf8CountCodePointsBetween(p + 3, p), 0);

  VKExactText cut("ab\xF0");
  EXPECT_EQ(Utf8ByteOffset(cut.get(), 3), 3);
  EXPECT_EQ(Utf8ByteOffset(cut.get(), 4), 3);
}

TEST(Utf8Search, FindChar) {
  struct TCase {
    std::string_view bytes;
    std::uint32_t codePoint;
    int offset;  // -1: not found
  };
  const TCase kCases[] = {
      {"abc", 0, 3},  // 0 finds the terminator
      {"", 0, 0},
      {"abcb", 'b', 1},
      {"abc", 'x', -1},
      {"a\xE2\x82\xAC"
       "b",
       0x20AC, 1},
      {"a\xE2\x82\xAC"
       "b\xE2\x82\xAC",
       0x20AC, 1},
      {"a\xC3\xA9", 0x20AC, -1},
      {"\xC1\x81", 'A', -1},      // below 0x80 only the byte is searched
      {"a\xE2\x82", 0x20AC, -1},  // cut short: no read past the terminator
      {"\x80"
       "abc\xC3\xA9",
       0xE9, 4},
      {"\xE2"
       "ab",
       'a', 1},  // a lead takes no ASCII byte
      {"\xE2"
       "ab",
       0xFFFD, 0},  // a malformed character reads as U+FFFD
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << Hex(c.bytes) << std::hex << " U+" << c.codePoint);
    VKExactText text(c.bytes);
    const char* found = Utf8FindChar(static_cast<const char*>(text.get()), c.codePoint);
    EXPECT_EQ(found ? found - text.get() : -1, c.offset);
    char* writable = Utf8FindChar(text.get(), c.codePoint);
    EXPECT_EQ(writable, found);
  }
}

TEST(Utf8Search, FindLastChar) {
  struct TCase {
    std::string_view bytes;
    std::uint32_t codePoint;
    int offset;  // -1: not found
  };
  const TCase kCases[] = {
      {"\xE2\x82\xAC"
       "x\xE2\x82\xAC",
       0x20AC, 4},
      {"\xE2\x82\xAC"
       "x",
       0x20AC, 0},
      {"abcb", 'b', 3},
      {"abc", 0, 3},
      {"abc", 'x', -1},
      {"\xC3\xA9"
       "a\xC3\xA9",
       0xE9, 3},
      {"\xC3\xA9", 0x20AC, -1},
      // Continuation bytes at the start are stray characters, and nothing
      // before the text is read.
      {"\x82\xAC"
       "x",
       0xAC, -1},
      {"\x82\xAC"
       "x",
       0xFFFD, 1},
      {"\x82\xAC", 0x20AC, -1},
      {"\xC3\xA9\xA9", 0xE9, 0},
      {"\xA9\xC3\xA9", 0xE9, 1},
      {"\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", 0x20AC, -1},
      {"\xC3\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", 0x20AC,
       -1},  // shifts beyond 32 bits
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << Hex(c.bytes) << std::hex << " U+" << c.codePoint);
    VKExactText text(c.bytes);
    const char* found = Utf8FindLastChar(static_cast<const char*>(text.get()), c.codePoint);
    EXPECT_EQ(found ? found - text.get() : -1, c.offset);
    EXPECT_EQ(Utf8FindLastChar(text.get(), c.codePoint), found);
  }
}

TEST(Utf8Search, Spans) {
  enum TKind { kCSpan, kSpan, kCSpanAscii, kSpanAscii };
  struct TCase {
    TKind kind;
    std::string_view text, set;
    std::int32_t count;
  };
  const TCase kCases[] = {
      {kCSpanAscii, "ab\r\n", "\r\n", 2},
      {kCSpanAscii, "ab\r\n", "\r\xC3\xA9", 0},  // a set byte 0x80 or above: 0
      {kSpanAscii, "  x", " ", 2},
      {kSpanAscii, "  x", " \xFF", 0},
      {kCSpanAscii,
       "\xC3\xA9"
       "ab",
       "b", 3},  // bytes, not code points
      {kCSpan,
       "a\xC3\xA9"
       "b",
       "b", 2},
      {kCSpan,
       "ab\xC3\xA9"
       "c",
       "\xC3\xA9", 2},
      {kCSpan, "abc", "", 3},
      {kCSpan, "", "a", 0},
      {kSpan, "  x", " ", 2},
      {kSpan,
       "\xC3\xA9\xC3\xA9"
       "a",
       "x\xC3\xA9", 2},
      {kSpan, "abc", "", 0},
      {kSpan,
       "\xC0\x80"
       "a",
       "a", 0},  // the overlong zero is no byte of the set
      {kCSpan,
       "a\xC0\x80"
       "b",
       "b", 2},
      {kCSpan, "a\xE2\x82", "\xE2\x82",
       1},  // cut short in text and set: both end on their terminators
      {kSpan, "a\xE2\x82", "a\xE2", 2},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << Hex(c.text) << " / " << Hex(c.set));
    VKExactText text(c.text);
    VKExactText set(c.set);
    std::int32_t count = -1;
    switch (c.kind) {
      case kCSpan:
        count = Utf8CSpan(text.get(), set.get());
        break;
      case kSpan:
        count = Utf8Span(text.get(), set.get());
        break;
      case kCSpanAscii:
        count = Utf8CSpanAscii(text.get(), set.get());
        break;
      case kSpanAscii:
        count = Utf8SpanAscii(text.get(), set.get());
        break;
    }
    EXPECT_EQ(count, c.count);
  }
}

TEST(Utf8Compare, AllThreeForms) {
  enum TKind { kNoCase, kExactN, kNoCaseN };
  struct TCase {
    TKind kind;
    std::string_view a, b;
    std::int32_t n;  // ignored by kNoCase
    int result;
  };
  const TCase kCases[] = {
      {kNoCase, "ABC", "abc", 0, 0},
      {kNoCase, "ab", "abc", 0, -1},
      {kNoCase, "abc", "ab", 0, 1},
      {kNoCase, "", "", 0, 0},
      {kNoCase, "", "a", 0, -1},
      {kNoCase, "\xC3\x84", "\xC3\xA4", 0, 0},  // U+00C4 against U+00E4
      {kNoCase, "b", "A", 0, 1},
      {kNoCase, "_", "A", 0, -1},                // both lowered: '_' is below 'a', though above 'A'
      {kNoCase, "\xE2\x84\xAA", "K", 0, 0},      // KELVIN SIGN lowers to k
      {kNoCase, "\xF4\x8F\xBF\xBF", "a", 0, 1},  // values compare unsigned
      {kNoCase, "a\xE2\x82", "a\xE2\x82", 0, 0},  // cut short on both sides
      {kNoCase, "a\xE2\x82", "a", 0, 1},
      {kExactN, "a", "b", 0, 0},  // a limit of 0 always gives 0
      {kExactN, "", "b", 0, 0},
      {kExactN, "abX", "abY", 2, 0},
      {kExactN, "abX", "abY", 3, -1},
      {kExactN, "abX", "abY", -1, -1},  // negative: the whole texts
      {kExactN, "ab", "abc", 2, 0},
      {kExactN, "ab", "abc", 3, -1},
      {kExactN, "abc", "ab", -5, 1},
      {kExactN, "ABC", "abc", 3, -1},
      {kExactN, "\xC3\xA9", "\xC3\xA8", 1, 1},
      {kNoCaseN, "ABx", "aby", 2, 0},
      {kNoCaseN, "ABx", "aby", 3, -1},
      {kNoCaseN,
       "\xC3\x84"
       "x",
       "\xC3\xA4"
       "X",
       -1, 0},
      {kNoCaseN, "a", "B", 0, 0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.kind << ": " << Hex(c.a) << " / " << Hex(c.b) << " n=" << c.n);
    VKExactText a(c.a);
    VKExactText b(c.b);
    int result = 2;
    switch (c.kind) {
      case kNoCase:
        result = Utf8CompareNoCase(a.get(), b.get());
        break;
      case kExactN:
        result = Utf8CompareN(a.get(), b.get(), c.n);
        break;
      case kNoCaseN:
        result = Utf8CompareNoCaseN(a.get(), b.get(), c.n);
        break;
    }
    EXPECT_EQ(result, c.result);
  }
}

TEST(Utf8Copy, CopyN) {
  struct TCase {
    std::string_view source;
    std::uint32_t n;
    std::string_view written;  // exactly these bytes, nothing after
  };
  using namespace std::string_view_literals;
  const TCase kCases[] = {
      {"ab", 4, "ab\0\0"sv},  // one zero byte per code point not copied
      {"abc", 2, "ab"},       // n copied: no terminator
      {"abc", 0, ""},
      {"", 2, "\0\0"sv},
      {"\xC3\xA9"
       "b",
       1, "\xC3\xA9"},
      {"\xE2\x82\xAC\xC3\xA9", 2, "\xE2\x82\xAC\xC3\xA9"},
      {"a\xF0", 3, "a\xF0\0"sv},  // a cut-short sequence counts as one, copied up to the terminator
      {"\x80"
       "abcd",
       1, "\x80"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << Hex(c.source) << " n=" << c.n);
    VKExactText source(c.source);
    std::string buffer(16, 'x');
    EXPECT_EQ(Utf8CopyN(buffer.data(), source.get(), c.n), buffer.data());
    EXPECT_EQ(Hex(std::string_view(buffer).substr(0, c.written.size())), Hex(c.written));
    EXPECT_EQ(buffer[c.written.size()], 'x');
  }
}

}  // namespace
