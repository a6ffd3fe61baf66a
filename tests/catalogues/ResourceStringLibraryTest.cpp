// ResourceStringLibraryTest.cpp - the catalogue record and its lookups.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // A host reading the record finds a map behind every map word, even
    // before a map has an entry.
    for (const void* handle :
         {static_cast<const void*>(&r.keyIndex), static_cast<const void*>(&r.secondKeyIndex),
          static_cast<const void*>(&r.pairIndex)}) {
      const void* node = nullptr;
      std::memcpy(&node, handle, sizeof node);
      EXPECT_NE(node, nullptr);
    }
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

// Variants of a key that a key search must order as the map does: the key,
// a prefix, an extension, and a unit one above or below in every position.
std::vector<std::u16string> KeyVariants(std::u16string_view key) {
  std::vector<std::u16string> variants = {std::u16string(key), std::u16string(key) + u"x",
                                          std::u16string(key) + u"\uFFFF"};
  if (!key.empty()) variants.emplace_back(key.substr(0, key.size() - 1));
  for (std::size_t i = 0; i < key.size(); ++i) {
    for (const int step : {-1, 1}) {
      std::u16string changed(key);
      changed[i] = static_cast<char16_t>(changed[i] + step);
      if (changed[i] != 0) variants.push_back(changed);
    }
  }
  return variants;
}

// Every catalogue's keys and their variants: a key search finds the entry
// the map's own find gives, for texts of their exact length on the heap.
TEST(KeySearch, FindsWhatTheMapFindsInEveryCatalogue) {
  for (std::size_t c = 0; c < kCatalogueTotal; ++c) {
    const TCatalogueSource& source = kCatalogueSources[c];
    TKeyIndexMap map;
    for (std::int32_t i = 0; i < source.count; ++i) map.insert_or_assign(source.keys[i], i);
    for (std::int32_t i = 0; i < source.count; ++i) {
      for (const std::u16string& variant : KeyVariants(source.keys[i])) {
        auto text = std::make_unique<char16_t[]>(variant.size() + 1);
        std::copy(variant.begin(), variant.end(), text.get());
        ASSERT_EQ(VKFindKey(map, text.get()), map.find(text.get()))
            << VKUtf16ToUtf8(source.name) << ": " << VKUtf16ToUtf8(variant.c_str());
      }
    }
  }
}

TEST(KeySearch, NullEmptyAndAnEmptyMap) {
  const TKeyIndexMap empty;
  EXPECT_EQ(VKFindKey(empty, u"a"), empty.end());
  const TKeyIndexMap map = {{u"", 0}, {u"a", 1}, {u"ab", 2}};
  EXPECT_EQ(VKFindKey(map, nullptr), map.end());
  ASSERT_NE(VKFindKey(map, u""), map.end());
  EXPECT_EQ(VKFindKey(map, u"")->second, 0);
  EXPECT_EQ(VKFindKey(map, u"ab")->second, 2);
  EXPECT_EQ(VKFindKey(map, u"abc"), map.end());
}

// A page followed by one that cannot be read: reading past the first faults.
class TGuardedPage {
 public:
  TGuardedPage() : m_page(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    m_base = mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(m_base, MAP_FAILED);
    EXPECT_EQ(mprotect(static_cast<char*>(m_base) + m_page, m_page, PROT_NONE), 0);
  }
  TGuardedPage(const TGuardedPage&) = delete;
  TGuardedPage& operator=(const TGuardedPage&) = delete;
  ~TGuardedPage() { munmap(m_base, 2 * m_page); }

  // Copies `text` so that its terminator lies `slack` units before the end
  // of the page.
  const char16_t* Place(std::u16string_view text, std::size_t slack) {
    auto* end = reinterpret_cast<char16_t*>(static_cast<char*>(m_base) + m_page) - slack;
    char16_t* start = end - text.size() - 1;
    std::copy(text.begin(), text.end(), start);
    start[text.size()] = 0;
    return start;
  }

 private:
  std::size_t m_page;
  void* m_base;
};

// Keys and a searched text that end in every position of a round before a
// page that cannot be read: the search never reads into it, and finds what
// the map finds.
TEST(KeySearch, ReadsNothingBeyondATextsPage) {
  const std::u16string_view base = u"abcdefghijklmnopqrstuvwxyz012345678";
  TGuardedPage soughtPage;
  for (std::size_t slack = 0; slack <= 17; ++slack) {
    std::vector<std::unique_ptr<TGuardedPage>> keyPages;
    TKeyIndexMap map;
    for (std::size_t length = 1; length <= base.size(); length += 3) {
      std::u16string key(base.substr(0, length));
      for (const std::int32_t sign : {1, -1}) {
        keyPages.push_back(std::make_unique<TGuardedPage>());
        map.insert_or_assign(keyPages.back()->Place(key, slack),
                             sign * static_cast<std::int32_t>(length));
        key.back() = u'~';
      }
    }
    for (std::size_t length = 0; length <= base.size(); ++length) {
      for (const std::u16string& variant : KeyVariants(base.substr(0, length))) {
        const char16_t* sought = soughtPage.Place(variant, slack);
        ASSERT_EQ(VKFindKey(map, sought), map.find(sought))
            << "slack " << slack << ": " << VKUtf16ToUtf8(variant.c_str());
      }
    }
  }
}

}  // namespace
