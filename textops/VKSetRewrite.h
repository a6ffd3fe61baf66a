// VKSetRewrite.h - the character step and the end step of the in-place
// filters driven by character sets (translate, remove, keep-only, removing
// delimited sections).
//
// The filters walk the whole stored length, so a zero unit inside it (a
// string built from counted units may hold one) is a character like any
// other: never a member of a set, a delimiter or an escape, and the text
// after it is never lost. On the UTF-8 kinds they step as every walk does
// (chardata/VKUtf8.h): a malformed character (a stray continuation byte, a
// lead cut short, a lead F8-FF) is one character that reads as U+FFFD, is
// matched as that value and, where it stays, keeps its own bytes. A
// complete sequence that is not the shortest form of a code point UTF-8
// can carry (an overlong, a surrogate, a value beyond U+10FFFF) is no
// character at all: it matches no set, delimiter or escape and is dropped
// wherever a filter rewrites, so a filter never writes a character that
// its input did not spell out, and never writes more bytes than it read
// for one character. On the UTF-16 kinds they take the character step of
// chardata/VKUtf16.h: a surrogate pair is one character, its code point,
// and any other unit (a lone surrogate too) a character whose value is the
// unit; every character may be kept and keeps its units, so no filter
// takes a pair apart or leaves half of one.
#ifndef VK_TEXTOPS_VKSETREWRITE_H
#define VK_TEXTOPS_VKSETREWRITE_H
#include <cstdint>
#include <type_traits>

#include "chardata/VKChar.h"
#include "chardata/VKUtf8.h"
#include "textops/VKCharSet.h"

template <class TUnit>
struct TRewriteChar {
  typename VKCharSet<TUnit>::Entry value;  // 0 for a zero unit
  bool kept;                               // may be kept, matched, written
};

// The character at cursor, which must lie before the end of a text that a
// terminator ends; the cursor moves past it (a zero unit is one unit).
template <class TUnit>
inline TRewriteChar<TUnit> VKNextRewriteChar(const TUnit*& cursor) noexcept {
  if constexpr (std::is_same_v<TUnit, char>) {
    const char* const start = cursor;
    const std::uint32_t value = Utf8DecodeStored(cursor);
    return {value, !Utf8IsNonShortestForm(start, cursor)};
  } else {
    return {VKCharSet<TUnit>::DecodeStored(cursor), true};
  }
}

// Whether the sequence's entries after the first follow at cursor, as
// VKCharSet::MatchRest tests them, each character one a filter keeps; on
// success the cursor moves past them.
template <class TUnit>
inline bool VKMatchRestKept(const VKCharSet<TUnit>& sequence, const TUnit*& cursor) noexcept {
  const TUnit* p = cursor;
  if (!sequence.MatchRest(p)) return false;
  if constexpr (std::is_same_v<TUnit, char>) {
    for (const char* q = cursor; q < p;) {
      if (!VKNextRewriteChar(q).kept) return false;
    }
  }
  cursor = p;
  return true;
}

// Ends a rewrite of s's writable text at end. A shared string that other
// holders shared when the edit began, and that the edit emptied, gives its
// private block up for the shared empty text, as every edit that empties
// a shared string does.
template <class TString>
inline void VKEndRewrite(TString& s, const typename TString::Unit* end, bool othersHeld) {
  if constexpr (TString::kIsShared) {
    if (othersHeld && end == s.GetText()) {
      s.MakeUnique(0);
      return;
    }
  }
  s._SetStringEnd(end);
}

#endif  // VK_TEXTOPS_VKSETREWRITE_H
