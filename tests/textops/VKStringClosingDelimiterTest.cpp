// VKStringClosingDelimiterTest.cpp - the closing delimiter that matches an opening one.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/chardata/VKExactText.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class ClosingDelimiter : public TextOps<TString> {};
TYPED_TEST_SUITE(ClosingDelimiter, AllKinds);

TYPED_TEST(ClosingDelimiter, CharacterForm) {
  struct TCase {
    const char* text;
    char open;
    char close;
    char escape;
    bool noNesting;
    int start;
    bool inBytes;
    int depth;
    int utf8;  // result on the UTF-8 kinds
    int wide;  // on the UTF-16 kinds
  };
  constexpr TCase kCases[] = {
      {"f(a(b)c)d", '(', ')', 0, false, 0, false, 0, 7, 7},
      {"f(a(b)c)d", '(', ')', 0, true, 0, false, 0, 5, 5},
      {"f(a(b)c)d", '(', ')', 0, false, 2, false, 1, 7, 7},  // starts inside
      {"f(a(b)c)d", '(', ')', 0, true, 2, false, 1, 5, 5},
      {"f(a(b)c)d", '(', ')', 0, false, -3, false, 0, 7, 7},   // negative start
      {"f(a(b)c)d", '(', ')', 0, false, 0, false, -4, 7, 7},   // negative depth
      {"f(a(b)c)d", '(', ')', 0, false, 9, false, 1, -1, -1},  // start at the end
      {"f(a(b)c)d", '(', ')', 0, false, 10, false, 1, -1, -1},
      {"f(a(b)c)d", '(', ')', 0, false, 10, true, 1, -1, -1},
      {"f(a(b)c)d", '(', ')', 0, false, INT_MAX, false, 1, -1, -1},
      {"f(a", '(', ')', 0, false, 0, false, 0, -1, -1},  // never closes
      {"f(a)", 0, ')', 0, false, 0, false, 1, -1, -1},   // 0 is no delimiter
      {"f(a)", '(', 0, 0, false, 0, false, 0, -1, -1},
      {")(x)", '(', ')', 0, false, 0, false, 0, 3, 3},  // a close at depth 0 is ignored
      // The escape hides the character after it, delimiter or not.
      {"a(b\\)c)d", '(', ')', '\\', false, 0, false, 0, 6, 6},
      {"a(b\\)c)d", '(', ')', 0, false, 0, false, 0, 4, 4},
      {"a(\\(b)c)", '(', ')', '\\', false, 0, false, 0, 5, 5},
      {"a(b\\", '(', ')', '\\', false, 0, false, 0, -1, -1},  // escape last
      {"a(b)", '(', ')', '(', false, 0, false, 0, -1, -1},    // the escape is tested first
      // Equal delimiters toggle.
      {"x|ab|c", '|', '|', 0, false, 0, false, 0, 4, 4},
      {"x|ab|c", '|', '|', 0, false, 0, false, 1, 1, 1},
      {"x|ab|c", '|', '|', 0, false, 0, false, 7, 1, 1},
      {"x|ab|c", '|', '|', 0, true, 0, false, 0, 4, 4},
      // With noNesting a depth above 1 counts as 1.
      {"a)b)", '(', ')', 0, true, 0, false, 5, 1, 1},
      {"a)b)", '(', ')', 0, false, 0, false, 5, -1, -1},
      {"a)b)", '(', ')', 0, false, 0, false, 2, 3, 3},
      // Code points against bytes: 'é(x)'.
      {"\xC3\xA9(x)", '(', ')', 0, false, 0, false, 0, 3, 3},
      {"\xC3\xA9(x)", '(', ')', 0, false, 0, true, 0, 4, 3},
      {"\xC3\xA9(x)", '(', ')', 0, false, 1, false, 0, 3, 3},
      // Byte 1 lies inside 'é': from there its continuation byte stands
      // alone, and the '(' after it opens as it does from the start.
      {"\xC3\xA9(x)", '(', ')', 0, false, 1, true, 0, 4, 3},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << Hex(c.text) << " open " << c.open << " close " << c.close << " escape "
                 << int{c.escape} << " noNesting " << c.noNesting << " start " << c.start
                 << (c.inBytes ? " bytes" : "") << " depth " << c.depth);
    const TypeParam s = this->Make(c.text);
    using Char = typename TypeParam::Char;
    EXPECT_EQ(s.FindClosingDelimiter(Char(c.open), Char(c.close), Char(c.escape), c.noNesting,
                                     {c.start, c.inBytes}, c.depth),
              TypeParam::kIsWide ? c.wide : c.utf8);
  }
}

TYPED_TEST(ClosingDelimiter, TextForm) {
  struct TCase {
    const char* text;
    const char* open;
    const char* close;
    bool noNesting;
    int start;
    int depth;
    int result;
  };
  constexpr TCase kCases[] = {
      {"a/*b/*c*/d*/e", "/*", "*/", false, 0, 0, 10},
      {"a/*b/*c*/d*/e", "/*", "*/", true, 0, 0, 7},
      {"a/*b/*c*/d*/e", "/*", "*/", false, 3, 1, 10},
      {"a/*b*", "/*", "*/", false, 0, 0, -1},  // the close is cut off by the end
      {"a/*b*/", "/*", "*/", false, 0, 0, 4},
      {"a(b)", "(", ")", false, 0, 0, 3},
      // The open wins where it matches in full; where only its first
      // character matches, the close is still tried.
      {"ab ab ax ax", "ab", "ax", false, 0, 0, 9},
      {"ab ab ax ax", "ab", "ax", true, 0, 0, 6},
      // Equal sequences toggle.
      {"x''ab''c", "''", "''", false, 0, 0, 5},
      {"x''ab''c", "''", "''", false, 0, 1, 1},
      {"x'ab''c", "''", "''", false, 0, 0, -1},
      // Empty delimiters find nothing.
      {"a()", "", ")", false, 0, 1, -1},
      {"a()", nullptr, ")", false, 0, 1, -1},
      {"a()", "(", "", false, 0, 1, -1},
      {"a()", "(", nullptr, false, 0, 1, -1},
      {"", "(", ")", false, 0, 1, -1},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << (c.open ? c.open : "null") << " "
                                    << (c.close ? c.close : "null") << " noNesting " << c.noNesting
                                    << " start " << c.start << " depth " << c.depth);
    const TypeParam s = this->Make(c.text);
    const auto open = this->T(c.open ? c.open : "");
    const auto close = this->T(c.close ? c.close : "");
    EXPECT_EQ(
        s.FindClosingDelimiter(c.open ? open.c_str() : nullptr, c.close ? close.c_str() : nullptr,
                               c.noNesting, c.start, c.depth),
        c.result);
  }
}

// A delimiter text of 255 characters or more lives on the heap (the leak
// checker of the sanitizer build sees it released).
TYPED_TEST(ClosingDelimiter, LongDelimiter) {
  const std::string close(300, ')');
  const TypeParam s = this->Make("x(" + close + "(" + close);
  EXPECT_EQ(s.FindClosingDelimiter(this->T("(").c_str(), this->T(close).c_str(), false, 0, 0), 2);
  EXPECT_EQ(s.FindClosingDelimiter(this->T("(").c_str(), this->T(close + ")").c_str(), false, 0, 0),
            -1);
}

// A caller's depth at the top of the range stays there instead of wrapping
// to a negative depth (UndefinedBehaviorSanitizer reports the overflow).
TYPED_TEST(ClosingDelimiter, DepthSaturates) {
  using Char = typename TypeParam::Char;
  const TypeParam s = this->Make("(a))");
  EXPECT_EQ(s.FindClosingDelimiter(Char('('), Char(')'), Char(0), false, 0, INT_MAX), -1);
  EXPECT_EQ(s.FindClosingDelimiter(Char('('), Char(')'), Char(0), true, 0, INT_MAX), 2);
  EXPECT_EQ(s.FindClosingDelimiter(this->T("(").c_str(), this->T(")").c_str(), false, 0, INT_MAX),
            -1);
  const TypeParam quotes = this->Make("a|b");
  EXPECT_EQ(quotes.FindClosingDelimiter(Char('|'), Char('|'), Char(0), false, 0, INT_MAX), 1);
}

// The search only reads: sharing and borrowing stay as they were.
TYPED_TEST(ClosingDelimiter, LeavesTheStringAsItIs) {
  TypeParam s = this->Make("f(a(b)c)d");
  const TypeParam other = s;
  const int holders = this->Holders(s);
  const bool borrows = this->Borrows(s);
  EXPECT_EQ(s.FindClosingDelimiter(this->T("(").c_str(), this->T(")").c_str(), false, 0, 0), 7);
  EXPECT_EQ(this->Holders(s), holders);
  EXPECT_EQ(this->Borrows(s), borrows);
}

// ---------------------------------------------------------------------------
// UTF-8 text that is not well formed

template <class TString>
class ClosingDelimiterUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(ClosingDelimiterUtf8, Utf8Kinds);

// An encoded zero (C0 80) is one malformed character that reads as U+FFFD,
// never as 0 (escape 0 means none), in the text and in a delimiter text
// alike.
TYPED_TEST(ClosingDelimiterUtf8, EncodedZeroIsAMalformedCharacter) {
  const TypeParam s = this->Make("(\xC0\x80)");
  EXPECT_EQ(s.FindClosingDelimiter('(', ')', 0, false, 0, 0), 2);
  EXPECT_EQ(s.FindClosingDelimiter('(', ')', 0, false, {0, true}, 0), 3);
  EXPECT_EQ(s.FindClosingDelimiter("(", ")", false, 0, 0), 2);
  EXPECT_EQ(s.FindClosingDelimiter("\xC0\x80", ")", false, 0, 1), -1);
  EXPECT_EQ(s.FindClosingDelimiter("(", "\xC0\x80", false, 0, 0), 1);
  EXPECT_EQ(s.FindClosingDelimiter("(", "\xC0\x80)", false, 0, 0), 1);
  EXPECT_EQ(s.FindClosingDelimiter('(', 0xFFFD, 0, false, 0, 0), 1);
}

// No step passes the terminator, also where a lead byte or the escape
// announces more than the text holds. The owned and shared kinds hold the
// text in a block of its own size, where the sanitizer sees reads past it.
TYPED_TEST(ClosingDelimiterUtf8, NoStepPastTheTerminator) {
  struct TCase {
    const char* text;
    int result;
  };
  constexpr TCase kCases[] = {
      {"a(\xF0", -1},    {"(\xF0\x9F", -1},
      {"(\\\xF0", -1},   {"(\xE2\x82)", 2},  // the cut sequence takes no ')'
      {"(\\", -1},       {"\x80\x80\x80\x80\x80", -1},
      {"(\xC3\xA9)", 2},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    const TypeParam s = this->Make(c.text);
    EXPECT_EQ(s.FindClosingDelimiter('(', ')', '\\', false, 0, 0), c.result);
    EXPECT_EQ(s.FindClosingDelimiter("(", "))", false, 0, 0), -1);
  }
}

}  // namespace
