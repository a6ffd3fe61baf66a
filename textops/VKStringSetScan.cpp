// VKStringSetScan.cpp - the first or last character in, or not in, a set.
#include "textops/VKStringSetScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"

namespace {

// A set of more than this many units is looked up through an index built
// for the scan: a walk of the set for every character of the text costs
// the text's length times the set's.
constexpr std::size_t kLongSet = 16;

// The members of a set as the walk of the set finds them: on the UTF-16
// kinds one bit per unit; on the UTF-8 kinds one bit per ASCII byte of the
// set (the byte search finds it wherever it stands) and the sorted values
// of 0x80 and up that decoding the set from its start gives. Not Ready()
// when memory for the values could not be had.
template <class Unit>
class TSetIndex;

template <>
class TSetIndex<VKWChar> {
 public:
  explicit TSetIndex(const VKWChar* set) noexcept {
    for (; *set != 0; ++set) m_bits[*set >> 6] |= std::uint64_t{1} << (*set & 63);
  }
  [[nodiscard]] bool Ready() const noexcept { return true; }
  [[nodiscard]] bool Contains(char32_t c) const noexcept {
    return c != 0 && ((m_bits[c >> 6] >> (c & 63)) & 1) != 0;
  }

 private:
  std::uint64_t m_bits[0x10000 / 64] = {};
};

template <>
class TSetIndex<char> {
 public:
  explicit TSetIndex(const char* set) noexcept {
    const std::size_t bytes = std::strlen(set);
    for (std::size_t i = 0; i < bytes; ++i) {
      const auto byte = static_cast<unsigned char>(set[i]);
      if (byte < 0x80) m_ascii[byte >> 6] |= std::uint64_t{1} << (byte & 63);
    }
    m_values.reset(new (std::nothrow) std::uint32_t[bytes]);
    if (!m_values) return;
    for (const char* p = set; *p != 0;) {
      const std::uint32_t value = Utf8DecodeNext(p);
      if (value >= 0x80) m_values[m_count++] = value;
    }
    std::sort(m_values.get(), m_values.get() + m_count);
  }
  [[nodiscard]] bool Ready() const noexcept { return m_values != nullptr; }
  [[nodiscard]] bool Contains(char32_t c) const noexcept {
    if (c < 0x80) return c != 0 && ((m_ascii[c >> 6] >> (c & 63)) & 1) != 0;
    return std::binary_search(m_values.get(), m_values.get() + m_count,
                              static_cast<std::uint32_t>(c));
  }

 private:
  std::uint64_t m_ascii[2] = {};
  std::unique_ptr<std::uint32_t[]> m_values;
  std::size_t m_count = 0;
};

// Whether the set is long enough for an index.
template <class Unit>
bool IsLongSet(const Unit* set) noexcept {
  for (std::size_t i = 0; i <= kLongSet; ++i) {
    if (set[i] == 0) return false;
  }
  return true;
}

// scan(lookUp) with the quickest look-up for set: its index when the set is
// long and the text is more than a few characters, else the walk of the
// set, lookUpInSet. The predicates ask only whether a character was found,
// so the index answers with the set itself for a member.
template <class Unit, class TScan, class TLookUp>
const Unit* ScanWithLookUp(const Unit* begin, const Unit* end, const Unit* set, TScan scan,
                           TLookUp lookUpInSet) noexcept {
  if (end - begin > static_cast<std::ptrdiff_t>(kLongSet) && IsLongSet(set)) {
    const TSetIndex<Unit> index(set);
    if (index.Ready()) {
      return scan([&](char32_t c) noexcept { return index.Contains(c) ? set : nullptr; });
    }
  }
  return scan([&](char32_t c) noexcept { return lookUpInSet(set, c); });
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_LookUpInSet(const Unit* set, char32_t character) noexcept
    -> const Unit* {
  if (character == 0) return nullptr;
  if constexpr (Kind::kIsWide) {
    for (const Unit* p = set; *p != 0; ++p) {
      if (*p == character) return p;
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
  if (set == nullptr) set = TString::NullText();
  auto scan = [&](auto lookUp) noexcept -> const Unit* {
    for (const Unit* p = begin; p < end;) {
      const Unit* const at = p;
      char32_t character;
      if constexpr (Kind::kIsWide) {
        character = *p++;
      } else {
        character = Utf8DecodeStored(p);
      }
      if (test(lookUp(character))) return at;
    }
    return nullptr;
  };
  return ScanWithLookUp(begin, end, set, scan, _LookUpInSet);
}

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_FindLastIf(const Unit* begin, const Unit* end,
                                                    const Unit* set, TPredicate test) noexcept
    -> const Unit* {
  if (set == nullptr) set = TString::NullText();
  auto scan = [&](auto lookUp) noexcept -> const Unit* {
    for (const Unit* p = end; p > begin;) {
      char32_t character;
      if constexpr (Kind::kIsWide) {
        character = *--p;
      } else {
        character = Utf8DecodePrevious(p, begin);
      }
      if (test(lookUp(character))) return p;
    }
    return nullptr;
  };
  return ScanWithLookUp(begin, end, set, scan, _LookUpInSet);
}

template <class TWidth, class TStorage>
auto VKStringSetScan<TWidth, TStorage>::_FindFirstIf(const Unit* set, VKCharIndex start,
                                                     TPredicate test) const noexcept
    -> const Unit* {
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
      for (const char* from = text;;) {
        const auto* zero = static_cast<const char*>(std::memchr(from, 0, hit - from));
        if (zero == nullptr) return count + Utf8CountCodePointsBetween(from, hit);
        count += Utf8CountCodePointsBetween(from, zero) + 1;
        from = zero + 1;
      }
    }
  }
  return static_cast<int>(hit - text);
}

VK_INSTANTIATE_STRING_GROUP(VKStringSetScan)
