// VKCatalogueData.h - what a catalogue source holds, and how it is given.
//
// A catalogue source lists its messages in index order as key, German text
// and the placeholders the text must carry, ends the list with {}, and names
// it with VK_CATALOGUE. The macro turns the list into the constant key and
// text tables of N+1 entries (entry N null) at compile time: nothing is built
// or copied at load, and the list itself is not kept in the library.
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

struct TCatalogueEntry {
  const VKWChar* key;
  const VKWChar* text;
  const char* placeholders;
};

// One catalogue's tables as the tests see them.
struct TCatalogueSource {
  const VKWChar* name;
  std::int32_t count;
  const VKWChar* const* keys;
  const VKWChar* const* texts;
  const char* const* placeholders;
};

template <class T, std::size_t N, class TField>
constexpr std::array<T, N> VKCatalogueColumn(const TCatalogueEntry (&entries)[N], TField field) {
  std::array<T, N> column{};
  for (std::size_t i = 0; i < N; ++i) column[i] = entries[i].*field;
  return column;
}

#define VK_CATALOGUE_DECLARE_TABLES(name, count)                                   \
  extern const std::array<const VKWChar*, (count) + 1> kCatalogueKeys_##name;      \
  extern const std::array<const VKWChar*, (count) + 1> kCatalogueTexts_##name;     \
  extern const std::array<const char*, (count) + 1> kCataloguePlaceholders_##name; \
  inline constexpr std::int32_t kCatalogueCount_##name = (count);
VK_CATALOGUES(VK_CATALOGUE_DECLARE_TABLES)

// Defines the catalogue `name` from its entry list; its message count must be
// the one the catalogue list gives, and the list must end with {}.
#define VK_CATALOGUE(name, entries)                                                           \
  static_assert(std::size(entries) == kCatalogueCount_##name + 1,                             \
                "the catalogue list gives another message count for " #name);                 \
  static_assert(entries[std::size(entries) - 1].key == nullptr &&                             \
                    entries[std::size(entries) - 1].text == nullptr,                          \
                "a catalogue's entries end with {}");                                         \
  constinit const std::array<const VKWChar*, std::size(entries)> kCatalogueKeys_##name =      \
      VKCatalogueColumn<const VKWChar*>(entries, &TCatalogueEntry::key);                      \
  constinit const std::array<const VKWChar*, std::size(entries)> kCatalogueTexts_##name =     \
      VKCatalogueColumn<const VKWChar*>(entries, &TCatalogueEntry::text);                     \
  constinit const std::array<const char*, std::size(entries)> kCataloguePlaceholders_##name = \
      VKCatalogueColumn<const char*>(entries, &TCatalogueEntry::placeholders)

#endif
