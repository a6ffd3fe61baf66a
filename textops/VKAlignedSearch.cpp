// VKAlignedSearch.cpp - a UTF-8 text searched where it is whole characters.
#include "textops/VKAlignedSearch.h"

#include "chardata/VKUtf8.h"
#include "textops/VKPrefixMatcher.h"
#include "textops/VKUnitSearch.h"

const char* VKSearchAlignedUtf8(const char* text, std::size_t from, std::size_t to,
                                const char* pattern, std::size_t patternLength,
                                bool backward) noexcept {
  const std::size_t m = patternLength;
  if (to < from || to - from < m) return nullptr;
  const auto aligned = [&](const char* at) noexcept {
    return Utf8IsCharacterStart(text, at) && Utf8IsCharacterStart(text, at + m);
  };
  VKPrefixMatcher<char> matcher(pattern, m, backward);
  if (matcher.Ready()) {
    if (backward) {
      // Fed from the end, an occurrence completes on its first byte.
      for (std::size_t at = to; at-- > from;) {
        if (matcher.Step(text[at]) && aligned(text + at)) return text + at;
      }
    } else {
      for (std::size_t at = from; at < to; ++at) {
        if (matcher.Step(text[at]) && aligned(text + at + 1 - m)) return text + at + 1 - m;
      }
    }
    return nullptr;
  }
  if (backward) {
    for (std::size_t end = to; end - from >= m;) {
      const char* const hit = VKSearchUnitsBackward(text + from, end - from, pattern, m);
      if (hit == nullptr || aligned(hit)) return hit;
      end = static_cast<std::size_t>(hit - text) + m - 1;
    }
    return nullptr;
  }
  for (std::size_t start = from; to - start >= m;) {
    const char* const hit = VKSearchUnits(text + start, to - start, pattern, m);
    if (hit == nullptr || aligned(hit)) return hit;
    start = static_cast<std::size_t>(hit - text) + 1;
  }
  return nullptr;
}
