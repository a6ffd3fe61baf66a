// VKStringBeforeAfter.cpp - the text before or after an occurrence.
#include "textops/VKStringBeforeAfter.h"

#include <cstring>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKUnitSearch.h"

namespace {

// The units before the terminator, as the core counts them.
template <class TWidth>
std::size_t Units(const typename TWidth::Unit* text) noexcept {
  return static_cast<std::size_t>(TWidth::CountUnits(text));
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindFirstOccurrence(const Unit* pattern) const noexcept
    -> TOccurrence {
  if (pattern == nullptr || *pattern == 0) return {nullptr, nullptr};
  const std::size_t patternLength = Units<TWidth>(pattern);
  const Unit* const start =
      VKSearchUnits(Self().GetText(), Units<TWidth>(Self().GetText()), pattern, patternLength);
  if (start == nullptr) return {nullptr, nullptr};
  return {start, start + patternLength};
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindFirstOccurrence(Char c) const noexcept
    -> TOccurrence {
  const Unit* const text = Self().GetText();
  if (c == 0) {
    // The terminator: nothing lies after it, so the occurrence ends on it.
    const Unit* const end = text + Units<TWidth>(text);
    return {end, end};
  }
  if constexpr (Kind::kIsWide) {
    for (const Unit* p = text; *p != 0; ++p) {
      if (*p == c) return {p, p + 1};
    }
    return {nullptr, nullptr};
  } else {
    const char* const start = Utf8FindChar(text, c);
    if (start == nullptr) return {nullptr, nullptr};
    // Where the decoder leaves the sequence, not where the canonical form of
    // c would end: an overlong or cut sequence has another length.
    const char* end = start;
    Utf8DecodeNext(end);
    return {start, end};
  }
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindLastOccurrence(const Unit* pattern) const noexcept
    -> TOccurrence {
  if (pattern == nullptr || *pattern == 0) return {nullptr, nullptr};
  const std::size_t patternLength = Units<TWidth>(pattern);
  const Unit* const text = Self().GetText();
  const Unit* const start =
      VKSearchUnitsBackward(text, Units<TWidth>(text), pattern, patternLength);
  if (start == nullptr) return {nullptr, nullptr};
  return {start, start + patternLength};
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindLastOccurrence(Char c) const noexcept
    -> TOccurrence {
  // The terminator is no occurrence that has a last one before the end.
  if (c == 0) return {nullptr, nullptr};
  const Unit* const text = Self().GetText();
  if constexpr (Kind::kIsWide) {
    for (const Unit* p = text + Units<TWidth>(text); p > text;) {
      --p;
      if (*p == c) return {p, p + 1};
    }
    return {nullptr, nullptr};
  } else {
    if (c < 0x80) {
      const char* const start = std::strrchr(text, static_cast<int>(c));
      if (start == nullptr) return {nullptr, nullptr};
      return {start, start + 1};
    }
    // Forwards, with the same walk as the first occurrence, so that both
    // agree on where characters start in malformed text; a backward walk
    // can split the bytes differently.
    TOccurrence last{nullptr, nullptr};
    for (const char* from = text;;) {
      const char* const start = Utf8FindChar(from, c);
      if (start == nullptr) return last;
      const char* end = start;
      Utf8DecodeNext(end);
      last = {start, end};
      from = end;
    }
  }
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_Before(TOccurrence found,
                                                    const Unit* defaultText) const noexcept
    -> TString {
  if (found.start == nullptr) return _After(found, defaultText);
  return TString(Self().GetText(), found.start);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_After(TOccurrence found,
                                                   const Unit* defaultText) const noexcept
    -> TString {
  const Unit* const from = found.start != nullptr ? found.end : defaultText;
  if constexpr (Kind::kIsReference) {
    // Borrowed where it lies (null gives the owned empty text).
    TString view;
    view = from;
    return view;
  } else {
    // Up to the first zero, also where the string holds zeros of its own.
    if (from == nullptr) return TString();
    return TString(from, from + Units<TWidth>(from));
  }
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::BeforeFirst(const Unit* pattern,
                                                        const Unit* defaultText) const noexcept
    -> TString {
  return _Before(_FindFirstOccurrence(pattern), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::BeforeFirst(Char c,
                                                        const Unit* defaultText) const noexcept
    -> TString {
  return _Before(_FindFirstOccurrence(c), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::BeforeLast(const Unit* pattern,
                                                       const Unit* defaultText) const noexcept
    -> TString {
  return _Before(_FindLastOccurrence(pattern), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::BeforeLast(Char c,
                                                       const Unit* defaultText) const noexcept
    -> TString {
  return _Before(_FindLastOccurrence(c), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterFirst(const Unit* pattern,
                                                       const Unit* defaultText) const noexcept
    -> TString {
  return _After(_FindFirstOccurrence(pattern), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterFirst(Char c,
                                                       const Unit* defaultText) const noexcept
    -> TString {
  return _After(_FindFirstOccurrence(c), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterLast(const Unit* pattern,
                                                      const Unit* defaultText) const noexcept
    -> TString {
  return _After(_FindLastOccurrence(pattern), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterLast(Char c,
                                                      const Unit* defaultText) const noexcept
    -> TString {
  return _After(_FindLastOccurrence(c), defaultText);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterFirstPtr(const Unit* pattern,
                                                          const Unit* defaultPointer) const noexcept
    -> const Unit* {
  const TOccurrence found = _FindFirstOccurrence(pattern);
  return found.start != nullptr ? found.end : defaultPointer;
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterFirstPtr(Char c,
                                                          const Unit* defaultPointer) const noexcept
    -> const Unit* {
  const TOccurrence found = _FindFirstOccurrence(c);
  return found.start != nullptr ? found.end : defaultPointer;
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterLastPtr(const Unit* pattern,
                                                         const Unit* defaultPointer) const noexcept
    -> const Unit* {
  const TOccurrence found = _FindLastOccurrence(pattern);
  return found.start != nullptr ? found.end : defaultPointer;
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterLastPtr(Char c,
                                                         const Unit* defaultPointer) const noexcept
    -> const Unit* {
  const TOccurrence found = _FindLastOccurrence(c);
  return found.start != nullptr ? found.end : defaultPointer;
}

VK_INSTANTIATE_STRING_GROUP(VKStringBeforeAfter)
