// VKStringFindNoCaseTest.cpp - forward search for a text regardless of letter case.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <clocale>
#include <string>

#include "chardata/VKUtf8.h"
#include "tests/chardata/VKExactText.h"
#include "tests/textops/VKLongSearchInputs.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class FindNoCase : public TextOps<TString> {};
TYPED_TEST_SUITE(FindNoCase, AllKinds);

// Every row runs through all four names: the index forms must agree, and
// the pointer forms must name the same place in the string's own text.
TYPED_TEST(FindNoCase, Table) {
  struct TCase {
    const char* text;
    const char* pattern;  // UTF-8; null stays null
    int start;
    bool inBytes;
    int utf8;  // index on the UTF-8 kinds
    int wide;  // index on the UTF-16 kinds
  };
  constexpr TCase kCases[] = {
      {"Hello World", "WORLD", 0, false, 6, 6},
      {"Hello World", "wOrLd", 6, false, 6, 6},
      {"Hello World", "world", 7, false, -1, -1},
      {"Hello World", "worlds", 0, false, -1, -1},  // runs past the end
      {"Hello World", "hello world", -4, false, 0, 0},
      {"Hello World", "d", 10, false, 10, 10},
      {"Hello World", "d", 11, false, -1, -1},  // the start at the length
      {"Hello World", "d", 12, true, -1, -1},   // past the end
      {"Hello World", "h", INT_MAX, false, -1, -1},
      {"Hello World", "", 0, false, -1, -1},
      {"Hello World", nullptr, 0, false, -1, -1},
      {"", "a", 0, false, -1, -1},
      // 'ÄäB': the first hit of 'äb' is the second letter.
      {"\xC3\x84\xC3\xA4"
       "B",
       "\xC3\xA4"
       "b",
       0, false, 1, 1},
      {"\xC3\x84\xC3\xA4"
       "B",
       "\xC3\xA4"
       "b",
       0, true, 2, 1},
      {"\xC3\x84\xC3\xA4"
       "B",
       "\xC3\x84"
       "B",
       1, false, 1, 1},
      {"\xC3\x84\xC3\xA4"
       "B",
       "\xC3\xA4"
       "b",
       2, false, -1, -1},
      {"\xC3\x84\xC3\xA4"
       "B",
       "\xC3\xA4"
       "b",
       2, true, 2, -1},  // byte 2 is 'ä'
      {"\xC3\x84\xC3\xA4"
       "B",
       "\xC3\xA4\xC3\xA4", 0, false, 0, 0},
      // Letters only: '[' and '{' differ by 32 but are no case pair.
      {"a{b", "[", 0, false, -1, -1},
      {"a{b", "A{B", 0, false, 0, 0},
      // An occurrence may take other bytes than the pattern: the long s
      // (2 bytes) folds to 'S' (1 byte).
      {"x\xC5\xBFy", "sY", 0, false, 1, 1},
      {"x\xC5\xBFy", "sY", 0, true, 1, 1},
      {"\xCE\xB1\xCE\x92\xCE\xB3", "\xCE\x91\xCE\xB2", 0, false, 0, 0},  // Greek
      {"\xE2\x82\xAC", "\xE2\x82\xAC", 0, false, 0, 0},                  // no case, exact
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << Hex(c.text) << " / " << (c.pattern ? Hex(c.pattern) : "null")
                                    << " from " << c.start << (c.inBytes ? " bytes" : ""));
    const TypeParam s = this->Make(c.text);
    const auto patternUnits = this->T(c.pattern ? c.pattern : "");
    const auto* pattern = c.pattern ? patternUnits.c_str() : nullptr;
    const VKCharIndex start{c.start, c.inBytes};
    const int expected = TypeParam::kIsWide ? c.wide : c.utf8;
    EXPECT_EQ(s.FindNoCase(pattern, start), expected);
    EXPECT_EQ(s.FindFirstNoCase(pattern, start), expected);
    const auto* hit = s.FindNoCasePtr(pattern, start);
    EXPECT_EQ(s.FindFirstNoCasePtr(pattern, start), hit);
    if (expected < 0) {
      EXPECT_EQ(hit, nullptr);
    } else {
      ASSERT_NE(hit, nullptr);
      // The pointer's offset, converted as the index form converts it.
      const auto offset = static_cast<int>(hit - s.GetText());
      if constexpr (TypeParam::kIsWide) {
        EXPECT_EQ(offset, expected);
      } else if (c.inBytes) {
        EXPECT_EQ(offset, expected);
      } else {
        EXPECT_EQ(Utf8CountCodePointsBetween(s.GetText(), hit), expected);
      }
    }
  }
}

TYPED_TEST(FindNoCase, DefaultStartIsTheBeginning) {
  const TypeParam s = this->Make("Hello World");
  EXPECT_EQ(s.FindNoCase(this->T("O W").c_str()), 4);
  EXPECT_EQ(s.FindNoCasePtr(this->T("HELLO").c_str()), s.GetText());
}

// A search only reads: a shared block keeps its holders, a borrowed text
// stays borrowed.
TYPED_TEST(FindNoCase, LeavesTheStringAsItIs) {
  TypeParam s = this->Make("Hello World");
  const TypeParam other = s;
  const int holders = this->Holders(s);
  const bool borrows = this->Borrows(s);
  EXPECT_EQ(s.FindNoCase(this->T("WORLD").c_str(), 0), 6);
  EXPECT_EQ(this->Holders(s), holders);
  EXPECT_EQ(this->Borrows(s), borrows);
  EXPECT_EQ(this->TextOf(s), this->T("Hello World"));
}

// A pattern of 255 characters or more is folded into heap storage, which
// is released again (the leak checker of the sanitizer build watches).
TYPED_TEST(FindNoCase, LongPattern) {
  const std::string pattern(300, 'q');
  const std::string text = "xx" + std::string(300, 'Q') + "x";
  const TypeParam s = this->Make(text);
  EXPECT_EQ(s.FindNoCase(this->T(pattern).c_str(), 0), 2);
  EXPECT_EQ(s.FindNoCase(this->T(pattern + "q").c_str(), 0), -1);
}

// Long patterns in long texts of near hits, the text in mixed case: the
// same answer as a plain search of the upper-cased text.
TYPED_TEST(FindNoCase, LongTextsAgainstPlainSearch) {
  auto upper = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  for (const TLongSearch& search : LongSearches("aAbB")) {
    const TypeParam s = this->Make(search.text);
    const std::string folded = upper(search.text);
    for (const std::string& pattern : search.patterns) {
      for (const int start : {0, static_cast<int>(search.text.size()) / 2}) {
        const std::size_t model = folded.find(upper(pattern), start);
        SCOPED_TRACE(testing::Message() << pattern << " from " << start);
        EXPECT_EQ(s.FindNoCase(this->T(pattern).c_str(), start),
                  model == std::string::npos ? -1 : static_cast<int>(model));
      }
    }
  }
}

// The UTF-16 fold is the library's own, the same in every locale.
TYPED_TEST(FindNoCase, FoldIgnoresTheProcessLocale) {
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  for (const char* name : {"C", "C.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) == nullptr) continue;
    SCOPED_TRACE(name);
    const TypeParam s = this->Make(
        "stra\xC3\x9F"
        "e \xC3\x84RGER");  // straße ÄRGER
    EXPECT_EQ(s.FindNoCase(this->T("\xC3\xA4rger").c_str(), 0), 7);
  }
  std::setlocale(LC_CTYPE, saved.c_str());
}

// ---------------------------------------------------------------------------
// UTF-8 text that is not well formed

template <class TString>
class FindNoCaseUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(FindNoCaseUtf8, Utf8Kinds);

// A candidate never starts past the terminator, also when the last lead
// byte announces more bytes than the text holds (61 F0: a four-byte lead
// one byte before the end). The owned and shared kinds hold the text in a
// block of its own size, where the sanitizer sees any read beyond it.
TYPED_TEST(FindNoCaseUtf8, NoCandidatePastTheTerminator) {
  struct TCase {
    const char* text;
    const char* pattern;
    int found;
  };
  constexpr TCase kCases[] = {
      {"a\xF0", "x", -1},
      {"a\xF0", "A", 0},
      {"\xF0\x9F", "a", -1},
      {"ab\xE2\x82", "B", 1},
      {"\x80\x80\x80\x80\x80", "x", -1},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    const TypeParam s = this->Make(c.text);
    EXPECT_EQ(s.FindNoCase(c.pattern, 0), c.found);
    const VKExactText exact(c.text);
    const char* hit = TypeParam::_FindNoCase(exact.get(), c.pattern);
    EXPECT_EQ(hit == nullptr ? -1 : static_cast<int>(hit - exact.get()), c.found);
  }
}

// An encoded zero (C0 80) is one malformed character of a pattern, which
// only a malformed character of the text matches.
TYPED_TEST(FindNoCaseUtf8, EncodedZeroIsAMalformedCharacter) {
  const TypeParam s = this->Make("xaby");
  EXPECT_EQ(s.FindNoCase("\xC0\x80", 0), -1);
  EXPECT_EQ(s.FindNoCasePtr("\xC0\x80\xC0\x80", 0), nullptr);
  EXPECT_EQ(s.FindNoCase("A\xC0\x80"
                         "B",
                         0),
            -1);
  // In the text as in the pattern it reads as U+FFFD, never as 0.
  const TypeParam zero = this->Make(
      "a\xC0\x80"
      "b");
  EXPECT_EQ(zero.FindNoCase("ab", 0), -1);
  EXPECT_EQ(zero.FindNoCase("b", 0), 2);
  EXPECT_EQ(zero.FindNoCase("A\xC0\x80", 0), 0);
  EXPECT_EQ(zero.FindNoCase("\xEF\xBF\xBD"
                            "B",
                            0),
            1);
  // A lead takes no ASCII byte of the text after it.
  const TypeParam cut = this->Make(
      "\xE2"
      "ab");
  EXPECT_EQ(cut.FindNoCase("AB", 0), 1);
}

TEST(FindNoCaseCore, NullAndEmptyOperands) {
  EXPECT_EQ(VKUtf8String::_FindNoCase(nullptr, "a"), nullptr);
  const char* text = "abc";
  EXPECT_EQ(VKUtf8String::_FindNoCase(text, nullptr), text);
  EXPECT_EQ(VKUtf8String::_FindNoCase(text, ""), text);
  EXPECT_EQ(VKUtf8String::_FindNoCase("", "a"), nullptr);
  const char16_t* wide = u"xAbC";
  EXPECT_EQ(VKWideString::_FindNoCase(wide, u"abc"), wide + 1);
  EXPECT_EQ(VKWideString::_FindNoCase(wide, u""), wide);
  EXPECT_EQ(VKWideString::_FindNoCase(nullptr, u"a"), nullptr);
}

}  // namespace
