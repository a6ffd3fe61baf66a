// VKStringReverseFind.cpp - the last occurrence of a text, a character or a
// set member before an end position.
#include "textops/VKStringReverseFind.h"

#include <cstdint>
#include <type_traits>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKAlignedSearch.h"
#include "textops/VKUnitSearch.h"

// Searches backwards from an exclusive end for a text, a character or a set member. The text forms
// measure the pattern and hand it to _ReverseFind, the character form walks the text itself, and
// the set forms pass a predicate to the string's _FindLastIf. The work is done on pointers: each
// int form calls its pointer form and lets _IndexOfHit turn the hit into an index. In the searches
// done here, _NormalizeStoredIndex has to run before end.index is added to the text pointer.
template <class TWidth, class TStorage>
auto VKStringReverseFind<TWidth, TStorage>::_ReverseFind(const Unit* pattern, int patternLength,
                                                         VKCharIndex end) const noexcept
    -> const Unit* {
  if (pattern == nullptr || patternLength < 1 || end.index < 0) return nullptr;
  const TString& self = Self();
  const int length = self.GetLength();
  if (length < patternLength) return nullptr;
  // Until this call end may count code points; afterwards end.index is a storage offset that can
  // be compared with patternLength. A pattern of 3 units cannot end at or before offset 2, so that
  // gives null.
  if (!self._NormalizeStoredIndex(end, false, true, length) || end.index < patternLength)
    return nullptr;
  const Unit* const text = self.GetText();
  const auto m = static_cast<std::size_t>(patternLength);
  // Found, as forwards, only where it is whole characters of the text.
  if (VKCanMatchInsideCharacters(pattern, m)) {
    return VKSearchAligned(text, 0, static_cast<std::size_t>(end.index), pattern, m, true);
  }
  return VKSearchUnitsBackward(text, static_cast<std::size_t>(end.index), pattern, m);
}

template <class TWidth, class TStorage>
auto VKStringReverseFind<TWidth, TStorage>::ReverseFindPtr(const Unit* text,
                                                           VKCharIndex end) const noexcept
    -> const Unit* {
  if (text == nullptr) return nullptr;
  const std::int64_t length = TWidth::CountUnits(text);
  // Longer than any string: never found (and kept from wrapping as an int).
  if (length > kVKToEnd) return nullptr;
  return _ReverseFind(text, static_cast<int>(length), end);
}

template <class TWidth, class TStorage>
int VKStringReverseFind<TWidth, TStorage>::ReverseFind(const Unit* text,
                                                       VKCharIndex end) const noexcept {
  // end went in by value, so it still tells the caller's unit here. In UTF-8 "éab" the hit for "b"
  // is byte 3, but index 2 when end counts code points.
  return Self()._IndexOfHit(ReverseFindPtr(text, end), end.InBytes());
}

template <class TWidth, class TStorage>
auto VKStringReverseFind<TWidth, TStorage>::ReverseFindCharPtr(TChar character,
                                                               VKCharIndex end) const noexcept
    -> const Unit* {
  // Backwards, 0 is no character of the text: the terminator lies past
  // every end.
  if (character == 0 || end.index < 0) return nullptr;
  const TString& self = Self();
  if (!self._NormalizeStoredIndex(end, false, true, -1) || end.index == 0) return nullptr;
  const Unit* const text = self.GetText();
  const Unit* cursor = text + end.index;
  if constexpr (Kind::kIsWide) {
    // A surrogate is a character only where it stands alone in the text.
    if (Utf16IsSurrogate(character)) {
      // The pair D83D DE00 contains the unit DE00, yet a search for DE00 must not stop there, as a
      // plain unit compare would.
      return VKSearchAligned(text, 0, static_cast<std::size_t>(end.index), &character, 1, true);
    }
    while (cursor > text) {
      if (*--cursor == character) return cursor;
    }
  } else {
    // A negative int becomes a value far above U+10FFFF, which no decoded character equals.
    const auto codePoint = static_cast<std::uint32_t>(character);
    while (cursor > text) {
      // The decoder leaves cursor on the first byte of the character it read, so cursor is the
      // hit: in 61 C3 A9 62, U+00E9 is found on the second step with cursor at offset 1.
      if (Utf8DecodePrevious(cursor, text) == codePoint) return cursor;
    }
  }
  return nullptr;
}

template <class TWidth, class TStorage>
int VKStringReverseFind<TWidth, TStorage>::ReverseFind(TChar character,
                                                       VKCharIndex end) const noexcept {
  return Self()._IndexOfHit(ReverseFindCharPtr(character, end), end.InBytes());
}

template <class TWidth, class TStorage>
auto VKStringReverseFind<TWidth, TStorage>::FindLastOfPtr(const Unit* set,
                                                          VKCharIndex end) const noexcept
    -> const Unit* {
  if constexpr (Kind::kIsWide) {
    return Self()._FindLastIf(set, end, IsFoundW);
  } else {
    return Self()._FindLastIf(set, end, IsFound);
  }
}

template <class TWidth, class TStorage>
auto VKStringReverseFind<TWidth, TStorage>::FindLastNotOfPtr(const Unit* set,
                                                             VKCharIndex end) const noexcept
    -> const Unit* {
  if constexpr (Kind::kIsWide) {
    return Self()._FindLastIf(set, end, IsNotFoundW);
  } else {
    // A zero inside the stored text is in no set, so it passes this predicate and can be the hit.
    return Self()._FindLastIf(set, end, IsNotFound);
  }
}

template <class TWidth, class TStorage>
int VKStringReverseFind<TWidth, TStorage>::FindLastOf(const Unit* set,
                                                      VKCharIndex end) const noexcept {
  return Self()._IndexOfHit(FindLastOfPtr(set, end), end.InBytes());
}

template <class TWidth, class TStorage>
int VKStringReverseFind<TWidth, TStorage>::FindLastNotOf(const Unit* set,
                                                         VKCharIndex end) const noexcept {
  return Self()._IndexOfHit(FindLastNotOfPtr(set, end), end.InBytes());
}

VK_INSTANTIATE_STRING_GROUP(VKStringReverseFind)
