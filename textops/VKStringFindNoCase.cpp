// VKStringFindNoCase.cpp - forward search for a text regardless of letter case.
#include "textops/VKStringFindNoCase.h"

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"

template <class TWidth, class TStorage>
auto VKStringFindNoCase<TWidth, TStorage>::_FindNoCase(const Unit* text, const Unit* pattern)
    -> const Unit* {
  if (text == nullptr) return nullptr;
  if (pattern == nullptr || *pattern == 0) return text;
  // The set keeps the pattern's order, so it serves as its folded copy; its
  // matchers fold each text character the same way. A pattern made only of
  // encoded zeros folds to no entries and, like every empty set, matches
  // nothing.
  const VKCharSet<Unit> folded(pattern, true, false);
  for (const Unit* candidate = text; *candidate != 0;) {
    // The decoder's cursor is the step to the next candidate: it stops on the
    // terminator even inside a sequence that the terminator cuts short.
    const Unit* rest = candidate;
    const auto first = VKCharSet<Unit>::DecodeNext(rest);
    if (folded.MatchFirst(first) && folded.MatchRest(rest)) return candidate;
    candidate = rest;  // MatchRest leaves the cursor where it was on a mismatch
  }
  return nullptr;
}

template <class TWidth, class TStorage>
auto VKStringFindNoCase<TWidth, TStorage>::FindNoCasePtr(const Unit* pattern,
                                                         VKCharIndex start) const -> const Unit* {
  if (pattern == nullptr || *pattern == 0) return nullptr;
  if (!Self()._NormalizeIndex(start, true, false, -1)) return nullptr;
  return _FindNoCase(Self().GetText() + start.index, pattern);
}

template <class TWidth, class TStorage>
int VKStringFindNoCase<TWidth, TStorage>::FindNoCase(const Unit* pattern, VKCharIndex start) const {
  const bool inBytes = start.InBytes();
  const Unit* const hit = FindNoCasePtr(pattern, start);
  if (hit == nullptr) return -1;
  const Unit* const text = Self().GetText();
  if constexpr (Kind::kIsWide) {
    return static_cast<int>(hit - text);
  } else {
    return inBytes ? static_cast<int>(hit - text) : Utf8CountCodePointsBetween(text, hit);
  }
}

VK_INSTANTIATE_STRING_GROUP(VKStringFindNoCase)
