// VKUnicodeTableBuildTest.cpp - building a table into storage of one's own,
// and what is left when an entry cannot be built.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "chardata/VKUnicodeTableBuild.h"
#include "tests/chardata/VKRangeSetTestHelpers.h"

namespace {

// Uninitialised room for count entries.
struct TRawEntries {
  explicit TRawEntries(std::size_t count)
      : storage(new unsigned char[count * sizeof(VKUnicodeClass)]) {}
  VKUnicodeClass* get() { return reinterpret_cast<VKUnicodeClass*>(storage.get()); }
  std::unique_ptr<unsigned char[]> storage;
};

TEST(UnicodeTableBuild, OwnStorageGetsTheTablesEntries) {
  TRawEntries blocks(kUnicodeBlockCount);
  VKBuildUnicodeBlocks(blocks.get());
  TRawEntries scripts(kUnicodeScriptCount);
  VKBuildUnicodeClasses(scripts.get(), VKUnicodeScriptData());
  for (std::size_t i = 0; i < kUnicodeBlockCount; ++i) {
    EXPECT_STREQ(blocks.get()[i].name, UnicodeBlocks[i].name);
    EXPECT_EQ(RangesOf(blocks.get()[i].ranges), RangesOf(UnicodeBlocks[i].ranges));
  }
  for (std::size_t i = 0; i < kUnicodeScriptCount; ++i) {
    EXPECT_STREQ(scripts.get()[i].name, UnicodeScripts[i].name);
    // Copied exactly: nothing was merged on the way.
    EXPECT_EQ(scripts.get()[i].ranges.GetCount(), VKUnicodeScriptData().entries[i].rangeCount);
    EXPECT_EQ(RangesOf(scripts.get()[i].ranges), RangesOf(UnicodeScripts[i].ranges));
  }
  VKDestroyUnicodeClasses(blocks.get(), kUnicodeBlockCount);
  VKDestroyUnicodeClasses(scripts.get(), kUnicodeScriptCount);
}

TEST(UnicodeTableBuild, FailingEntryDestroysTheOnesBefore) {
  // The third entry is refused; the two before it hold heap ranges that
  // must be freed again (the leak check of the sanitizer build sees it).
  const TRange ranges[] = {{1, 2}, {4, 5}};
  const TUnicodeClassSource sources[] = {{{"A", 1}, ranges, 1},
                                         {{"B", 1}, ranges, 2},
                                         {{"C", 1}, nullptr, VKCodePointSet::kMaxRangeCount + 1},
                                         {{"D", 1}, ranges, 2}};
  TRawEntries entries(4);
  EXPECT_THROW(VKBuildUnicodeClasses(entries.get(), sources, 4), std::length_error);
}

}  // namespace
