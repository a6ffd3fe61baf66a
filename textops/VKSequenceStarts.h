// VKSequenceStarts.h - whether a delimiter sequence starts at each
// character of a walk, for the walks that test a sequence at every
// character and step past the ones they take (the tokenizer, the closing
// delimiter, removing delimited sections).
//
// A compare of the sequence at every character costs its length there: a
// text of near misses costs text x sequence. For a sequence longer than
// kVKLongSequence entries, this reads the text ahead of the walk once,
// each character fed to the prefix matcher (textops/VKPrefixMatcher.h),
// and keeps for the last characters read where they start and whether an
// occurrence starts there. A walk that asks its characters in order then
// costs time linear in the text plus the sequence, whatever the spacing of
// its near misses: each character is read once more, and only an
// occurrence the walk takes is compared, once. A shorter sequence, or one
// whose tables find no memory, leaves the answer to the walk's own compare.
#ifndef VK_TEXTOPS_VKSEQUENCESTARTS_H
#define VK_TEXTOPS_VKSEQUENCESTARTS_H
#include <cstddef>
#include <memory>
#include <new>
#include <optional>

#include "textops/VKCharSet.h"
#include "textops/VKPrefixMatcher.h"
#include "textops/VKSetRewrite.h"

// Sequences of up to this many entries are compared where they may start.
constexpr std::size_t kVKLongSequence = 16;

// The walk's characters as VKCharSet::DecodeNext gives them, up to the
// text's terminator.
template <class TUnit>
struct TDecodedChars {
  using Entry = typename VKCharSet<TUnit>::Entry;
  // Reads the character at cursor into c and moves past it; false at the
  // terminator. usable is whether it may be part of an occurrence.
  bool operator()(const TUnit*& cursor, Entry& c, bool& usable) const noexcept {
    const TUnit* const before = cursor;
    c = VKCharSet<TUnit>::DecodeNext(cursor);
    usable = true;
    return cursor != before;
  }
};

// The characters of a string's own text up to its stored end: a zero unit
// before end is a character of its own, part of no occurrence; a zero at
// or after end is the terminator. An end at or before the walk's start
// reads up to the first zero, as TDecodedChars does.
template <class TUnit>
struct TStoredChars {
  using Entry = typename VKCharSet<TUnit>::Entry;
  const TUnit* end;
  bool operator()(const TUnit*& cursor, Entry& c, bool& usable) const noexcept {
    if (*cursor == 0 && cursor >= end) return false;
    c = VKCharSet<TUnit>::DecodeStored(cursor);
    usable = c != 0;
    return true;
  }
};

// The characters of an in-place filter (textops/VKSetRewrite.h) up to end:
// one that the filter drops is part of no occurrence.
template <class TUnit>
struct TRewriteChars {
  using Entry = typename VKCharSet<TUnit>::Entry;
  const TUnit* end;
  bool operator()(const TUnit*& cursor, Entry& c, bool& usable) const noexcept {
    if (cursor >= end) return false;
    const TRewriteChar<TUnit> next = VKNextRewriteChar(cursor);
    c = next.value;
    usable = next.kept;
    return true;
  }
};

template <class TUnit, class TReader>
class VKSequenceStarts {
 public:
  using Entry = typename VKCharSet<TUnit>::Entry;

  // The walk starts at text and reads its characters as read does; the
  // sequence is the set's entries in order. A folded sequence's characters
  // are folded as its MatchFirst and MatchRest fold them (VKCharSet::Fold).
  VKSequenceStarts(const VKCharSet<TUnit>& sequence, const TUnit* text, TReader read) noexcept
      : m_length(EntryCount(sequence)),
        m_ahead(text),
        m_read(read),
        m_fold(sequence.IsCaseFolded()) {
    if (m_length <= kVKLongSequence) return;
    m_matcher.emplace(sequence.Entries(), m_length, false);
    if (m_matcher->Ready()) m_slots.reset(new (std::nothrow) TSlot[m_length]);
  }

  // false only where the sequence surely does not start at `at`, a
  // character's start that the walk reached by the same reads, at or after
  // every place asked before; true leaves the walk to compare.
  bool MayStartAt(const TUnit* at) noexcept {
    if (!m_slots) return true;
    // Passes the characters before `at`, reading on while none is left.
    for (;;) {
      while (m_asked < m_fed && Slot(m_asked).start < at) ++m_asked;
      if (m_asked < m_fed) break;
      if (!Feed()) return false;
    }
    if (Slot(m_asked).start != at) return true;
    while (m_fed < m_asked + m_length && Feed()) {
    }
    return Slot(m_asked).starts;
  }

 private:
  struct TSlot {
    const TUnit* start;
    bool starts;
  };

  static std::size_t EntryCount(const VKCharSet<TUnit>& sequence) noexcept {
    std::size_t count = 0;
    while (sequence.Entries()[count] != 0) ++count;
    return count;
  }

  TSlot& Slot(std::size_t index) noexcept { return m_slots[index % m_length]; }

  // Reads the next character; false at the text's end.
  bool Feed() noexcept {
    if (m_atEnd) return false;
    const TUnit* const start = m_ahead;
    Entry c = 0;
    bool usable = false;
    if (!m_read(m_ahead, c, usable)) {
      m_atEnd = true;
      return false;
    }
    Slot(m_fed) = {start, false};
    ++m_fed;
    if (m_fold) c = VKCharSet<TUnit>::Fold(c);
    if (!usable) {
      m_matcher->Reset();
    } else if (m_matcher->Step(c)) {
      // The occurrence that ends here, unless it starts before the walk.
      const std::size_t first = m_fed - m_length;
      if (first >= m_asked) Slot(first).starts = true;
    }
    return true;
  }

  std::size_t m_length;
  const TUnit* m_ahead;
  TReader m_read;
  bool m_fold;
  std::optional<VKPrefixMatcher<Entry>> m_matcher;
  // Where the characters [m_asked, m_fed) start, in a ring of m_length.
  std::unique_ptr<TSlot[]> m_slots;
  std::size_t m_asked = 0;
  std::size_t m_fed = 0;
  bool m_atEnd = false;
};

#endif  // VK_TEXTOPS_VKSEQUENCESTARTS_H
