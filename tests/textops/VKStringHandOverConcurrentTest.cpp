// VKStringHandOverConcurrentTest.cpp - strings made on one thread and read,
// searched and released on another.
//
// A string that shares nothing may pass to another thread, and a text that
// is a string's may be the operand of a member on another thread. Every
// read the members make then lies inside that text: under ThreadSanitizer
// (tools/test.sh runs this suite) a read past a terminator into a block that
// another thread has just freed shows as a use after free.
#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "tests/string/VKStringTestKinds.h"

namespace {

template <class T>
class StringHandOverConcurrent : public ::testing::Test {};
using OwnedAndSharedKinds =
    ::testing::Types<VKUtf8String, VKSharedUtf8String, VKWideString, VKSharedWideString>;
TYPED_TEST_SUITE(StringHandOverConcurrent, OwnedAndSharedKinds);

constexpr int kThreads = 8;
constexpr int kRounds = 4000;
constexpr int kKept = 32;  // strings in passage at a time

// "a,b,c,..." of `length` units: every other unit a delimiter.
template <class TString>
TString TextOfLength(int length) {
  std::basic_string<typename TString::Unit> text;
  for (int i = 0; i < length; ++i) text += static_cast<typename TString::Unit>(i % 2 ? ',' : 'a');
  return TString(text.c_str(), length);
}

TYPED_TEST(StringHandOverConcurrent, ReadAndReleasedOnAnotherThread) {
  using TString = TypeParam;
  std::mutex lock;
  std::deque<TString> passage;
  std::vector<int> wrong(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        // Lengths around the sizes of the small blocks, 62 units among them.
        const int length = 1 + (round * 7 + t * 13) % 96;
        TString made = TextOfLength<TString>(length);
        std::optional<TString> taken;
        std::optional<TString> second;
        {
          const std::lock_guard<std::mutex> hold(lock);
          passage.push_back(std::move(made));
          if (passage.size() > kKept) {
            taken.emplace(std::move(passage.front()));
            passage.pop_front();
            second.emplace(std::move(passage.front()));
            passage.pop_front();
          }
        }
        if (!taken) continue;
        const int n = taken->GetLength();
        const TString expected = TextOfLength<TString>(n);
        wrong[t] += !taken->Equals(expected.GetText(), true);
        // Every text is a prefix of every longer one.
        wrong[t] += taken->Find(second->GetText()) != (second->GetLength() <= n ? 0 : -1);
        int position = 0;
        int tokens = 0;
        bool end = false;
        while (!end) {
          const TString token =
              taken->Tokenize(Lit<TString>(",").c_str(), position, nullptr, false, 0, &end);
          ++tokens;
          wrong[t] += token.GetLength() != 1 && !(end && token.GetLength() == 0);
        }
        wrong[t] += tokens != n / 2 + 1;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(kThreads, 0));
}

}  // namespace
