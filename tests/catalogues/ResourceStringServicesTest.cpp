// ResourceStringServicesTest.cpp - finding records, the language, texts by
// id and the key maps a record builds on demand.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <latch>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/ResourceStringServices.h"
#include "catalogues/VKCatalogues.h"
#include "catalogues/VKLibraryLoad.h"
#include "platform/VKUtf16ToUtf8.h"

namespace {

std::u16string TextOf(const VKWideString& s) { return std::u16string(s.GetText(), s.GetLength()); }

// Leaves the registry's language and texts as a fresh registry has them, and
// puts back what was there before when the test ends.
class Services : public ::testing::Test {
 protected:
  void SetUp() override {
    VKLoadLibrary();
    const std::lock_guard<std::recursive_mutex> lock(m_registry.mutex);
    m_savedIndex = m_registry.languageIndex.load();
    m_savedName = m_registry.languageName;
    m_savedTexts.swap(m_registry.textsById);
    m_registry.languageIndex.store(0);
    m_registry.languageName = VKWideString();
  }
  void TearDown() override {
    const std::lock_guard<std::recursive_mutex> lock(m_registry.mutex);
    m_registry.languageIndex.store(m_savedIndex);
    m_registry.languageName = m_savedName;
    m_registry.textsById.swap(m_savedTexts);
  }
  ResourceStringRegistry& m_registry = GetResourceStringRegistry();

 private:
  std::int32_t m_savedIndex = 0;
  VKWideString m_savedName;
  TTextsById m_savedTexts;
};

// Records of their own with the lookups, names and counts of every catalogue,
// so that their maps start empty whatever ran before in this process. They
// stand at the head of the list while they live.
struct TTwins {
  TTwins() {
    for (std::size_t i = 0; i < kCatalogueTotal; ++i) {
      const ResourceStringLibrary& real = kCatalogueLibraries[i]();
      records.push_back(std::make_unique<ResourceStringLibrary>(real.name, real.getText,
                                                                real.getKey, real.count));
    }
  }
  std::vector<std::unique_ptr<ResourceStringLibrary>> records;
};

// Each key of the catalogue's table maps to its index, and the map holds the
// table's own pointers.
void ExpectKeyIndexOfTables(const ResourceStringLibrary& record, const TCatalogueSource& source) {
  ASSERT_TRUE(record.keyIndexReady.load());
  const TKeyIndexMap& map = record.keyIndex.Map();
  EXPECT_EQ(map.size(), static_cast<std::size_t>(source.count));
  EXPECT_EQ(record.keyIndex.Size(), static_cast<std::uint32_t>(source.count));
  for (std::int32_t i = 0; i < source.count; ++i) {
    const auto found = map.find(source.keys[i]);
    ASSERT_NE(found, map.end()) << i;
    EXPECT_EQ(found->first, source.keys[i]) << i;
    EXPECT_EQ(found->second, i);
  }
}

TEST(LanguageIndex, WholeCodeWithoutCase) {
  struct TCase {
    const char16_t* code;
    std::int32_t index;
  };
  const TCase cases[] = {
      {u"en", 0},   {u"EN", 0},  {u"de", 1}, {u"De", 1},      {u"ja", 2},  {u"JA", 2},
      {u"jA", 2},   {u"Ja", 2},  {u"zh", 3}, {u"ES", 4},      {u"fr", 5},  {u"fR", 5},
      {nullptr, 6}, {u"", 6},    {u"j", 6},  {u"ja-JP", 6},   {u"jap", 6}, {u"enx", 6},
      {u"pt", 6},   {u" en", 6}, {u"e", 6},  {u"\u00E9s", 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.code == nullptr ? std::string("null") : VKUtf16ToUtf8(c.code));
    EXPECT_EQ(GetLanguageIndex(c.code), c.index);
  }
}

TEST_F(Services, LanguageSetAndRead) {
  EXPECT_EQ(TextOf(GetResourceStringLanguage(false)), u"en");
  EXPECT_EQ(TextOf(GetResourceStringLanguage(true)), u"en");

  SetResourceStringLanguage(u"DE");
  EXPECT_EQ(m_registry.languageIndex.load(), 1);
  EXPECT_EQ(TextOf(GetResourceStringLanguage(false)), u"DE");
  EXPECT_EQ(TextOf(GetResourceStringLanguage(true)), u"de");
  EXPECT_EQ(TextOf(m_registry.languageName), u"DE");  // the lower-cased read is a copy

  // Null and empty change nothing.
  SetResourceStringLanguage(nullptr);
  SetResourceStringLanguage(u"");
  EXPECT_EQ(m_registry.languageIndex.load(), 1);
  EXPECT_EQ(TextOf(GetResourceStringLanguage(false)), u"DE");

  // A code outside the six is kept as given, under index 6.
  for (const char16_t* code : {u"pt", u"ja-JP"}) {
    SetResourceStringLanguage(code);
    EXPECT_EQ(m_registry.languageIndex.load(), 6);
    EXPECT_EQ(TextOf(GetResourceStringLanguage(false)), code);
  }
  SetResourceStringLanguage(u"PT-br");
  EXPECT_EQ(TextOf(GetResourceStringLanguage(true)), u"pt-br");
}

TEST_F(Services, TextsById) {
  std::u16string source = u"Hallo Welt";
  SetResourceStringById(source.c_str(), 7);
  source[0] = u'X';  // the registry keeps a copy of its own
  EXPECT_EQ(TextOf(GetResourceStringById(false, 7)), u"Hallo Welt");
  EXPECT_EQ(TextOf(GetResourceStringById(true, 7)), u"hallo welt");
  EXPECT_EQ(TextOf(GetResourceStringById(false, 7)), u"Hallo Welt");
  SetResourceStringById(u"Neu", 7);
  EXPECT_EQ(TextOf(GetResourceStringById(false, 7)), u"Neu");

  // 0 and 0xFFFFFFFF are ids like any other, ordered as unsigned numbers.
  SetResourceStringById(u"last", 0xFFFFFFFFu);
  SetResourceStringById(u"first", 0);
  EXPECT_EQ(TextOf(GetResourceStringById(false, 0xFFFFFFFFu)), u"last");
  EXPECT_EQ(TextOf(GetResourceStringById(false, 0)), u"first");
  ASSERT_EQ(m_registry.textsById.size(), 3u);
  EXPECT_EQ(m_registry.textsById.begin()->first, 0u);
  EXPECT_EQ(m_registry.textsById.rbegin()->first, 0xFFFFFFFFu);

  // Empty and null remove; an id without a text reads as empty.
  SetResourceStringById(u"", 7);
  SetResourceStringById(nullptr, 0xFFFFFFFFu);
  SetResourceStringById(nullptr, 12345);
  EXPECT_EQ(GetResourceStringById(false, 7).GetLength(), 0);
  EXPECT_EQ(GetResourceStringById(true, 0xFFFFFFFFu).GetLength(), 0);
  EXPECT_EQ(GetResourceStringById(false, 12345).GetLength(), 0);
  ASSERT_EQ(m_registry.textsById.size(), 1u);
  EXPECT_EQ(m_registry.textsById.begin()->first, 0u);
}

TEST_F(Services, FindByName) {
  ResourceStringLibrary* head = GetFirstResourceStringLibrary();
  ResourceStringLibrary* clr = FindResourceStringLibrary(u"clr_host");
  ASSERT_NE(clr, nullptr);
  EXPECT_EQ(std::u16string_view(clr->name), u"clr_host");
  EXPECT_EQ(clr->next, nullptr);  // registered first, so last in the list
  EXPECT_EQ(FindResourceStringLibrary(u"application_shell"), head);
  for (const char16_t* name : {u"CLR_HOST", u"Clr_host", u"clr_hos", u"clr_host_", u"", u"nope"}) {
    SCOPED_TRACE(VKUtf16ToUtf8(name));
    EXPECT_EQ(FindResourceStringLibrary(name), nullptr);
  }
  EXPECT_EQ(FindResourceStringLibrary(nullptr), nullptr);

  EXPECT_EQ(FindResourceStringLibraryFrom(clr, u"clr_host"), clr);  // the start counts
  EXPECT_EQ(FindResourceStringLibraryFrom(clr, u"application_shell"), nullptr);
  EXPECT_EQ(FindResourceStringLibraryFrom(head->next, u"application_shell"), nullptr);
  ASSERT_NE(head->next, nullptr);
  EXPECT_EQ(FindResourceStringLibraryFrom(head, head->next->name), head->next);
  EXPECT_EQ(FindResourceStringLibraryFrom(head, nullptr), nullptr);
  EXPECT_EQ(FindResourceStringLibraryFrom(nullptr, u"clr_host"), nullptr);
}

TEST_F(Services, KeyIndexOfACatalogueHoldsItsTablesPointers) {
  TTwins twins;
  for (const char16_t* name : {u"clr_host", u"meta_tooling", u"application_shell"}) {
    SCOPED_TRACE(VKUtf16ToUtf8(name));
    std::size_t i = 0;
    while (std::u16string_view(kCatalogueSources[i].name) != name) ++i;
    ResourceStringLibrary& record = *twins.records[i];
    EXPECT_FALSE(record.keyIndexReady.load());
    BuildKeyIndex(&record);
    ExpectKeyIndexOfTables(record, kCatalogueSources[i]);
  }
  BuildKeyIndex(nullptr);
  BuildSecondaryIndex(nullptr);
}

// A record of the test's own: keys with a repeat and a gap, pairs with a
// repeated id, and a second key function; each lookup counts its calls.
std::atomic<int> g_keyCalls{0};
const VKWChar* RepeatedKeys(const ResourceStringLibrary*, std::int32_t index) {
  ++g_keyCalls;
  static const VKWChar* const keys[] = {u"a", u"b", nullptr, u"a", nullptr};
  return keys[index < 0 || index > 4 ? 4 : index];
}
const std::int32_t* RepeatedPairs(std::int32_t index) {
  static const std::int32_t pairs[][2] = {{5, 50}, {-1, 10}, {5, 70}};
  return index >= 0 && index < 3 ? pairs[index] : nullptr;
}
const VKWChar* SecondKeys(std::int32_t index) {
  static const VKWChar* const keys[] = {u"x", u"y", u"x"};
  return index >= 0 && index < 3 ? keys[index] : nullptr;
}

TEST_F(Services, LaterIndexWinsAndASecondBuildChangesNothing) {
  ResourceStringLibrary record(u"repeats", &RepeatedKeys, &RepeatedKeys, 4);
  g_keyCalls = 0;
  BuildKeyIndex(&record);
  EXPECT_EQ(g_keyCalls.load(), 4);
  const TKeyIndexMap& map = record.keyIndex.Map();
  const TKeyIndexMap expected = {{u"a", 3}, {u"b", 1}};
  EXPECT_EQ(map, expected);
  BuildKeyIndex(&record);
  EXPECT_EQ(g_keyCalls.load(), 4);  // returned at once
  EXPECT_EQ(&record.keyIndex.Map(), &map);
  EXPECT_EQ(map, expected);

  record.getPair = &RepeatedPairs;
  record.getSecondKey = &SecondKeys;
  record.secondCount = 3;
  BuildSecondaryIndex(&record);
  EXPECT_TRUE(record.secondaryReady.load());
  EXPECT_EQ(record.pairIndex.Map(), (TPairIndexMap{{-1, 10}, {5, 70}}));
  EXPECT_EQ(record.secondKeyIndex.Map(), (TKeyIndexMap{{u"x", 2}, {u"y", 1}}));
  record.secondCount = 0;
  BuildSecondaryIndex(&record);  // the flag is set: nothing is read again
  EXPECT_EQ(record.secondKeyIndex.Map().size(), 2u);
}

TEST_F(Services, SecondaryIndexOfTheCataloguesStaysEmpty) {
  TTwins twins;
  for (auto& record : twins.records) {
    BuildSecondaryIndex(record.get());
    EXPECT_TRUE(record->secondaryReady.load());
    EXPECT_TRUE(record->secondKeyIndex.Map().empty());
    EXPECT_TRUE(record->pairIndex.Map().empty());
    EXPECT_FALSE(record->keyIndexReady.load());
  }
}

// The tests that the ThreadSanitizer suite runs carry "Concurrent" in their names.
class ServicesConcurrent : public Services {};

TEST_F(ServicesConcurrent, LanguageAndTextsByIdFromEightThreads) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 200;
  const std::u16string codes[kThreads] = {u"en", u"DE", u"ja", u"zh",
                                          u"Es", u"fr", u"xx", u"de-AT"};
  std::atomic<int> wrong{0};
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::u16string own = u"Text " + std::u16string(1, static_cast<char16_t>(u'A' + t));
      const std::uint32_t id = 0x1000u + static_cast<std::uint32_t>(t);
      start.arrive_and_wait();
      for (int round = 0; round < kRounds; ++round) {
        SetResourceStringLanguage(codes[t].c_str());
        const VKWideString language = GetResourceStringLanguage(true);
        bool known = false;
        for (const auto& code : codes) {
          std::u16string lower = code;
          for (auto& c : lower) c = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
          known = known || TextOf(language) == lower;
        }
        if (!known) ++wrong;
        SetResourceStringById(own.c_str(), id);
        if (TextOf(GetResourceStringById(false, id)) != own) ++wrong;
        if (round % 2 == 1) SetResourceStringById(nullptr, id);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  const std::int32_t index = GetResourceStringRegistry().languageIndex.load();
  EXPECT_TRUE(index >= 0 && index <= 6);
}

TEST_F(ServicesConcurrent, EveryCatalogueFromEightThreadsAtOnce) {
  constexpr int kThreads = 8;
  TTwins twins;
  const std::size_t n = twins.records.size();
  // What each thread saw of each record's map once its own build returned.
  std::vector<std::vector<std::uint32_t>> seen(kThreads, std::vector<std::uint32_t>(n));
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      // Each thread walks the catalogues from another place, so builds meet.
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (k + static_cast<std::size_t>(t) * 9) % n;
        ResourceStringLibrary& record = *twins.records[i];
        BuildKeyIndex(&record);
        BuildSecondaryIndex(&record);
        seen[t][i] = record.keyIndexReady.load(std::memory_order_acquire)
                         ? static_cast<std::uint32_t>(record.keyIndex.Map().size())
                         : 0xFFFFFFFFu;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(seen[t][i], static_cast<std::uint32_t>(kCatalogueSources[i].count))
          << "thread " << t << ", " << VKUtf16ToUtf8(kCatalogueSources[i].name);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(VKUtf16ToUtf8(kCatalogueSources[i].name));
    ExpectKeyIndexOfTables(*twins.records[i], kCatalogueSources[i]);
  }
}

}  // namespace
