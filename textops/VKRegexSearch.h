// VKRegexSearch.h - the search behind FindRegex and MatchesRegex.
//
// Both compile the pattern with the standard library's ECMAScript grammar
// on every call and take char units, matched as char, or char16_t units,
// matched in place as wchar_t, unit for unit (the standard library has no
// char16_t form). The search finds the
// leftmost start that std::regex_search finds on [begin, end), in time
// proportional to the subject's length times the pattern's size: the
// breadth-first executor runs once over the subject behind a lazy prefix,
// instead of once from every start, and a prefilter read from the pattern
// jumps over stretches where no match can start (textops/VKRegexSearch.cpp
// says how). A pattern with back-references needs the backtracking
// executor and is tried only on subjects of at most kVKRegexBacktrackLimit
// units, within a bounded number of steps (four for each pair of positions
// in the subject, at least 2^20): a try that runs out of them reads as no
// match. Errors of the standard hierarchy pass to the caller.
#ifndef VK_TEXTOPS_VKREGEXSEARCH_H
#define VK_TEXTOPS_VKREGEXSEARCH_H
#include <cstddef>

// The longest subject that a pattern with back-references is matched on.
// The backtracking executor takes about 1 KB of stack per unit in a release
// build and 3.5 KB under AddressSanitizer for a plain '(a|b)*\1'; this
// leaves room for heavier patterns on an 8 MB stack.
inline constexpr int kVKRegexBacktrackLimit = 1024;

// The offset from begin of the leftmost match in [begin, end), or -1. begin
// is the subject's beginning: '^' holds there and '\b' sees no unit before.
template <class Unit>
std::ptrdiff_t VKRegexSearch(const Unit* pattern, const Unit* begin, const Unit* end);

// Whether the whole of [begin, end) matches the pattern.
template <class Unit>
bool VKRegexMatch(const Unit* pattern, const Unit* begin, const Unit* end);

#endif  // VK_TEXTOPS_VKREGEXSEARCH_H
