// VKStringFindNoCase.cpp - forward search for a text regardless of letter case.
#include "textops/VKStringFindNoCase.h"

#include <memory>
#include <new>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"
#include "textops/VKPrefixMatcher.h"

namespace {

// A pattern longer than this is searched with the prefix matcher: the
// plain walk compares up to the whole pattern at every character.
constexpr std::size_t kLongPattern = 16;

// The first match of the folded entries in [begin, end), each text
// character decoded and folded once; false when no memory could be had
// (hit then untouched). end lies on a terminator, as both callers give it.
template <class Unit>
bool FindFoldedStreaming(const Unit* begin, const Unit* end, const VKCharSet<Unit>& folded,
                         std::size_t length, const Unit*& hit) noexcept {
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
    if (matcher.Step(VKCharSet<Unit>::Fold(c))) {
      hit = starts[(count - length) % length];
      return true;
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
                                                       const Unit* pattern) -> const Unit* {
  // The set keeps the pattern's order, so it serves as its folded copy; its
  // matchers fold each text character the same way, read with the same
  // step.
  const VKCharSet<Unit> folded(pattern, true);
  std::size_t entries = 0;
  while (folded.Entries()[entries] != 0) ++entries;
  if (entries > kLongPattern) {
    const Unit* hit = nullptr;
    if (FindFoldedStreaming(begin, end, folded, entries, hit)) return hit;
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
    if (folded.MatchFirst(first) && folded.MatchRest(rest)) return candidate;
    candidate = rest;  // MatchRest leaves the cursor where it was on a mismatch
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
  const Unit* begin = text + start.index;
  if constexpr (Kind::kIsWide) {
    // A start inside a pair: its low half is no character of the text, as
    // the exact Find has it, so the walk begins after it.
    if (begin < text + length && !Utf16IsCharacterStart(text, begin)) ++begin;
  }
  return _FindNoCase(begin, text + length, pattern);
}

template <class TWidth, class TStorage>
int VKStringFindNoCase<TWidth, TStorage>::FindNoCase(const Unit* pattern, VKCharIndex start) const {
  return Self()._IndexOfHit(FindNoCasePtr(pattern, start), start.InBytes());
}

VK_INSTANTIATE_STRING_GROUP(VKStringFindNoCase)
