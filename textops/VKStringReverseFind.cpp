// VKStringReverseFind.cpp - the last occurrence of a text, a character or a
// set member before an end position.
#include "textops/VKStringReverseFind.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKPrefixMatcher.h"

namespace {

bool IsContinuation(char byte) noexcept {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Past this many units compared at false candidates beyond the units walked,
// a long pattern's search goes on with the prefix matcher, so that a text
// of near hits stays linear.
constexpr std::int64_t kCompareBudget = 4096;
constexpr int kLongPattern = 16;

// The last occurrence of pattern[0, m) in text that starts at or before
// last, every unit read once; on UTF-8 text one that starts on a
// continuation byte counts only at the text's start. false when no memory
// could be had (hit then untouched).
template <class Unit>
bool ReverseFindStreaming(const Unit* text, const Unit* last, const Unit* pattern, int m,
                          const Unit*& hit) noexcept {
  VKPrefixMatcher<Unit> matcher(pattern, static_cast<std::size_t>(m), true);
  if (!matcher.Ready()) return false;
  hit = nullptr;
  for (const Unit* p = last + (m - 1); p >= text; --p) {
    if (!matcher.Step(*p)) continue;
    if constexpr (std::is_same_v<Unit, char>) {
      if (p != text && IsContinuation(*p)) continue;
    }
    hit = p;
    return true;
  }
  return true;
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringReverseFind<TWidth, TStorage>::_ReverseFind(const Unit* pattern, int patternLength,
                                                         VKCharIndex end) const noexcept
    -> const Unit* {
  if (pattern == nullptr || patternLength < 1 || end.index < 0) return nullptr;
  const TString& self = Self();
  const int length = self.GetLength();
  if (length < patternLength) return nullptr;
  if (!self._NormalizeStoredIndex(end, false, true, length) || end.index < patternLength)
    return nullptr;
  const Unit* const text = self.GetText();
  const std::size_t bytes = static_cast<std::size_t>(patternLength) * sizeof(Unit);
  const Unit* candidate = text + (end.index - patternLength);
  // The units compared at false candidates, less those walked.
  const Unit* const first = candidate;
  std::int64_t compared = 0;
  auto overBudget = [&](const Unit* next, const Unit*& hit) noexcept {
    if (patternLength <= kLongPattern) return false;
    compared += patternLength;
    return compared > kCompareBudget + (first - next) &&
           ReverseFindStreaming(text, next, pattern, patternLength, hit);
  };
  if constexpr (Kind::kIsWide) {
    for (;; --candidate) {
      if (*candidate == *pattern) {
        if (std::memcmp(candidate, pattern, bytes) == 0) return candidate;
        const Unit* hit;
        if (candidate != text && overBudget(candidate - 1, hit)) return hit;
      }
      if (candidate == text) return nullptr;
    }
  } else {
    // Jump from one copy of the pattern's first byte to the one before it;
    // a copy that is a continuation byte inside the text starts no
    // character and is passed over.
    for (;;) {
      const void* previous =
          memrchr(text, static_cast<unsigned char>(*pattern), candidate - text + 1);
      if (previous == nullptr) return nullptr;
      candidate = static_cast<const char*>(previous);
      if ((candidate == text || !IsContinuation(*candidate)) &&
          std::memcmp(candidate, pattern, bytes) == 0) {
        return candidate;
      }
      if (candidate == text) return nullptr;
      --candidate;
      const Unit* hit;
      if (overBudget(candidate, hit)) return hit;
    }
  }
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
    while (cursor > text) {
      if (*--cursor == character) return cursor;
    }
  } else {
    const auto codePoint = static_cast<std::uint32_t>(character);
    while (cursor > text) {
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
