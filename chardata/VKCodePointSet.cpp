// VKCodePointSet.cpp - merging, complement, subtraction and the common-code-point queries.
#include "chardata/VKCodePointSet.h"

#include <algorithm>
#include <stdexcept>

#include "chardata/VKCaseMapping.h"

namespace {
using TRange = VKCodePointSet::TRange;
}  // namespace

void VKCodePointSet::AddRange(const TRange& range, bool includeCaseVariants) {
  // Copied first: range may be one of our own ranges, which the merge moves.
  const std::uint32_t first = range.first;
  const std::uint32_t last = range.last;
  if (last < first) return;
  _MergeRange(first, last);
  if (!includeCaseVariants) return;
  // Beyond U+10FFFF there is no case data, and a last of 0xFFFFFFFF would
  // never let a 32-bit loop end.
  const std::uint32_t end = std::min(last, kMaxCodePoint);
  for (std::uint32_t c = first; c <= end; ++c) {
    const VKCaseMapping* record = UnicodeCaseLookup(c);
    if (record == nullptr) continue;
    // c itself is in already; the merge of a code point the set holds
    // changes nothing, so the variants go in one by one.
    _MergeRange(record->upper, record->upper);
    _MergeRange(record->lower, record->lower);
    for (std::uint32_t alternate : record->alternates) {
      if (alternate == 0) break;
      _MergeRange(alternate, alternate);
    }
  }
}

void VKCodePointSet::_MergeRange(std::uint32_t first, std::uint32_t last) {
  // A range beyond the last one, not touching it, goes at the end: the
  // searches below would only find the end. Every table entry built at load
  // starts this way, the first range of an empty set taking one exact slot.
  if (m_ranges.empty()) {
    m_ranges.reserve(1);
    m_ranges.push_back(TRange{first, last});
    return;
  }
  if (first != 0 && m_ranges.back().last < first - 1) {
    m_ranges.push_back(TRange{first, last});
    return;
  }
  // p: the first range that reaches first - 1, so a range ending just below
  // first touches and joins. q: the first range that starts beyond last + 1.
  // Everything in [p, q) overlaps or touches [first, last].
  const std::uint32_t below = first == 0 ? 0 : first - 1;
  const auto p = std::lower_bound(m_ranges.begin(), m_ranges.end(), below,
                                  [](const TRange& r, std::uint32_t v) { return r.last < v; });
  const std::uint64_t above = static_cast<std::uint64_t>(last) + 1;
  const auto q = std::upper_bound(p, m_ranges.end(), above,
                                  [](std::uint64_t v, const TRange& r) { return v < r.first; });
  if (p == q) {
    m_ranges.insert(p, TRange{first, last});
    return;
  }
  // The last range of the run absorbs the others: one block move.
  TRange& merged = *(q - 1);
  merged.first = std::min(p->first, first);
  merged.last = std::max(merged.last, last);
  m_ranges.erase(p, q - 1);
}

void VKCodePointSet::Complement() {
  // Each range turns into the gap before it; a range with no gap before it
  // (one starting at 0) goes. The gap after the last range is added at the end.
  std::uint64_t next = 0;
  std::size_t i = 0;
  while (i < m_ranges.size()) {
    const TRange r = m_ranges[i];
    if (next < r.first) {
      m_ranges[i] = TRange{static_cast<std::uint32_t>(next), r.first - 1};
      ++i;
    } else {
      m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(i));
    }
    next = std::max(next, static_cast<std::uint64_t>(r.last) + 1);
  }
  if (next <= kMaxCodePoint) _MergeRange(static_cast<std::uint32_t>(next), kMaxCodePoint);
}

void VKCodePointSet::Subtract(const VKCodePointSet& other) {
  if (&other == this) {
    // The walk below would edit the list it reads from.
    m_ranges.clear();
    return;
  }
  // Positions, not iterators: a range split in two inserts into m_ranges.
  std::size_t i = 0;
  std::size_t j = 0;
  const std::vector<TRange>& cut = other.m_ranges;
  while (i < m_ranges.size() && j < cut.size()) {
    TRange& p = m_ranges[i];
    const TRange& q = cut[j];
    if (p.last < q.first) {
      ++i;
    } else if (p.first > q.last) {
      ++j;
    } else if (p.first < q.first) {
      // Keep the part below q; the part above q, if any, is walked next.
      const std::uint32_t oldLast = p.last;
      p.last = q.first - 1;
      ++i;
      if (oldLast > q.last) {
        m_ranges.insert(m_ranges.begin() + static_cast<std::ptrdiff_t>(i),
                        TRange{q.last + 1, oldLast});
      }
    } else if (p.last > q.last) {
      p.first = q.last + 1;
      ++j;
    } else {
      m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

namespace {

// The positions of the first pair of ranges that overlap, or false.
bool FindFirstOverlap(const TRange* a, std::size_t aCount, const TRange* b, std::size_t bCount,
                      std::size_t& i, std::size_t& j) noexcept {
  i = 0;
  j = 0;
  while (i < aCount && j < bCount) {
    if (a[i].last < b[j].first) {
      ++i;
    } else if (a[i].first > b[j].last) {
      ++j;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

std::uint32_t VKCodePointSet::FirstCommonCodePoint(const VKCodePointSet& other) const noexcept {
  std::size_t i, j;
  if (!FindFirstOverlap(begin(), GetCount(), other.begin(), other.GetCount(), i, j)) {
    return kNoCodePoint;
  }
  return std::max(m_ranges[i].first, other.m_ranges[j].first);
}

std::uint32_t VKCodePointSet::PickCommonCodePoint(const VKCodePointSet& other,
                                                  std::uint32_t n) const noexcept {
  std::size_t i, j;
  if (!FindFirstOverlap(begin(), GetCount(), other.begin(), other.GetCount(), i, j)) {
    return kNoCodePoint;
  }
  const TRange& p = m_ranges[i];
  const TRange& q = other.m_ranges[j];
  const std::uint32_t start = std::max(p.first, q.first);
  // The width comes from the range that starts the stretch (other's when
  // both do); a pick that reaches either range's last falls back to start,
  // so the code point closing a stretch is never picked.
  const TRange& starting = q.first == start ? q : p;
  std::uint32_t width = starting.last - starting.first;
  if (width == 0) width = 1;
  const std::uint64_t pick = static_cast<std::uint64_t>(start) + n % width;
  return pick < p.last && pick < q.last ? static_cast<std::uint32_t>(pick) : start;
}

void VKCodePointSet::Reserve(std::size_t count) {
  if (count > kMaxRangeCount) throw std::length_error("vector too long");
  m_ranges.reserve(count);
}

void VKCodePointSet::Append(const TRange* ranges, std::size_t count) {
  if (count == 0) return;
  m_ranges.insert(m_ranges.end(), ranges, ranges + count);
}
