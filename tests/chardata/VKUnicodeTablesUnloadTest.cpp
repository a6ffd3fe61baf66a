// VKUnicodeTablesUnloadTest.cpp - the tables, built before main, go at exit
// in the reverse order of their building, each entry after entry from the
// last, and only after the exit steps registered later.
//
// This program replaces the global operator new and delete so that the
// release of chosen blocks can be seen; they still take plain malloc and free.
// The replacements below pair malloc with free throughout; once inlined, GCC
// sees library code delete what "new" (now malloc) returned and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "chardata/VKUnicodeTables.h"

namespace {

// The first and last entry of each table, and the letter each logs when
// its ranges are freed.
constexpr int kWatched = 8;
const void* g_watched[kWatched];
constexpr char kLetters[kWatched + 1] = "bBcCsSxX";
char g_log[32];
int g_logLength = 0;

void Log(char letter) {
  if (g_logLength + 1 < static_cast<int>(sizeof g_log)) g_log[g_logLength++] = letter;
  // The first block entry's ranges go last of all.
  if (letter == kLetters[0]) std::fprintf(stderr, "released: %s\n", g_log);
}

void NoteFree(const void* block) {
  if (block == nullptr) return;
  for (int i = 0; i < kWatched; ++i) {
    if (g_watched[i] == block) Log(kLetters[i]);
  }
}

void LaterExitStep() { Log('h'); }

template <std::size_t N>
void Watch(int slot, const VKUnicodeClass (&table)[N]) {
  g_watched[slot] = table[0].ranges.begin();
  g_watched[slot + 1] = table[N - 1].ranges.begin();
}

TEST(UnicodeTablesUnload, ReverseOrderAfterLaterExitSteps) {
  // A fresh process, which built the tables before main and releases them
  // at its exit; the call builds nothing more.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        VKInitUnicodeTables();
        Watch(0, UnicodeBlocks);
        Watch(2, UnicodeCategories);
        Watch(4, UnicodeScripts);
        Watch(6, UnicodeScriptExtensions);
        std::atexit(&LaterExitStep);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "released: hXxSsCcBb\n");
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* block = std::malloc(size != 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  NoteFree(block);
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  NoteFree(block);
  std::free(block);
}
