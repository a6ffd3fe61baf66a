// VKStringRegex.cpp - searching and fully matching by regular expression.
#include "textops/VKStringRegex.h"

#include <exception>

#include "string/VKSequenceMask.h"
#include "string/VKString.h"
#include "textops/VKRegexSearch.h"

namespace {

// Finds the first regular-expression match in a string, or tests a pattern against its whole
// stored text. The regex runs over the text the caller's mask returns, not the string's own, and a
// hit's offset is then applied to the string's own text. The two must therefore correspond unit
// for unit.
enum class TRegexMode { kSearch, kMatch };

template <class Unit>
std::ptrdiff_t RunRegex(const Unit* pattern, const Unit* begin, const Unit* end, TRegexMode mode) {
  // A full match spans the whole range, so it is reported as offset 0; in both modes a negative
  // result means no match.
  if (mode == TRegexMode::kMatch) return VKRegexMatch(pattern, begin, end) ? 0 : -1;
  return VKRegexSearch(pattern, begin, end);
}

// The offset of the first match in masked[from, length) (a unit offset
// and the string's stored length, zeros inside it included), measured from
// the masked text's start; or -1.
template <class Unit>
std::ptrdiff_t SearchMasked(const Unit* pattern, const Unit* masked, int from, int length,
                            TRegexMode mode) {
  const Unit* const begin = masked + from;
  const Unit* const end = masked + length;
  const std::ptrdiff_t offset = RunRegex(pattern, begin, end, mode);
  // The hit is counted from begin: with from 3, a hit at 2 gives 5. Adding from to -1 would give
  // 2, a false hit.
  return offset < 0 ? -1 : (begin - masked) + offset;
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringRegex<TWidth, TStorage>::FindRegexPtr(const Unit* pattern, VKCharIndex start,
                                                   VKSequenceMask<Unit>& mask) const
    -> const Unit* {
  if (pattern == nullptr || *pattern == 0) return nullptr;
  const TString& s = Self();
  const int from = start.index < 0 ? 0 : s._ToStoredByteIndex(start);
  const int length = s.GetLength();
  // A start equal to the length still searches, over an empty range.
  if (from > length) return nullptr;
  // A std::exception thrown while masking or matching gives the same null as no match.
  try {
    const std::ptrdiff_t offset =
        SearchMasked(pattern, mask.Apply(s), from, length, TRegexMode::kSearch);
    return offset < 0 ? nullptr : s.GetText() + offset;
  } catch (const std::exception&) {
    return nullptr;
  }
}

template <class TWidth, class TStorage>
int VKStringRegex<TWidth, TStorage>::FindRegex(const Unit* pattern, VKCharIndex start,
                                               VKSequenceMask<Unit>& mask) const {
  return Self()._IndexOfHit(FindRegexPtr(pattern, start, mask), start.InBytes());
}

template <class TWidth, class TStorage>
bool VKStringRegex<TWidth, TStorage>::MatchesRegex(const Unit* pattern,
                                                   VKSequenceMask<Unit>& mask) const {
  if (pattern == nullptr || *pattern == 0) return false;
  try {
    return SearchMasked(pattern, mask.Apply(Self()), 0, Self().GetLength(), TRegexMode::kMatch) >=
           0;
  } catch (const std::exception&) {
    return false;
  }
}

VK_INSTANTIATE_STRING_GROUP(VKStringRegex)
