// ResourceStringLibraryTest.cpp - the catalogue record and its lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string_view>

#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/VKCatalogues.h"
#include "catalogues/VKLibraryLoad.h"
#include "platform/VKUtf16ToUtf8.h"

namespace {

const ResourceStringLibrary* Find(std::u16string_view name) {
  for (const ResourceStringLibrary* r = GetFirstResourceStringLibrary(); r != nullptr;
       r = r->next) {
    if (name == r->name) return r;
  }
  return nullptr;
}

class CatalogueRecord : public ::testing::Test {
 protected:
  void SetUp() override { VKLoadLibrary(); }
};

TEST_F(CatalogueRecord, IndicesOutsideTheCatalogueGiveNull) {
  const ResourceStringLibrary* clr = Find(u"clr_host");
  const ResourceStringLibrary* meta = Find(u"meta_tooling");
  ASSERT_NE(clr, nullptr);
  ASSERT_NE(meta, nullptr);
  const std::int32_t n = clr->count;
  for (std::int32_t index : {-1, INT32_MIN, n, n + 1, INT32_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(clr->getText(clr, index), nullptr);
    EXPECT_EQ(clr->getKey(clr, index), nullptr);
  }
  EXPECT_EQ(meta->count, 0);
  for (std::int32_t index : {0, -1, 1, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(meta->getText(meta, index), nullptr);
    EXPECT_EQ(meta->getKey(meta, index), nullptr);
  }
}

TEST_F(CatalogueRecord, FirstAndLastMessages) {
  const ResourceStringLibrary* clr = Find(u"clr_host");
  ASSERT_NE(clr, nullptr);
  EXPECT_EQ(clr->count, 22);
  EXPECT_EQ(std::u16string_view(clr->getKey(clr, 0)), u"cannot_load_ms_core_dll");
  EXPECT_EQ(std::u16string_view(clr->getText(clr, 0)), u"mscoree.dll kann nicht geladen werden.");
  EXPECT_EQ(std::u16string_view(clr->getKey(clr, 21)), u"assembly_already_exists");
  // The trailing blank belongs to the text.
  EXPECT_EQ(std::u16string_view(clr->getText(clr, 9)), u"Der Typ konnte nicht abgerufen werden ");
}

TEST_F(CatalogueRecord, FreshRecordFields) {
  for (std::size_t i = 0; i < kCatalogueTotal; ++i) {
    const ResourceStringLibrary& r = kCatalogueLibraries[i]();
    SCOPED_TRACE(i);
    EXPECT_EQ(r.kind, 2);
    EXPECT_EQ(r.secondCount, 0);
    EXPECT_EQ(r.getPair, nullptr);
    EXPECT_EQ(r.getSecondKey, nullptr);
    for (const auto& word : r.atomicWords1) EXPECT_EQ(word.load(), 0u);
    for (const auto& word : r.atomicWords2) EXPECT_EQ(word.load(), 0u);
    EXPECT_FALSE(r.keyIndexReady.load());
    EXPECT_FALSE(r.secondaryReady.load());
    EXPECT_EQ(r.keyIndex.Size(), 0u);
    EXPECT_TRUE(r.keyIndex.Map().empty());
    EXPECT_TRUE(r.secondKeyIndex.Map().empty());
    EXPECT_TRUE(r.pairIndex.Map().empty());
  }
}

TEST_F(CatalogueRecord, GetLibraryBuildsOnceAndListsOnce) {
  ResourceStringLibrary& first = kCatalogueLibraries[0]();
  ResourceStringLibrary& again = kCatalogueLibraries[0]();
  EXPECT_EQ(&first, &again);
  VKRegisterCatalogues();
  int seen = 0;
  std::size_t length = 0;
  for (const ResourceStringLibrary* r = GetFirstResourceStringLibrary(); r != nullptr;
       r = r->next) {
    seen += (r == &first);
    ++length;
  }
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(length, kCatalogueTotal);
}

TEST(WideTextOrder, UnitByUnitUnsignedAndPrefixFirst) {
  const TWideTextLess less;
  EXPECT_TRUE(less(u"ab", u"abc"));
  EXPECT_FALSE(less(u"abc", u"ab"));
  EXPECT_FALSE(less(u"ab", u"ab"));
  EXPECT_TRUE(less(u"Z", u"a"));
  EXPECT_TRUE(less(u"a", u"\uFFFF"));  // unsigned: U+FFFF orders last
  EXPECT_TRUE(less(u"", u"a"));
}

// Texts compared four units a round: a difference or an end in every
// position of a round, and texts of exactly one and two rounds. The texts
// are heap copies of their exact length, so the sanitizer build sees any
// read past a terminator.
TEST(WideTextOrder, DifferencesAndEndsInEveryPositionOfARound) {
  struct TCase {
    const char16_t* a;
    const char16_t* b;
    int order;  // sign of a against b
  };
  const TCase cases[] = {
      {u"abcd", u"abcd", 0},
      {u"abcdefgh", u"abcdefgh", 0},
      {u"abcd", u"abcde", -1},
      {u"abcdefgh", u"abcdefg", 1},
      {u"abcx", u"abcd", 1},
      {u"abcdx", u"abcde", 1},
      {u"abcdefgA", u"abcdefgh", -1},
      {u"abcdefghi", u"abcdefghj", -1},
      {u"abcde", u"abcd￿", -1},
      {u"abc", u"abcdefgh", -1},
      {u"abcdefghijk", u"abcdefgh", 1},
  };
  auto copy = [](std::u16string_view text) {
    auto units = std::make_unique<char16_t[]>(text.size() + 1);
    std::copy(text.begin(), text.end(), units.get());
    return units;
  };
  const TWideTextLess less;
  for (const TCase& c : cases) {
    const auto a = copy(c.a);
    const auto b = copy(c.b);
    SCOPED_TRACE(VKUtf16ToUtf8(c.a) + " against " + VKUtf16ToUtf8(c.b));
    EXPECT_EQ(less(a.get(), b.get()), c.order < 0);
    EXPECT_EQ(less(b.get(), a.get()), c.order > 0);
  }
}

}  // namespace
