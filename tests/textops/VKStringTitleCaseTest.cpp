// VKStringTitleCaseTest.cpp - MakeTitleCase.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/VKReferenceUtf.h"
#include "tests/string/VKSurrogateText.h"
#include "tests/string/VKUtf16CaseModel.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringTitleCase.h"

namespace {

template <class TString>
class TitleCase : public TextOps<TString> {};
TYPED_TEST_SUITE(TitleCase, AllKinds);

TYPED_TEST(TitleCase, Table) {
  struct TCase {
    const char* text;
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {"hELLO wORLD", "Hello World"},
      {"  two\tWORDS  ", "  Two\tWords  "},
      {"(hello) well-known", "(hello) Well-known"},  // only blanks start words
      {"o\xE2\x80\x99nEIL", "O\xE2\x80\x99neil"},    // the apostrophe does not
      {"\xC3\xA9lan vital", "\xC3\x89lan Vital"},
      // Dotless i upper-cases to one byte: the UTF-8 kinds rebuild, and
      // every later word start is still upper-cased.
      {"\xC4\xB1l\xC4\xB1k \xC4\xB1rmak su", "Il\xC4\xB1k Irmak Su"},
      {"ab \xC4\xB1x \xC3\xA9t\xC3\xA9", "Ab Ix \xC3\x89t\xC3\xA9"},
      {" \t\r\n", " \t\r\n"},
      {"", ""},
      {"x", "X"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    TypeParam copy = s;
    s.MakeTitleCase();
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    EXPECT_EQ(this->TextOf(copy), this->T(c.text));
  }
}

template <class TString>
class TitleCaseUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(TitleCaseUtf8, Utf8Kinds);

TYPED_TEST(TitleCaseUtf8, InPlaceUnlessALengthChanges) {
  if constexpr (!TypeParam::kIsReference) {
    TypeParam s = this->Make("\xC3\xA9lan vital");
    s.MakeTitleCase();
    EXPECT_EQ(s._Capacity(), 11);
    EXPECT_EQ(s.GetLength(), 11);
    TypeParam t = this->Make("\xC4\xB1\xC4\xB1 \xC4\xB1");
    t.MakeTitleCase();
    EXPECT_EQ(this->TextOf(t), "I\xC4\xB1 I");
    EXPECT_EQ(t.GetLength(), 5);  // one byte shorter per changed word start
  }
}

// Malformed text: never read past the terminator, a decoded 0 never
// written as a zero byte, and only shortest forms kept by the rebuild.
TYPED_TEST(TitleCaseUtf8, MalformedText) {
  struct TCase {
    const char* text;
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {"x \xF0", "X \xF0"},  // a word start cut short
      {"a\xF0", "A\xF0"},    // a word cut short
      {"\xC4\xB1"
       "a \xC0\x80"
       "b",
       "Ia b"},  // rebuilt: the 0 is dropped
      {"\xC4\xB1 \xC0\xAF"
       "x",
       "I x"},  // rebuilt: no '/' appears
      {"\xC0\xAF"
       "x",
       "\xC0\xAF"
       "x"},  // in place: left as it is
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.MakeTitleCase();
    EXPECT_EQ(this->TextOf(s), c.expected);
    EXPECT_EQ(s.GetLength(), static_cast<int>(std::char_traits<char>::length(s.GetText())));
  }
}

template <class TString>
class TitleCaseWide : public TextOps<TString> {};
TYPED_TEST_SUITE(TitleCaseWide, WideKinds);

bool IsBlankUnit(char16_t u) { return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n'; }

// The model: the text lowered a character at a time, then the first
// character of every word upper-cased, a surrogate pair as its code point.
std::u16string TitleCasedByCharacters(const std::u16string& text) {
  std::u16string out;
  bool atWordStart = true;
  for (const std::u16string& character : CharactersOf(MappedByCharacters(text, false))) {
    const bool blank = IsBlankUnit(character[0]);
    out += atWordStart && !blank ? MappedCharacter(character, true) : character;
    atWordStart = blank;
  }
  return out;
}

TYPED_TEST(TitleCaseWide, APairIsOneFirstCharacter) {
  struct TCase {
    const char16_t* text;
    const char16_t* expected;
  };
  const TCase cases[] = {
      {u"\U00010428\U00010400 \U0001E922x", u"\U00010400\U00010428 \U0001E900x"},
      {u"\xDC28"
       u"a \xD801",
       u"\xDC28"
       u"a \xD801"},  // lone surrogates start words, unmapped
      {u"\U0001F600A \U000104D8B", u"\U0001F600a \U000104B0b"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.text[0]));
    TypeParam s = this->MakeUnits(c.text);
    s.MakeTitleCase();
    EXPECT_EQ(this->TextOf(s), c.expected);
  }
}

TYPED_TEST(TitleCaseWide, RandomTextsAgreeWithTheModel) {
  TSurrogateText random(2718);
  for (int trial = 0; trial < 3000; ++trial) {
    std::u16string text = random.Any(random.Pick(0, 16));
    // A reference kind borrows up to the first zero.
    if constexpr (TypeParam::kIsReference) text = text.substr(0, text.find(u'\0'));
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    TypeParam s = this->MakeUnits(text);
    s.MakeTitleCase();
    ASSERT_EQ(this->TextOf(s), TitleCasedByCharacters(text));
  }
}

// On well-formed text the widths agree.
TYPED_TEST(TitleCaseWide, AgreesWithUtf8OnWellFormedText) {
  TSurrogateText random(1618);
  for (int trial = 0; trial < 3000; ++trial) {
    std::u16string text = random.WellFormed(random.Pick(0, 16));
    if constexpr (TypeParam::kIsReference) text = text.substr(0, text.find(u'\0'));
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    TypeParam wide = this->MakeUnits(text);
    wide.MakeTitleCase();
    const std::string utf8 = ReferenceToUtf8(text);
    VKUtf8String narrow(utf8.c_str(), static_cast<int>(utf8.size()));
    narrow.MakeTitleCase();
    ASSERT_EQ(this->TextOf(wide),
              ReferenceToUtf16(std::string(narrow.GetText(), narrow.GetLength())));
  }
}

}  // namespace
