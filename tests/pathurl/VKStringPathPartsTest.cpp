// VKStringPathPartsTest.cpp - extension, directory, file name and parent of
// a path on the six kinds, the hook's say in the extension, and the views
// the reference kinds hand out.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "pathurl/VKPathUrlHook.h"
#include "pathurl/VKStringPathParts.h"
#include "tests/textops/VKInPlaceEdits.h"

namespace {

template <class TString>
class PathParts : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(PathParts, AllKinds);

// 'Ä' and 'ä' are two bytes each; C3 alone is a lead byte without its
// continuation (on the UTF-16 kinds it arrives as U+FFFD).
TYPED_TEST(PathParts, ExtensionAndTextWithoutIt) {
  struct TCase {
    const char* path;
    const char* extension;
    const char* without;
  };
  const TCase cases[] = {
      {"report.txt", "txt", "report"},
      {"archive.tar.gz", "gz", "archive.tar"},
      {"file.", "", "file"},
      {"file", "", "file"},
      {".profile", "profile", ""},
      {"dir/.profile", "profile", "dir/"},
      {"dir.d/file", "", "dir.d/file"},
      {"dir.d\\file", "", "dir.d\\file"},
      {"dir.d\\file.txt", "txt", "dir.d\\file"},
      {"my file.tx t", "", "my file.tx t"},
      {"a.b#c", "", "a.b#c"},
      {"rate.50%", "", "rate.50%"},
      {"name.ext;1", "", "name.ext;1"},
      {"Datei.\xC3\x84rger", "\xC3\x84rger", "Datei"},
      {"", "", ""},
      // A lead byte never swallows the separator after it.
      {"dir.d\xC3/file", "", "dir.d\xC3/file"},
      {"dir.d\xE2\x82\\file", "", "dir.d\xE2\x82\\file"},
      {"x.\xC3", "\xC3", "x"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path);
    const TypeParam s = this->Make(c.path);
    EXPECT_EQ(this->TextOf(s.GetExtension(false)), this->T(c.extension));
    EXPECT_EQ(this->TextOf(s.GetWithoutExtension()), this->T(c.without));
    TypeParam edited = this->Make(c.path);
    edited.RemoveExtension();
    EXPECT_EQ(this->TextOf(edited), this->T(c.without));
    const auto* dot = s.FindExtensionDot();
    if (*c.extension == 0 && std::string(c.path) == c.without) {
      EXPECT_EQ(dot, nullptr);
    } else {
      ASSERT_NE(dot, nullptr);
      EXPECT_EQ(*dot, '.');
    }
  }
}

// The text after the last dot is read to the stored length, a zero unit
// there being a character like any other (a reference kind borrows up to
// it).
TYPED_TEST(PathParts, ExtensionReadsTheStoredLength) {
  using Text = typename TestFixture::Text;
  const Text zero(1, 0);
  const TypeParam refused = this->MakeUnits(this->T("a.b") + zero + this->T("/c"));
  const TypeParam kept = this->MakeUnits(this->T("a.b") + zero + this->T("c"));
  if constexpr (TypeParam::kIsReference) {
    EXPECT_EQ(this->TextOf(refused.GetExtension(false)), this->T("b"));
  } else {
    EXPECT_EQ(refused.FindExtensionDot(), nullptr);
    EXPECT_EQ(this->TextOf(kept.GetExtension(false)), this->T("b") + zero + this->T("c"));
  }
}

TYPED_TEST(PathParts, ExtensionLowerCased) {
  EXPECT_EQ(this->TextOf(this->Make("Report.TXT").GetExtension(true)), this->T("txt"));
  EXPECT_EQ(this->TextOf(this->Make("x.\xC3\x84Rg").GetExtension(true)), this->T("\xC3\xA4rg"));
  EXPECT_EQ(this->TextOf(this->Make("FILE").GetExtension(true)), this->T(""));
}

template <class TChar>
class TExtensionHook : public VKPathUrlHook<TChar> {
 public:
  using String = typename VKPathUrlHook<TChar>::String;
  bool IsNotUrl(const TChar*) override { return true; }
  // Supplies "Sup" for texts that begin with 's'; declines the others after
  // writing into the result, which must not count.
  bool SupplyExtension(const TChar* text, String& extension) override {
    ++calls;
    extension += 'S';
    if (text[0] != 's') return false;
    extension += 'u';
    extension += 'p';
    return true;
  }
  void AdjustBase(String&) override {}
  int calls = 0;
};

TYPED_TEST(PathParts, HookSuppliesTheExtension) {
  using Unit = typename TypeParam::Unit;
  TExtensionHook<Unit> hook;
  SetPathUrlHook(&hook);
  EXPECT_EQ(this->TextOf(this->Make("some.txt").GetExtension(false)), this->T("Sup"));
  EXPECT_EQ(this->TextOf(this->Make("some").GetExtension(true)), this->T("sup"));
  // Declined: the library's own search runs.
  EXPECT_EQ(this->TextOf(this->Make("other.txt").GetExtension(false)), this->T("txt"));
  EXPECT_EQ(this->TextOf(this->Make("other").GetExtension(false)), this->T(""));
  EXPECT_EQ(hook.calls, 4);
  // Only the extension asks the hook.
  EXPECT_EQ(this->TextOf(this->Make("some.txt").GetWithoutExtension()), this->T("some"));
  TypeParam edited = this->Make("some.txt");
  edited.RemoveExtension();
  EXPECT_EQ(this->TextOf(edited), this->T("some"));
  EXPECT_EQ(hook.calls, 4);
  SetPathUrlHook(static_cast<VKPathUrlHook<Unit>*>(nullptr));
  EXPECT_EQ(this->TextOf(this->Make("some.txt").GetExtension(false)), this->T("txt"));
}

TYPED_TEST(PathParts, DirectoryAndFileName) {
  struct TCase {
    const char* path;
    const char* directory;      // without the separator
    const char* withSeparator;  // with it
    const char* fileName;
  };
  const TCase cases[] = {
      {"C:\\dir\\file.txt", "C:\\dir", "C:\\dir\\", "file.txt"},
      {"file.txt", "", "", "file.txt"},
      {"C:\\dir\\", "C:\\dir", "C:\\dir\\", ""},
      {"/file", "", "/", "file"},
      {"a/b\\c", "a/b", "a/b\\", "c"},
      {"C:file.txt", "", "", "C:file.txt"},
      {"", "", "", ""},
      {"\xC3\xA4/\xC3\xB6", "\xC3\xA4", "\xC3\xA4/", "\xC3\xB6"},
      {"x\xC3/y", "x\xC3", "x\xC3/", "y"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path);
    const TypeParam s = this->Make(c.path);
    EXPECT_EQ(this->TextOf(s.GetDirectory(false)), this->T(c.directory));
    EXPECT_EQ(this->TextOf(s.GetDirectory(true)), this->T(c.withSeparator));
    EXPECT_EQ(this->TextOf(s.GetFileName()), this->T(c.fileName));
    TypeParam cut = this->Make(c.path);
    cut.RemoveFileName(false);
    EXPECT_EQ(this->TextOf(cut), this->T(c.directory));
    TypeParam kept = this->Make(c.path);
    kept.RemoveFileName(true);
    EXPECT_EQ(this->TextOf(kept), this->T(c.withSeparator));
    TypeParam name = this->Make(c.path);
    name.KeepFileName();
    EXPECT_EQ(this->TextOf(name), this->T(c.fileName));
  }
}

TYPED_TEST(PathParts, SeparatorFinder) {
  const TypeParam s = this->Make("a/b\\c");
  ASSERT_EQ(s.FindLastSeparator(false), s.GetText() + 3);
  EXPECT_EQ(s.FindLastSeparator(true), s.GetText() + 4);
  EXPECT_EQ(this->Make("abc").FindLastSeparator(true), nullptr);
  EXPECT_EQ(this->Make("").FindLastSeparator(false), nullptr);
}

// The in-place forms write only when they cut, and an emptied shared
// string lets go of the block.
TYPED_TEST(PathParts, InPlaceFormsWriteOnlyWhenTheyCut) {
  using S = TypeParam;
  const typename PathParts<S>::TEdit edits[] = {
      {"extension cut", "a/b.txt", [](S& s) { s.RemoveExtension(); }, "a/b", true},
      {"no extension", "a.d/b", [](S& s) { s.RemoveExtension(); }, "a.d/b", false},
      {"whole text is extension", ".profile", [](S& s) { s.RemoveExtension(); }, "", true},
      {"file name cut", "a/b", [](S& s) { s.RemoveFileName(true); }, "a/", true},
      {"no separator empties", "ab", [](S& s) { s.RemoveFileName(true); }, "", true},
      {"root without separator", "/ab", [](S& s) { s.RemoveFileName(false); }, "", true},
      {"trailing separator kept", "a/", [](S& s) { s.RemoveFileName(true); }, "a/", false},
      {"keep file name", "a/b", [](S& s) { s.KeepFileName(); }, "b", true},
      {"keep whole name", "ab", [](S& s) { s.KeepFileName(); }, "ab", false},
      {"keep empty name", "a/", [](S& s) { s.KeepFileName(); }, "", true},
  };
  for (const auto& c : edits) this->Check(c);
}

TYPED_TEST(PathParts, Parent) {
  struct TCase {
    const char* path;
    int levels;
    const char* parent;         // without the separator
    const char* withSeparator;  // with it
  };
  const TCase cases[] = {
      {"a/b/c", 1, "a/b", "a/b/"},
      {"a/b/c", 2, "a", "a/"},
      {"a/b/c", 3, "", ""},
      {"a/b/c", 0, "a/b", "a/b/"},
      {"a/b/c", -5, "a/b", "a/b/"},
      {"a/b/c", INT_MIN, "a/b", "a/b/"},
      {"a/b/c", INT_MAX, "", ""},
      {"a/b/c/", 1, "a/b", "a/b/"},
      {"/a", 1, "", "/"},
      {"a", 1, "", ""},
      {"/", 1, "", ""},
      {"", 1, "", ""},
      {"C:\\dir\\file.txt", 2, "C:", "C:\\"},
      {"a\\b/\xC3\xA4", 1, "a\\b", "a\\b/"},
      {"a/b/\xF0\x9F\x98\x80", 2, "a", "a/"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " levels " + std::to_string(c.levels));
    const TypeParam s = this->Make(c.path);
    EXPECT_EQ(this->TextOf(s.GetParent(false, c.levels)), this->T(c.parent));
    EXPECT_EQ(this->TextOf(s.GetParent(true, c.levels)), this->T(c.withSeparator));
  }
}

// A file name and a searched extension are views of the source's text on
// the reference kinds; a lowered extension and the other parts are copies.
TYPED_TEST(PathParts, ReferenceKindsHandOutViews) {
  const TypeParam s = this->Make("dir/name.txt");
  const TypeParam name = s.GetFileName();
  const TypeParam extension = s.GetExtension(false);
  const TypeParam lowered = s.GetExtension(true);
  const TypeParam directory = s.GetDirectory(false);
  if constexpr (TypeParam::kIsReference) {
    EXPECT_EQ(name.GetText(), s.GetText() + 4);
    EXPECT_EQ(extension.GetText(), s.GetText() + 9);
    EXPECT_TRUE(this->Borrows(name));
    EXPECT_FALSE(this->Borrows(lowered));
  } else {
    EXPECT_NE(name.GetText(), s.GetText() + 4);
  }
  EXPECT_NE(directory.GetText(), s.GetText());
  EXPECT_EQ(this->TextOf(lowered), this->T("txt"));
}

}  // namespace
