// VKSetIndex.cpp - building the set index and looking values up in it.
#include "chardata/VKSetIndex.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"

// Drops whatever the index held, so an object can be filled again. Add and AddRange store without
// a bounds check, so both sizes must be upper bounds. A size of zero leaves its array null and
// still succeeds.
bool VKSetIndex::Reserve(std::size_t values, std::size_t ranges) noexcept {
  std::fill(std::begin(m_low), std::end(m_low), 0);
  m_valueCount = 0;
  m_rangeCount = 0;
  m_values.reset(values > 0 ? new (std::nothrow) TValue[values] : nullptr);
  m_ranges.reset(ranges > 0 ? new (std::nothrow) TRange[ranges] : nullptr);
  return (values == 0 || m_values != nullptr) && (ranges == 0 || m_ranges != nullptr);
}

// A value below 0x100 gets its bit for Contains and also an array entry, because PositionOf
// searches only the array. A skipped 0 uses up no position.
void VKSetIndex::Add(std::uint32_t value) noexcept {
  if (value == 0) return;
  if (value < 0x100) SetLowBit(value);
  m_values[m_valueCount] = {value, static_cast<std::uint32_t>(m_valueCount)};
  ++m_valueCount;
}

// A range is split at 0x100: 0x41..0x2FF sets the bits 0x41..0xFF and stores 0x100..0x2FF. A range
// wholly below 0x100 takes no array slot.
void VKSetIndex::AddRange(std::uint32_t first, std::uint32_t last) noexcept {
  if (first == 0) first = 1;
  if (last < first) return;
  for (std::uint32_t c = first; c <= last && c < 0x100; ++c) SetLowBit(c);
  if (last >= 0x100) m_ranges[m_rangeCount++] = {std::max<std::uint32_t>(first, 0x100), last};
}

void VKSetIndex::Finish() noexcept {
  TValue* const values = m_values.get();
  std::sort(values, values + m_valueCount, [](const TValue& a, const TValue& b) {
    return a.value != b.value ? a.value < b.value : a.position < b.position;
  });
  // The first of equal values is the one with the smallest position.
  m_valueCount = static_cast<std::size_t>(
      std::unique(values, values + m_valueCount,
                  [](const TValue& a, const TValue& b) { return a.value == b.value; }) -
      values);
  TRange* const ranges = m_ranges.get();
  std::sort(ranges, ranges + m_rangeCount,
            [](const TRange& a, const TRange& b) { return a.first < b.first; });
  // Overlapping ranges must become one because InRanges tests a single candidate: with
  // 0x100..0x500 and 0x200..0x210 left apart, 0x300 would be tested against the second and missed.
  // Ranges that only touch stay separate, which does no harm.
  std::size_t merged = 0;
  for (std::size_t i = 0; i < m_rangeCount; ++i) {
    if (merged > 0 && ranges[i].first <= ranges[merged - 1].last) {
      ranges[merged - 1].last = std::max(ranges[merged - 1].last, ranges[i].last);
    } else {
      ranges[merged++] = ranges[i];
    }
  }
  m_rangeCount = merged;
}

auto VKSetIndex::FindValue(std::uint32_t c) const noexcept -> const TValue* {
  // The last value not above c, by halving without a branch on the data.
  const TValue* base = m_values.get();
  std::size_t n = m_valueCount;
  if (n == 0) return nullptr;
  // The last value not above c, if there is one, stays within the n entries from base. For 5 in
  // {3, 5, 9}, base moves to 5, then stays there as 9 is too large. If all are above c, base stays
  // on the first and the equality test fails.
  while (n > 1) {
    const std::size_t half = n / 2;
    base = base[half].value <= c ? base + half : base;
    n -= half;
  }
  return base->value == c ? base : nullptr;
}

// Halves over the range starts as FindValue does over values, then checks the end of the one range
// found.
bool VKSetIndex::InRanges(std::uint32_t c) const noexcept {
  const TRange* base = m_ranges.get();
  std::size_t n = m_rangeCount;
  if (n == 0) return false;
  while (n > 1) {
    const std::size_t half = n / 2;
    base = base[half].first <= c ? base + half : base;
    n -= half;
  }
  return base->first <= c && c <= base->last;
}

std::int64_t VKSetIndex::PositionOf(std::uint32_t c) const noexcept {
  const TValue* const found = FindValue(c);
  return found != nullptr ? static_cast<std::int64_t>(found->position) : -1;
}

bool VKSetIndex::BuildFromSetText(const char* set) noexcept {
  // The byte count is enough room, since each decoded character uses at least one byte.
  if (!Reserve(std::strlen(set))) return false;
  // To the terminator, whatever value a character of the set reads as.
  while (*set != 0) Add(Utf8DecodeNext(set));
  Finish();
  return true;
}

bool VKSetIndex::BuildFromSetText(const VKWChar* set) noexcept {
  if (!Reserve(Utf16Length(set))) return false;
  while (*set != 0) Add(Utf16ReadChar(set));
  Finish();
  return true;
}

bool VKSetIndex::BuildFromEntries(const std::uint32_t* entries) noexcept {
  std::size_t count = 0;
  while (entries[count] != 0) ++count;
  if (!Reserve(count)) return false;
  for (std::size_t i = 0; i < count; ++i) Add(entries[i]);
  Finish();
  return true;
}

bool VKSetTextHolds(const char* set, std::uint32_t c) noexcept {
  // Zero is refused before the search, so the terminator never counts as a member.
  return c != 0 && Utf8FindChar(set, c) != nullptr;
}
