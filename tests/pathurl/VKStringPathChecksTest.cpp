// VKStringPathChecksTest.cpp - closing separators, relative paths, file
// names, paths compared as paths and prefixes removed, on the six kinds and
// both widths of the free functions.
#include <gtest/gtest.h>

#include <string>

#include "pathurl/VKStringPathChecks.h"
#include "tests/textops/VKInPlaceEdits.h"

namespace {

template <class TString>
class PathChecks : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(PathChecks, AllKinds);

// The free functions, once per width.
template <class TString>
class PathTexts : public TextOps<TString> {};
using Widths = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(PathTexts, Widths);

TYPED_TEST(PathChecks, TrailingSeparator) {
  using S = TypeParam;
  const auto add = [](S& s) { s.AddTrailingSeparator(); };
  const typename PathChecks<S>::TEdit edits[] = {
      {"backslash path", "C:\\dir", add, "C:\\dir\\", true},
      {"slash path", "dir/sub", add, "dir/sub/", true},
      {"no separator", "dir", add, "dir/", true},
      {"a backslash anywhere wins", "a/b\\c", add, "a/b\\c\\", true},
      {"blanks trimmed", "dir\\ \t\r\n", add, "dir\\", true},
      {"blanks only", "   ", add, "", true},
      {"empty", "", add, "", false},
      {"has one", "C:\\dir\\", add, "C:\\dir\\", false},
      {"has a slash", "x/", add, "x/", false},
      {"after a wide character", "\xC3\xA4", add, "\xC3\xA4/", true},
  };
  for (const auto& c : edits) this->Check(c);

  const S source = this->Make("a\\b");
  const S copy = source.GetWithTrailingSeparator();
  EXPECT_EQ(this->TextOf(copy), this->T("a\\b\\"));
  EXPECT_EQ(this->TextOf(source), this->T("a\\b"));
  EXPECT_EQ(this->TextOf(this->Make("a/").GetWithTrailingSeparator()), this->T("a/"));
}

TYPED_TEST(PathTexts, RelativePath) {
  struct TCase {
    const char* path;
    bool relative;           // rootIsAbsolute clear
    bool relativeRootIsAbs;  // rootIsAbsolute set
  };
  const TCase cases[] = {
      {"a\\b", true, true},  {"./x", true, true},          {"..\\x", true, true},
      {"C:x", false, false}, {"scheme://h", false, false}, {"a/b:c", false, false},
      {"\\x", true, false},  {"/x", true, false},          {"\\\\server", false, false},
      {"//x", false, false}, {"/\\x", false, false},       {"", false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path);
    const auto text = this->T(c.path);
    EXPECT_EQ(IsRelativePath(text.c_str(), false), c.relative);
    EXPECT_EQ(IsRelativePath(text.c_str(), true), c.relativeRootIsAbs);
  }
  using Unit = typename TypeParam::Unit;
  EXPECT_FALSE(IsRelativePath(static_cast<const Unit*>(nullptr), false));
}

TYPED_TEST(PathTexts, FileNames) {
  struct TCase {
    std::string name;
    bool valid;
  };
  const TCase cases[] = {
      {"a", true},
      {"name.", true},
      {" ", true},
      {"a\tb", true},
      {".CON", true},
      {"CONX", true},
      {"COM0", true},
      {"LPTX", true},
      {"C.ON", true},
      {"con.", false},
      {"CON .txt", true},
      {"COM10", true},
      {"clock$$", true},
      {"\xC3\xA9t\xC3\xA9.txt", true},
      {"", false},
      {".", false},
      {"..", false},
      {"...", false},
      {"con", false},
      {"CON.txt", false},
      {"con.tar.gz", false},
      {"NUL.", false},
      {"prn", false},
      {"Aux.c", false},
      {"com9.txt", false},
      {"COM1", false},
      {"LPT5", false},
      {"lpt9.x", false},
      {"clock$.x", false},
      {"CLOCK$", false},
      {"a:b", false},
      {"a/b", false},
      {"a\\b", false},
      {"a*", false},
      {"a?", false},
      {"a<", false},
      {"a>", false},
      {"a|", false},
      {"a\"b", false},
      {"a\rb", false},
      {"a\nb", false},
      {std::string(260, 'x'), true},
      {std::string(261, 'x'), false},
      {std::string(259, 'x') + ".", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto text = this->T(c.name);
    EXPECT_EQ(IsValidFileName(text.c_str()), c.valid);
  }
  using Unit = typename TypeParam::Unit;
  EXPECT_FALSE(IsValidFileName(static_cast<const Unit*>(nullptr)));
}

// 'é' is one character: 520 bytes of it are 260 characters on UTF-8 text.
TYPED_TEST(PathTexts, FileNameLengthCountsCharacters) {
  std::string e260;
  for (int i = 0; i < 260; ++i) e260 += "\xC3\xA9";
  EXPECT_TRUE(IsValidFileName(this->T(e260).c_str()));
  EXPECT_FALSE(IsValidFileName(this->T(e260 + "\xC3\xA9").c_str()));
  EXPECT_FALSE(IsValidFileName(this->T(e260 + "x").c_str()));
  // Four-byte characters: one code point each on UTF-8, two units on UTF-16.
  std::string emoji;
  for (int i = 0; i < 130; ++i) emoji += "\xF0\x9F\x98\x80";
  EXPECT_TRUE(IsValidFileName(this->T(emoji).c_str()));
  EXPECT_EQ(IsValidFileName(this->T(emoji + "x").c_str()), !TypeParam::kIsWide);
}

// A lead byte without its continuation bytes never hides the character
// after it.
TEST(PathChecksUtf8, MalformedLeadDoesNotHideAForbiddenCharacter) {
  EXPECT_FALSE(IsValidFileName("a\xC3/b"));
  for (const char forbidden : std::string("\\/:*?\"<>|\r\n")) {
    for (const char* lead : {"\xC3", "\xE2", "\xE2\x82", "\xF0", "\xF0\x9F\x98"}) {
      const std::string name = std::string("a") + lead + forbidden + "b";
      SCOPED_TRACE(name);
      EXPECT_FALSE(IsValidFileName(name.c_str()));
    }
  }
  // Stray continuation bytes and cut leads are characters of their own.
  EXPECT_TRUE(
      IsValidFileName("a\x80\xBF"
                      "b"));
  EXPECT_TRUE(IsValidFileName("a\xC3"));
}

TYPED_TEST(PathChecks, FileNameMember) {
  EXPECT_TRUE(this->Make("report.txt").IsValidFileName());
  EXPECT_FALSE(this->Make("con.tar.gz").IsValidFileName());
  EXPECT_FALSE(this->Make("").IsValidFileName());
}

// A zero unit inside the stored length is no character of a file name (a
// reference kind borrows up to it).
TYPED_TEST(PathChecks, FileNameMemberReadsTheStoredLength) {
  using Text = typename TestFixture::Text;
  const TypeParam s = this->MakeUnits(this->T("a") + Text(1, 0) + this->T("b"));
  EXPECT_EQ(s.IsValidFileName(), TypeParam::kIsReference);
}

TYPED_TEST(PathChecks, StripSchemeOrDrive) {
  using S = TypeParam;
  const auto strip = [](S& s) { s.StripSchemeOrDrive(); };
  const typename PathChecks<S>::TEdit edits[] = {
      {"drive", "C:\\dir\\x", strip, "dir\\x", true},
      {"scheme", "scheme://host/a", strip, "host/a", true},
      {"first colon only", "file:///C:/x", strip, "C:/x", true},
      {"colon at the end", "a:", strip, "", true},
      {"mixed separators", "x:/\\/y", strip, "y", true},
      {"no colon", "x/y", strip, "x/y", false},
      {"empty", "", strip, "", false},
      {"after a wide character", "\xC3\xA4:\\\xC3\xB6", strip, "\xC3\xB6", true},
  };
  for (const auto& c : edits) this->Check(c);
}

// Without normalising: case ignored, '\' made '/', and nothing else
// forgiven.
TYPED_TEST(PathTexts, PathsEqualWithoutNormalising) {
  struct TCase {
    const char* a;
    const char* b;
    bool equal;
  };
  const TCase cases[] = {
      {"A\\B", "a/b", true},    {"C:\\Dir\\X.TXT", "c:/dir/x.txt", true},
      {"A\\B\\", "a/b", false}, {"a//b", "a/b", false},
      {"a/./b", "a/b", false},  {"C:\\Dir\\..\\x", "c:/x", false},
      {"", "", true},           {"a", "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    EXPECT_EQ(PathsEqual(this->T(c.a).c_str(), this->T(c.b).c_str(), false), c.equal);
    EXPECT_EQ(PathsEqual(this->T(c.b).c_str(), this->T(c.a).c_str(), false), c.equal);
  }
  using Unit = typename TypeParam::Unit;
  const Unit* const none = nullptr;
  EXPECT_TRUE(PathsEqual(none, this->T("").c_str(), false));
  EXPECT_TRUE(PathsEqual(none, none, false));
  EXPECT_FALSE(PathsEqual(none, this->T("a").c_str(), false));
  // Case compares by the folding on both widths. Lowered, as the comparable
  // path is, UTF-16 turns only A-Z, so it called these different while
  // UTF-8 called them equal; tests/pathurl/VKPathCaseFoldingTest.cpp runs
  // the pairs that lowering and folding tell apart.
  EXPECT_TRUE(PathsEqual(this->T("\xC3\x84pfel").c_str(), this->T("\xC3\xA4PFEL").c_str(), false));
}

// Normalising: case ignored, doubled separators and dot segments removed.
TYPED_TEST(PathTexts, PathsEqualNormalising) {
  struct TCase {
    const char* a;
    const char* b;
    bool equal;
  };
  const TCase cases[] = {
      {"C:\\Dir\\..\\x", "c:/x", true},
      {"A\\B", "a/b", true},
      {"a//b", "a/b", true},
      {"a/./b", "A\\B", true},
      {"A\\B\\", "a/b", false},
      {"a/b/../c", "a/d", false},
      {"\xC3\x84pfel", "\xC3\xA4PFEL", true},
      // A lead byte without its continuation is a segment of its own.
      {"x/\xC3/../y", "x/y", true},
      {"", "", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    EXPECT_EQ(PathsEqual(this->T(c.a).c_str(), this->T(c.b).c_str(), true), c.equal);
    EXPECT_EQ(PathsEqual(this->T(c.b).c_str(), this->T(c.a).c_str(), true), c.equal);
  }
}

// A malformed UTF-8 sequence reads as U+FFFD, but it equals only the same
// bytes, as in the lowered copies the paths once compared: U+FFFD itself
// equals itself, and a lead before ASCII keeps the letter after it. On
// UTF-16 a lone surrogate equals only itself, a pair its other case.
TEST(PathChecksUtf8, MalformedBytesEqualOnlyThemselves) {
  struct TCase {
    const char* a;
    const char* b;
    bool equal;
  };
  const TCase cases[] = {
      {"C:\\\xC3\\x", "c:/\xC3/X", true},
      {"C:\\\xC3\\x", "c:/\xC4/x", false},
      {"C:\\\xC3\\x", "c:/\xEF\xBF\xBD/x", false},
      {"C:\\\xEF\xBF\xBD\\x", "c:/\xEF\xBF\xBD/X", true},
      {"\xC3"
       "A",
       "\xC3"
       "a",
       true},
      {"\xC3"
       "A",
       "\xC3"
       "b",
       false},
      {"\x80\x80", "\x80", false},
      {"\xE2\x84", "\xE2\x84\xAA", false},  // a cut Kelvin sign is not 'k'
  };
  for (const TCase& c : cases) {
    for (const bool normalize : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.a << " | " << c.b << " " << normalize);
      EXPECT_EQ(PathsEqual(c.a, c.b, normalize), c.equal);
      EXPECT_EQ(PathsEqual(c.b, c.a, normalize), c.equal);
    }
  }
  for (const bool normalize : {false, true}) {
    EXPECT_TRUE(PathsEqual(u"a\\\xD801", u"A/\xD801", normalize));
    EXPECT_FALSE(PathsEqual(u"\xDC00", u"\xDC28", normalize));
    EXPECT_TRUE(PathsEqual(u"\xD801\xDC00", u"\xD801\xDC28", normalize));
    EXPECT_FALSE(PathsEqual(u"\xD801", u"\xD801\xDC00", normalize));
  }
}

TYPED_TEST(PathChecks, ComparablePath) {
  TypeParam s = this->Make("C:\\Dir\\Sub\\");
  s.MakeComparablePath(false);
  EXPECT_EQ(this->TextOf(s), this->T("c:/dir/sub/"));
  TypeParam n = this->Make("C:\\Dir\\.\\Sub\\..\\\xC3\x84\\\\x");
  n.MakeComparablePath(true);
  EXPECT_EQ(this->TextOf(n), this->T("c:/dir/\xC3\xA4/x"));
}

}  // namespace
