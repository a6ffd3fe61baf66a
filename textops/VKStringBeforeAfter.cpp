// VKStringBeforeAfter.cpp - the text before or after an occurrence.
#include "textops/VKStringBeforeAfter.h"

#include <cstddef>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"

// Turns one search result into a pair of pointers into this string's own text, then builds a text
// or returns a pointer from it. Each public member picks the finder for the first or last
// occurrence, and the finder hands the pointer it got to the step that adds the end. The text
// forms finish in _Before or _After, while the pointer forms return the end directly. A null start
// is the only sign of "not found" along the whole path, so consumers test start before they use
// end.
template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_Occurrence(const Unit* start,
                                                        std::size_t patternLength) const noexcept
    -> TOccurrence {
  if (start == nullptr) return {nullptr, nullptr};
  // The end is exclusive: a pattern of 2 units found at offset 5 gives offsets 5 and 7.
  return {start, start + patternLength};
}

// Measures the character as it stands in the text, not from the value searched for, so the end
// follows the stored units.
template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_CharOccurrence(const Unit* start) const noexcept
    -> TOccurrence {
  if (start == nullptr) return {nullptr, nullptr};
  // The terminator (what Find(0) gives without a zero inside the text) has
  // nothing after it; any other character ends where the walk leaves it,
  // a zero unit after one unit.
  if (start == Self().GetEnd()) return {start, start};
  if constexpr (Kind::kIsWide) {
    return {start, start + 1};
  } else {
    // A two-byte character such as U+00E9 ends at start + 2. The floor of 1 keeps a length of 0
    // from giving an empty occurrence, which would leave the character itself at the head of the
    // "after" text.
    const int length = Utf8BoundedSequenceLength(start);
    return {start, start + (length > 0 ? length : 1)};
  }
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindFirstOccurrence(const Unit* pattern) const noexcept
    -> TOccurrence {
  // Must come before the search and the count, since CountUnits reads the pattern up to its zero.
  if (pattern == nullptr || *pattern == 0) return {nullptr, nullptr};
  // The pattern is counted even when the search gives null; _Occurrence then drops the count. In
  // "key=value" the pattern "=" starts at offset 3 and ends at 4.
  return _Occurrence(Self().FindPtr(pattern),
                     static_cast<std::size_t>(TWidth::CountUnits(pattern)));
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindFirstOccurrence(Char c) const noexcept
    -> TOccurrence {
  return _CharOccurrence(Self().FindPtr(static_cast<TFindChar>(c)));
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindLastOccurrence(const Unit* pattern) const noexcept
    -> TOccurrence {
  if (pattern == nullptr || *pattern == 0) return {nullptr, nullptr};
  return _Occurrence(Self().ReverseFindPtr(pattern),
                     static_cast<std::size_t>(TWidth::CountUnits(pattern)));
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_FindLastOccurrence(Char c) const noexcept
    -> TOccurrence {
  return _CharOccurrence(Self().ReverseFindCharPtr(static_cast<TFindChar>(c)));
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_Before(TOccurrence found,
                                                    const Unit* defaultText) const noexcept
    -> TString {
  // With nothing found, _After takes its default branch, so both directions treat the caller's
  // default by one rule.
  if (found.start == nullptr) return _After(found, defaultText);
  // Copies the units from the text's start up to the occurrence: "key=value" split at offset 3
  // gives "key", and an occurrence at offset 0 gives an empty text.
  return TString(Self().GetText(), found.start);
}

template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::_After(TOccurrence found,
                                                   const Unit* defaultText) const noexcept
    -> TString {
  // Starts empty, and stays so on the owned kinds when the default is null.
  TString after;
  if (found.start == nullptr) {
    // The caller's default is a C text: up to its first zero.
    if constexpr (Kind::kIsReference) {
      after = defaultText;  // borrowed (null gives the owned empty text)
    } else if (defaultText != nullptr) {
      after = TString(defaultText, defaultText + TWidth::CountUnits(defaultText));
    }
    return after;
  }
  // The rest of the stored text, zeros inside it included.
  const Unit* const end = Self().GetEnd();
  // The length is passed explicitly, so a zero inside the rest does not cut it short. For
  // "key=value" split at "=", the end is offset 4 of 9, which leaves the 5 units of "value".
  if constexpr (Kind::kIsReference) {
    after._BorrowUnits(found.end, static_cast<int>(end - found.end));
  } else {
    after = TString(found.end, end);
  }
  return after;
}

// For the text "a.b.c" and the pattern ".", the first occurrence is at offset 1, so the result is
// "a".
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

// The same "a.b.c" is cut at its last ".", offset 3, and gives "a.b".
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

// In "a.b.c" the first "." ends at offset 2, so the result is "b.c".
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

// In "a.b.c" the last "." ends at offset 4, so the result is "c".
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

// Builds no text: the result points into this string's own storage and holds only while that text
// stays in place.
template <class TWidth, class TStorage>
auto VKStringBeforeAfter<TWidth, TStorage>::AfterFirstPtr(const Unit* pattern,
                                                          const Unit* defaultPointer) const noexcept
    -> const Unit* {
  const TOccurrence found = _FindFirstOccurrence(pattern);
  // An occurrence at the very end, as "=" in "name=", gives a pointer to the stored end, not null,
  // so a null default still tells "not found" apart from "nothing after it". The default is passed
  // through without being read.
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

// Stays last: an explicit instantiation covers only members whose bodies come before it, and these
// template bodies live in a source file, not in the header.
VK_INSTANTIATE_STRING_GROUP(VKStringBeforeAfter)
