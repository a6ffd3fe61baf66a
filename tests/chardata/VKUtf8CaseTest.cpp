// VKUtf8CaseTest.cpp - the UTF-8 case mappers, same-length and sized-buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"
#include "chardata/VKUtf8Case.h"
#include "tests/chardata/VKExactText.h"

namespace {

using namespace std::string_view_literals;

// Every encodable code point from U+0001 on, one after another.
std::string AllCodePoints() {
  std::string text;
  text.reserve(4 * 0x110000);
  for (std::uint32_t c = 1; c <= 0x10FFFF; ++c) {
    char buffer[4];
    char* end = buffer;
    if (Utf8EncodeCodePoint(end, c)) text.append(buffer, end);
  }
  return text;
}

TEST(Utf8MapInBuffer, ResultCodesAtTheSizeBoundary) {
  struct TCase {
    std::string_view text;
    std::uint32_t size;
    std::uint32_t result;
    std::string_view after;  // the buffer's text afterwards
  };
  const std::string_view k21 = "ABCDEFGHIJKLMNOPQRSTU";  // maps to 21 bytes
  const TCase kCases[] = {
      {"", 0, 22, ""},
      {"", 1, 0, ""},
      {"A", 1, 2, "A"},
      {"A", 2, 0, "a"},
      {"\xC3\x84"
       "B",
       2, 4,
       "\xC3\x84"
       "B"},  // U+00C4 B
      {"\xC3\x84"
       "B",
       3, 4,
       "\xC3\x84"
       "B"},
      {"\xC3\x84"
       "B",
       4, 0,
       "\xC3\xA4"
       "b"},
      {k21, 20, 22, k21},  // a needed size of 22, like the invalid-argument code
      {k21, 21, 22, k21},
      {k21, 22, 0, "abcdefghijklmnopqrstu"},
      {"\xC8\xBA", 3, 4, "\xC8\xBA"},  // U+023A grows to U+2C65
      {"\xC8\xBA", 4, 0, "\xE2\xB1\xA5"},
      {"\xE2\x84\xAA"
       "X",
       3, 0, "kx"},  // U+212A shrinks to k: fits a smaller size than its source
      {"\xE2\x84\xAA"
       "X",
       2, 3,
       "\xE2\x84\xAA"
       "X"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << Hex(c.text) << " size " << c.size);
    // The block is as large as the larger of the text and the size, so a
    // write beyond size - 1 bytes or a read past the terminator is caught.
    const std::size_t room = c.size > c.text.size() + 1 ? c.size - c.text.size() - 1 : 0;
    VKExactText text(c.text, room);
    EXPECT_EQ(Utf8ToLower(text.get(), c.size), c.result);
    EXPECT_EQ(Hex(text.str()), Hex(c.after));
  }
  EXPECT_EQ(Utf8ToLower(nullptr, 10), 22u);
  EXPECT_EQ(Utf8ToUpper(nullptr, 10), 22u);
  VKExactText text("a");
  EXPECT_EQ(Utf8ToUpper(text.get(), 0), 22u);
  EXPECT_EQ(text.str(), "a");
}

// Bytes that do not decode to a mappable code point keep their source bytes,
// and are measured at their own length: nothing drops out and no terminator
// appears inside the text.
TEST(Utf8MapInBuffer, MalformedBytesSurvive) {
  struct TCase {
    std::string_view text;
    std::string_view lower, upper;
  };
  const TCase kCases[] = {
      // A stray continuation byte stands alone; the letters after it map.
      {"\x85"
       "abcd",
       "\x85"
       "abcd",
       "\x85"
       "ABCD"},
      // A lead byte never takes the ASCII byte after it: the separator and
      // the letter stay themselves.
      {"a\xC6/b", "a\xC6/b", "A\xC6/B"},
      {"\xC3"
       "A",
       "\xC3"
       "a",
       "\xC3"
       "A"},
      // A surrogate, decoded but not encodable.
      {"\xED\xA0\x80"
       "A",
       "\xED\xA0\x80"
       "a",
       "\xED\xA0\x80"
       "A"},
      // Overlong forms read as U+FFFD: C0 80 never becomes a terminator.
      {"\xC0\x80"
       "A",
       "\xC0\x80"
       "a",
       "\xC0\x80"
       "A"},
      {"\xF0\x80\x80\x80"
       "a",
       "\xF0\x80\x80\x80"
       "a",
       "\xF0\x80\x80\x80"
       "A"},
      // An overlong letter is malformed, not a letter: its bytes stay.
      {"\xC1\x81"
       "b",
       "\xC1\x81"
       "b",
       "\xC1\x81"
       "B"},
      {"\xF8\xF9\xFA\xFB"
       "x",
       "\xF8\xF9\xFA\xFB"
       "x",
       "\xF8\xF9\xFA\xFB"
       "X"},
      // Cut short by the terminator.
      {"A\xF0", "a\xF0", "A\xF0"},
      {"a\xE2\x82", "a\xE2\x82", "A\xE2\x82"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    for (bool upper : {false, true}) {
      const std::string_view expected = upper ? c.upper : c.lower;
      VKExactText text(c.text);  // size exactly the text: the results never grow
      const auto size = static_cast<std::uint32_t>(text.size());
      EXPECT_EQ(upper ? Utf8ToUpper(text.get(), size) : Utf8ToLower(text.get(), size), 0u);
      EXPECT_EQ(Hex(text.str()), Hex(expected)) << (upper ? "upper" : "lower");
    }
  }
}

std::uint32_t ToUnencodable(std::uint32_t c) {
  return c == 'b' ? 0xD800 : c == 'c' ? 0x110000 : c == 'd' ? 0x10FFFF : c;
}

TEST(Utf8MapInBuffer, UnencodableMappingKeepsTheSource) {
  VKExactText text("abcd", 8);
  // Only 'd' is replaced, by 4 bytes: 7 in all, so the size must be 8.
  EXPECT_EQ(Utf8MapInBuffer(text.get(), 7, ToUnencodable), 8u);
  EXPECT_EQ(text.str(), "abcd");
  EXPECT_EQ(Utf8MapInBuffer(text.get(), 8, ToUnencodable), 0u);
  EXPECT_EQ(Hex(text.str()), Hex("abc\xF4\x8F\xBF\xBF"));
}

TEST(Utf8MapInBuffer, GermanText) {
  const std::string_view source =
      "Gr\xC3\xBC\xC3\x9F"
      "e aus \xC3\x96sterreich, STRA\xC3\x9F"
      "E";
  VKExactText lower(source);
  EXPECT_EQ(Utf8ToLower(lower.get(), static_cast<std::uint32_t>(lower.size())), 0u);
  EXPECT_EQ(lower.str(),
            "gr\xC3\xBC\xC3\x9F"
            "e aus \xC3\xB6sterreich, stra\xC3\x9F"
            "e");
  VKExactText upper(source);
  EXPECT_EQ(Utf8ToUpper(upper.get(), static_cast<std::uint32_t>(upper.size())), 0u);
  EXPECT_EQ(upper.str(),
            "GR\xC3\x9C\xC3\x9F"
            "E AUS \xC3\x96STERREICH, STRA\xC3\x9F"
            "E");  // sharp s stays
}

// The whole code space in one text: each code point comes out as its
// mapping, shorter, equal or longer, through the temporary buffer. The lower
// and upper mappers give the same bytes, in a buffer with room for the
// longest result (one pass) and in one just large enough for the text and
// for its result (measured first).
TEST(Utf8MapInBuffer, MapsEveryCodePoint) {
  const std::string all = AllCodePoints();
  for (bool upper : {false, true}) {
    SCOPED_TRACE(upper ? "upper" : "lower");
    const VKCodePointMapping mapping = upper ? UnicodeToUpper : UnicodeToLower;
    std::string mapped = all;
    mapped.resize(all.size() + all.size() / 2 + 1);
    ASSERT_EQ(Utf8MapInBuffer(mapped.data(), static_cast<std::uint32_t>(mapped.size()), mapping),
              0u);
    const char* in = all.c_str();
    const char* out = mapped.c_str();
    int failures = 0;
    while (*in != 0) {
      const std::uint32_t expected = mapping(Utf8DecodeNext(in));
      const std::uint32_t got = Utf8DecodeNext(out);
      if (got != expected && ++failures <= 10) {
        ADD_FAILURE() << std::hex << "expected U+" << expected << ", got U+" << got;
      }
    }
    EXPECT_EQ(*out, 0);
    EXPECT_EQ(failures, 0);

    const std::string expected = mapped.c_str();
    const auto map = upper ? Utf8ToUpper : Utf8ToLower;
    for (const std::size_t size : {mapped.size(), std::max(all.size(), expected.size()) + 1}) {
      SCOPED_TRACE(size);
      std::string text = all;
      text.resize(size);
      ASSERT_EQ(map(text.data(), static_cast<std::uint32_t>(size)), 0u);
      EXPECT_TRUE(text.c_str() == expected);
    }
  }
}

// The lower and upper mappers against the general core with the same
// mapping, on texts that switch between ASCII, two-byte words and other
// characters at every place a block of 16 or 8 bytes can end, with malformed
// bytes among them, in every buffer size from the text's own to one past the
// one-pass bound.
TEST(Utf8MapInBuffer, CaseMappersAgreeWithTheGeneralCore) {
  const std::string_view kTexts[] = {
      // Greek and Cyrillic words with single spaces and punctuation.
      "\xCE\x97 \xCE\xB3\xCF\x81\xCE\xAE\xCE\xB3\xCE\xBF\xCF\x81\xCE\xB7. "
      "\xCE\x91\xCE\x98\xCE\x97\xCE\x9D\xCE\x91, "
      "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\x9C\xD0\x9E\xD0\xA1\xD0\x9A\xD0\x92\xD0\x90!",
      // Two-byte characters that map to one byte (U+0130, U+0131, U+017F)
      // or to three (U+023A, U+0250), and ones without a mapping (U+00D7).
      "ABC\xC4\xB0\xC4\xB1\xC5\xBF x\xC8\xBA\xC9\x90\xC3\x97 \xC3\x9F\xC3\x84 abcdefghijklmnopq",
      // Malformed bytes inside and between two-byte words.
      "\xCE\x91\xCE \xCE\xB1\xC0\x80\xCE\x91\x85\xCE\x91\xC1\x81 \xCE\x91\xED\xA0\x80\xCE\x91\xF8"
      "\xCE\x91\xEF\xBF\xBD\xCE\x91 \xE2\x84\xAA\xE2\xB1\xA5 \xF0\x90\x90\x80\xF0\x90\x90\xA8 \xCE",
      // ASCII runs of 1 to 17 bytes between two-byte characters.
      "\xC3\x84"
      "a\xC3\x84"
      "aB\xC3\x84"
      "aBc\xC3\x84"
      "aBcDeFg\xC3\x84"
      "aBcDeFgH\xC3\x84"
      "aBcDeFgHi\xC3\x84"
      "aBcDeFgHiJkLmNoP\xC3\x84"
      "aBcDeFgHiJkLmNoPq\xC3\x84",
      "abcdefghijklmno\xCE\xA3",
  };
  for (const std::string_view source : kTexts) {
    SCOPED_TRACE(Hex(source));
    for (bool upper : {false, true}) {
      SCOPED_TRACE(upper ? "upper" : "lower");
      const VKCodePointMapping mapping = upper ? UnicodeToUpper : UnicodeToLower;
      const auto map = upper ? Utf8ToUpper : Utf8ToLower;
      const std::size_t onePass = source.size() + source.size() / 2 + 1;
      for (std::size_t size = source.size() + 1; size <= onePass + 1; ++size) {
        SCOPED_TRACE(size);
        VKExactText expected(source, size - source.size() - 1);
        VKExactText got(source, size - source.size() - 1);
        const auto bound = static_cast<std::uint32_t>(size);
        EXPECT_EQ(map(got.get(), bound), Utf8MapInBuffer(expected.get(), bound, mapping));
        EXPECT_EQ(Hex(got.str()), Hex(expected.str()));
      }
      VKExactText expected(source);
      VKExactText got(source);
      Utf8MapSameLength(expected.get(), mapping);
      (upper ? Utf8ToUpperSameLength : Utf8ToLowerSameLength)(got.get());
      EXPECT_EQ(Hex(got.str()), Hex(expected.str())) << "same length";
    }
  }
}

TEST(Utf8MapSameLength, KeepsByteLength) {
  struct TCase {
    std::string_view text;
    std::string_view lower, upper;
  };
  const TCase kCases[] = {
      {"", "", ""},
      {"Ab\xC3\x84\xC3\xB6\xC3\x9F", "ab\xC3\xA4\xC3\xB6\xC3\x9F", "AB\xC3\x84\xC3\x96\xC3\x9F"},
      {"\xC8\xBA", "\xC8\xBA", "\xC8\xBA"},              // U+023A: its lower case needs 3 bytes
      {"\xE2\x84\xAA", "\xE2\x84\xAA", "\xE2\x84\xAA"},  // U+212A: its lower case needs 1
      {"\xE2\xB1\xA5", "\xE2\xB1\xA5", "\xE2\xB1\xA5"},  // U+2C65: its upper case needs 2
      {"\xC1\x81"
       "a",
       "\xC1\x81"
       "a",
       "\xC1\x81"
       "A"},  // overlong 'A' is 2 bytes, 'a' is 1
      {"\x85"
       "abcd",
       "\x85"
       "abcd",
       "\x85"
       "ABCD"},  // a stray continuation byte stands alone
      {"\xC0\x80"
       "A",
       "\xC0\x80"
       "a",
       "\xC0\x80"
       "A"},
      {"A\xE2\x82", "a\xE2\x82", "A\xE2\x82"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    VKExactText lower(c.text);
    Utf8ToLowerSameLength(lower.get());
    EXPECT_EQ(Hex(lower.str()), Hex(c.lower));
    VKExactText upper(c.text);
    Utf8ToUpperSameLength(upper.get());
    EXPECT_EQ(Hex(upper.str()), Hex(c.upper));
  }
  Utf8ToLowerSameLength(nullptr);
  Utf8MapSameLength(nullptr, UnicodeToUpper);
}

TEST(Utf8MapSameLength, MapsEveryCodePointOfEqualLength) {
  const std::string all = AllCodePoints();
  for (bool upper : {false, true}) {
    SCOPED_TRACE(upper ? "upper" : "lower");
    const VKCodePointMapping mapping = upper ? UnicodeToUpper : UnicodeToLower;
    std::string mapped = all;
    Utf8MapSameLength(mapped.data(), mapping);
    ASSERT_EQ(mapped.size(), all.size());
    const char* in = all.c_str();
    const char* out = mapped.c_str();
    int failures = 0;
    while (*in != 0) {
      const std::uint32_t source = Utf8DecodeNext(in);
      const std::uint32_t target = mapping(source);
      const std::uint32_t expected =
          Utf8EncodedLength(target) == Utf8EncodedLength(source) ? target : source;
      const std::uint32_t got = Utf8DecodeNext(out);
      if (got != expected && ++failures <= 10) {
        ADD_FAILURE() << std::hex << "U+" << source << ": expected U+" << expected << ", got U+"
                      << got;
      }
    }
    EXPECT_EQ(failures, 0);

    std::string same = all;
    (upper ? Utf8ToUpperSameLength : Utf8ToLowerSameLength)(same.data());
    EXPECT_TRUE(same == mapped);
  }
}

}  // namespace
