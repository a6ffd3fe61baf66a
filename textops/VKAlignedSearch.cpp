// VKAlignedSearch.cpp - a text searched where it is whole characters.
#include "textops/VKAlignedSearch.h"

#include "textops/VKPrefixMatcher.h"
#include "textops/VKUnitSearch.h"

// A unit-level match proposes a place, and the boundary test on both its ends accepts it or sends
// the search on. The matcher route and the unit-search route meet candidates in the same order, so
// the choice between them affects time, not the result. Boundaries are judged from text, because
// from itself may lie inside a character.
template <class TUnit>
const TUnit* VKSearchAligned(const TUnit* text, std::size_t from, std::size_t to,
                             const TUnit* pattern, std::size_t patternLength,
                             bool backward) noexcept {
  const std::size_t m = patternLength;
  // The order test comes first, as the unsigned to - from would otherwise wrap to a huge length.
  if (to < from || to - from < m) return nullptr;
  const auto aligned = [&](const TUnit* at) noexcept {
    return VKIsCharacterStart(text, at) && VKIsCharacterStart(text, at + m);
  };
  if (m > 1) {
    VKPrefixMatcher<TUnit> matcher(pattern, m, backward);
    if (matcher.Ready()) {
      if (backward) {
        // Fed from the end, an occurrence completes on its first unit.
        for (std::size_t at = to; at-- > from;) {
          if (matcher.Step(text[at]) && aligned(text + at)) return text + at;
        }
      } else {
        for (std::size_t at = from; at < to; ++at) {
          // The match ends at this unit: with at 7 and m 3 it starts at 5.
          if (matcher.Step(text[at]) && aligned(text + at + 1 - m)) return text + at + 1 - m;
        }
      }
      return nullptr;
    }
  }
  if (backward) {
    for (std::size_t end = to; end - from >= m;) {
      const TUnit* const hit = VKSearchUnitsBackward(text + from, end - from, pattern, m);
      if (hit == nullptr || aligned(hit)) return hit;
      // Gives up only the hit's last unit: a hit at 5 with m 3 makes end 7, so an overlapping one
      // at 4 is still found.
      end = static_cast<std::size_t>(hit - text) + m - 1;
    }
    return nullptr;
  }
  for (std::size_t start = from; to - start >= m;) {
    const TUnit* const hit = VKSearchUnits(text + start, to - start, pattern, m);
    if (hit == nullptr || aligned(hit)) return hit;
    start = static_cast<std::size_t>(hit - text) + 1;
  }
  return nullptr;
}

template const char* VKSearchAligned<char>(const char*, std::size_t, std::size_t, const char*,
                                           std::size_t, bool) noexcept;
template const VKWChar* VKSearchAligned<VKWChar>(const VKWChar*, std::size_t, std::size_t,
                                                 const VKWChar*, std::size_t, bool) noexcept;
