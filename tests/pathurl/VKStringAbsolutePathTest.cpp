// VKStringAbsolutePathTest.cpp - resolving relative paths and URLs against
// a base and a default directory, and what the hook may do there.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "pathurl/VKPathUrlHook.h"
#include "pathurl/VKStringAbsolutePath.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

// Counts every call; AdjustBase replaces the base copy by `replacement`
// (empty: empties it), leaves it alone when null, or throws.
template <class TChar>
class TCountingHook : public VKPathUrlHook<TChar> {
 public:
  using String = typename VKPathUrlHook<TChar>::String;
  std::atomic<int> isNotUrlCalls{0};
  std::atomic<int> supplyExtensionCalls{0};
  std::atomic<int> adjustBaseCalls{0};
  const TChar* replacement = nullptr;
  bool fail = false;
  std::basic_string<TChar> lastBase;

  bool IsNotUrl(const TChar*) override {
    ++isNotUrlCalls;
    return true;
  }
  bool SupplyExtension(const TChar*, String&) override {
    ++supplyExtensionCalls;
    return false;
  }
  void AdjustBase(String& base) override {
    ++adjustBaseCalls;
    lastBase.assign(base.GetText(), base.GetLength());
    if (fail) throw std::runtime_error("hook");
    if (replacement != nullptr) {
      base.Empty();
      base.Append(replacement);
    }
  }
};

template <class TString>
class AbsolutePath : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using OtherUnit = std::conditional_t<TString::kIsWide, char, VKWChar>;
  void TearDown() override {
    SetPathUrlHook(static_cast<VKPathUrlHook<char>*>(nullptr));
    SetPathUrlHook(static_cast<VKPathUrlHook<VKWChar>*>(nullptr));
  }
  // A UTF-8 text in the kind's units, kept alive for the test; null stays null.
  const Unit* P(const char* utf8) {
    if (utf8 == nullptr) return nullptr;
    m_texts.push_back(this->T(utf8));
    return m_texts.back().c_str();
  }

 private:
  std::deque<std::basic_string<Unit>> m_texts;
};
TYPED_TEST_SUITE(AbsolutePath, AllKinds);

struct TResolve {
  const char* relative;
  const char* base;  // null: a null pointer
  const char* defaultDir;
  bool dropDot;
  bool resolveDotDot;
  const char* expected;
};

constexpr TResolve kResolves[] = {
    // Plain joins: the base's directory, then the text.
    {"sub\\x.txt", "C:\\dir\\doc.txt", "D:\\w", false, false, "C:\\dir\\sub\\x.txt"},
    {"..\\x.txt", "C:\\dir\\doc.txt", nullptr, false, false, "C:\\dir\\..\\x.txt"},
    {"..\\x.txt", "C:\\dir\\doc.txt", nullptr, false, true, "C:\\x.txt"},
    {"./a/./b", "C:\\d\\f", nullptr, true, false, "C:\\d/a/b"},
    {"x", "C:\\dir\\", nullptr, false, false, "C:\\dir\\x"},
    {"img/a.png", "scheme://host/dir/page", nullptr, false, false, "scheme://host/dir/img/a.png"},
    {"a.png", "scheme://host", nullptr, false, false, "scheme://host/a.png"},
    {"x", "scheme://", nullptr, false, false, "scheme:///x"},
    {"x", "doc", "D:\\w", false, false, "docx"},
    {"x", "C:", nullptr, false, false, "C:x"},
    {"\xC3\xBC.txt", "C:\\\xC3\x84\\\xC3\xB6.txt", nullptr, false, false,
     "C:\\\xC3\x84\\\xC3\xBC.txt"},
    // The default directory: only without a base; '\' appended, never '/'.
    {"x", nullptr, "D:\\work", false, false, "D:\\work\\x"},
    {"x", "", "D:\\work", false, false, "D:\\work\\x"},
    {"x", nullptr, "D:/work", false, false, "D:/work\\x"},
    {"x", nullptr, "D:/work/", false, false, "D:/work/x"},
    {"x", nullptr, nullptr, false, false, "x"},
    {"x", "", "", true, true, "x"},
    // One leading separator: the base's root, never normalised.
    {"\\x.txt", "C:\\dir\\doc.txt", nullptr, false, false, "C:\\x.txt"},
    {"\\a\\..\\b", "C:\\dir\\doc.txt", nullptr, true, true, "C:\\a\\..\\b"},
    {"/x", "C:\\a\\b", nullptr, false, false, "C:/x"},
    {"/img/a.png", "scheme://host/dir/page", nullptr, false, false, "scheme://host/img/a.png"},
    {"\\img\\a.png", "scheme://host\\dir\\page", nullptr, false, false,
     "scheme://host/dir/img/a.png"},
    {"/x", "scheme://host", nullptr, false, false, "scheme://host/x"},
    {"/x", "dir/doc", "D:\\w", false, false, "/x"},
    {"/x", nullptr, "D:\\work", false, false, "D:/x"},
    // Already full: left as they are, even with both flags.
    {"C:\\abs\\..\\y", "C:\\dir\\doc.txt", "D:\\w", true, true, "C:\\abs\\..\\y"},
    {"\\\\server\\share\\..", "C:\\dir\\doc.txt", nullptr, true, true, "\\\\server\\share\\.."},
    {"mailto:x", "scheme://host/p", nullptr, false, false, "mailto:x"},
    {"a:b", "C:\\d\\f", nullptr, false, false, "a:b"},
    {"", "C:\\dir\\doc.txt", "D:\\w", true, true, ""},
};

// Both members on every row: GetAbsolutePath leaves its string alone,
// MakeAbsolute replaces it.
TYPED_TEST(AbsolutePath, ResolveTable) {
  using S = TypeParam;
  for (const TResolve& c : kResolves) {
    SCOPED_TRACE(std::string(c.relative) + " on " + (c.base != nullptr ? c.base : "null") + " / " +
                 (c.defaultDir != nullptr ? c.defaultDir : "null"));
    const auto* const base = this->P(c.base);
    const auto* const defaultDir = this->P(c.defaultDir);
    S s = this->Make(c.relative);
    const S result = s.GetAbsolutePath(base, defaultDir, c.dropDot, c.resolveDotDot);
    EXPECT_EQ(this->TextOf(result), this->T(c.expected));
    EXPECT_EQ(this->TextOf(s), this->T(c.relative));
    s.MakeAbsolute(base, defaultDir, c.dropDot, c.resolveDotDot);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
  }
}

// A text that is not resolved is copied by the kind's rule, and
// MakeAbsolute leaves it exactly where it was.
TYPED_TEST(AbsolutePath, FullTextsStayShared) {
  using S = TypeParam;
  S s = this->Make("C:\\x");
  const auto* const before = s.GetText();
  const S copy = s.GetAbsolutePath(this->P("D:\\b\\f"), nullptr, true, true);
  s.MakeAbsolute(this->P("D:\\b\\f"), nullptr, true, true);
  EXPECT_EQ(s.GetText(), before);
  EXPECT_EQ(this->Borrows(s), S::kIsReference);
  EXPECT_EQ(this->Borrows(copy), S::kIsReference);
  if constexpr (S::kIsShared) {
    EXPECT_EQ(this->Holders(s), 2);
  }
}

// The base may be this string's own text: it is copied before anything
// changes.
TYPED_TEST(AbsolutePath, BaseInsideTheString) {
  using S = TypeParam;
  S s = this->Make("dir/x");
  s.MakeAbsolute(s.GetText(), s.GetText(), false, false);
  EXPECT_EQ(this->TextOf(s), this->T("dir/dir/x"));
}

// AdjustBase runs once per resolution, on the base as given, before the
// file name is cut; it never runs for a text that is not resolved. The
// other two callbacks belong to other operations.
TYPED_TEST(AbsolutePath, HookAdjustsTheBaseOnce) {
  using S = TypeParam;
  using Unit = typename S::Unit;
  TCountingHook<Unit> hook;
  hook.replacement = this->P("E:\\other\\file");
  SetPathUrlHook(&hook);

  S s = this->Make("x");
  EXPECT_EQ(this->TextOf(s.GetAbsolutePath(this->P("C:\\d\\f"), nullptr, false, false)),
            this->T("E:\\other\\x"));
  EXPECT_EQ(hook.adjustBaseCalls, 1);
  EXPECT_EQ(hook.lastBase, this->T("C:\\d\\f"));
  s.MakeAbsolute(nullptr, this->P("D:\\w"), false, false);
  EXPECT_EQ(this->TextOf(s), this->T("E:\\other\\x"));
  EXPECT_EQ(hook.adjustBaseCalls, 2);
  EXPECT_EQ(hook.lastBase, this->T(""));

  for (const char* full : {"C:\\x", "//server/x", "", "a:b"}) {
    S t = this->Make(full);
    t.MakeAbsolute(this->P("C:\\d\\f"), nullptr, true, true);
    EXPECT_EQ(this->TextOf(t), this->T(full));
  }
  EXPECT_EQ(hook.adjustBaseCalls, 2);
  EXPECT_EQ(hook.isNotUrlCalls, 0);
  EXPECT_EQ(hook.supplyExtensionCalls, 0);

  // Emptied by the hook, the base gives way to the default directory.
  hook.replacement = this->P("");
  EXPECT_EQ(this->TextOf(this->Make("x").GetAbsolutePath(this->P("C:\\d\\f"), this->P("D:\\w"),
                                                         false, false)),
            this->T("D:\\w\\x"));
  EXPECT_EQ(hook.adjustBaseCalls, 3);

  // Removed, the library's own rule is back.
  SetPathUrlHook(static_cast<VKPathUrlHook<Unit>*>(nullptr));
  EXPECT_EQ(
      this->TextOf(this->Make("x").GetAbsolutePath(this->P("C:\\d\\f"), nullptr, false, false)),
      this->T("C:\\d\\x"));
  EXPECT_EQ(hook.adjustBaseCalls, 3);
}

// A hook of the other width is not this kind's hook.
TYPED_TEST(AbsolutePath, OtherWidthsHookIsNotConsulted) {
  using OtherUnit = typename TestFixture::OtherUnit;
  TCountingHook<OtherUnit> other;
  SetPathUrlHook(&other);
  EXPECT_EQ(
      this->TextOf(this->Make("x").GetAbsolutePath(this->P("C:\\d\\f"), nullptr, false, false)),
      this->T("C:\\d\\x"));
  EXPECT_EQ(other.adjustBaseCalls, 0);
}

// What the hook throws reaches the caller, and the string keeps its value.
TYPED_TEST(AbsolutePath, HookThatThrowsLeavesTheString) {
  using S = TypeParam;
  TCountingHook<typename S::Unit> hook;
  hook.fail = true;
  SetPathUrlHook(&hook);
  S s = this->Make("x");
  EXPECT_THROW(s.MakeAbsolute(this->P("C:\\d\\f"), nullptr, true, true), std::runtime_error);
  EXPECT_EQ(this->TextOf(s), this->T("x"));
}

}  // namespace
