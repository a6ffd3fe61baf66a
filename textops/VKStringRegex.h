// VKStringRegex.h - searching and fully matching by regular expression.
//
// A group of members of the string kinds (see string/VKStringKind.h),
// bodied in textops/VKStringRegex.cpp. The pattern is compiled on every
// call with the standard library's ECMAScript grammar and no further
// option, and matched against the text as a sequence of code units: bytes
// on the UTF-8 kinds, UTF-16 units on the others (read in place unit for unit
// as wchar_t, so offsets map one to one). The text first passes through the
// caller's VKSequenceMask (string/VKSequenceMask.h), which keeps every
// offset. The subject is the whole stored text, as for the other searches
// (textops/VKStringFind.h): a zero inside it is one more unit to the
// pattern.
//
// No match, a null or empty pattern, a start past the end (in code points
// as in bytes) and any error of the standard hierarchy (a bad pattern,
// memory exhaustion) all read as no match; other exceptions pass to the
// caller. However long the subject, a call ends, in time that grows with
// the subject's length times the pattern's size: patterns are matched by
// the standard library's breadth-first executor, whose depth of recursion
// depends on the pattern alone, in one pass over the subject that finds
// the leftmost start the standard search finds (textops/VKRegexSearch.h).
// Lookaheads keep that bound: each is decided once at each position
// (textops/VKRegexSearch.h). A pattern with back-references needs
// the backtracking executor, whose recursion grows with the text; it is
// run only on subjects of at most kVKRegexBacktrackLimit units, within a
// bounded number of steps and stack, and a longer subject, or a call that
// runs out of steps or stack, reads as no match. A pattern of plain text
// (no syntax anywhere in it) is searched as text; any other longer than
// kVKRegexLongestPattern units (braced repetitions counted once per copy,
// braces after braces multiplied) or with groups nested deeper than
// kVKRegexDeepestGroups reads as a bad pattern, since compiling and
// matching it recurse with both. That recursion runs on a stack the
// library keeps for each thread (textops/VKRegexStack.h), so a caller on
// any stack of 16 KiB or more, a coroutine's too, is safe.
#ifndef VK_TEXTOPS_VKSTRINGREGEX_H
#define VK_TEXTOPS_VKSTRINGREGEX_H
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"
#include "textops/VKRegexSearch.h"  // kVKRegexBacktrackLimit

template <class CharT>
class VKSequenceMask;

template <class TWidth, class TStorage>
class VKStringRegex {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // The first character of the first match in the text from start (a
  // negative start counts as 0; one past the length matches nothing), as a
  // pointer into the string's own text, or null.
  [[nodiscard]] const Unit* FindRegexPtr(const Unit* pattern, VKCharIndex start,
                                         VKSequenceMask<Unit>& mask) const;
  // The same as a position: code points on the UTF-8 kinds (bytes with
  // inBytes), units on the UTF-16 kinds; -1 for no match.
  [[nodiscard]] int FindRegex(const Unit* pattern, VKCharIndex start,
                              VKSequenceMask<Unit>& mask) const;
  // Whether the whole (masked) text matches the pattern.
  [[nodiscard]] bool MatchesRegex(const Unit* pattern, VKSequenceMask<Unit>& mask) const;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGREGEX_H
