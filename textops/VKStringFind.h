// VKStringFind.h - the first occurrence of a text, a character or a set
// member from a start position.
//
// Each search has an index form (code points on the UTF-8 kinds, bytes with
// inBytes, units on the UTF-16 kinds; -1 when absent) and a pointer form (the
// hit's first byte or unit in this string's own text, null when absent,
// valid until the string next changes). Find and FindFirst are one search
// under two names. Nothing here changes the string: a shared text stays
// shared, a borrowed one is read where it lies. A group of members of the
// string kinds (see string/VKStringKind.h); bodied in
// textops/VKStringFind.cpp.
//
// Every search covers the whole stored text, as the backward searches do: a
// zero inside the stored length (which a counted construction, Insert or Pad
// puts there) ends nothing. It is a character that no set holds, so
// FindFirstNotOf finds it, and one code point to a code-point position or
// index. The character 0 finds the first such zero or the terminator, so
// Find(0) is the length of a text without one. A negative start searches
// from the beginning, a start past the length (kVKToEnd among them) finds
// nothing, and a start equal to the length searches the empty rest. An
// empty or null pattern is never found.
#ifndef VK_TEXTOPS_VKSTRINGFIND_H
#define VK_TEXTOPS_VKSTRINGFIND_H
#include <cstddef>
#include <type_traits>

#include "chardata/VKChar.h"
#include "string/VKStringKind.h"
#include "textops/VKAlignedSearch.h"
#include "textops/VKCharIndex.h"
#include "textops/VKUnitSearch.h"

template <class CharT>
class VKStringConcat;

template <class TWidth, class TStorage>
class VKStringFind {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  // One character: a code point on the UTF-8 kinds (int, so that Find(0)
  // is no null text), a unit on the UTF-16 kinds.
  using TChar = std::conditional_t<Kind::kIsWide, VKWChar, int>;

 public:
  // A text, found byte for byte (unit for unit): no case folding, no
  // normalisation. An occurrence begins and ends on character boundaries,
  // so a pattern that begins with a continuation byte, or ends in a lead
  // byte cut short (on the UTF-16 kinds: begins with a low surrogate, or
  // ends with a high one), is not found inside a character.
  // Inline, so that a literal's length folds to a constant
  // and a search from the beginning goes straight to the kernel: on short
  // texts the call itself is most of the cost.
  int Find(const Unit* text, VKCharIndex start = 0) const noexcept {
    return Self()._IndexOfHit(FindPtr(text, start), start.InBytes());
  }
  const Unit* FindPtr(const Unit* text, VKCharIndex start = 0) const noexcept {
    if (text == nullptr || *text == 0) return nullptr;
    return _FindUnits(text, static_cast<std::size_t>(TWidth::CountUnits(text)), start);
  }
  // Another string of the same width, of any kind: its whole stored text,
  // a zero inside it included, as an operand that is a string always is.
  template <class TOther>
  int Find(const VKString<TWidth, TOther>& text, VKCharIndex start = 0) const noexcept {
    return Self()._IndexOfHit(FindPtr(text, start), start.InBytes());
  }
  template <class TOther>
  const Unit* FindPtr(const VKString<TWidth, TOther>& text, VKCharIndex start = 0) const noexcept {
    const int patternLength = text.GetLength();
    if (patternLength == 0) return nullptr;
    return _FindUnits(text.GetText(), static_cast<std::size_t>(patternLength), start);
  }
  // A concatenation, rendered first (which may allocate its cached result),
  // then its whole rendered text; one that renders nothing is never found.
  int Find(const VKStringConcat<Unit>& text, VKCharIndex start = 0) const;
  const Unit* FindPtr(const VKStringConcat<Unit>& text, VKCharIndex start = 0) const;
  // One character; on the UTF-8 kinds a code point matched by decoding,
  // on the UTF-16 kinds a unit that is a character of its own: a surrogate
  // finds only a lone one, never a half of a pair. An ASCII character from
  // the beginning is a byte search, inline.
  int Find(TChar character, VKCharIndex start = 0) const noexcept {
    return Self()._IndexOfHit(FindPtr(character, start), start.InBytes());
  }
  const Unit* FindPtr(TChar character, VKCharIndex start = 0) const noexcept {
    if constexpr (!Kind::kIsWide) {
      if (start.index == 0 && character > 0 && character < 0x80) {
        const TString& self = Self();
        return VKSearchUnit(self.GetText(), static_cast<std::size_t>(self.GetLength()),
                            static_cast<char>(character));
      }
    }
    return _FindCharFrom(character, start);
  }

  // FindFirst, FindFirstPtr: the same searches under their second names.
  int FindFirst(const Unit* text, VKCharIndex start = 0) const noexcept {
    return Find(text, start);
  }
  template <class TOther>
  int FindFirst(const VKString<TWidth, TOther>& text, VKCharIndex start = 0) const noexcept {
    return Find(text, start);
  }
  int FindFirst(const VKStringConcat<Unit>& text, VKCharIndex start = 0) const {
    return Find(text, start);
  }
  int FindFirst(TChar character, VKCharIndex start = 0) const noexcept {
    return Find(character, start);
  }
  const Unit* FindFirstPtr(const Unit* text, VKCharIndex start = 0) const noexcept {
    return FindPtr(text, start);
  }
  template <class TOther>
  const Unit* FindFirstPtr(const VKString<TWidth, TOther>& text,
                           VKCharIndex start = 0) const noexcept {
    return FindPtr(text, start);
  }
  const Unit* FindFirstPtr(const VKStringConcat<Unit>& text, VKCharIndex start = 0) const {
    return FindPtr(text, start);
  }
  const Unit* FindFirstPtr(TChar character, VKCharIndex start = 0) const noexcept {
    return FindPtr(character, start);
  }

  // The first character at or after start that occurs (FindFirstOf) or does
  // not occur (FindFirstNotOf) in the zero-terminated set. A null or empty
  // set gives -1 or null for both.
  int FindFirstOf(const Unit* set, VKCharIndex start = 0) const noexcept;
  int FindFirstNotOf(const Unit* set, VKCharIndex start = 0) const noexcept;
  const Unit* FindFirstOfPtr(const Unit* set, VKCharIndex start = 0) const noexcept;
  const Unit* FindFirstNotOfPtr(const Unit* set, VKCharIndex start = 0) const noexcept;

 private:
  // A pattern of patternLength units (at least one) from start; from the
  // beginning inline, as the C-text form needs it. Always inline: left to
  // its size estimate, GCC calls it, and a literal's length no longer folds
  // into the short search.
  [[gnu::always_inline]] const Unit* _FindUnits(const Unit* text, std::size_t patternLength,
                                                VKCharIndex start) const noexcept {
    if (VKCanMatchInsideCharacters(text, patternLength)) {
      return _FindAlignedFrom(text, patternLength, start);
    }
    if (start.index != 0) return _FindTextFrom(text, patternLength, start);
    const TString& self = Self();
    const Unit* const own = self.GetText();
    const auto length = static_cast<std::size_t>(self.GetLength());
    if constexpr (!Kind::kIsWide) {
      // After a false candidate the rest is found from this string again,
      // so that neither the text nor its length has to outlive memchr.
      if (vk_unit_search::IsShortSearch(length, patternLength)) {
        return vk_unit_search::SearchShort(own, length, text, patternLength,
                                           [&](const Unit* candidate) noexcept {
                                             return _FindTextAfter(candidate, text, patternLength);
                                           });
      }
    }
    return VKSearchUnits<Unit>(own, length, text, patternLength);
  }
  // The searches from any start: the position is converted first.
  const Unit* _FindTextFrom(const Unit* text, std::size_t patternLength,
                            VKCharIndex start) const noexcept;
  // A pattern that a unit search may find inside a character, found only
  // where it is whole characters (textops/VKAlignedSearch.h).
  const Unit* _FindAlignedFrom(const Unit* text, std::size_t patternLength,
                               VKCharIndex start) const noexcept;
  const Unit* _FindCharFrom(TChar character, VKCharIndex start) const noexcept;
  // The rest of a search from the beginning after a false candidate in the
  // text: from the unit after it to the end.
  const Unit* _FindTextAfter(const Unit* candidate, const Unit* text,
                             std::size_t patternLength) const noexcept;

  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGFIND_H
