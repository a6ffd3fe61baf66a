// VKTextAppendStep.h - the one write step behind the string writer and the
// text builder.
//
// Both append a piece at a position of their own keeping (the writer's
// running end, the builder's caller-held cursor) and leave the target
// terminated there with its length marked stale: they never count or store
// a length, the target's next GetLength counts it once. Unlike the string
// core, which grows exactly, they grow geometrically (to the larger of 1024
// and twice the needed size), so that a long run of short appends stays
// linear. A caller's positive growBy grows to the need plus that step
// instead: each growth then copies the whole text, which suits a few
// appends, never a long run of them.
//
// Sizes are added in 64 bits. An end beyond what a block of the width can
// hold throws std::bad_array_new_length before the target is touched, so a
// wrapped sum can never skip the growth and write past the block.
#ifndef VK_TEXTFORMAT_VKTEXTAPPENDSTEP_H
#define VK_TEXTFORMAT_VKTEXTAPPENDSTEP_H
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "chardata/VKMoveUnits.h"
#include "string/VKString.h"

namespace vk_text_append {

// The largest end a cursor or running position can name.
inline constexpr std::int64_t kMaxEnd = 0x7FFFFFFF;

// The largest capacity a block of this unit can have: the largest string
// length on both widths.
template <class Unit>
inline constexpr std::int64_t kMaxCapacity = kVKMaxLength;
static_assert(kMaxCapacity<char> == kMaxEnd && kMaxCapacity<VKWChar> == kMaxEnd);

// at + n as an end, for a measure pass that only counts.
inline int CountedEnd(std::int64_t at, std::int64_t n) {
  const std::int64_t end = at + n;
  if (end > kMaxEnd) VKThrowBadArrayLength();
  return static_cast<int>(end);
}

// The capacity a short target grows to. The doubling is capped where no
// block could hold it, yet never below what is needed: a need beyond the
// cap then fails in the allocation as it must.
template <class Unit>
inline std::int64_t GrownCapacity(std::int64_t needed, int growBy) noexcept {
  const std::int64_t grown =
      growBy > 0 ? needed + growBy : std::max<std::int64_t>(1024, 2 * needed);
  return std::max(needed, std::min(grown, kMaxCapacity<Unit>));
}

// Makes the target writable in place for `needed` units: a borrowed text is
// copied into storage of the record's own, a short target grows by the rule
// above, and a shared text that is not short gets a private copy of the
// same capacity. Writes no terminator and no length.
template <class TString>
void MakeRoomSlow(TString& target, std::int64_t needed, int growBy) {
  using Unit = typename TString::Unit;
  // A borrowed text has no capacity to compare with until it is the record's own.
  if constexpr (TString::kIsReference) target._MakeWritable();
  if (needed > target._Capacity()) {
    target._MakeWritable(static_cast<int>(GrownCapacity<Unit>(needed, growBy)),
                         TString::kWritableKeep | TString::kWritableRoom);
  } else {
    target._MakeWritable();
  }
}

// As MakeRoomSlow; the common case, a text of the target's own with room
// enough, costs a compare or two.
template <class TString>
inline void MakeRoom(TString& target, std::int64_t needed, int growBy) {
  // A borrowed text has no header of the record's: its capacity is not read.
  bool ready = !TString::kIsReference || target._OwnsText();
  ready = ready && needed <= target._Capacity();
  if constexpr (TString::kIsShared) ready = ready && target._Flags() == 0;
  if (!ready) MakeRoomSlow(target, needed, growBy);
}

template <class TString>
int WriteCopyOf(TString& target, int at, const typename TString::Unit* piece, int n, int growBy);

// Writes n units of piece at `at`, terminates the text after them and marks
// the length stale; returns the end. With kMayAlias the piece may lie in the
// target's own storage: it is then copied aside before the growth step can
// move or free it (and the copy also serves a piece that overlaps `at`);
// without growth it is moved as memmove does, which reads the same. The
// shared empty text is never written: a piece of no units at 0 leaves it as
// it is.
template <bool kMayAlias, class TString>
inline int WriteAt(TString& target, int at, const typename TString::Unit* piece, int n,
                   int growBy) {
  using Unit = typename TString::Unit;
  const std::int64_t needed = std::int64_t{at} + n;
  if (needed > kMaxCapacity<Unit>) VKThrowBadArrayLength();
  // The common case: a text of the target's own with room enough.
  bool ready = !TString::kIsReference || target._OwnsText();
  ready = ready && needed <= target._Capacity();
  if constexpr (TString::kIsShared) ready = ready && target._Flags() == 0;
  if (ready) [[likely]] {
    if (target._IsNullText()) return at;  // its capacity is 0: nothing is written
    Unit* const text = target._Text();
    if constexpr (kMayAlias) {
      VKMoveUnits(text + at, piece, static_cast<std::size_t>(n));
    } else if (n > 0) {
      // A unit or a code point's bytes of the caller's own.
      std::memcpy(text + at, piece, static_cast<std::size_t>(n) * sizeof(Unit));
    }
    text[needed] = 0;
    VKStringHeader::MarkLengthStale(text);
    return static_cast<int>(needed);
  }
  if constexpr (kMayAlias) {
    if (n > 0 && target._StorageHolds(piece)) return WriteCopyOf(target, at, piece, n, growBy);
  }
  MakeRoomSlow(target, needed, growBy);
  if (target._IsNullText()) return at;  // n is 0 and at is 0 here
  Unit* const text = target._Text();
  if (n > 0) std::memcpy(text + at, piece, static_cast<std::size_t>(n) * sizeof(Unit));
  text[needed] = 0;
  VKStringHeader::MarkLengthStale(text);
  return static_cast<int>(needed);
}

template <class TString>
int WriteCopyOf(TString& target, int at, const typename TString::Unit* piece, int n, int growBy) {
  const std::vector<typename TString::Unit> aside(piece, piece + n);
  return WriteAt<false>(target, at, aside.data(), n, growBy);
}

// The units of a text given with a length: a negative length means up to
// the terminator, and a null text counts 0 then. A text longer than any
// string throws std::bad_array_new_length.
template <class TWidth>
inline int TextLength(const typename TWidth::Unit* text, int length) {
  if (length >= 0) return length;
  return text == nullptr ? 0 : VKCheckedTextLength(text);
}

}  // namespace vk_text_append

#endif
