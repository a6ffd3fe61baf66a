// VKStringFindNoCase.cpp - forward search for a text regardless of letter case.
#include "textops/VKStringFindNoCase.h"

#include <memory>
#include <new>
#include <type_traits>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKAlignedSearch.h"
#include "textops/VKCharSet.h"
#include "textops/VKPrefixMatcher.h"

namespace {

// A pattern longer than this is searched with the prefix matcher: the
// plain walk compares up to the whole pattern at every character.
constexpr std::size_t kLongPattern = 16;

// Whether the match [start, matchEnd) begins and ends on character
// boundaries of its text, whose unit before start is unitBefore (0 at the
// text's start) and whose unit at matchEnd is there to read (at most the
// terminator). Only a UTF-16 pattern that can match inside characters
// (aligned) needs the test: the UTF-8 walk decodes whole characters.
template <class Unit>
bool IsWholeMatch([[maybe_unused]] bool aligned, [[maybe_unused]] const Unit* start,
                  [[maybe_unused]] const Unit* matchEnd,
                  [[maybe_unused]] Unit unitBefore) noexcept {
  if constexpr (std::is_same_v<Unit, VKWChar>) {
    if (!aligned) return true;
    return !(Utf16IsLowSurrogate(*start) && Utf16IsHighSurrogate(unitBefore)) &&
           !(Utf16IsHighSurrogate(matchEnd[-1]) && Utf16IsLowSurrogate(*matchEnd));
  } else {
    return true;
  }
}

// The first match of the folded entries in [begin, end), each text
// character decoded and folded once, after the unit before it (before for
// the first); false when no memory could be had (hit then untouched). end
// lies on a terminator, as both callers give it.
template <class Unit>
bool FindFoldedStreaming(const Unit* begin, const Unit* end, const VKCharSet<Unit>& folded,
                         std::size_t length, Unit before, bool aligned, const Unit*& hit) noexcept {
  using Entry = typename VKCharSet<Unit>::Entry;
  VKPrefixMatcher<Entry> matcher(folded.Entries(), length, false);
  // Where each of the last `length` characters began, by their count.
  const std::unique_ptr<const Unit*[]> starts(new (std::nothrow) const Unit*[length]);
  if (!matcher.Ready() || !starts) return false;
  std::size_t count = 0;
  for (const Unit* p = begin; p < end;) {
    const Unit* const at = p;
    const Entry c = VKCharSet<Unit>::DecodeNext(p);
    if (p == at) {
      // A zero inside the text: no match runs over it.
      ++p;
      matcher.Reset();
      continue;
    }
    starts[count % length] = at;
    ++count;
    if (matcher.Step(
            VKCharSet<Unit>::FoldAfter(VKCharSet<Unit>::UnitBefore(at, begin, before), c))) {
      const Unit* const start = starts[(count - length) % length];
      if (IsWholeMatch(aligned, start, p, start == begin ? before : start[-1])) {
        hit = start;
        return true;
      }
    }
  }
  hit = nullptr;
  return true;
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringFindNoCase<TWidth, TStorage>::_FindNoCase(const Unit* text, const Unit* pattern)
    -> const Unit* {
  if (text == nullptr) return nullptr;
  if (pattern == nullptr || *pattern == 0) return text;
  return _FindNoCase(text, text + TWidth::CountUnits(text), pattern);
}

template <class TWidth, class TStorage>
auto VKStringFindNoCase<TWidth, TStorage>::_FindNoCase(const Unit* begin, const Unit* end,
                                                       const Unit* pattern, Unit before)
    -> const Unit* {
  // The set keeps the pattern's order, so it serves as its folded copy; its
  // matchers fold each text character the same way, read with the same
  // step.
  const VKCharSet<Unit> folded(pattern, true, false);
  std::size_t entries = 0;
  while (folded.Entries()[entries] != 0) ++entries;
  // A UTF-16 pattern that begins with a low surrogate or ends with a high
  // one matches only where it is whole characters of the text, as Find
  // finds it exactly; folding keeps every surrogate where it is.
  bool aligned = false;
  if constexpr (Kind::kIsWide) {
    aligned = VKCanMatchInsideCharacters(pattern, static_cast<std::size_t>(Utf16Length(pattern)));
  }
  if (entries > kLongPattern) {
    const Unit* hit = nullptr;
    if (FindFoldedStreaming(begin, end, folded, entries, before, aligned, hit)) return hit;
  }
  for (const Unit* candidate = begin; candidate < end;) {
    // The decoder's cursor is the step to the next candidate: no lead takes
    // a zero after it. A zero is no
    // character of the pattern, so no match runs over one, and a zero
    // inside the text is passed as one unit.
    const Unit* rest = candidate;
    const auto first = VKCharSet<Unit>::DecodeNext(rest);
    if (rest == candidate) {
      ++candidate;
      continue;
    }
    const auto unitBefore = VKCharSet<Unit>::UnitBefore(candidate, begin, before);
    if (folded.MatchFirst(first, unitBefore)) {
      const Unit* matchEnd = rest;
      if (folded.MatchRest(matchEnd)) {
        if (IsWholeMatch(aligned, candidate, matchEnd, candidate == begin ? before : candidate[-1]))
          return candidate;
      }
    }
    candidate = rest;
  }
  return nullptr;
}

template <class TWidth, class TStorage>
auto VKStringFindNoCase<TWidth, TStorage>::FindNoCasePtr(const Unit* pattern,
                                                         VKCharIndex start) const -> const Unit* {
  if (pattern == nullptr || *pattern == 0) return nullptr;
  const TString& self = Self();
  const int length = self.GetLength();
  if (!self._NormalizeStoredIndex(start, true, false, length)) return nullptr;
  const Unit* const text = self.GetText();
  return _FindNoCase(text + start.index, text + length, pattern,
                     start.index == 0 ? Unit(0) : text[start.index - 1]);
}

template <class TWidth, class TStorage>
int VKStringFindNoCase<TWidth, TStorage>::FindNoCase(const Unit* pattern, VKCharIndex start) const {
  return Self()._IndexOfHit(FindNoCasePtr(pattern, start), start.InBytes());
}

VK_INSTANTIATE_STRING_GROUP(VKStringFindNoCase)
