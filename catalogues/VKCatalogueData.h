// VKCatalogueData.h - what a catalogue source holds, and how it is given.
//
// A catalogue source lists its messages in index order as key, German text
// and the placeholders the text must carry, ends the list with {}, and names
// it with VK_CATALOGUE. The macro turns the list at compile time into two
// columns of constant data, one for the keys and one for the texts, and into
// the catalogue's two lookups: nothing is built or copied at load, and the
// list itself is not kept in the library.
//
// A column holds every text of its kind with its terminator, one after the
// other, and a table of N+1 32-bit offsets into them (entry N marks "no
// text"). Offsets, unlike pointers, need no relocation when the library
// loads: the loader neither reads a relocation for them nor writes the
// pages that hold them, so those pages stay shared and clean.
//
// Placeholders are written as they stand in the text, in the order of their
// first appearance ("{path}{error}", "%1%2", or "" for none). The catalogue
// tests check every text against them; the library itself never reads them.
#ifndef VK_CATALOGUES_VKCATALOGUEDATA_H
#define VK_CATALOGUES_VKCATALOGUEDATA_H
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "catalogues/VKCatalogueList.h"
#include "chardata/VKChar.h"

struct ResourceStringLibrary;

struct TCatalogueEntry {
  const VKWChar* key;
  const VKWChar* text;
  const char* placeholders;
};

// A catalogue's key or text lookup: (record, index), the record unused.
using TCatalogueLookupFn = const VKWChar* (*)(const ResourceStringLibrary* record,
                                              std::int32_t index);

// A column as the tests walk it: entry i is what the lookup gives for i.
struct TCatalogueColumnView {
  TCatalogueLookupFn lookup;
  const VKWChar* operator[](std::int32_t index) const { return lookup(nullptr, index); }
};

// One catalogue's tables as the tests see them.
struct TCatalogueSource {
  const VKWChar* name;
  std::int32_t count;
  TCatalogueColumnView keys;
  TCatalogueColumnView texts;
  const char* const* placeholders;
};

// The offset of entry N, which has no text.
inline constexpr std::uint32_t kCatalogueNoText = 0xFFFFFFFFu;

// N offsets (the message count plus one) into U units.
template <std::size_t N, std::size_t U>
struct TCatalogueColumn {
  std::uint32_t offsets[N];
  VKWChar units[U == 0 ? 1 : U];  // a catalogue without messages still has an array
};

using TCatalogueField = const VKWChar* TCatalogueEntry::*;

// The units a column takes: each text of the field with its terminator.
template <std::size_t N>
constexpr std::size_t VKCatalogueUnits(const TCatalogueEntry (&entries)[N], TCatalogueField field) {
  std::size_t units = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    for (const VKWChar* text = entries[i].*field; *text != 0; ++text) ++units;
    ++units;
  }
  return units;
}

template <std::size_t U, std::size_t N>
constexpr TCatalogueColumn<N, U> VKCatalogueColumn(const TCatalogueEntry (&entries)[N],
                                                   TCatalogueField field) {
  TCatalogueColumn<N, U> column{};
  std::size_t used = 0;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    column.offsets[i] = static_cast<std::uint32_t>(used);
    const VKWChar* text = entries[i].*field;
    do {
      column.units[used++] = *text;
    } while (*text++ != 0);
  }
  column.offsets[N - 1] = kCatalogueNoText;
  return column;
}

// The lookup behind every catalogue's GetText and GetKey: an index outside
// 0..count-1 reads entry `count`, which has no text, so no index reads
// outside the table; the text returned lies in the column's constant units.
template <std::size_t N, std::size_t U>
inline const VKWChar* VKCatalogueLookup(const TCatalogueColumn<N, U>& column,
                                        std::int32_t index) noexcept {
  constexpr auto count = static_cast<std::int32_t>(N - 1);
  if (index < 0 || index > count) index = count;
  const std::uint32_t offset = column.offsets[index];
  return offset == kCatalogueNoText ? nullptr : column.units + offset;
}

template <class T, std::size_t N, class TField>
constexpr std::array<T, N> VKCatalogueList(const TCatalogueEntry (&entries)[N], TField field) {
  std::array<T, N> list{};
  for (std::size_t i = 0; i < N; ++i) list[i] = entries[i].*field;
  return list;
}

#define VK_CATALOGUE_DECLARE_TABLES(name, count)                                     \
  namespace catalogue_##name {                                                       \
    const VKWChar* GetText(const ResourceStringLibrary* record, std::int32_t index); \
    const VKWChar* GetKey(const ResourceStringLibrary* record, std::int32_t index);  \
  }                                                                                  \
  extern const std::array<const char*, (count) + 1> kCataloguePlaceholders_##name;   \
  inline constexpr std::int32_t kCatalogueCount_##name = (count);
VK_CATALOGUES(VK_CATALOGUE_DECLARE_TABLES)

// Defines the catalogue `name` from its entry list: its two columns and
// lookups, and its placeholders for the tests. Its message count must be the
// one the catalogue list gives, and the list must end with {}.
#define VK_CATALOGUE(name, entries)                                                           \
  static_assert(std::size(entries) == kCatalogueCount_##name + 1,                             \
                "the catalogue list gives another message count for " #name);                 \
  static_assert(entries[std::size(entries) - 1].key == nullptr &&                             \
                    entries[std::size(entries) - 1].text == nullptr,                          \
                "a catalogue's entries end with {}");                                         \
  namespace catalogue_##name {                                                                \
    namespace {                                                                               \
    constinit const auto kKeys =                                                              \
        VKCatalogueColumn<VKCatalogueUnits(entries, &TCatalogueEntry::key)>(                  \
            entries, &TCatalogueEntry::key);                                                  \
    constinit const auto kTexts =                                                             \
        VKCatalogueColumn<VKCatalogueUnits(entries, &TCatalogueEntry::text)>(                 \
            entries, &TCatalogueEntry::text);                                                 \
    }                                                                                         \
    const VKWChar* GetText(const ResourceStringLibrary*, std::int32_t index) {                \
      return VKCatalogueLookup(kTexts, index);                                                \
    }                                                                                         \
    const VKWChar* GetKey(const ResourceStringLibrary*, std::int32_t index) {                 \
      return VKCatalogueLookup(kKeys, index);                                                 \
    }                                                                                         \
  }                                                                                           \
  constinit const std::array<const char*, std::size(entries)> kCataloguePlaceholders_##name = \
      VKCatalogueList<const char*>(entries, &TCatalogueEntry::placeholders)

#endif
