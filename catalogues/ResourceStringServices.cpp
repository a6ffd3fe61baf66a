// ResourceStringServices.cpp - the registry's operations beyond linking records.
#include "catalogues/ResourceStringServices.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "catalogues/ResourceStringRegistry.h"
#include "platform/VKWideCase.h"

namespace {

bool SameText(const VKWChar* a, const VKWChar* b) noexcept {
  const TUnitPair units = VKFirstDifference(a, b);
  return units.a == units.b;
}

bool IsEmpty(const VKWChar* text) noexcept { return text == nullptr || *text == 0; }

using TKeyEntry = std::pair<const VKWChar*, std::int32_t>;

// Fills `map` with `entries` (an equal key later in the list replacing an
// earlier one), inserting the keys in the order of a balanced tree's levels:
// the middle key first, then the middles of the two halves, and so on. The
// map then comes out close to balanced, with fewer levels to walk than in
// the list's order, and its upper levels, which every lookup walks, are
// allocated one after the other.
void FillFromTheMiddle(VKMapHandle<TKeyIndexMap>& map, std::vector<TKeyEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const TKeyEntry& a, const TKeyEntry& b) {
    return TWideTextLess{}(a.first, b.first);
  });
  // Of each run of equal keys the last, which came latest in the list.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i + 1 < entries.size() && !TWideTextLess{}(entries[i].first, entries[i + 1].first)) {
      continue;
    }
    entries[kept++] = entries[i];
  }
  std::vector<std::pair<std::size_t, std::size_t>> ranges;  // [begin, end) of each part
  ranges.reserve(2 * kept + 1);
  ranges.emplace_back(0, kept);
  for (std::size_t next = 0; next < ranges.size(); ++next) {
    const auto [begin, end] = ranges[next];
    if (begin == end) continue;
    const std::size_t middle = begin + (end - begin) / 2;
    map.Assign(entries[middle].first, entries[middle].second);
    ranges.emplace_back(begin, middle);
    ranges.emplace_back(middle + 1, end);
  }
}

}  // namespace

ResourceStringLibrary* FindResourceStringLibrary(const VKWChar* name) noexcept {
  return FindResourceStringLibraryFrom(GetResourceStringRegistry().head, name);
}

ResourceStringLibrary* FindResourceStringLibraryFrom(ResourceStringLibrary* record,
                                                     const VKWChar* name) noexcept {
  if (name == nullptr) return nullptr;
  for (; record != nullptr; record = record->next) {
    if (record->name != nullptr && SameText(record->name, name)) return record;
  }
  return nullptr;
}

std::int32_t GetLanguageIndex(const VKWChar* code) noexcept {
  if (code == nullptr) return kOtherLanguage;
  for (std::int32_t i = 0; i < kOtherLanguage; ++i) {
    // The whole code: "jap" or "ja-JP" is no "ja".
    if (VKWideCompareNoCase(code, LanguageCodes[i]) == 0) return i;
  }
  return kOtherLanguage;
}

void SetResourceStringLanguage(const VKWChar* code) {
  if (IsEmpty(code)) return;
  // Outside the lock: the comparison needs no registry state, and a reader
  // holding the mutex still sees the index and the name change together.
  const std::int32_t index = GetLanguageIndex(code);
  ResourceStringRegistry& registry = GetResourceStringRegistry();
  const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
  // The copy first: should it fail, neither member has changed.
  VKWideString name(code, VKWideString::kToEnd, false);
  registry.languageIndex.store(index);
  registry.languageName = std::move(name);
}

VKWideString GetResourceStringLanguage(bool lowerCase) {
  ResourceStringRegistry& registry = GetResourceStringRegistry();
  const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
  const std::int32_t index = registry.languageIndex.load();
  VKWideString result(registry.languageName.GetText(), registry.languageName.GetLength());
  if (result.GetLength() == 0 && index >= 0 && index < kOtherLanguage) {
    result.AssignText(LanguageCodes[index], VKWideString::kToEnd, false);
  }
  if (lowerCase) result.MakeLower(false);
  return result;
}

VKWideString GetResourceStringById(bool lowerCase, std::uint32_t id) {
  VKWideString result;
  {
    ResourceStringRegistry& registry = GetResourceStringRegistry();
    const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
    const auto found = registry.textsById.find(id);
    if (found != registry.textsById.end()) result.AssignString(found->second);
  }
  if (lowerCase) result.MakeLower(false);
  return result;
}

void SetResourceStringById(const VKWChar* text, std::uint32_t id) {
  ResourceStringRegistry& registry = GetResourceStringRegistry();
  const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
  if (IsEmpty(text)) {
    registry.textsById.erase(id);
    return;
  }
  const auto found = registry.textsById.find(id);
  if (found != registry.textsById.end()) {
    found->second.AssignText(text, VKWideString::kToEnd, false);
  } else {
    // Copied before the insert: a failed copy leaves no empty entry behind.
    registry.textsById.emplace(id, VKWideString(text, VKWideString::kToEnd, false));
  }
}

void BuildKeyIndex(ResourceStringLibrary* record) {
  // Acquire pairs with the release below: a true flag shows the whole map.
  if (record == nullptr || record->keyIndexReady.load(std::memory_order_acquire)) return;
  ResourceStringRegistry& registry = GetResourceStringRegistry();
  const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
  if (record->keyIndexReady.load(std::memory_order_acquire)) return;
  if (record->getKey != nullptr) {
    // The key pointer itself goes into the map: it points into the
    // catalogue's constant table. Of two equal keys the later index wins.
    std::vector<TKeyEntry> entries;
    for (std::int32_t i = 0; i < record->count; ++i) {
      if (const VKWChar* key = record->getKey(record, i)) entries.push_back({key, i});
    }
    FillFromTheMiddle(record->keyIndex, std::move(entries));
  }
  record->keyIndexReady.store(true, std::memory_order_release);
}

void BuildSecondaryIndex(ResourceStringLibrary* record) {
  if (record == nullptr || record->secondaryReady.load(std::memory_order_acquire)) return;
  ResourceStringRegistry& registry = GetResourceStringRegistry();
  const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
  if (record->secondaryReady.load(std::memory_order_acquire)) return;
  if (record->getSecondKey != nullptr) {
    std::vector<TKeyEntry> entries;
    for (std::int32_t i = 0; i < record->secondCount; ++i) {
      if (const VKWChar* key = record->getSecondKey(i)) entries.push_back({key, i});
    }
    FillFromTheMiddle(record->secondKeyIndex, std::move(entries));
  }
  if (record->getPair != nullptr) {
    // The enumerator ends with null; the index cannot go past the largest
    // 32-bit value either.
    for (std::int32_t i = 0; i < std::numeric_limits<std::int32_t>::max(); ++i) {
      const std::int32_t* pair = record->getPair(i);
      if (pair == nullptr) break;
      record->pairIndex.Assign(pair[0], pair[1]);
    }
  }
  record->secondaryReady.store(true, std::memory_order_release);
}
