// VKStringFileUrlTest.cpp - MakeFileUrl, MakeFilePath and their static forms.
#include <gtest/gtest.h>

#include <string>

#include "pathurl/VKPathUrlHook.h"
#include "pathurl/VKStringFileUrl.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class FileUrls : public TextOps<TString> {};
TYPED_TEST_SUITE(FileUrls, AllKinds);

template <class TString>
class FileUrlsUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(FileUrlsUtf8, Utf8Kinds);

struct TUrlCase {
  const char* text;  // UTF-8
  const char* expected;
};

TYPED_TEST(FileUrls, MakeFileUrlTable) {
  constexpr TUrlCase kCases[] = {
      {"C:\\My Files\\a.txt", "file:///C:/My%20Files/a.txt"},
      {" C:\\My Docs\\a%b.txt", "file:///C:/My%20Docs/a%25b.txt"},
      {" \t\r\n C:\\x", "file:///C:/x"},
      // Drive and UNC paths are encoded as they stand.
      {"C:\\a%20b", "file:///C:/a%2520b"},
      {"C:\\100%.txt", "file:///C:/100%25.txt"},
      {"C:\\M\xC3\xBCller\\#1", "file:///C:/M%C3%BCller/#1"},
      {"\\\\srv\\share\\a b.txt", "file://srv/share/a%20b.txt"},
      {"\\\\srv", "file://srv/"},
      {"\\\\srv/x", "file://srv/x"},
      {"\\\\", "file:///"},
      {"//srv/share", "file://///srv/share"},
      {"\\/srv", "file://///srv"},
      // Plain text: decoded, encoded, no prefix.
      {"dir\\a b.txt", "dir/a%20b.txt"},
      {"a%20b", "a%20b"},
      {"dir\\50% off.txt", "dir/50off.txt"},
      {"/usr/a b", "/usr/a%20b"},
      // A rooted POSIX path is no drive or UNC path: plain text, no "file://".
      {"/home/anna/a b.pdf", "/home/anna/a%20b.pdf"},
      // URLs, and text written with "file:", keep their escapes.
      {"ftp://srv/a b", "ftp://srv/a%20b"},
      {"file:///C:/a%20b", "file:///C:/a%20b"},
      {"FILE:C:\\x", "FILE:C:/x"},
      {"File:a b", "File:a%20b"},
      {"file://", "file://"},
      {"file:", "file:"},
      {"mailto:x", "file:///mailto:x"},
      {"", ""},
      {"   ", ""},
  };
  for (const TUrlCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.MakeFileUrl();
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
  }
}

TYPED_TEST(FileUrls, MakeFilePathTable) {
  constexpr TUrlCase kCases[] = {
      {"file:///C:/My%20Files/a.txt", "C:\\My Files\\a.txt"},
      {"  file:///C:/x", "C:\\x"},
      {"file://C:/x", "C:\\x"},
      {"file:C:/x", "C:\\x"},
      {"file://srv/share/a%20b.txt", "\\\\srv\\share\\a b.txt"},
      {"file://\\\\srv\\share", "\\\\srv\\share"},
      {"file://\\x", "x"},
      {"file://///srv/share", "\\\\srv\\share"},
      {"file://", "\\\\"},
      {"file:", ""},
      {"file:///", ""},
      {"file:///usr/share", "usr\\share"},
      // A POSIX path behind "file:///" loses its root and takes '\'.
      {"file:///home/anna/a%20b.txt", "home\\anna\\a b.txt"},
      {"file:/home/anna/x.txt", "\\home\\anna\\x.txt"},
      {"file://\xC3\xBC:/x", "\xC3\xBC:\\x"},  // a drive letter counted as one character
      {"file://\xF0\x9F\x98\x80:/x", "\xF0\x9F\x98\x80:\\x"},  // on UTF-16 a pair
      {"FILE:///C:/x", "FILE:///C:/x"},
      {"C:/x", "C:/x"},
      {"  C:/x%20", "C:/x%20"},
      {"file:///C:/100%", "C:\\100%"},
      {"file:///C:/M%C3%BCller/M\xC3\xBCller%20x", "C:\\M\xC3\xBCller\\M\xC3\xBCller x"},
      // A decoded zero ends the path: no name hides behind it.
      {"file:///C:/a.exe%00.txt", "C:\\a.exe"},
  };
  for (const TUrlCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.MakeFilePath();
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
  }
}

TYPED_TEST(FileUrls, ThereAndBack) {
  constexpr TUrlCase kCases[] = {
      {"C:\\a b\\c.txt", "C:\\a b\\c.txt"},
      {"\\\\srv\\share\\x", "\\\\srv\\share\\x"},
      {"\\\\srv", "\\\\srv\\"},
      {"D:\\50%\\M\xC3\xBCller \xE2\x82\xAC.txt", "D:\\50%\\M\xC3\xBCller \xE2\x82\xAC.txt"},
  };
  for (const TUrlCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.MakeFileUrl().MakeFilePath();
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
  }
}

// A lone lead byte before a separator does not hide it: the server name
// ends there, and no second separator is appended.
TYPED_TEST(FileUrlsUtf8, SeparatorAfterALoneLeadByte) {
  TypeParam s = this->Make("\\\\srv\xC3\\x");
  s.MakeFileUrl();
  EXPECT_EQ(this->TextOf(s), "file://srv%C3/x");
}

// A conversion that changes nothing writes nothing.
TYPED_TEST(FileUrls, UnchangedTextKeepsItsStorage) {
  for (const char* text : {"dir/a.txt", "ftp://srv/a"}) {
    TypeParam s = this->Make(text);
    TypeParam copy = s;
    s.MakeFileUrl();
    EXPECT_EQ(this->TextOf(s), this->T(text));
    EXPECT_EQ(this->Holders(s), TypeParam::kIsShared ? 2 : 1);
    if constexpr (TypeParam::kIsReference) {
      EXPECT_TRUE(this->Borrows(s));
    }
  }
  TypeParam path = this->Make("C:/x");
  TypeParam copy = path;
  path.MakeFilePath();
  EXPECT_EQ(this->Holders(path), TypeParam::kIsShared ? 2 : 1);
  if constexpr (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(path));
  }
}

// The static forms: a reference kind borrows the caller's text while no step
// changed it, the tail of it after leading blanks or a scheme.
TYPED_TEST(FileUrls, StaticForms) {
  EXPECT_EQ(TypeParam::ToFileUrl(nullptr).GetLength(), 0);
  EXPECT_EQ(TypeParam::ToFilePath(nullptr).GetLength(), 0);
  const auto url = this->T("C:\\a b");
  EXPECT_EQ(this->TextOf(TypeParam::ToFileUrl(url.c_str())), this->T("file:///C:/a%20b"));
  const auto path = this->T("file:///C:/a%20b");
  EXPECT_EQ(this->TextOf(TypeParam::ToFilePath(path.c_str())), this->T("C:\\a b"));

  const auto plain = this->T("  dir/a.txt");
  const TypeParam fromPlain = TypeParam::ToFileUrl(plain.c_str());
  const auto local = this->T("  C:\\x");
  const TypeParam fromLocal = TypeParam::ToFilePath(local.c_str());
  EXPECT_EQ(this->TextOf(fromLocal), this->T("C:\\x"));
  const auto scheme = this->T("file:///dir");
  const TypeParam fromScheme = TypeParam::ToFilePath(scheme.c_str());
  EXPECT_EQ(this->TextOf(fromScheme), this->T("dir"));
  EXPECT_EQ(this->TextOf(fromPlain), this->T("dir/a.txt"));
  if constexpr (TypeParam::kIsReference) {
    EXPECT_EQ(fromPlain.GetText(), plain.c_str() + 2);
    EXPECT_EQ(fromLocal.GetText(), local.c_str() + 2);
    EXPECT_EQ(fromScheme.GetText(), scheme.c_str() + 8);
  }
}

// Answers IsNotUrl as told and records what it was asked.
template <class TChar>
class TRecordingHook : public VKPathUrlHook<TChar> {
 public:
  using String = typename VKPathUrlHook<TChar>::String;
  explicit TRecordingHook(bool notUrl) : m_notUrl(notUrl) { SetPathUrlHook(this); }
  ~TRecordingHook() override { SetPathUrlHook(static_cast<VKPathUrlHook<TChar>*>(nullptr)); }
  bool IsNotUrl(const TChar* text) override {
    ++calls;
    asked = text;
    return m_notUrl;
  }
  bool SupplyExtension(const TChar*, String&) override { return false; }
  void AdjustBase(String&) override {}

  int calls = 0;
  std::basic_string<TChar> asked;

 private:
  bool m_notUrl;
};

TYPED_TEST(FileUrls, HookDecidesWhatIsAUrl) {
  using Unit = typename TypeParam::Unit;
  {
    TRecordingHook<Unit> hook(false);
    TypeParam s = this->Make("  mailto:a b");
    s.MakeFileUrl();
    EXPECT_EQ(this->TextOf(s), this->T("mailto:a%20b"));
    EXPECT_EQ(hook.calls, 1);
    EXPECT_EQ(hook.asked, this->T("mailto:a b"));  // after the blanks went

    // Plain text has no ':' and is never a question for the hook.
    TypeParam plain = this->Make("a b");
    plain.MakeFileUrl();
    EXPECT_EQ(hook.calls, 1);
  }
  {
    TRecordingHook<Unit> hook(true);
    TypeParam s = this->Make("ftp://srv/a b");
    s.MakeFileUrl();
    EXPECT_EQ(this->TextOf(s), this->T("file:///ftp://srv/a%20b"));
    // Written with "file:", a text stays a URL whatever the hook says.
    TypeParam file = this->Make("file:///C:/a%20b");
    file.MakeFileUrl();
    EXPECT_EQ(this->TextOf(file), this->T("file:///C:/a%20b"));
    EXPECT_EQ(hook.calls, 2);
  }
  EXPECT_EQ(GetPathUrlHook<Unit>(), nullptr);
}

}  // namespace
