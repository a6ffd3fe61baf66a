// VKStringNormalizePathTest.cpp - normalising paths and URLs in place, and
// the buffer normalisers behind it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pathurl/VKNormalizePath.h"
#include "pathurl/VKStringNormalizePath.h"
#include "tests/textops/VKInPlaceEdits.h"

namespace {

// Checks path normalisation on every string kind and then on raw buffers. Tables pair a text with
// its expected result and with whether the edit should change it, and the shared in-place fixture
// runs each row. NormalizePath is tried with all four flag pairs, NormalizeIfAbsolute on absolute
// and relative texts, and malformed UTF-8 in a suite of its own.
template <class TString>
class NormalizePath : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(NormalizePath, AllKinds);

// The result for each flag pair (dropDot, resolveDotDot); null: unchanged.
struct TRow {
  const char* text;
  // Even with both flags off, separator runs collapse to their last separator and one leading "./"
  // goes: ".//./b" becomes "./b".
  const char* keepBoth;  // false, false
  const char* dropDot;   // true, false
  // A "." that is kept blocks the ".." after it, so "a/b/./../c" stays as it is.
  const char* resolve;   // false, true
  // With dots dropped as well, ".." reaches the name before them: "a/b/./../c" becomes "a/c".
  const char* both;      // true, true
};

// The first name of a relative path is not removed, so "a/../b" stays, but after a leading "./" it
// is: "./a/../b" gives "b", and "./a/.." leaves "." rather than nothing. A ".." directly at a root
// vanishes, as in "/../a", and a server or host name stays. "C:a/../.." is unchanged because a
// drive without a separator is no root. Three dots are an ordinary name.
constexpr TRow kRows[] = {
    {"", nullptr, nullptr, nullptr, nullptr},
    {"abc", nullptr, nullptr, nullptr, nullptr},
    {"a/b/../c", nullptr, nullptr, "a/c", "a/c"},
    {"a//b", "a/b", "a/b", "a/b", "a/b"},
    {"a/\\b", "a\\b", "a\\b", "a\\b", "a\\b"},
    {"a/b/", nullptr, nullptr, nullptr, nullptr},
    {"a/b//", "a/b/", "a/b/", "a/b/", "a/b/"},
    {"a/./b", nullptr, "a/b", nullptr, "a/b"},
    {"a/.", nullptr, "a/", nullptr, "a/"},
    {"a/b/..", nullptr, nullptr, "a/", "a/"},
    {"a/b/c/..", nullptr, nullptr, "a/b", "a/b"},
    {"a/../b", nullptr, nullptr, nullptr, nullptr},
    {"a/b/../../..", nullptr, nullptr, "a/../..", "a/../.."},
    {"a/b/./../c", nullptr, "a/b/../c", nullptr, "a/c"},
    {"a/./..", nullptr, "a/..", nullptr, "a/.."},
    {"a/b/.../..", nullptr, nullptr, "a/b", "a/b"},
    {"/", nullptr, nullptr, nullptr, nullptr},
    {"/..", nullptr, nullptr, "/", "/"},
    {"/../a", nullptr, nullptr, "/a", "/a"},
    {"/a/b/../../..", nullptr, nullptr, "/", "/"},
    {"/..//a", "/../a", "/../a", "/a", "/a"},
    {"C:\\", nullptr, nullptr, nullptr, nullptr},
    {"C:\\..", nullptr, nullptr, "C:\\", "C:\\"},
    {"X:\\a\\..\\..", nullptr, nullptr, "X:\\", "X:\\"},
    {"X:..", nullptr, nullptr, nullptr, nullptr},
    {"C:file", nullptr, nullptr, nullptr, nullptr},
    {"C:a/../..", nullptr, nullptr, nullptr, nullptr},
    {"C:/a/..", nullptr, nullptr, "C:/", "C:/"},
    {"//server", nullptr, nullptr, nullptr, nullptr},
    {"//server/share/../x", nullptr, nullptr, "//server/x", "//server/x"},
    {"//server/..", nullptr, nullptr, "//server/", "//server/"},
    {"scheme://host/a/../b", nullptr, nullptr, "scheme://host/b", "scheme://host/b"},
    {"scheme://host/..", nullptr, nullptr, "scheme://host/", "scheme://host/"},
    {"file:///C:/a/../b", nullptr, nullptr, "file:///C:/b", "file:///C:/b"},
    {"a/b:c/../d", nullptr, nullptr, nullptr, nullptr},
    {"./a/b/../c", "a/b/../c", "a/b/../c", "a/c", "a/c"},
    {"./a/../b", "a/../b", "a/../b", "b", "b"},
    {"./a/..", "a/..", "a/..", ".", "."},
    {"./a/../../b", "a/../../b", "a/../../b", "../b", "../b"},
    {"./../..", "../..", "../..", "../..", "../.."},
    {".//a", "a", "a", "a", "a"},
    {"./", ".", ".", ".", "."},
    {"././", ".", ".", ".", "."},
    {".//./b", "./b", "b", "./b", "b"},
    {"../a", nullptr, nullptr, nullptr, nullptr},
    {"\xC3\x84/\xC3\xB6/../\xC3\xBC", nullptr, nullptr, "\xC3\x84/\xC3\xBC", "\xC3\x84/\xC3\xBC"},
};

// Every row with every flag pair; a row that stays unchanged must not
// unshare or copy a borrowed text.
TYPED_TEST(NormalizePath, FlagTable) {
  using S = TypeParam;
  for (const TRow& row : kRows) {
    // The order must match the bits of flags below: bit 0 is dropDot and bit 1 is resolve, so
    // index 2 is the resolve column.
    const char* const results[] = {row.keepBoth, row.dropDot, row.resolve, row.both};
    for (int flags = 0; flags < 4; ++flags) {
      const bool dropDot = (flags & 1) != 0;
      const bool resolve = (flags & 2) != 0;
      const char* const expected = results[flags];
      // A named local, because the case holds only a pointer into it while Check runs.
      const std::string name =
          std::string("'") + row.text + "' " + (dropDot ? "T" : "F") + (resolve ? "T" : "F");
      // A null column supplies both the expected text and the "unchanged" mark, so a row must use
      // null, not a repeat of its text, where nothing changes.
      this->Check({name.c_str(), row.text, [=](S& s) { s.NormalizePath(dropDot, resolve); },
                   expected != nullptr ? expected : row.text, expected != nullptr});
    }
  }
}

TYPED_TEST(NormalizePath, IfAbsolute) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  const auto edit = [](S& s) { s.NormalizeIfAbsolute(); };
  // A drive, a leading separator or a colon in a later segment makes a text absolute, and then
  // both dots and ".." are resolved. "./x/../y" shows the difference: NormalizePath with resolving
  // on would reduce it to "y", here it stays.
  const TEdit kEdits[] = {
      {"drive", "C:\\a\\..\\b", edit, "C:\\b", true},
      {"rooted", "\\a\\.\\b", edit, "\\a\\b", true},
      {"double root", "//server/x/../y", edit, "//server/y", true},
      {"colon later", "a/b:c/./d", edit, "a/b:c/d", true},
      {"scheme", "scheme://h/./a", edit, "scheme://h/a", true},
      {"relative", "a/../b", edit, "a/../b", false},
      {"dot-slash", "./x/../y", edit, "./x/../y", false},
      {"dot-dot", "..\\y", edit, "..\\y", false},
      {"backslash relative", "a\\..\\b", edit, "a\\..\\b", false},
      {"empty", "", edit, "", false},
  };
  for (const TEdit& e : kEdits) this->Check(e);
}

template <class TString>
class NormalizePathUtf8 : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(NormalizePathUtf8, Utf8Kinds);

// A lead byte takes no ASCII byte with it: a separator or dot after a
// malformed sequence is still one.
TYPED_TEST(NormalizePathUtf8, MalformedSequencesNeverHideSeparators) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  const auto both = [](S& s) { s.NormalizePath(true, true); };
  // The lone C3 is a whole segment name, so ".." removes it and "x/y" remains. F0 followed by two
  // dots is a three-byte name, not "..", so that row is unchanged.
  const TEdit kEdits[] = {
      {"lead before a separator", "x/\xC3/../y", both, "x/y", true},
      {"stray continuation", "x/\x80/../y", both, "x/y", true},
      {"four-byte lead before dots", "x/\xF0../y", both, "x/\xF0../y", false},
      {"lead before a dot segment", "x/\xE2/./y", both, "x/\xE2/y", true},
      {"lead before a separator run", "x/\xC3//y", both, "x/\xC3/y", true},
      {"lead cut short by the end", "x/a/../\xE2\x82", both, "x/\xE2\x82", true},
      {"unchanged malformed", "x/\xC3\xC3/y", both, "x/\xC3\xC3/y", false},
  };
  for (const TEdit& e : kEdits) this->Check(e);
}

// The buffer normalisers: null, the length returned, and no write where
// nothing changes.
TEST(NormalizePathBuffer, NullLengthsAndTerminator) {
  EXPECT_EQ(Utf8NormalizePath(nullptr, true, true), 0);
  EXPECT_EQ(WideNormalizePath(nullptr, true, true), 0);
  EXPECT_FALSE(Utf8NormalizePathChanges(nullptr, 0, true, true));

  // The "zz" lies behind the first terminator, so the text is the 8 characters before it; they
  // shrink to 3.
  char narrow[] = "a/b/../c\0zz";
  EXPECT_EQ(Utf8NormalizePath(narrow, false, true), 3);
  EXPECT_STREQ(narrow, "a/c");

  // Unchanged: the returned length is the text's, the bytes after the
  // terminator are not written.
  char same[] = "a/b\0zz";
  EXPECT_EQ(Utf8NormalizePath(same, true, true), 3);
  // Compares all 7 bytes, 3 of text, the terminator, "zz" and the literal's own terminator; a
  // string comparison would stop at the first zero.
  EXPECT_EQ(std::memcmp(same, "a/b\0zz", 7), 0);

  VKWChar wide[] = u"//server/share/../x";
  EXPECT_EQ(WideNormalizePath(wide, true, true), 10);
  EXPECT_EQ(std::u16string(wide), u"//server/x");
  // Both flags are off, so the doubled separator alone counts as a change.
  EXPECT_TRUE(WideNormalizePathChanges(u"a//b", 4, false, false));
  EXPECT_FALSE(WideNormalizePathChanges(u"a/b", 3, true, true));
  // A length other than the text's is a change: the string would end elsewhere.
  EXPECT_TRUE(Utf8NormalizePathChanges("a/b", 5, true, true));
}

}  // namespace
