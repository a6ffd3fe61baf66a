// VKStringFind.cpp - the first occurrence of a text, a character or a set
// member from a start position.
#include "textops/VKStringFind.h"

#include <cstddef>
#include <cstdint>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKAlignedSearch.h"
#include "textops/VKUnitSearch.h"

// Runs the forward searches that the header's inline code does not finish itself. A pattern that
// could match inside a character comes to _FindAlignedFrom, another pattern with a nonzero start
// to _FindTextFrom, and a short search that met a false candidate resumes in _FindTextAfter. The
// pointer forms do the searching; the index forms here hand the hit to _IndexOfHit together with
// the unit the caller's start was given in. No state is kept between calls.
template <class TWidth, class TStorage>
auto VKStringFind<TWidth, TStorage>::_FindTextFrom(const Unit* text, std::size_t patternLength,
                                                   VKCharIndex start) const noexcept
    -> const Unit* {
  const TString& self = Self();
  const int length = self.GetLength();
  // Converts start in place, so start.index may be used as an offset into the stored units only
  // after this succeeds: with "éa" in UTF-8, code point 1 becomes byte 2.
  if (!self._NormalizeStoredIndex(start, true, false, length)) return nullptr;
  return VKSearchUnits<Unit>(self.GetText() + start.index,
                             static_cast<std::size_t>(length - start.index), text, patternLength);
}

template <class TWidth, class TStorage>
auto VKStringFind<TWidth, TStorage>::_FindAlignedFrom(const Unit* text, std::size_t patternLength,
                                                      VKCharIndex start) const noexcept
    -> const Unit* {
  const TString& self = Self();
  const int length = self.GetLength();
  if (!self._NormalizeStoredIndex(start, true, false, length)) return nullptr;
  // Takes the whole text with start as an offset, not a pointer to start, so that the units before
  // start can still show whether a hit begins inside a character.
  return VKSearchAligned(self.GetText(), static_cast<std::size_t>(start.index),
                         static_cast<std::size_t>(length), text, patternLength, false);
}

// The candidate must lie inside this string's text: the search resumes one unit after it, so
// overlapping occurrences are not skipped, and the remaining length cannot go negative.
template <class TWidth, class TStorage>
auto VKStringFind<TWidth, TStorage>::_FindTextAfter(const Unit* candidate, const Unit* text,
                                                    std::size_t patternLength) const noexcept
    -> const Unit* {
  const TString& self = Self();
  const Unit* const end = self.GetText() + self.GetLength();
  return vk_unit_search::SearchUnits(candidate + 1, static_cast<std::size_t>(end - (candidate + 1)),
                                     text, patternLength);
}

template <class TWidth, class TStorage>
auto VKStringFind<TWidth, TStorage>::FindPtr(const VKStringConcat<Unit>& text,
                                             VKCharIndex start) const -> const Unit* {
  // Must come before result is read, since it renders the concatenation. The hit still points into
  // this string, not into the rendered text.
  text.Flatten();
  return FindPtr(text.result, start);
}

template <class TWidth, class TStorage>
int VKStringFind<TWidth, TStorage>::Find(const VKStringConcat<Unit>& text,
                                         VKCharIndex start) const {
  // FindPtr converts its own copy of start, so InBytes still tells which unit the caller used.
  return Self()._IndexOfHit(FindPtr(text, start), start.InBytes());
}

template <class TWidth, class TStorage>
auto VKStringFind<TWidth, TStorage>::_FindCharFrom(TChar character,
                                                   VKCharIndex start) const noexcept
    -> const Unit* {
  const TString& self = Self();
  const int length = self.GetLength();
  // A start of 0 is the same offset in code points, bytes and units, so it needs no conversion.
  if (start.index != 0 && !self._NormalizeStoredIndex(start, true, false, length)) return nullptr;
  const Unit* const from = self.GetText() + start.index;
  const auto rest = static_cast<std::size_t>(length - start.index);
  const Unit* hit;
  if constexpr (Kind::kIsWide) {
    // A surrogate is a character only where it stands alone.
    if (Utf16IsSurrogate(character)) {
      return VKSearchAligned(self.GetText(), static_cast<std::size_t>(start.index),
                             static_cast<std::size_t>(length), &character, 1, false);
    }
    hit = VKSearchUnit(from, rest, character);
  } else {
    // A negative int turns into a large unsigned value here and so takes the decoding path instead
    // of being narrowed to a byte.
    const auto codePoint = static_cast<std::uint32_t>(character);
    // Below 0x80 a byte search; other values are found by decoding, which
    // stops on each zero inside the text and goes on after it.
    if (codePoint >= 0x80) {
      const char* const end = from + rest;
      for (const char* p = from; p < end;) {
        // Decoding moves p past the character, so its beginning is kept first: U+00E9, stored as
        // C3 A9, is reported at C3.
        const char* const at = p;
        if (Utf8DecodeStored(p) == codePoint) return at;
      }
      return nullptr;
    }
    // A byte below 0x80 is never part of a longer UTF-8 sequence, so a byte hit is a whole
    // character.
    hit = VKSearchUnit(from, rest, static_cast<char>(codePoint));
  }
  // 0 finds the terminator, which lies past the searched units.
  if (hit == nullptr && character == 0) hit = from + rest;
  // For character 0 in "abc" without an inner zero, this is from + 3, the terminator; a start
  // equal to the length gives the same place.
  return hit;
}

template <class TWidth, class TStorage>
auto VKStringFind<TWidth, TStorage>::FindFirstOfPtr(const Unit* set,
                                                    VKCharIndex start) const noexcept
    -> const Unit* {
  if constexpr (Kind::kIsWide) {
    return Self()._FindFirstIf(set, start, IsFoundW);
  } else {
    return Self()._FindFirstIf(set, start, IsFound);
  }
}

template <class TWidth, class TStorage>
auto VKStringFind<TWidth, TStorage>::FindFirstNotOfPtr(const Unit* set,
                                                       VKCharIndex start) const noexcept
    -> const Unit* {
  // Differs from FindFirstOfPtr only in the predicate, so both read the set and start by the same
  // rules.
  if constexpr (Kind::kIsWide) {
    return Self()._FindFirstIf(set, start, IsNotFoundW);
  } else {
    return Self()._FindFirstIf(set, start, IsNotFound);
  }
}

template <class TWidth, class TStorage>
int VKStringFind<TWidth, TStorage>::FindFirstOf(const Unit* set, VKCharIndex start) const noexcept {
  return Self()._IndexOfHit(FindFirstOfPtr(set, start), start.InBytes());
}

template <class TWidth, class TStorage>
int VKStringFind<TWidth, TStorage>::FindFirstNotOf(const Unit* set,
                                                   VKCharIndex start) const noexcept {
  return Self()._IndexOfHit(FindFirstNotOfPtr(set, start), start.InBytes());
}

// Stands after the bodies, because an explicit instantiation covers only members already defined
// at that point.
VK_INSTANTIATE_STRING_GROUP(VKStringFind)
