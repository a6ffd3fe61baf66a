// VKStringRelativePathTest.cpp - paths made relative to a base or a default
// directory, inside it and with "..\" steps, on the six kinds, as copies and
// in place.
#include <gtest/gtest.h>

#include <string>

#include "pathurl/VKStringRelativePath.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class RelativePath : public TextOps<TString> {};
TYPED_TEST_SUITE(RelativePath, AllKinds);

struct TCase {
  const char* path;
  const char* base;  // null: none
  const char* defaultDir;
  bool goUp;
  bool isDirectory;
  const char* expected;
  const char* wide = nullptr;  // where the UTF-16 kinds differ; null: as expected
};

// 'Ä' is C3 84, 'ä' C3 A4.
const TCase kCases[] = {
    {"C:\\Data\\Sub\\File.TXT", "c:\\data\\base.txt", nullptr, false, false, "Sub\\File.TXT"},
    {"C:\\Data\\a.txt", "C:\\Data\\b.txt", nullptr, false, false, "a.txt"},
    {"C:\\Data\\a.txt", "C:\\Data\\", nullptr, false, false, "a.txt"},
    {"C:\\a\\", "C:\\a\\", nullptr, false, false, ""},
    {"C:\\a\\", "C:\\a\\", nullptr, false, true, "."},
    {"C:\\a", "C:\\a\\x.txt", nullptr, false, true, "."},
    {"C:\\a\\b\\f.txt", "C:\\a\\c\\base.txt", nullptr, true, false, "..\\b\\f.txt"},
    {"C:\\a\\b\\f.txt", "C:\\a\\c\\base.txt", nullptr, false, false, "C:\\a\\b\\f.txt"},
    {"C:\\a\\b\\c\\f.txt", "C:\\a\\x\\y\\z\\", nullptr, true, false, "..\\..\\..\\b\\c\\f.txt"},
    {"C:\\data", "C:\\data\\other\\", nullptr, true, false, "..\\..\\data"},
    {"C:\\data", "C:\\data\\other\\", nullptr, true, true, "..\\"},
    {"D:\\x\\f.txt", "C:\\y\\", nullptr, false, false, "D:\\x\\f.txt"},
    {"D:\\x\\f.txt", "C:\\y\\", nullptr, true, false, "D:\\x\\f.txt"},
    {"C:\\x\\f.txt", "C:\\y\\", nullptr, true, false, "..\\x\\f.txt"},
    {"c:f.txt", "C:g.txt", nullptr, true, false, "c:f.txt"},
    {"\\\\srv\\share\\a\\f.txt", "\\\\srv\\share\\b\\", nullptr, true, false,
     "\\\\srv\\share\\a\\f.txt"},
    {"\\\\srv\\share\\a\\f.txt", "\\\\srv\\share\\", nullptr, false, false, "a\\f.txt"},
    {"dir\\a:b\\f", "dir\\a:b\\g\\", nullptr, true, false, "dir\\a:b\\f"},
    {"http://h/a/x", "http://h/a/y/", nullptr, true, false, "http://h/a/x"},
    {"C:/a/x/f.txt", "C:\\a\\y\\", nullptr, true, false, "..\\x/f.txt"},
    {"C:\\a\\f.txt", "base.txt", "C:\\a", false, false, "C:\\a\\f.txt"},
    {"C:\\work\\f.txt", nullptr, "C:\\work", false, false, "f.txt"},
    {"C:\\work\\f.txt", "", "C:\\work  ", false, false, "f.txt"},
    {"C:/work/f.txt", nullptr, "C:/work", false, false, "f.txt"},
    {"C:\\work\\f.txt", nullptr, nullptr, false, false, "C:\\work\\f.txt"},
    {"", nullptr, nullptr, false, true, "."},
    {"", "C:\\a\\", nullptr, true, true, ""},
    // Case is folded alike on both widths, and a folded character may take
    // another number of bytes in the base than in the path: 'ẞ' E1 BA 9E
    // and 'ß' C3 9F, the Kelvin sign E2 84 AA and 'k', 'ſ' C5 BF and 'S',
    // 'Σ' CE A3 and 'ς' CF 82, U+10400 F0 90 90 80 and U+10428 F0 90 90 A8.
    {"C:\\\xC3\x84pfel\\x.txt", "c:\\\xC3\xA4pfel\\", nullptr, false, false, "x.txt"},
    {"C:\\\xC3\x84pfel\\x.txt", "c:\\\xC3\xA4pfel\\", nullptr, true, false, "x.txt"},
    {"C:\\STRA\xE1\xBA\x9E"
     "E\\x.txt",
     "c:\\stra\xC3\x9F"
     "e\\",
     nullptr, false, false, "x.txt"},
    {"c:\\stra\xC3\x9F"
     "e\\x.txt",
     "C:\\STRA\xE1\xBA\x9E"
     "E\\b.txt",
     nullptr, false, false, "x.txt"},
    {"C:\\\xE2\x84\xAA"
     "elvin\\a\\f",
     "c:\\kelvin\\b\\", nullptr, true, false, "..\\a\\f"},
    {"c:\\kelvin\\a\\f",
     "C:\\\xE2\x84\xAA"
     "elvin\\b\\c\\",
     nullptr, true, false, "..\\..\\a\\f"},
    {"C:\\\xE2\x84\xAA", "c:\\k\\x.txt", nullptr, false, true, "."},
    {"C:\\\xC5\xBF\\x", "C:\\S\\", nullptr, false, false, "x"},
    {"C:\\\xCE\xA3\\x", "c:\\\xCF\x82\\", nullptr, false, false, "x"},
    {"C:\\\xF0\x90\x90\x80\\x", "c:\\\xF0\x90\x90\xA8\\", nullptr, false, false, "x"},
    // Simple folding: 'ß' is not "ss".
    {"C:\\Stra\xC3\x9F"
     "e\\x",
     "c:\\strasse\\", nullptr, true, false,
     "..\\Stra\xC3\x9F"
     "e\\x"},
    // The drive's ':' must be the second character; on UTF-16 a character
    // outside the BMP is two units, so its ':' is the third.
    {"\xF0\x9F\x98\x80:\\a\\f", "\xF0\x9F\x98\x80:\\b\\", nullptr, true, false, "..\\a\\f",
     "\xF0\x9F\x98\x80:\\a\\f"},
    {"\xC3\xA9:\\a\\f", "\xC3\xA9:\\b\\", nullptr, true, false, "..\\a\\f"},
};

TYPED_TEST(RelativePath, Cases) {
  using Unit = typename TypeParam::Unit;
  for (const TCase& c : kCases) {
    const std::string trace = std::string(c.path) + " | " + (c.base ? c.base : "(null)") + " | " +
                              (c.defaultDir ? c.defaultDir : "(null)") + (c.goUp ? " up" : "") +
                              (c.isDirectory ? " dir" : "");
    SCOPED_TRACE(trace);
    const auto base = this->T(c.base ? c.base : "");
    const auto defaultDir = this->T(c.defaultDir ? c.defaultDir : "");
    const Unit* const baseText = c.base ? base.c_str() : nullptr;
    const Unit* const defaultText = c.defaultDir ? defaultDir.c_str() : nullptr;
    const auto expected = this->T(TypeParam::kIsWide && c.wide ? c.wide : c.expected);

    const TypeParam path = this->Make(c.path);
    EXPECT_EQ(this->TextOf(path.GetRelativePath(baseText, defaultText, c.goUp, c.isDirectory)),
              expected);
    EXPECT_EQ(this->TextOf(path), this->T(c.path));

    TypeParam edited = this->Make(c.path);
    const TypeParam other(edited);
    edited.MakeRelative(baseText, defaultText, c.goUp, c.isDirectory);
    EXPECT_EQ(this->TextOf(edited), expected);
    EXPECT_EQ(this->TextOf(other), this->T(c.path));
  }
}

// Malformed UTF-8 reads as U+FFFD, but two malformed directories are one
// only with the same bytes, as the bytes compared before any folding.
TYPED_TEST(RelativePath, MalformedBytesMatchOnlyThemselves) {
  if constexpr (!TypeParam::kIsWide) {
    const TypeParam path = this->Make("C:\\\xC0\\x");
    EXPECT_EQ(this->TextOf(path.GetRelativePath("C:\\\xC0\\", nullptr, true, false)), "x");
    EXPECT_EQ(this->TextOf(path.GetRelativePath("C:\\\xC1\\", nullptr, true, false)),
              "..\\\xC0\\x");
    EXPECT_EQ(this->TextOf(path.GetRelativePath("C:\\\xEF\xBF\xBD\\", nullptr, true, false)),
              "..\\\xC0\\x");
  }
}

// Inside the base the reference kinds hand out a view of the path's text;
// an unchanged path comes back as the kind copies, shared or borrowed.
TYPED_TEST(RelativePath, ResultsShareOrBorrowTheirText) {
  const TypeParam path = this->Make("C:\\a\\f.txt");
  const TypeParam inside = path.GetRelativePath(this->T("C:\\a\\").c_str(), nullptr, false, false);
  EXPECT_EQ(this->TextOf(inside), this->T("f.txt"));
  if constexpr (TypeParam::kIsReference) {
    EXPECT_EQ(inside.GetText(), path.GetText() + 5);
  }
  const TypeParam outside = path.GetRelativePath(this->T("D:\\").c_str(), nullptr, true, false);
  EXPECT_EQ(this->TextOf(outside), this->T("C:\\a\\f.txt"));
  if constexpr (TypeParam::kIsShared) {
    EXPECT_EQ(this->Holders(path), 2);
  }
  if constexpr (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(outside));
  }

  // Unchanged in place: nothing is written.
  TypeParam kept = this->Make("D:\\x");
  const TypeParam holder(kept);
  const auto* before = kept.GetText();
  kept.MakeRelative(this->T("C:\\y\\").c_str(), nullptr, true, false);
  EXPECT_EQ(kept.GetText(), before);
  EXPECT_EQ(this->Borrows(kept), TypeParam::kIsReference);
}

// A base that lies in the path's own text is read before the path changes.
TYPED_TEST(RelativePath, BaseInsideThePath) {
  TypeParam s = this->Make("C:\\a\\b\\f.txt");
  s.MakeRelative(s.GetText(), nullptr, true, false);
  EXPECT_EQ(this->TextOf(s), this->T("f.txt"));
  TypeParam up = this->Make("C:\\a\\b\\");
  const TypeParam base = this->Make("C:\\a\\c\\d\\");
  up.MakeRelative(base.GetText(), nullptr, true, true);
  EXPECT_EQ(this->TextOf(up), this->T("..\\..\\b\\"));
}

}  // namespace
