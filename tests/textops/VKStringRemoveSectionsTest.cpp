// VKStringRemoveSectionsTest.cpp - removing delimited sections in place.
#include <gtest/gtest.h>

#include <string>

#include "tests/textops/VKInPlaceEdits.h"
#include "textops/VKStringRemoveSections.h"

namespace {

// Rows of the tests below give a name, an input, delimiters and the expected text, and the helpers
// pass them to Check with the edit as a lambda. The writes flag is false just for rows with an
// empty, null or 0 delimiter. A row such as "a/b", which merely holds no section, keeps it true
// although its text comes out equal.
template <class TString>
class RemovingSections : public InPlaceEdits<TString> {
 protected:
  using Base = InPlaceEdits<TString>;
  // The text form: the delimiter texts stay alive for the edit.
  void Texts(const char* name, std::string_view input, const char* open, const char* close,
             bool noNesting, std::string_view expected, bool writes = true) {
    const auto o = Base::T(open);
    const auto c = Base::T(close);
    // The lambda captures by reference, so o and c must outlive its last run; an edit kept beyond
    // this call would hold dangling pointers.
    this->Check({name, input,
                 [&](TString& s) { s.RemoveSections(o.c_str(), c.c_str(), noNesting); }, expected,
                 writes});
  }
  // An escape of 0 means there is none: "a\(b)c" then becomes "a\c", because the backslash is
  // plain text and the parenthesis opens.
  void Chars(const char* name, std::string_view input, std::uint32_t open, std::uint32_t close,
             std::uint32_t escape, bool noNesting, std::string_view expected, bool writes = true) {
    this->Check({name, input,
                 [=](TString& s) {
                   s.RemoveSections(Base::C(open), Base::C(close), Base::C(escape), noNesting);
                 },
                 expected, writes});
  }
};
TYPED_TEST_SUITE(RemovingSections, AllKinds);

TYPED_TEST(RemovingSections, TextDelimiters) {
  this->Texts("a comment", "a/*b*/c", "/*", "*/", false, "ac");
  this->Texts("a slash alone stays", "a/b", "/*", "*/", false, "a/b");
  this->Texts("a first character without the rest", "a/x*/", "/*", "*/", false, "a/x*/");
  // Depth runs 1, 2, 1, 0 over the four delimiters, so just a and e lie outside.
  this->Texts("nested comments", "a/*b/*c*/d*/e", "/*", "*/", false, "ae");
  this->Texts("no nesting", "a/*b/*c*/d*/e", "/*", "*/", true, "ad*/e");
  this->Texts("nested parentheses", "a(b(c)d)e", "(", ")", false, "ae");
  this->Texts("parentheses, no nesting", "a(b(c)d)e", "(", ")", true, "ad)e");
  // Equal delimiters cannot nest even where nesting is allowed: the first and third '|' open, the
  // second and fourth close.
  this->Texts("equal delimiters toggle", "a|b|c|d|e", "|", "|", false, "ace");
  this->Texts("equal two-character delimiters", "a--b--c", "--", "--", false, "ac");
  this->Texts("an unclosed section runs to the end", "ab(cd", "(", ")", false, "ab");
  this->Texts("a closing delimiter outside stays", "a)b", "(", ")", false, "a)b");
  this->Texts("everything removed", "(abc)", "(", ")", false, "");
  // The literal is split because a hex escape takes all hex digits that follow it, so "\xABa"
  // would be a single escape.
  this->Texts("multi-byte delimiters",
              "x\xC2\xAB"
              "a\xC3\xA9\xC2\xBBy",
              "\xC2\xAB", "\xC2\xBB", false, "xy");
  this->Texts("an empty string", "", "(", ")", false, "");
  this->Texts("an empty opening text", "a(b)c", "", ")", false, "a(b)c", false);
  this->Texts("an empty closing text", "a(b)c", "(", "", false, "a(b)c", false);
  // Texts passes the result of c_str(), which cannot be null, so this case needs a lambda of its
  // own.
  this->Check({"a null opening text", "a(b)c",
               [](TypeParam& s) {
                 const auto close = TextOps<TypeParam>::T(")");
                 s.RemoveSections(nullptr, close.c_str(), false);
               },
               "a(b)c", false});
}

TYPED_TEST(RemovingSections, CharacterDelimitersAndEscapes) {
  // The escaped '|' outside stays together with its backslash; the one inside neither closes the
  // section nor survives it.
  this->Chars("escapes outside and inside", "a\\|b|c\\|d|e", '|', '|', '\\', false, "a\\|be");
  this->Chars("an escaped close inside", "a(b\\)c)d", '(', ')', '\\', false, "ad");
  this->Chars("an escaped open outside", "a\\(b)c", '(', ')', '\\', false, "a\\(b)c");
  this->Chars("an escape last at depth 0", "ab\\", '(', ')', '\\', false, "ab\\");
  this->Chars("an escape last inside", "a(b\\", '(', ')', '\\', false, "a");
  // The first backslash escapes the second, so the parenthesis after them is unescaped and opens a
  // section.
  this->Chars("an escaped escape", "a\\\\(b)c", '(', ')', '\\', false, "a\\\\c");
  this->Chars("no escape", "a\\(b)c", '(', ')', 0, false, "a\\c");
  this->Chars("no nesting", "a(b(c)d)e", '(', ')', 0, true, "ad)e");
  this->Chars("a code point beyond ASCII",
              "x\xC3\xA9"
              "ab\xC3\xA9y",
              0xE9, 0xE9, 0, false, "xy");
  this->Chars("the character 0", "a(b)c", 0, ')', 0, false, "a(b)c", false);
}

// A separate fixture name is needed because a typed suite is bound to one list of types, and these
// byte sequences make sense for UTF-8 alone.
template <class TString>
class RemovingSectionsUtf8 : public RemovingSections<TString> {};
TYPED_TEST_SUITE(RemovingSectionsUtf8, Utf8Kinds);

// A sequence that is not its value's shortest form is dropped and is no
// delimiter or escape; a malformed character takes no byte after it and
// outside sections keeps its bytes.
TYPED_TEST(RemovingSectionsUtf8, MalformedInput) {
  this->Texts("encoded zero",
              "(x)\xC0\x80"
              "a",
              "(", ")", false, "a");
  this->Texts("overlong less-than", "a\xC0\xBC", "(", ")", false, "a");
  // C0 A8 carries the value 0x28, an opening parenthesis, in two bytes. As it opens nothing, the
  // later ")" is plain text.
  this->Texts("overlong parenthesis opens nothing",
              "a\xC0\xA8"
              "b)",
              "(", ")", false, "ab)");
  this->Texts("overlong in a delimiter's rest",
              "a/\xC0\xAA"
              "b",
              "/*", "*/", false, "a/b");
  this->Chars("overlong escape", "a\xC0\x9C(b)", '(', ')', '\\', false, "a");
  this->Chars("malformed character after an escape", "a\\\xC3-(b)", '(', ')', '\\', false,
              "a\\\xC3-");
  this->Texts("stray continuation first", "\xA9xx(b)c", "(", ")", false, "\xA9xxc");
  this->Texts("cut sequence", "a\xE2", "(", ")", false, "a\xE2");
  // E2 announces three bytes, but '(' is no continuation byte, so E2 stands alone and the section
  // still opens.
  this->Texts("a cut lead takes no delimiter", "a\xE2(b)c", "(", ")", false,
              "a\xE2"
              "c");
}

// A zero unit inside the stored length is text outside sections.
TYPED_TEST(RemovingSections, ZeroUnitsOutsideSectionsStay) {
  if constexpr (TypeParam::kIsReference) GTEST_SKIP() << "a borrowed text ends at its first zero";
  using Text = typename TextOps<TypeParam>::Text;
  // The six units are given with their length, since a zero-terminated literal would end after
  // 'a'. The section "(", 0, ")" goes and three units remain.
  TypeParam s = this->MakeUnits(Text{'a', 0, '(', 0, ')', 'b'});
  s.RemoveSections(this->T("(").c_str(), this->T(")").c_str(), false);
  EXPECT_EQ(this->TextOf(s), (Text{'a', 0, 'b'}));
}

}  // namespace
