// VKStringSetScan.h - the first or last character in, or not in, a set.
//
// Every search for "the first (last) character that does (not) occur in
// these" runs through the two scans here: a scan walks the text a character
// at a time (a code point on the UTF-8 kinds, a character by the step of
// chardata/VKUtf16.h on the UTF-16 kinds: a surrogate pair as its code
// point, any other unit, a lone surrogate too, as its value), looks it up
// in a zero-terminated set text read the same way and asks a predicate
// about the lookup's result. So a pair in the set names that code point
// only and a lone surrogate only a lone surrogate; a hit is always a
// character's first unit. The four predicates below cover the public finds; a
// caller may pass its own. A group of members of the string kinds (see
// string/VKStringKind.h); bodied in textops/VKStringSetScan.cpp.
//
// A lookup never finds the value 0: the text's terminator ends a scan before
// any lookup, and a zero inside a string's stored text is no member of any
// set, though a plain strchr would find the set's own terminator for it.
// The members scan the whole stored text, zeros inside it included. Text
// and set are read with the bounded step of chardata/VKUtf8.h (a malformed
// character is U+FFFD); backward walks decode with Utf8DecodePrevious
// bounded by the scan's begin, so they take the characters a forward walk
// takes and go back no further than the first byte. The UTF-16 walks read
// the range they are given as the text: a pair cut by its edge is a lone
// surrogate there (Utf16ReadChar bounded by the end, Utf16ReadCharBefore
// by the begin).
#ifndef VK_TEXTOPS_VKSTRINGSETSCAN_H
#define VK_TEXTOPS_VKSTRINGSETSCAN_H
#include "chardata/VKChar.h"
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

// A set-test predicate: gets where the character occurs in the set text
// (null when it does not) and says whether the character is the hit.
template <class TUnit>
using VKSetPredicate = bool (*)(const TUnit* whereInSet);

inline bool IsFound(const char* whereInSet) noexcept { return whereInSet != nullptr; }
inline bool IsNotFound(const char* whereInSet) noexcept { return whereInSet == nullptr; }
inline bool IsFoundW(const VKWChar* whereInSet) noexcept { return whereInSet != nullptr; }
inline bool IsNotFoundW(const VKWChar* whereInSet) noexcept { return whereInSet == nullptr; }

template <class TWidth, class TStorage>
class VKStringSetScan {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  using TPredicate = VKSetPredicate<Unit>;

  // Internal steps

  // The first character of the zero-terminated text that passes, or null.
  // A null text has no characters; a null set reads as empty.
  static const Unit* _FindFirstIf(const Unit* text, const Unit* set, TPredicate test) noexcept;
  // The first character that begins in [begin, end) and passes, or null; a
  // zero unit in the range is a character of its own.
  static const Unit* _FindFirstIf(const Unit* begin, const Unit* end, const Unit* set,
                                  TPredicate test) noexcept;
  // The last character that begins in [begin, end) and passes, or null.
  static const Unit* _FindLastIf(const Unit* begin, const Unit* end, const Unit* set,
                                 TPredicate test) noexcept;
  // The same over this string's own text, from start or up to end, in the
  // caller's unit (VKCharIndex). A null or empty set gives null
  // whatever the predicate. Forwards, a negative start scans from the
  // beginning and a start past the length finds nothing; backwards, a
  // negative end finds nothing and an end past the length scans it all.
  const Unit* _FindFirstIf(const Unit* set, VKCharIndex start, TPredicate test) const noexcept;
  // A start given as a plain int: without this, a literal 0 would pick the
  // bare-text form and be read as a null set.
  const Unit* _FindFirstIf(const Unit* set, int start, TPredicate test) const noexcept {
    return _FindFirstIf(set, VKCharIndex(start), test);
  }
  const Unit* _FindLastIf(const Unit* set, VKCharIndex end, TPredicate test) const noexcept;

  // A hit in this string's text as an index: units on the UTF-16 kinds,
  // bytes with inBytes, else code points; -1 for null.
  int _IndexOfHit(const Unit* hit, bool inBytes) const noexcept;

  // Where a character occurs in a set text (the first unit of the set's
  // character equal to it), or null; 0 never does.
  static const Unit* _LookUpInSet(const Unit* set, char32_t character) noexcept;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGSETSCAN_H
