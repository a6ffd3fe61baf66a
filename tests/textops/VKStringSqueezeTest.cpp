// VKStringSqueezeTest.cpp - runs of set characters squeezed to one character.
#include <gtest/gtest.h>

#include <string>

#include "tests/chardata/VKExactText.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class Squeeze : public TextOps<TString> {};
TYPED_TEST_SUITE(Squeeze, AllKinds);

struct TSqueezeCase {
  const char* text;
  const char* runSet;  // null stays null
  char replacement;
  const char* quotes;
  bool trim;
  const char* result;
};

TYPED_TEST(Squeeze, Table) {
  constexpr TSqueezeCase kCases[] = {
      {"  a \t b  ", " \t", ' ', nullptr, false, " a b "},
      {"  a \t b  ", " \t", ' ', nullptr, true, "a b"},
      {"  a \t b  ", " \t", ' ', "", true, "a b"},
      {" x |a   b|  y ", " ", ' ', "|", true, "x |a   b| y"},
      {" x |a   b|  y ", " ", ' ', "|", false, " x |a   b| y "},
      {"a,,b;,c", ",;", '-', nullptr, false, "a-b-c"},
      {"a,,b;,c", ",;", '-', nullptr, true, "a-b-c"},
      {"a  |b  c", " ", ' ', "|", false, "a |b  c"},   // an unclosed quote runs to the end
      {"a|  |  b", " |", '_', "|", false, "a|  |_b"},  // in both sets: a quote
      // A run stops before a quote, which opens its stretch.
      {"x \"a  b\"", " \"", '_', "\"", false, "x_\"a  b\""},
      {"  \"a  b\"  ", " \"", '_', "\"", true, "\"a  b\""},
      {"a  \"", " \"", '_', "\"", true, "a_\""},
      {"a \"b\" \"c\"", " \"", '_', "\"", false, "a_\"b\"_\"c\""},
      {"'a  b' \"c  d\"  e", " ", ' ', "'\"", false, "'a  b' \"c  d\" e"},
      {"'a  \"  b'  ", " ", ' ', "'\"", false, "'a  \"  b' "},  // only the opening quote closes
      {"   ", " ", ' ', nullptr, true, ""},
      {"   ", " ", ' ', nullptr, false, " "},
      {"   ", " ", '_', nullptr, false, "_"},
      {" a", " ", '_', nullptr, true, "a"},
      {"a ", " ", '_', nullptr, true, "a"},
      {"abc", " ", ' ', nullptr, true, "abc"},
      {"a  b", nullptr, ' ', nullptr, false, "a  b"},
      {"a  b", "", ' ', "", false, "a  b"},
      {"a  b", " ", 0, nullptr, false, "a b"},  // 0 writes a space
      {"a--b", "-", 0, nullptr, false, "a b"},
      {"", " ", ' ', nullptr, true, ""},
      // Beyond ASCII, by code point (UTF-8) or unit (UTF-16).
      {"a\xE2\x82\xAC\xE2\x82\xAC"
       "b",
       "\xE2\x82\xAC", '+', nullptr, false, "a+b"},
      {"\xC3\xA9t\xC3\xA9  \xC3\xA9t\xC3\xA9", " ", ' ', nullptr, false,
       "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9"},
      {"\xC2\xAB"
       "a  b\xC2\xAB  c",
       " ", ' ', "\xC2\xAB", false,
       "\xC2\xAB"
       "a  b\xC2\xAB c"},
  };
  for (const TSqueezeCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << '"' << c.text << "\" runs \"" << (c.runSet ? c.runSet : "null")
                 << "\" quotes \"" << (c.quotes ? c.quotes : "null") << "\" trim " << c.trim);
    TypeParam s = this->Make(c.text);
    const auto runSet = this->T(c.runSet ? c.runSet : "");
    const auto quotes = this->T(c.quotes ? c.quotes : "");
    using Unit = typename TypeParam::Unit;
    const Unit* runArg = c.runSet ? runSet.c_str() : nullptr;
    const Unit* quoteArg = c.quotes ? quotes.c_str() : nullptr;
    TypeParam& result = c.trim ? s.SqueezeAndTrim(runArg, Unit(c.replacement), quoteArg)
                               : s.Squeeze(runArg, Unit(c.replacement), quoteArg);
    EXPECT_EQ(&result, &s);
    EXPECT_EQ(this->TextOf(s), this->T(c.result));
    EXPECT_EQ(s.GetText()[s.GetLength()], Unit{0});

    // The core on a caller's buffer gives the same text and its length.
    auto buffer = this->T(c.text);
    const int length =
        TypeParam::_Squeeze(buffer.data(), runArg, Unit(c.replacement), quoteArg, c.trim);
    EXPECT_EQ(buffer.c_str(), this->T(c.result));
    EXPECT_EQ(length, static_cast<int>(this->T(c.result).size()));
  }
}

// The replacement is one character of the string's width: a UTF-8 string
// writes a space for any byte that is not ASCII (whether char is signed or
// not), a UTF-16 string writes the unit as it is.
TYPED_TEST(Squeeze, ReplacementOutsideAscii) {
  using Unit = typename TypeParam::Unit;
  using Text = typename TextOps<TypeParam>::Text;
  for (const unsigned value : {0x80u, 0xE9u, 0xFFu}) {
    SCOPED_TRACE(value);
    TypeParam s = this->Make("a  b");
    s.Squeeze(this->T(" ").c_str(), static_cast<Unit>(value), nullptr);
    const Text expected =
        TypeParam::kIsWide ? Text{Unit('a'), static_cast<Unit>(value), Unit('b')} : this->T("a b");
    EXPECT_EQ(this->TextOf(s), expected);
  }
}

// The storage is made writable only when the text changes; a shared block
// then stays with its other holders, and a borrowed text stays as it was.
TYPED_TEST(Squeeze, WritesOnlyWhenSomethingChanges) {
  using Unit = typename TypeParam::Unit;
  const auto space = this->T(" ");
  for (const bool trim : {false, true}) {
    SCOPED_TRACE(trim);
    const auto squeeze = [&](TypeParam& s) -> TypeParam& {
      return trim ? s.SqueezeAndTrim(space.c_str(), Unit(' '), nullptr)
                  : s.Squeeze(space.c_str(), Unit(' '), nullptr);
    };
    // Already squeezed: nothing is copied or unshared.
    TypeParam same = this->Make("a b c");
    TypeParam sameHolder = same;
    const int holders = this->Holders(same);
    const bool borrows = this->Borrows(same);
    const Unit* const text = same.GetText();
    squeeze(same);
    EXPECT_EQ(this->Holders(same), holders);
    EXPECT_EQ(this->Borrows(same), borrows);
    EXPECT_EQ(same.GetText(), text);
    EXPECT_EQ(this->TextOf(same), this->T("a b c"));

    // A change: the string alone holds the result, the other keeps the text.
    TypeParam changed = this->Make("a  b ");
    TypeParam holder = changed;
    squeeze(changed);
    EXPECT_EQ(this->TextOf(changed), this->T(trim ? "a b" : "a b "));
    EXPECT_EQ(this->TextOf(holder), this->T("a  b "));
    EXPECT_EQ(this->Holders(changed), 1);
    EXPECT_FALSE(this->Borrows(changed));
    if constexpr (TypeParam::kIsShared) {
      EXPECT_EQ(this->Holders(holder), 1);
    }
  }
}

TYPED_TEST(Squeeze, KeepsTheCapacity) {
  if constexpr (!TypeParam::kIsReference) {
    TypeParam s = this->Make("a    b");
    const auto capacity = s._Capacity();
    s.Squeeze(this->T(" ").c_str(), ' ', nullptr);
    EXPECT_EQ(this->TextOf(s), this->T("a b"));
    EXPECT_EQ(s._Capacity(), capacity);
  }
}

// A result that is empty: a shared string with further holders gives up
// its share and takes the shared empty text; the other kinds keep their
// storage.
TYPED_TEST(Squeeze, TrimmedToNothing) {
  TypeParam s = this->Make("  \t ");
  TypeParam holder = s;
  s.SqueezeAndTrim(this->T(" \t").c_str(), ' ', nullptr);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
  EXPECT_EQ(this->TextOf(holder), this->T("  \t "));
  if constexpr (TypeParam::kIsShared) {
    EXPECT_TRUE(s._IsNullText());
    EXPECT_EQ(this->Holders(holder), 1);
  }
  // Alone, a shared block is simply rewritten.
  TypeParam alone = this->Make("   ");
  alone.SqueezeAndTrim(this->T(" ").c_str(), ' ', nullptr);
  EXPECT_EQ(alone.GetLength(), 0);
}

// A set text inside the string's own text is read as it was before the
// rewrite, as if it were a copy.
TYPED_TEST(Squeeze, SetInsideTheTarget) {
  struct TCase {
    const char* text;
    int runsAt;    // offset of the run set in the text, -1 for none
    int quotesAt;  // offset of the quote set
    const char* result;
  };
  constexpr TCase kCases[] = {
      {"x  y  z ", 7, -1, "x-y-z-"},
      {"q  r xy", 4, -1, "q-r-"},
      // '-' opens a quote, 'b' a run that stops before the next quote.
      {"a--b-|c--|--", 1, 5, "a----|c--|--"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.Squeeze(c.runsAt < 0 ? nullptr : s.GetText() + c.runsAt, '-',
              c.quotesAt < 0 ? nullptr : s.GetText() + c.quotesAt);
    EXPECT_EQ(this->TextOf(s), this->T(c.result));
  }
}

TEST(SqueezeCore, NullText) {
  EXPECT_EQ(VKUtf8String::_Squeeze(nullptr, " ", ' ', nullptr, true), 0);
  EXPECT_EQ(VKWideString::_Squeeze(nullptr, u" ", u' ', nullptr, true), 0);
}

// ---------------------------------------------------------------------------
// UTF-8 text that is not well formed

template <class TString>
class SqueezeUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(SqueezeUtf8, Utf8Kinds);

// A complete sequence that is not the shortest form of a value UTF-8 can
// carry disappears, in quoted stretches too, so an encoded zero never cuts
// the text short and no overlong form turns into an ASCII character that
// the text did not hold. A malformed character (a stray byte, a lead cut
// short) keeps its bytes and takes none after it.
TYPED_TEST(SqueezeUtf8, DropsOnlyCompleteSequencesThatAreNotTheShortest) {
  constexpr TSqueezeCase kCases[] = {
      {"a\xED\xA0\x80"
       "b",
       " ", ' ', nullptr, false, "ab"},                      // a surrogate
      {"|a\xED\xA0\x80 b|", " ", ' ', "|", false, "|a b|"},  // in quotes too
      {"-\xC0\x80"
       "a",
       "-", '.', nullptr, false, ".a"},  // an encoded zero
      {"a\xC0\x80 \xC0\x80"
       "b",
       " ", ' ', nullptr, false, "a b"},
      {"a\xC0\xAF"
       "b",
       " ", ' ', nullptr, false, "ab"},  // overlong '/'
      {"a\xE0\x81\xBC"
       "b",
       " ", ' ', nullptr, false, "ab"},                  // overlong '<'
      {"a\xC3-b", " ", ' ', nullptr, false, "a\xC3-b"},  // a lead byte takes no '-'
      {"a\xF4\x90\x80\x80"
       "b",
       " ", ' ', nullptr, false, "ab"},                        // beyond U+10FFFF
      {"ab\xE2\x82", " ", ' ', nullptr, false, "ab\xE2\x82"},  // cut short: kept
      {"\x80"
       "a",
       " ", ' ', nullptr, false,
       "\x80"
       "a"},  // a stray byte takes nothing along
      {"\xC3  \xC3", " ", '_', nullptr, false, "\xC3_\xC3"},
      {"a  \xF0\x9F\x98\x80  b", " ", ' ', nullptr, false, "a \xF0\x9F\x98\x80 b"},
      // No set names a sequence that is not a shortest form, a quote set
      // or a run set that holds its value: it is dropped, and opens or
      // joins nothing.
      {"x\xED\xA0\x80  y", " ", ' ', "\xED\xA0\x80", false, "x y"},
      {"a\xE0\x80\x80"
       "b",
       "\xEF\xBF\xBD", '_', nullptr, false, "ab"},
      {"a \xEF\xBF\xBD\xC0\xA0\xEF\xBF\xBD b", " \xEF\xBF\xBD", '_', nullptr, false, "a__b"},
      // An overlong space reads as U+FFFD: no run member, and dropped.
      {"a \xC0\xA0 b", " ", '_', nullptr, false, "a__b"},
  };
  for (const TSqueezeCase& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    TypeParam s = this->Make(c.text);
    s.Squeeze(c.runSet, c.replacement, c.quotes);
    EXPECT_EQ(Hex(this->TextOf(s)), Hex(c.result));
    EXPECT_EQ(s.GetLength(), static_cast<int>(std::string(c.result).size()));

    VKExactText exact(c.text);  // reads past the terminator are reported
    const int length = TypeParam::_Squeeze(exact.get(), c.runSet, c.replacement, c.quotes, false);
    EXPECT_EQ(Hex(exact.str()), Hex(c.result));
    EXPECT_EQ(length, static_cast<int>(exact.str().size()));
  }
}

}  // namespace
