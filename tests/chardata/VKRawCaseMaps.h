// VKRawCaseMaps.h - the raw simple case maps the case table was generated
// from, as lookups: the tests' oracle for every case mapping, independent of
// the table's records and its lookup.
#ifndef VK_TESTS_CHARDATA_VKRAWCASEMAPS_H
#define VK_TESTS_CHARDATA_VKRAWCASEMAPS_H
#include <cstdint>
#include <map>

#include "tests/chardata/VKCaseMappingTestData.h"

struct TRawCaseMaps {
  std::map<std::uint32_t, std::uint32_t> upper, lower, fold;

  TRawCaseMaps() {
    for (const TRawCasePair& p : kRawSimpleUpper) upper.emplace(p.from, p.to);
    for (const TRawCasePair& p : kRawSimpleLower) lower.emplace(p.from, p.to);
    for (const TRawCasePair& p : kRawSimpleFold) fold.emplace(p.from, p.to);
  }
  static std::uint32_t Get(const std::map<std::uint32_t, std::uint32_t>& m, std::uint32_t c) {
    auto it = m.find(c);
    return it == m.end() ? c : it->second;
  }
  std::uint32_t Upper(std::uint32_t c) const { return Get(upper, c); }
  std::uint32_t Lower(std::uint32_t c) const { return Get(lower, c); }
  std::uint32_t Fold(std::uint32_t c) const { return Get(fold, c); }
};

inline const TRawCaseMaps& RawCaseMaps() {
  static const TRawCaseMaps maps;
  return maps;
}

#endif  // VK_TESTS_CHARDATA_VKRAWCASEMAPS_H
