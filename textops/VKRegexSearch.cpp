// VKRegexSearch.cpp - the search behind FindRegex and MatchesRegex.
//
// Its parts, one a file: the collation traits and the UTF-16 iterator
// (textops/VKRegexTraits.h); what is read from the pattern's text, its
// facts and its weight (textops/VKRegexPattern.h); the breadth-first
// search and its wrapped forms (textops/VKRegexBreadthFirst.h), with the
// lookahead pass (textops/VKRegexLookaheads.h); the backtracking try on a
// short subject and its room (textops/VKRegexBacktrack.h); and the
// prefilter, which tries candidate starts (textops/VKRegexPrefilter.h).
#include "textops/VKRegexSearch.h"

#include <cstddef>
#include <regex>
#include <string>
#include <type_traits>

#include "textops/VKRegexBacktrack.h"
#include "textops/VKRegexBreadthFirst.h"
#include "textops/VKRegexPattern.h"
#include "textops/VKRegexPrefilter.h"
#include "textops/VKRegexStack.h"
#include "textops/VKRegexTraits.h"
#include "textops/VKUnitSearch.h"

namespace vk_regex {
namespace {

// The pattern in the character type it is compiled as: UTF-16 units
// widened to wchar_t, bytes as they are.
template <class Unit>
class TPatternText {
  using Char = typename TMatched<Unit>::Char;

 public:
  explicit TPatternText(const Unit* pattern) {
    if constexpr (std::is_same_v<Unit, Char>) {
      m_pattern = pattern;
    } else {
      const Unit* end = pattern;
      while (*end != 0) ++end;
      m_wide.assign(pattern, end);
      m_pattern = m_wide.c_str();
    }
  }
  [[nodiscard]] const Char* Get() const noexcept { return m_pattern; }

 private:
  TText<Char> m_wide;
  const Char* m_pattern = nullptr;
};

// The search and the full match of a pattern that is no plain text, on
// the regex stack.
template <class Unit>
std::ptrdiff_t SearchPattern(const Unit* patternUnits, const Unit* begin, const Unit* end) {
  using Char = typename TMatched<Unit>::Char;
  const TShape shape = TShapeReader<Unit>::Read(patternUnits);
  if (!shape.fits) return -1;
  const TLookaheadAnswers<Unit> lookaheads(begin);
  const TPatternText<Unit> pattern(patternUnits);
  TCompiled<Char> compiled(pattern.Get(), shape.weight, end - begin <= kBoundedSubject);
  if (compiled.Backtracking()) {
    if (end - begin > kVKRegexBacktrackLimit) return -1;
    const std::ptrdiff_t hit = Backtracked(compiled, begin, end, false);
    return hit == kNoRoom ? -1 : hit;
  }
  return TSearch<Unit>(pattern.Get(), compiled, begin, end).Run();
}

template <class Unit>
bool MatchPattern(const Unit* patternUnits, const Unit* begin, const Unit* end) {
  using Char = typename TMatched<Unit>::Char;
  const TShape shape = TShapeReader<Unit>::Read(patternUnits);
  if (!shape.fits) return false;
  const TLookaheadAnswers<Unit> lookaheads(begin);
  const TPatternText<Unit> pattern(patternUnits);
  TCompiled<Char> compiled(pattern.Get(), shape.weight, end - begin <= kBoundedSubject);
  if (compiled.Backtracking()) {
    if (end - begin > kVKRegexBacktrackLimit) return false;
    return Backtracked(compiled, begin, end, true) == 0;
  }
  if (compiled.Plain() != nullptr) {
    const std::ptrdiff_t whole = Backtracked(compiled, begin, end, true);
    if (whole != kNoRoom) return whole == 0;
  }
  using Iter = typename TMatched<Unit>::Iter;
  TBlockPool pool;
  TPooledMatch<Iter> match{TPooled<std::sub_match<Iter>>(pool)};
  return std::regex_match(TMatched<Unit>::In(begin), TMatched<Unit>::In(end), match,
                          compiled.Linear());
}

}  // namespace
}  // namespace vk_regex

template <class Unit>
std::ptrdiff_t VKRegexSearch(const Unit* patternUnits, const Unit* begin, const Unit* end) {
  if (vk_regex::IsPlainText(patternUnits)) {
    // Text matches itself, unit for unit, under every locale.
    const std::size_t size = std::char_traits<Unit>::length(patternUnits);
    const Unit* const hit =
        VKSearchUnits(begin, static_cast<std::size_t>(end - begin), patternUnits, size);
    return hit == nullptr ? -1 : hit - begin;
  }
  std::ptrdiff_t answer = -1;
  auto work = [&] { answer = vk_regex::SearchPattern(patternUnits, begin, end); };
  VKOnRegexStack(work);
  return answer;
}

template <class Unit>
bool VKRegexMatch(const Unit* patternUnits, const Unit* begin, const Unit* end) {
  if (vk_regex::IsPlainText(patternUnits)) {
    const std::size_t size = std::char_traits<Unit>::length(patternUnits);
    return static_cast<std::size_t>(end - begin) == size &&
           std::char_traits<Unit>::compare(begin, patternUnits, size) == 0;
  }
  bool answer = false;
  auto work = [&] { answer = vk_regex::MatchPattern(patternUnits, begin, end); };
  VKOnRegexStack(work);
  return answer;
}

template std::ptrdiff_t VKRegexSearch(const char*, const char*, const char*);
template std::ptrdiff_t VKRegexSearch(const char16_t*, const char16_t*, const char16_t*);
template bool VKRegexMatch(const char*, const char*, const char*);
template bool VKRegexMatch(const char16_t*, const char16_t*, const char16_t*);
