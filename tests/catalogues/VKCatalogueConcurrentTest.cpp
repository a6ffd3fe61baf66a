// VKCatalogueConcurrentTest.cpp - the catalogue list read from many threads at once.
//
// The host walks the list and calls both lookups from whichever thread needs
// a message, without a lock. The ThreadSanitizer suite of tools/test.sh runs
// the tests whose names hold "Concurrent"; this one is among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/VKCatalogueList.h"
#include "catalogues/VKLibraryLoad.h"
#include "string/VKString.h"

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 3;

// What one walk saw: every record and, for each index from -1 to count, the
// two texts (as copies made through the string library, so that its storage
// is exercised from every thread too) or "(null)".
struct TWalk {
  std::vector<const ResourceStringLibrary*> records;
  std::vector<std::u16string> texts;
};

std::u16string Copy(const VKWChar* text) {
  if (text == nullptr) return u"(null)";
  const VKWideString copy(text, VKWideString::kToEnd, false);
  return std::u16string(copy.GetText(), static_cast<std::size_t>(copy.GetLength()));
}

TWalk Walk() {
  TWalk walk;
  for (const ResourceStringLibrary* r = GetFirstResourceStringLibrary(); r != nullptr;
       r = r->next) {
    walk.records.push_back(r);
    walk.texts.push_back(r->name);
    // -1 and count lie outside the table: both lookups give null there.
    for (std::int32_t index = -1; index <= r->count; ++index) {
      walk.texts.push_back(Copy(r->getKey(r, index)));
      walk.texts.push_back(Copy(r->getText(r, index)));
    }
  }
  return walk;
}

TEST(CatalogueReadsConcurrent, EightThreadsWalkAndLookUpAlike) {
  VKLoadLibrary();
  const TWalk expected = Walk();
  ASSERT_EQ(expected.records.size(), kCatalogueCount);

  std::vector<TWalk> seen(kThreads * kRounds);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&seen, &start, t] {
      start.arrive_and_wait();  // all threads read at once
      for (int round = 0; round < kRounds; ++round) seen[t * kRounds + round] = Walk();
    });
  }
  for (auto& thread : threads) thread.join();

  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE("thread " + std::to_string(i / kRounds) + ", round " +
                 std::to_string(i % kRounds));
    EXPECT_EQ(seen[i].records, expected.records);
    ASSERT_EQ(seen[i].texts.size(), expected.texts.size());
    // Some 12 000 texts: the first that differs is named, not all of them.
    for (std::size_t k = 0; k < expected.texts.size(); ++k) {
      if (seen[i].texts[k] != expected.texts[k]) {
        ADD_FAILURE() << "text " << k << " differs";
        break;
      }
    }
  }
}

}  // namespace
