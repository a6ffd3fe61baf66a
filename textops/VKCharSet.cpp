// VKCharSet.cpp - building, folding, comparing and probing character sets.
#include "textops/VKCharSet.h"

#include <cassert>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"

template <class TUnit>
VKCharSet<TUnit>::VKCharSet(const TUnit* text, bool caseFold)
    : m_entries(m_inlineEntries), m_onHeap(false), m_single(true), m_caseFold(caseFold) {
  if (text == nullptr || *text == 0) {
    _SetEmpty();
    return;
  }
  // The count and the decoding below take the same steps, so they agree;
  // the bound on `out` keeps the array safe even if they did not. No
  // character reads as 0 before the terminator (an overlong zero is
  // U+FFFD), so no entry ends the array early.
  std::size_t count = 0;
  if constexpr (std::is_same_v<TUnit, char>) {
    count = static_cast<std::size_t>(Utf8CountCodePoints(text));
  } else {
    for (const TUnit* p = text; DecodeNext(p) != 0;) ++count;
  }
  if (count + 1 >= kInlineSlots) m_entries = _AllocateEntries(count + 1);
  Entry* out = m_entries;
  Entry* const last = m_entries + count;
  for (const TUnit* p = text; out < last && *p != 0;) {
    const Entry c = DecodeNext(p);
    *out++ = caseFold ? Fold(c) : c;
  }
  *out = 0;
  _SetSingleFromEntries();
}

template <class TUnit>
VKCharSet<TUnit>::VKCharSet(Entry value) noexcept
    : m_entries(m_inlineEntries), m_onHeap(false), m_single(true), m_caseFold(false) {
  m_inlineEntries[0] = value;
  m_inlineEntries[1] = 0;
}

template <class TUnit>
VKCharSet<TUnit>::~VKCharSet() {
  if (m_onHeap) delete[] m_entries;
}

template <class TUnit>
bool VKCharSet<TUnit>::operator==(const VKCharSet& other) const noexcept {
  const Entry* a = m_entries;
  const Entry* b = other.m_entries;
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

template <class TUnit>
auto VKCharSet<TUnit>::Fold(Entry c) noexcept -> Entry {
  return UnicodeFold(c);
}

template <class TUnit>
auto VKCharSet<TUnit>::DecodeNext(const TUnit*& cursor) noexcept -> Entry {
  if constexpr (std::is_same_v<TUnit, char>) {
    return Utf8DecodeNext(cursor);
  } else {
    return Utf16ReadChar(cursor);
  }
}

template <class TUnit>
auto VKCharSet<TUnit>::DecodeStored(const TUnit*& cursor) noexcept -> Entry {
  if constexpr (std::is_same_v<TUnit, char>) {
    return Utf8DecodeStored(cursor);
  } else {
    if (*cursor == 0) {
      ++cursor;
      return 0;
    }
    // The unit after a high surrogate is there to read: at worst the
    // terminator, which is no low surrogate.
    return Utf16ReadChar(cursor);
  }
}

template <class TUnit>
auto VKCharSet<TUnit>::DecodePrevious(const TUnit*& cursor, const TUnit* begin) noexcept -> Entry {
  if constexpr (std::is_same_v<TUnit, char>) {
    return Utf8DecodePrevious(cursor, begin);
  } else {
    return Utf16ReadCharBefore(cursor, begin);
  }
}

template <class TUnit>
bool VKCharSet<TUnit>::Contains(Entry c) const noexcept {
  if (c == 0) return false;
  if (m_caseFold) c = Fold(c);
  if (m_single) return c == m_entries[0];
  for (const Entry* e = m_entries; *e != 0; ++e) {
    if (*e == c) return true;
  }
  return false;
}

template <class TUnit>
bool VKCharSet<TUnit>::MatchFirst(Entry c) const noexcept {
  return c != 0 && (m_caseFold ? Fold(c) : c) == m_entries[0];
}

template <class TUnit>
bool VKCharSet<TUnit>::MatchRest(const TUnit*& cursor) const noexcept {
  // The second test covers a set whose user emptied it in place after it
  // was built with several entries: the entry after its zero is stale.
  if (m_single || m_entries[0] == 0) return true;
  const TUnit* p = cursor;
  for (const Entry* e = m_entries + 1; *e != 0; ++e) {
    if (*p == 0) return false;
    Entry c = DecodeNext(p);
    if (m_caseFold) c = Fold(c);
    if (c != *e) return false;
  }
  cursor = p;
  return true;
}

template <class TUnit>
bool VKCharSet<TUnit>::NeedsMoreUnits(const VKCharSet& to) const noexcept {
  for (const Entry *f = m_entries, *t = to.m_entries; *f != 0 && *t != 0; ++f, ++t) {
    if constexpr (std::is_same_v<TUnit, char>) {
      // The fewest bytes a character the entry matches may take: an entry
      // U+FFFD matches the character U+FFFD and every malformed character,
      // which may be one byte.
      const int fromBytes = *f == kUtf8MalformedValue ? 1 : Utf8EncodedLength(*f);
      if (Utf8EncodedLength(*t) > fromBytes) return true;
    } else {
      if (Utf16EncodedLength(*t) > Utf16EncodedLength(*f)) return true;
    }
  }
  return false;
}

template <class TUnit>
auto VKCharSet<TUnit>::MutableEntries() noexcept -> Entry* {
  assert(m_entries == m_inlineEntries || m_onHeap);
  return m_entries;
}

template <class TUnit>
void VKCharSet<TUnit>::_SetEmpty() noexcept {
  m_inlineEntries[0] = 0;
  m_entries = m_inlineEntries;
  m_single = true;
}

template <class TUnit>
auto VKCharSet<TUnit>::_AllocateEntries(std::size_t count) -> Entry* {
  // new[] checks count * sizeof(Entry) itself and throws on overflow, so no
  // byte size is ever cut down to something smaller than the walk writes.
  Entry* entries = new Entry[count];
  m_onHeap = true;
  return entries;
}

template class VKCharSet<char>;
template class VKCharSet<VKWChar>;
