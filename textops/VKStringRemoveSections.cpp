// VKStringRemoveSections.cpp - removing the sections between opening and
// closing delimiters, in place.
//
// One pass with a read and a write position. Only characters that were
// read are written, each as the bytes it was read from, so the write
// position never passes the read position and the reads ahead of it are
// never overwritten.
#include "textops/VKStringRemoveSections.h"

#include <climits>
#include <cstring>

#include "string/VKString.h"
#include "textops/VKCharSet.h"
#include "textops/VKSequenceStarts.h"
#include "textops/VKSetRewrite.h"

template <class TWidth, class TStorage>
auto VKStringRemoveSections<TWidth, TStorage>::_RemoveSections(const VKCharSet<Unit>& open,
                                                               const VKCharSet<Unit>& close,
                                                               Char escape, bool noNesting)
    -> TString& {
  TString& s = Self();
  if (open.Entries()[0] == 0 || close.Entries()[0] == 0) return s;
  const bool equal = open == close;
  const int length = s.GetLength();
  bool othersHeld = false;
  if constexpr (Kind::kIsShared) othersHeld = s._Flags() != 0;
  s._MakeWritable();
  Unit* const text = s._Text();
  const Unit* const end = text + length;
  Unit* write = text;
  const auto keep = [&write](const Unit* from, const Unit* to) {
    std::memmove(write, from, static_cast<std::size_t>(to - from) * sizeof(Unit));
    write += to - from;
  };
  // Long delimiters are told where they start by reading the text ahead
  // once each; what is read ahead lies past the read position, where
  // nothing is written yet.
  using TStarts = VKSequenceStarts<Unit, TRewriteChars<Unit>>;
  TStarts openStarts(open, text, TRewriteChars<Unit>{end});
  TStarts closeStarts(close, text, TRewriteChars<Unit>{end});
  int depth = 0;
  for (const Unit* read = text; read < end;) {
    const Unit* const start = read;
    const auto c = VKNextRewriteChar(read);
    if (!c.kept) continue;
    if (escape != 0 && c.value == escape) {
      if (depth == 0) keep(start, read);
      if (read < end) {
        const Unit* const hidden = read;
        const bool kept = VKNextRewriteChar(read).kept;
        if (depth == 0 && kept) keep(hidden, read);
      }
      continue;
    }
    if (open.MatchFirst(c.value) && openStarts.MayStartAt(start) && VKMatchRestKept(open, read)) {
      if (equal) {
        depth = depth == 0 ? 1 : 0;
      } else if ((!noNesting || depth == 0) && depth < INT_MAX) {
        ++depth;
      }
      continue;
    }
    if (depth == 0) {
      keep(start, read);
    } else if (close.MatchFirst(c.value) && closeStarts.MayStartAt(start) &&
               VKMatchRestKept(close, read)) {
      --depth;
    }
  }
  VKEndRewrite(s, write, othersHeld);
  return s;
}

template <class TWidth, class TStorage>
auto VKStringRemoveSections<TWidth, TStorage>::RemoveSections(const Unit* open, const Unit* close,
                                                              bool noNesting) -> TString& {
  // The sequences read their texts into entries of their own, so a text
  // that lies in the storage about to be rewritten is safe.
  const VKCharSet<Unit> openSet(open, false);
  const VKCharSet<Unit> closeSet(close, false);
  return _RemoveSections(openSet, closeSet, 0, noNesting);
}

template <class TWidth, class TStorage>
auto VKStringRemoveSections<TWidth, TStorage>::RemoveSections(Char open, Char close, Char escape,
                                                              bool noNesting) -> TString& {
  using Entry = typename VKCharSet<Unit>::Entry;
  const VKCharSet<Unit> openSet(Entry{open});
  const VKCharSet<Unit> closeSet(Entry{close});
  return _RemoveSections(openSet, closeSet, escape, noNesting);
}

VK_INSTANTIATE_STRING_GROUP(VKStringRemoveSections)
