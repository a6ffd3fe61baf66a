// VKRegexSearch.h - the search behind FindRegex and MatchesRegex.
//
// Both compile the pattern with the standard library's ECMAScript grammar
// on every call and take char units, matched as char, or char16_t units,
// matched in place as wchar_t, unit for unit (the standard library has no
// char16_t form). The search finds the leftmost start that
// std::regex_search finds on [begin, end), in time proportional to the
// subject's length times the pattern's size: the breadth-first executor
// runs once over the subject behind a lazy prefix, instead of once from
// every start, and a prefilter read from the pattern jumps over stretches
// where no match can start (textops/VKRegexBreadthFirst.h and
// textops/VKRegexPrefilter.h say how). A
// subject of at most 256 units is first tried by the backtracking
// executor, which decides most calls on it at less cost, within two steps
// for each position and each unit of the pattern's weight, and at least
// 16,384: about what the breadth-first route takes there, so that a try
// that runs out of room and hands over to that route costs a few times it
// at most. Beyond 256 units, tries from single starts come before the
// pass for as long as the units they may read, each weighed by the
// pattern's weight past 16, add up to 4,096. So the cost of a pattern
// changes by at most about four times, either way, between subjects of 256
// and 257 units: measured in release under load on both widths
// (bench/textops/VKScaleRegexBench.cpp), `(?:a|aa)*` 16 times before `b$`
// costs 0.7-0.85 ms searched on both, 0.5-0.8 and 0.2 ms matched; `a?`
// 1,666 times before 1,666 a's, on a's, 25 and 16 ms searched, 22-26 and
// 12-13 ms matched.
//
// The standard library's compiler and executors recurse, so all of their
// work runs on the regex stack, a stack of kVKRegexStackSize bytes kept
// for each thread (textops/VKRegexStack.h), whatever stack the caller
// is on: a caller's stack of 16 KiB, a thread's or a coroutine's, is
// enough. A pattern with back-references needs the backtracking executor
// and is tried only on subjects of at most kVKRegexBacktrackLimit units,
// within a bounded number of steps (four for each pair of positions in
// the subject, at least 2^20) and within the regex stack: a try that runs
// out of either reads as no match.
//
// Every lookahead of a pattern is decided once at each position, by one
// pass from the subject's end (textops/VKRegexLookaheads.h), instead of by
// a matcher of its own from each position the search reaches it: a
// pattern with lookaheads, in a row, nested or reading to the end, takes
// time proportional to the subject's length times the pattern's size as
// well, and a lookahead's units count once to its weight. Measured in
// release, on both widths (bench/textops/VKScaleRegexBench.cpp): `(?=.*x)a`
// on 10^4, 10^5 and 10^6 units without an x, about 1, 10 and 80-100 ms;
// 64 lookaheads in a row there, about 13, 100 and 1,200 ms; on 20,000
// units, 8, 32, 128 and 512 of them in a row, about 4, 14, 45 and 200 ms;
// `(?=` nested 400 deep around `a`, on 999 b's and an a, 10 ms. That pass
// reads the automaton libstdc++'s compiler builds, which is no interface:
// it runs under the release the tests have run on (GCC 12.2's, as Debian
// 12 ships it, with g++ or clang++). Under any other, the breadth-first
// executor decides each lookahead with a matcher of its own, as the
// standard library ships it, with the same answers: a lookahead then
// costs what its contents read at each position it is tried at.
//
// A pattern that is plain text, without any character of the grammar's
// syntax (^ $ \ . * + ? ( ) [ ] { } |) anywhere in it, is searched as
// text, at any length. Any other pattern that weighs more than
// kVKRegexLongestPattern, or with groups nested more than
// kVKRegexDeepestGroups deep, reads as a bad pattern. The weight counts
// the pattern's units, a part repeated by braces once for each copy ({n}:
// n, {n,}: n + 1, {n,m}: m, and {0} and {0,0} once, as the compiler still
// builds the part); a quantifier right after another repeats the
// term with the first one's text, as if a group held the two: `a{3}{4}`
// weighs (3 + 3) x 4 + 3 = 27, as `(?:a{3}){4}` but for the group's own
// units, and `a{2493}{2}` 5,001, past the bound. The
// standard library's compiler and executors recurse with both, and the
// regex stack holds what they need up to those bounds. Errors of the
// standard hierarchy pass to the caller.
#ifndef VK_TEXTOPS_VKREGEXSEARCH_H
#define VK_TEXTOPS_VKREGEXSEARCH_H
#include <cstddef>

// The longest subject that a pattern with back-references is matched on.
// The backtracking executor takes about 1.3 KiB of stack per unit in a
// release build and 1 KiB in a Debug build under AddressSanitizer for a
// plain '(a|b)*\1', more with each group that the repeated part nests in
// (8 KiB with 14); a try that would pass the regex stack, less a reserve
// for the pattern's weight, reads as no match.
inline constexpr int kVKRegexBacktrackLimit = 1024;

// The bounds of a pattern that is not plain text: its weight (its units,
// a braced repetition counted once for each copy) and the depth of its
// groups. At both, compiling and matching take at most 0.65 MiB of the
// regex stack in a release build with GCC 12 and 1.7 MiB in a Debug build
// under AddressSanitizer, measured on the deepest pattern of each kind,
// searched and matched on both widths: '.' or '^' 5,000 times (0.46 and
// 1.45 MiB), '()' 2,500 times (0.61 and 1.07 MiB), '........(' 500 times
// and then 500 ')' (0.62 and 1.68 MiB), 500 nested groups (0.25 and
// 0.52 MiB); tests/textops/VKRegexStackTest.cpp measures and prints them.
// Another compiler or other flags lay frames out otherwise: the regex
// stack holds several times the largest.
inline constexpr std::size_t kVKRegexLongestPattern = 5000;
inline constexpr int kVKRegexDeepestGroups = 500;

// The offset from begin of the leftmost match in [begin, end), or -1. begin
// is the subject's beginning: '^' holds there and '\b' sees no unit before.
template <class Unit>
std::ptrdiff_t VKRegexSearch(const Unit* pattern, const Unit* begin, const Unit* end);

// Whether the whole of [begin, end) matches the pattern.
template <class Unit>
bool VKRegexMatch(const Unit* pattern, const Unit* begin, const Unit* end);

#endif  // VK_TEXTOPS_VKREGEXSEARCH_H
