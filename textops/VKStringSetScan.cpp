// VKStringSetScan.cpp - the first or last character in, or not in, a set.
#include "textops/VKStringSetScan.h"

#include <cstdint>
#include <cstring>

#include "chardata/VKSetIndex.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"

namespace {

// scan(lookUp) with the quickest look-up for set: the walk of a short set,
// lookUpInSet; for a long one the set index once it is asked often
// (chardata/VKSetIndex.h). The predicates ask only whether a character was
// found, so on a long set a hit answers with the set itself.
template <class Unit, class TScan, class TLookUp>
const Unit* ScanWithLookUp(const Unit* set, TScan scan, TLookUp lookUpInSet) noexcept {
  if (!VKIsLongSet(set)) return scan([&](char32_t c) noexcept { return lookUpInSet(set, c); });
  const auto lookup = VKSetTextLookup(set);
  return scan([&](char32_t c) noexcept {
    // The returned set only stands for "found": a predicate that reads more than null or not null
    // would get the character's place from a short set but the set's start from a long one.
    return lookup.Contains(static_cast<std::uint32_t>(c)) ? set : nullptr;
  });
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_LookUpInSet(const Unit* set, char32_t character) noexcept
    -> const Unit* {
  if (character == 0) return nullptr;
  if constexpr (Kind::kIsWide) {
    // p moves on by a whole character, so at keeps its first unit. In the set D83D DE00 0041 the
    // value 1F600 is found at 0, while DE00 is not found, because the pair is read in one step.
    for (const Unit* p = set; *p != 0;) {
      const Unit* const at = p;
      if (Utf16ReadChar(p) == character) return at;
    }
    return nullptr;
  } else {
    return Utf8FindChar(set, static_cast<std::uint32_t>(character));
  }
}

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_FindFirstIf(const Unit* text, const Unit* set,
                                                     TPredicate test) noexcept -> const Unit* {
  if (text == nullptr) return nullptr;
  return _FindFirstIf(text, text + TWidth::CountUnits(text), set, test);
}

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_FindFirstIf(const Unit* begin, const Unit* end,
                                                     const Unit* set, TPredicate test) noexcept
    -> const Unit* {
  // The set is read from here on, so null is replaced first. Such a set holds nothing: IsNotFound
  // then accepts the first character and IsFound none.
  if (set == nullptr) set = TString::NullText();
  auto scan = [&](auto lookUp) noexcept -> const Unit* {
    // Compared with < rather than !=: the UTF-8 step is not given end, so a character that begins
    // before end may carry p beyond it.
    for (const Unit* p = begin; p < end;) {
      const Unit* const at = p;
      char32_t character;
      if constexpr (Kind::kIsWide) {
        character = Utf16ReadChar(p, end);
      } else {
        character = Utf8DecodeStored(p);
      }
      if (test(lookUp(character))) return at;
    }
    return nullptr;
  };
  return ScanWithLookUp(set, scan, _LookUpInSet);
}

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_FindLastIf(const Unit* begin, const Unit* end,
                                                    const Unit* set, TPredicate test) noexcept
    -> const Unit* {
  if (set == nullptr) set = TString::NullText();
  auto scan = [&](auto lookUp) noexcept -> const Unit* {
    // p starts one past the last unit, and each read moves it back to the first unit of the
    // character before it. So p itself is the hit, and no copy is kept as in the forward scan.
    for (const Unit* p = end; p > begin;) {
      char32_t character;
      if constexpr (Kind::kIsWide) {
        character = Utf16ReadCharBefore(p, begin);
      } else {
        character = Utf8DecodePrevious(p, begin);
      }
      if (test(lookUp(character))) return p;
    }
    return nullptr;
  };
  return ScanWithLookUp(set, scan, _LookUpInSet);
}

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_FindFirstIf(const Unit* set, VKCharIndex start,
                                                     TPredicate test) const noexcept
    -> const Unit* {
  // Unlike the range form, where an empty set lets IsNotFound accept the first character, this
  // form finds nothing with an empty set.
  if (set == nullptr || *set == 0) return nullptr;
  const TString& self = Self();
  const int length = self.GetLength();
  if (!self._NormalizeStoredIndex(start, true, false, length)) return nullptr;
  const Unit* const text = self.GetText();
  return _FindFirstIf(text + start.index, text + length, set, test);
}

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_FindLastIf(const Unit* set, VKCharIndex end,
                                                    TPredicate test) const noexcept -> const Unit* {
  if (set == nullptr || *set == 0) return nullptr;
  if (!Self()._NormalizeStoredIndex(end, false, true, -1) || end.index == 0) return nullptr;
  const Unit* const text = Self().GetText();
  return _FindLastIf(text, text + end.index, set, test);
}

template <class TWidth, class TStorage>
int VKStringSetScan<TWidth, TStorage>::_IndexOfHit(const Unit* hit, bool inBytes) const noexcept {
  if (hit == nullptr) return -1;
  const Unit* const text = Self().GetText();
  if constexpr (!Kind::kIsWide) {
    if (!inBytes) {
      // The count walks C text; a hit past a zero inside the stored text
      // counts that zero as one code point and walks on after it.
      int count = 0;
      // memchr is limited to hit, so zeros at or after it are not counted. For C3 A9 00 62 with
      // the hit at byte 3, the first round counts one code point plus the zero; the second finds
      // no zero and returns 2.
      for (const char* from = text;;) {
        const auto* zero = static_cast<const char*>(std::memchr(from, 0, hit - from));
        if (zero == nullptr) return count + Utf8CountCodePointsBetween(from, hit);
        count += Utf8CountCodePointsBetween(from, zero) + 1;
        from = zero + 1;
      }
    }
  }
  // Units and bytes need no walk: the pointer difference is the index.
  return static_cast<int>(hit - text);
}

// The bodies above are templates kept out of the header, so they are instantiated here, after
// their definitions.
VK_INSTANTIATE_STRING_GROUP(VKStringSetScan)
