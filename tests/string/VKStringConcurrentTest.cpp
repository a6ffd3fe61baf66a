// VKStringConcurrentTest.cpp - strings of one thread each, with the shared
// empty text read by all of them.
//
// Strings are not shared between threads, but every empty string of every
// thread points at the same TNullData, so no operation may write it, not
// even the zeros it already holds. Under ThreadSanitizer (the suite of
// tools/test.sh runs every test whose name holds "Concurrent") such a write
// is a race with the other threads' reads.
#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

#include "tests/string/VKStringTestKinds.h"

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 200;

template <class T>
class StringEmptyTextConcurrent : public ::testing::Test {};
TYPED_TEST_SUITE(StringEmptyTextConcurrent, AllKinds);

// Every path of the library that ends on the empty text, or reads it; each
// step checks what it gave, and the thread's count of bad results is returned.
template <class TString>
int EmptyTextPaths() {
  using Unit = typename TString::Unit;
  const auto abc = Lit<TString>("abc");
  int bad = 0;
  auto expectEmpty = [&bad](const TString& s) { bad += s.GetLength() != 0 || s.GetText()[0] != 0; };

  TString empty;
  expectEmpty(empty);
  TString copy(empty);
  copy = empty;
  copy.AssignString(empty);
  TString moved(std::move(copy));
  expectEmpty(moved);
  moved.Empty();
  moved.Assign(nullptr, 0);
  moved.AssignText(abc.c_str(), 0, false);
  moved.AssignRange(abc.c_str(), abc.c_str());
  moved.Append(abc.c_str(), 0);
  moved += empty;
  moved.Reserve(0);
  moved.ReserveForOverwrite(0);
  moved.SetStringEnd(0);
  moved._InsertText(abc.c_str(), 3, 1, false);  // beyond the end: nothing
  expectEmpty(moved);

  const Unit* tail = nullptr;
  empty.Mid(tail, 0, false);
  empty.Right(tail, 0, false);
  TString out;
  empty.Mid(out, 1, false);
  empty.Right(out, 0, false);
  expectEmpty(out);
  moved.AssignConcat(empty + empty);
  expectEmpty(moved);

  // Non-empty texts made empty again.
  TString s(abc.c_str(), 3);
  s.Empty();
  expectEmpty(s);
  s.Assign(abc.c_str(), 3);
  s.Assign(nullptr, 0);
  expectEmpty(s);
  s.Assign(abc.c_str(), 3);
  TString holder(s);  // a second holder for the shared kinds
  s._DropPrefix(s.GetText() + 3);
  expectEmpty(s);
  bad += holder.GetLength() != 3;
  if constexpr (TString::kIsOwned) {
    s.Assign(abc.c_str(), 3);
    s.SetBufferSize(0, true);
    expectEmpty(s);
    s.ShrinkToLength();
    expectEmpty(s);
  }
  if constexpr (TString::kIsShared) {
    TString other(holder);
    other.MakeUnique(0);
    expectEmpty(other);
  }
  return bad;
}

TYPED_TEST(StringEmptyTextConcurrent, EveryThreadLeavesTheSharedEmptyTextUnwritten) {
  std::vector<int> bad(kThreads, 0);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&bad, &start, t] {
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) bad[t] += EmptyTextPaths<TypeParam>();
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(bad, std::vector<int>(kThreads, 0));
  EXPECT_EQ(TNullData::narrow.header[0] | TNullData::narrow.header[1] |
                TNullData::narrow.header[2] | TNullData::narrow.terminator,
            0);
  EXPECT_EQ(TNullData::wide.header[0] | TNullData::wide.header[1] | TNullData::wide.header[2] |
                TNullData::wide.terminator,
            0);
}

}  // namespace
