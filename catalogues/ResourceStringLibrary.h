// ResourceStringLibrary.h - the catalogue record that the host walks.
//
// The host reads this record's fields directly, so their order and widths are
// part of the library's interface: in a 32-bit build the record is 116 bytes
// with the offsets asserted in ResourceStringLibrary.cpp; a 64-bit build keeps
// the order with natural alignment. Plain data and plain function pointers:
// no virtual functions.
#ifndef VK_CATALOGUES_RESOURCESTRINGLIBRARY_H
#define VK_CATALOGUES_RESOURCESTRINGLIBRARY_H
#include <atomic>
#include <cstdint>
#include <map>

#include "catalogues/VKMapHandle.h"
#include "chardata/VKChar.h"

struct ResourceStringLibrary;

// The units of two texts at the first position where they differ or where
// both end. Four units a round with one test each: a unit is read only once
// the unit before it matched and was no terminator, so neither text is read
// past its end.
struct TUnitPair {
  std::uint16_t a;
  std::uint16_t b;
};
inline TUnitPair VKFirstDifference(const VKWChar* a, const VKWChar* b) noexcept {
  for (;; a += 4, b += 4) {
    for (int i = 0; i < 4; ++i) {
      const auto x = static_cast<std::uint16_t>(a[i]);
      const auto y = static_cast<std::uint16_t>(b[i]);
      if ((x != y) | (x == 0)) return {x, y};
    }
  }
}

// Orders texts unit by unit as unsigned 16-bit values; a prefix orders first.
struct TWideTextLess {
  bool operator()(const VKWChar* a, const VKWChar* b) const noexcept {
    const TUnitPair units = VKFirstDifference(a, b);
    return units.a < units.b;
  }
};

using TTextLookupFn = const VKWChar* (*)(const ResourceStringLibrary* record, std::int32_t index);
using TPairFn = const std::int32_t* (*)(std::int32_t index);
using TSecondKeyFn = const VKWChar* (*)(std::int32_t index);
// Keys point into the catalogue's constant tables; the map never copies them.
using TKeyIndexMap = std::map<const VKWChar*, std::int32_t, TWideTextLess>;
using TPairIndexMap = std::map<std::int32_t, std::int32_t>;

struct ResourceStringLibrary {
  // Builds a complete record and, as its last step, links it at the head of
  // the registry's list.
  ResourceStringLibrary(const VKWChar* name, TTextLookupFn getText, TTextLookupFn getKey,
                        std::int32_t count);
  // Unlinks the record, then frees its maps.
  ~ResourceStringLibrary();
  ResourceStringLibrary(const ResourceStringLibrary&) = delete;
  ResourceStringLibrary& operator=(const ResourceStringLibrary&) = delete;

  std::atomic<std::uint32_t> atomicWords1[6];  // zeroed here, used by the host
  std::atomic<std::uint32_t> atomicWords2[6];
  TTextLookupFn getText;
  TTextLookupFn getKey;
  TPairFn getPair;            // null in every catalogue of this library
  TSecondKeyFn getSecondKey;  // null in every catalogue of this library
  const VKWChar* name;
  ResourceStringLibrary* next;
  std::int32_t kind;  // 2 for message catalogues
  std::int32_t count;
  std::int32_t secondCount;
  std::atomic<bool> keyIndexReady;
  VKMapHandle<TKeyIndexMap> keyIndex;
  std::atomic<bool> secondaryReady;
  VKMapHandle<TKeyIndexMap> secondKeyIndex;
  VKMapHandle<TPairIndexMap> pairIndex;
};

#endif
