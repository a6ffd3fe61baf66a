// VKStringSubstrings.cpp - the leading, middle and trailing parts of a string.
//
// The tail forms go through the core's Mid and Right out-parameter members,
// which already copy, share or borrow the way each kind delivers a tail;
// positions past the end leave their out-parameter as it was, which here is
// an empty string or a null pointer.
#include "textops/VKStringSubstrings.h"

#include <cstring>
#include <functional>
#include <utility>

#include "string/VKString.h"

template <class TWidth, class TStorage>
void VKStringSubstrings<TWidth, TStorage>::_EmptyText() {
  TString& s = Self();
  if (s.GetLength() == 0) return;
  if constexpr (Kind::kIsShared) {
    if (s._Flags() != 0) {
      // The other holders keep the text; this one needs none.
      s._MakeWritable(0, TString::kWritableRoom);
      return;
    }
  }
  s._MakeWritable();
  s._ClearText();
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString VKStringSubstrings<TWidth, TStorage>::Left(
    VKCharIndex n) const noexcept {
  return _LeftOrThrow(n);
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString
VKStringSubstrings<TWidth, TStorage>::_LeftOrThrow(VKCharIndex n) const {
  const TString& s = Self();
  if (n.index < 0) return TString();
  if (n.index >= s.GetCharCount(n.InBytes())) return TString(s);
  return TString(s.GetText(), s._ToByteIndex(n));
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString&
VKStringSubstrings<TWidth, TStorage>::Truncate(VKCharIndex n) {
  TString& s = Self();
  if (n.index <= 0) {
    _EmptyText();
    return s;
  }
  const int end = s._ToByteIndex(n);
  if (end >= s.GetLength()) return s;
  s._MakeWritable(end);
  s._SetStringEnd(end);
  return s;
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString&
VKStringSubstrings<TWidth, TStorage>::Truncate(const Unit* end) {
  TString& s = Self();
  if (end == nullptr) return s;
  // Ordered as addresses: an end outside the text is no pointer difference.
  const std::less<const Unit*> before;
  if (!before(s.GetText(), end)) return Truncate(VKCharIndex(0, true));
  if (!before(end, s.GetEnd())) return s;
  return Truncate(VKCharIndex(static_cast<int>(end - s.GetText()), true));
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString VKStringSubstrings<TWidth, TStorage>::Mid(
    VKCharIndex from) const noexcept {
  return _MidOrThrow(from);
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString
VKStringSubstrings<TWidth, TStorage>::_MidOrThrow(VKCharIndex from) const {
  TString tail;
  Self().Mid(tail, from.index, from.InBytes());
  return tail;
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString VKStringSubstrings<TWidth, TStorage>::Mid(
    VKCharIndex from, int count) const noexcept {
  return _MidOrThrow(from, count);
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString
VKStringSubstrings<TWidth, TStorage>::_MidOrThrow(VKCharIndex from, int count) const {
  const TString& s = Self();
  int units = 0;
  const Unit* start = s._LocateSubstring(units, from.index, from.InBytes(), count);
  if (start == nullptr) return TString();
  return TString(start, units);
}

template <class TWidth, class TStorage>
const typename VKStringSubstrings<TWidth, TStorage>::Unit*
VKStringSubstrings<TWidth, TStorage>::GetPointerAt(VKCharIndex index) const noexcept {
  const Unit* at = nullptr;
  Self().Mid(at, index.index, index.InBytes());
  return at;
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString&
VKStringSubstrings<TWidth, TStorage>::KeepFrom(VKCharIndex from) {
  TString& s = Self();
  const Unit* const start = GetPointerAt(from);
  if (start == nullptr) {
    _EmptyText();
  } else {
    s._DropPrefix(start);  // nothing when start is the text itself
  }
  return s;
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString&
VKStringSubstrings<TWidth, TStorage>::KeepRange(VKCharIndex from, int count) {
  TString& s = Self();
  int units = 0;
  const Unit* start = s._LocateSubstring(units, from.index, from.InBytes(), count);
  if (start == nullptr || units == 0) {
    _EmptyText();
    return s;
  }
  if (start == s.GetText()) return Truncate(VKCharIndex(units, true));
  if constexpr (Kind::kIsShared) {
    if (s._Flags() != 0) {
      // Unsharing copies only the head; the window is read from the old
      // block, which the other holders keep alive.
      s._MakeWritable(units, TString::kWritableKeep);
      std::memmove(s._Text(), start, static_cast<std::size_t>(units) * sizeof(Unit));
      s._SetStringEnd(units);
      return s;
    }
  }
  s._MakeWritable(start);  // a borrowed text: start follows into the copy
  std::memmove(s._Text(), start, static_cast<std::size_t>(units) * sizeof(Unit));
  s._SetStringEnd(units);
  return s;
}

template <class TWidth, class TStorage>
void VKStringSubstrings<TWidth, TStorage>::AssignTail(const TString& source, VKCharIndex from) {
  TString& s = Self();
  if (&source == &s) {
    KeepFrom(from);
    return;
  }
  const Unit* const tail = source.GetPointerAt(from);
  // The rest of source's stored text, zeros inside it included.
  const int units = tail == nullptr ? 0 : static_cast<int>(source.GetEnd() - tail);
  if constexpr (Kind::kIsReference) {
    if (tail != nullptr && !s._IsNullText() && s._StorageHolds(tail)) {
      // The tail lies in this record's own block (source borrows from it):
      // borrowing it would dangle once the block is let go of, so it moves
      // down within the block instead.
      std::memmove(s._Text(), tail, (static_cast<std::size_t>(units) + 1) * sizeof(Unit));
      s._SetLength(units);
      return;
    }
    if (tail == nullptr) {
      s = tail;  // the owned empty text
    } else {
      s._BorrowUnits(tail, units);
    }
  } else {
    // A source that shares this block and a from of 0 give this string's
    // own text, which Assign leaves as it is.
    s.Assign(tail, units);
  }
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString VKStringSubstrings<TWidth, TStorage>::Right(
    VKCharIndex n) const noexcept {
  return _RightOrThrow(n);
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString
VKStringSubstrings<TWidth, TStorage>::_RightOrThrow(VKCharIndex n) const {
  TString tail;
  Self().Right(tail, n.index, n.InBytes());
  return tail;
}

template <class TWidth, class TStorage>
const typename VKStringSubstrings<TWidth, TStorage>::Unit*
VKStringSubstrings<TWidth, TStorage>::GetRightPointer(VKCharIndex n) const noexcept {
  const Unit* at = nullptr;
  Self().Right(at, n.index, n.InBytes());
  return at;
}

template <class TWidth, class TStorage>
typename VKStringSubstrings<TWidth, TStorage>::TString&
VKStringSubstrings<TWidth, TStorage>::KeepRight(VKCharIndex n) {
  TString& s = Self();
  const Unit* const start = GetRightPointer(n);
  if (start == nullptr) {
    _EmptyText();
  } else {
    s._DropPrefix(start);
  }
  return s;
}

template <class TWidth, class TStorage>
void VKStringSubstrings<TWidth, TStorage>::Swap(TString& other) {
  TString& s = Self();
  if (&other == &s) return;
  TString held(std::move(s));
  s = std::move(other);
  other = std::move(held);
}

VK_INSTANTIATE_STRING_GROUP(VKStringSubstrings)
