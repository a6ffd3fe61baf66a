// VKCharSet.cpp - building, folding, comparing and probing character sets.
#include "textops/VKCharSet.h"

#include <cassert>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"
#include "platform/VKWideCase.h"

template <class TUnit>
VKCharSet<TUnit>::VKCharSet(const TUnit* text, bool caseFold, bool copy)
    : m_entries(m_inlineEntries), m_onHeap(false), m_single(true), m_caseFold(caseFold) {
  if (text == nullptr || *text == 0) {
    _SetEmpty();
    return;
  }
  if constexpr (std::is_same_v<TUnit, char>) {
    (void)copy;
    // The count and the decoding below take the same steps, so they agree;
    // the bound on `out` keeps the array safe even if they did not. No
    // character reads as 0 before the terminator (an overlong zero is
    // U+FFFD), so no entry ends the array early.
    const auto count = static_cast<std::size_t>(Utf8CountCodePoints(text));
    if (count + 1 >= kInlineSlots) m_entries = _AllocateEntries(count + 1);
    Entry* out = m_entries;
    Entry* const last = m_entries + count;
    for (const char* p = text; out < last && *p != 0;) {
      const Entry c = Utf8DecodeNext(p);
      *out++ = caseFold ? Fold(c) : c;
    }
    *out = 0;
  } else {
    if (caseFold || copy) {
      std::size_t count = 0;
      while (text[count] != 0) ++count;
      if (count + 1 >= kInlineSlots) m_entries = _AllocateEntries(count + 1);
      for (std::size_t i = 0; i < count; ++i) {
        m_entries[i] = caseFold ? FoldAfter(i == 0 ? 0 : text[i - 1], text[i]) : text[i];
      }
      m_entries[count] = 0;
    } else {
      // Read in place and never written: MutableEntries() refuses this case.
      m_entries = const_cast<Entry*>(text);
    }
  }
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
  // The string core reads these fields by position.
  static_assert(std::is_standard_layout_v<VKCharSet>);
  static_assert(sizeof(Entry) == (std::is_same_v<TUnit, char> ? 4 : 2));
  static_assert(offsetof(VKCharSet, m_inlineEntries) == 0);
  static_assert(offsetof(VKCharSet, m_entries) == sizeof(Entry) * kInlineSlots);
  static_assert(offsetof(VKCharSet, m_onHeap) == offsetof(VKCharSet, m_entries) + sizeof(Entry*));
  static_assert(offsetof(VKCharSet, m_single) == offsetof(VKCharSet, m_onHeap) + 1);
  static_assert(offsetof(VKCharSet, m_caseFold) == offsetof(VKCharSet, m_single) + 1);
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
  if constexpr (std::is_same_v<TUnit, char>) {
    return UnicodeFold(c);
  } else {
    return VKWideFoldUnit(c);
  }
}

template <class TUnit>
auto VKCharSet<TUnit>::FoldAfter(Entry before, Entry c) noexcept -> Entry {
  if constexpr (std::is_same_v<TUnit, char>) {
    (void)before;
    return UnicodeFold(c);
  } else {
    return VKWideFoldUnitAfter(before, c);
  }
}

template <class TUnit>
auto VKCharSet<TUnit>::DecodeNext(const TUnit*& cursor) noexcept -> Entry {
  if constexpr (std::is_same_v<TUnit, char>) {
    return Utf8DecodeNext(cursor);
  } else {
    const Entry unit = *cursor;
    cursor += unit != 0;
    return unit;
  }
}

template <class TUnit>
bool VKCharSet<TUnit>::Contains(Entry c, Entry before) const noexcept {
  if (c == 0) return false;
  if (m_caseFold) c = FoldAfter(before, c);
  if (m_single) return c == m_entries[0];
  for (const Entry* e = m_entries; *e != 0; ++e) {
    if (*e == c) return true;
  }
  return false;
}

template <class TUnit>
bool VKCharSet<TUnit>::MatchFirst(Entry c, Entry before) const noexcept {
  return c != 0 && (m_caseFold ? FoldAfter(before, c) : c) == m_entries[0];
}

template <class TUnit>
bool VKCharSet<TUnit>::MatchRest(const TUnit*& cursor) const noexcept {
  // The second test covers a set whose user emptied it in place after it
  // was built with several entries: the entry after its zero is stale.
  if (m_single || m_entries[0] == 0) return true;
  const TUnit* p = cursor;
  // The character MatchFirst took ends right before the cursor; only a
  // folded UTF-16 set reads it, as the unit a low surrogate folds after.
  Entry before = 0;
  if constexpr (!std::is_same_v<TUnit, char>) {
    if (m_caseFold) before = p[-1];
  }
  for (const Entry* e = m_entries + 1; *e != 0; ++e) {
    if (*p == 0) return false;
    const auto unit = static_cast<Entry>(*p);
    Entry c = DecodeNext(p);
    if (m_caseFold) c = FoldAfter(before, c);
    if (c != *e) return false;
    before = unit;
  }
  cursor = p;
  return true;
}

template <class TUnit>
bool VKCharSet<TUnit>::NeedsMoreBytes(
    const VKCharSet& to) const noexcept requires std::is_same_v<TUnit, char> {
  for (const Entry *f = m_entries, *t = to.m_entries; *f != 0 && *t != 0; ++f, ++t) {
    // The fewest bytes a character the entry matches may take: an entry
    // U+FFFD matches the character U+FFFD and every malformed character,
    // which may be one byte.
    const int fromBytes = *f == kUtf8MalformedValue ? 1 : Utf8EncodedLength(*f);
    if (Utf8EncodedLength(*t) > fromBytes) return true;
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
