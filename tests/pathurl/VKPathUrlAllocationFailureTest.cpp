// VKPathUrlAllocationFailureTest.cpp - the path parts, file URLs, relative
// paths and system texts when memory runs out.
//
// None of these members is declared noexcept, so running out of memory must
// reach the caller, never end the program. Each is run once to count the
// blocks it takes, then again with each block failing in turn: string
// storage by std::bad_alloc and by no block (the string allocator hook),
// and, in a second walk, the global operator new. After each failure the
// string holds what its header promises: a const member, and an in-place
// member that edits in one step, leave it as it was; the file URL
// conversions leave what their steps before produced, a working string.
// LeakSanitizer (AddressSanitizer build) checks that no block was lost.
//
// This program's operator new and delete are replaced so that the walk can
// make the n-th operator new fail; they take plain malloc and free, and GCC
// then sees library code delete what "new" (malloc) returned.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/VKSystemMessage.h"
#include "tests/string/VKAllocationFailureFixture.h"
#include "tests/string/VKFailingStringAllocator.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

// The n-th operator new from arming (from 1) throws; 0 only counts.
struct TNewFailure {
  bool armed = false;
  int failAt = 0;
  int count = 0;
  bool failed = false;
};
TNewFailure g_new;

// Runs op once to count its operator new calls (after a first run, which
// may make what later runs find made), then with each failing in turn, from
// the state reset() makes; the failure must reach the caller as
// std::bad_alloc, and check() then looks at what it left.
template <class TReset, class TOperation, class TCheck>
int WalkEachNewFailure(TReset reset, TOperation op, TCheck check) {
  reset();
  op();
  reset();
  g_new = {true, 0, 0, false};
  op();
  const int calls = g_new.count;
  g_new.armed = false;
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("operator new " + std::to_string(n) + " of " + std::to_string(calls));
    reset();
    g_new = {true, n, 0, false};
    try {
      op();
      g_new.armed = false;
      ADD_FAILURE() << "the operation succeeded";
    } catch (const std::bad_alloc&) {
      g_new.armed = false;
    } catch (...) {
      g_new.armed = false;
      ADD_FAILURE() << "another exception";
    }
    EXPECT_TRUE(g_new.failed);
    check();
  }
  return calls;
}

// What a failure may leave.
enum class TLeaves {
  kSame,     // the string as it was
  kWorking,  // some text the steps before made, in a working string
};

template <class TString>
struct TOperation {
  const char* name;
  const char* path;
  TLeaves leaves;
  void (*run)(TString& s);
};

template <class TString>
std::vector<TOperation<TString>> Operations() {
  using Unit = typename TString::Unit;
  static const TText<TString> base = Lit<TString>("C:\\work\\");
  static const Unit* const kBase = base.c_str();
  constexpr TLeaves kSame = TLeaves::kSame;
  std::vector<TOperation<TString>> ops = {
      {"GetExtension", "C:\\dir\\report.txt", kSame,
       [](TString& s) { (void)s.GetExtension(false); }},
      {"GetExtension lower-cased", "C:\\dir\\Report.TXT", kSame,
       [](TString& s) { (void)s.GetExtension(true); }},
      {"GetWithoutExtension", "C:\\dir\\report.txt", kSame,
       [](TString& s) { (void)s.GetWithoutExtension(); }},
      {"GetDirectory", "C:\\dir\\report.txt", kSame,
       [](TString& s) { (void)s.GetDirectory(false); }},
      {"GetDirectory with its separator", "C:\\dir\\report.txt", kSame,
       [](TString& s) { (void)s.GetDirectory(true); }},
      {"GetFileName", "C:\\dir\\report.txt", kSame, [](TString& s) { (void)s.GetFileName(); }},
      {"GetParent", "a/b/c/d", kSame, [](TString& s) { (void)s.GetParent(true, 2); }},
      {"RemoveExtension", "C:\\dir\\report.txt", kSame, [](TString& s) { s.RemoveExtension(); }},
      {"RemoveFileName", "C:\\dir\\report.txt", kSame, [](TString& s) { s.RemoveFileName(true); }},
      {"KeepFileName", "C:\\dir\\report.txt", kSame, [](TString& s) { s.KeepFileName(); }},
      {"GetRelativePath", "C:\\work\\sub\\a.txt", kSame,
       [](TString& s) { (void)s.GetRelativePath(kBase, nullptr, false, false); }},
      {"GetRelativePath going up", "C:\\other\\a.txt", kSame,
       [](TString& s) { (void)s.GetRelativePath(kBase, nullptr, true, false); }},
      {"MakeFileUrl of a UNC path", "\\\\server", TLeaves::kWorking,
       [](TString& s) { s.MakeFileUrl(); }},
      {"MakeFileUrl of a drive path", "C:\\dir\\a b.txt", TLeaves::kWorking,
       [](TString& s) { s.MakeFileUrl(); }},
      {"MakeFilePath", "file:///C:/dir/a%20b.txt", TLeaves::kWorking,
       [](TString& s) { s.MakeFilePath(); }},
      {"ToFileUrl of a UNC path", "\\\\server\\share", kSame,
       [](TString& s) { (void)TString::ToFileUrl(s.GetText()); }},
      {"ToFilePath", "file://server/share/a%20b", kSame,
       [](TString& s) { (void)TString::ToFilePath(s.GetText()); }},
  };
  if constexpr (TString::kIsWide && TString::kIsOwned) {
    ops.push_back({"FormatSystemError, known code", "old text", kSame,
                   [](TString& s) { s.FormatSystemError(2); }});
    ops.push_back({"FormatSystemError, unknown code", "old text", kSame,
                   [](TString& s) { s.FormatSystemError(0x12345678); }});
  }
  return ops;
}

template <class T>
class PathUrlAllocationFailure : public ::testing::Test {};
TYPED_TEST_SUITE(PathUrlAllocationFailure, AllKinds);

template <class TString>
void ExpectLeft(const TFixture<TString>& f, const TOperation<TString>& op, TState state) {
  const TText<TString> old = Lit<TString>(op.path);
  if (op.leaves == TLeaves::kSame) {
    EXPECT_EQ(TextOf(f.target), old);
  }
  if (state == TState::kSharedBlock) {
    EXPECT_EQ(TextOf(f.holder), old);
  }
  EXPECT_EQ(f.borrowed, old);
  EXPECT_EQ(VKLiveMessageBuffers(), 0);
  // Still a working string.
  TString copy = f.target;
  copy += Lit<TString>("!").c_str();
  EXPECT_EQ(TextOf(copy), TextOf(f.target) + Lit<TString>("!"));
}

TYPED_TEST(PathUrlAllocationFailure, EveryFailureReachesTheCaller) {
  using TString = TypeParam;
  WalkEveryOperationAndState<TString>(Operations<TString>(),
                                      [](const TOperation<TString>& op, TState state) {
                                        std::optional<TFixture<TString>> f;
                                        const auto reset = [&] { f.emplace(state, op.path); };
                                        const auto run = [&] { op.run(f->target); };
                                        const auto check = [&] { ExpectLeft(*f, op, state); };
                                        VKWalkEachFailure(reset, run, check);
                                        WalkEachNewFailure(reset, run, check);
                                      });
}

// The system's text, when the memory for it runs out, is no unknown code:
// the failure reaches the caller instead of the fallback text.
TEST(SystemTextAllocationFailure, NoMemoryIsNoUnknownCode) {
  VKWideString s(u"old", 3);
  const int calls =
      WalkEachNewFailure([&] { s = VKWideString(u"old", 3); }, [&] { s.FormatSystemError(2); },
                         [&] { EXPECT_EQ(TextOf(s), u"old"); });
  EXPECT_GT(calls, 0) << "the text is built in the platform layer's own storage";
  EXPECT_EQ(TextOf(s.FormatSystemError(2)), u"No such file or directory");
  EXPECT_EQ(TextOf(s.FormatSystemError(0x12345678)), u"Unknown error 0x12345678");
  EXPECT_EQ(VKLiveMessageBuffers(), 0);
}

}  // namespace

void* operator new(std::size_t size) {
  if (g_new.armed && ++g_new.count == g_new.failAt) {
    g_new.failed = true;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size != 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
