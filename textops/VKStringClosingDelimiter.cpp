// VKStringClosingDelimiter.cpp - the closing delimiter that matches an opening one.
#include "textops/VKStringClosingDelimiter.h"

#include <climits>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"
#include "textops/VKSequenceStarts.h"

template <class TWidth, class TStorage>
int VKStringClosingDelimiter<TWidth, TStorage>::FindClosingDelimiter(
    const Unit* open, const Unit* close, bool noNesting, VKCharIndex start, int depth) const {
  // Unfolded, so every comparison is exact.
  const VKCharSet<Unit> openSet(open, false);
  const VKCharSet<Unit> closeSet(close, false);
  return _FindClosingDelimiter(openSet, closeSet, 0, noNesting, start, depth);
}

template <class TWidth, class TStorage>
int VKStringClosingDelimiter<TWidth, TStorage>::FindClosingDelimiter(Char open, Char close,
                                                                     Char escape, bool noNesting,
                                                                     VKCharIndex start,
                                                                     int depth) const {
  using Entry = typename VKCharSet<Unit>::Entry;
  const VKCharSet<Unit> openSet(Entry{open});
  const VKCharSet<Unit> closeSet(Entry{close});
  return _FindClosingDelimiter(openSet, closeSet, escape, noNesting, start, depth);
}

template <class TWidth, class TStorage>
int VKStringClosingDelimiter<TWidth, TStorage>::_FindClosingDelimiter(const VKCharSet<Unit>& open,
                                                                      const VKCharSet<Unit>& close,
                                                                      Char escape, bool noNesting,
                                                                      VKCharIndex start,
                                                                      int depth) const noexcept {
  const bool inBytes = start.InBytes();
  if (!Self()._NormalizeIndex(start, true, false, -1)) return -1;
  if (open.Entries()[0] == 0 || close.Entries()[0] == 0) return -1;
  const bool equal = open == close;
  int level = noNesting && depth > 1 ? 1 : depth < 0 ? 0 : depth;

  const Unit* const text = Self().GetText();
  // The whole stored length is read: a zero unit inside it is a character
  // that no delimiter or escape is.
  const Unit* const end = text + Self().GetLength();
  const auto indexOf = [&](const Unit* at) {
    if constexpr (Kind::kIsWide) {
      return static_cast<int>(at - text);
    } else {
      return inBytes ? static_cast<int>(at - text) : Utf8CountStoredCodePoints(text, at);
    }
  };
  // Long delimiters are told where they start by reading the text ahead
  // once each.
  using TStarts = VKSequenceStarts<Unit, TStoredChars<Unit>>;
  TStarts openStarts(open, text + start.index, TStoredChars<Unit>{end});
  TStarts closeStarts(close, text + start.index, TStoredChars<Unit>{end});
  for (const Unit* at = text + start.index; at < end;) {
    // No lead takes a zero unit after it, and a zero is no escape and
    // starts no delimiter.
    if (*at == 0) {
      ++at;
      continue;
    }
    const Unit* next = at;
    const auto c = VKCharSet<Unit>::DecodeNext(next);
    const int before = level;
    if (escape != 0 && c == escape) {
      // The hidden character, unless at the end; a zero unit is one too.
      if (*next == 0) {
        next += next < end;
      } else {
        VKCharSet<Unit>::DecodeNext(next);
      }
    } else if (open.MatchFirst(c) && openStarts.MayStartAt(at) && open.MatchRest(next)) {
      if (equal) {
        level = level == 0 ? 1 : 0;
      } else if (!noNesting || level == 0) {
        // Saturates: a caller's depth of INT_MAX stays a depth, never a
        // negative number that the next close would not bring to 0.
        if (level < INT_MAX) ++level;
      }
      if (before > 0 && level == 0) return indexOf(at);
    } else if (level > 0 && close.MatchFirst(c) && closeStarts.MayStartAt(at) &&
               close.MatchRest(next)) {
      // A failed open match above left `next` right after c.
      if (--level == 0) return indexOf(at);
    }
    at = next;
  }
  return -1;
}

VK_INSTANTIATE_STRING_GROUP(VKStringClosingDelimiter)
