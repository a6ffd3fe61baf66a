// VKRegexPrefilter.h - the search that tries candidate starts read from the
// pattern before it hands over to the single pass.
//
// The prefilter. A reading of the pattern (TPatternReader) gives the
// units a match may begin with, or the text it begins with; a unit class
// of which every match holds one; and whether the pattern begins with an
// unbounded run of one unit class. Without a lookahead and unless the
// pattern may match the empty text, the candidate starts are tried one by
// one, anchored, on a window that grows from 8 to 64 units (the pattern
// with a tail of one more unit, so that the window decides as the whole
// subject would). A try that cannot decide within 64 units, or tries that
// have together read more than twice the stretch passed, hand over to the
// single pass from that candidate. After a failed try at the start of a
// run, no start inside the run or right after it can match either. A
// candidate whose rest is short is tried on that rest, as above.
#ifndef VK_TEXTOPS_VKREGEXPREFILTER_H
#define VK_TEXTOPS_VKREGEXPREFILTER_H
#include <cstddef>
#include <regex>
#include <string>

#include "textops/VKRegexBacktrack.h"
#include "textops/VKRegexBreadthFirst.h"
#include "textops/VKRegexPattern.h"
#include "textops/VKRegexTraits.h"
#include "textops/VKUnitSearch.h"

namespace vk_regex {

template <class Unit>
class TSearch {
  using Char = typename TMatched<Unit>::Char;
  using Iter = typename TMatched<Unit>::Iter;

 public:
  TSearch(const Char* pattern, TCompiled<Char>& compiled, const Unit* begin, const Unit* end)
      : m_pattern(pattern), m_compiled(compiled), m_begin(begin), m_end(end) {
    m_facts = TPatternReader<Char>(pattern).Read();
    if (!m_facts.known) m_facts.lookahead = HasLookaheadText(pattern);
    // The pattern's units came from Unit: they fit it.
    m_prefix.assign(m_facts.prefix.begin(), m_facts.prefix.end());
  }

  std::ptrdiff_t Run() {
    const bool filtered = !m_facts.lookahead && m_facts.known && !m_facts.nullable;
    // A match holds a unit of each required class: none starts past the
    // last unit of any of them. Cheaper than any try, so first.
    const Unit* last = m_end;
    if (filtered) {
      for (const TUnitSet& required : m_facts.required) {
        const Unit* after = m_end;
        while (after != m_begin && !required.Has(UnitOf(after[-1]))) --after;
        if (after == m_begin) return -1;
        if (after < last) last = after;
      }
    }
    if (m_compiled.Plain() != nullptr) {
      const std::ptrdiff_t hit = Backtracked(m_compiled, m_begin, m_end, false);
      if (hit != kNoRoom) return hit;
      // A pattern that ran out of room would cost as much again tried at
      // each start: the pass reads the subject once.
      m_shortLeft = 0;
    }
    if (m_facts.lookahead) {
      if (Anchored(m_begin, rc::match_default)) return 0;
      return m_begin == m_end ? -1 : EveryStart(m_begin + 1);
    }
    if (!filtered) return EveryStart(m_begin);
    std::ptrdiff_t read = 0;
    for (const Unit* at = Candidate(m_begin); at != nullptr && at < last;) {
      if (RunCannotGoOn(at)) {
        at = Candidate(Skip(at));
        continue;
      }
      if (read > 2 * (at - m_begin) + kSlack) return Pass(at);
      switch (Try(at, read)) {
        case TTry::kMatch:
          return at - m_begin;
        case TTry::kUnsure:
          return Pass(at);
        case TTry::kNone:
          break;
      }
      at = Candidate(Skip(at));
    }
    return -1;
  }

 private:
  enum class TTry { kMatch, kNone, kUnsure };
  static constexpr std::ptrdiff_t kFirstWindow = 8;
  static constexpr std::ptrdiff_t kLastWindow = 64;
  static constexpr std::ptrdiff_t kSlack = 256;

  bool Search(const Unit* from, const Unit* to, const TRegex<Char>& regex,
              rc::match_flag_type flags) const {
    TPooledMatch<Iter> match{TPooled<std::sub_match<Iter>>(m_pool)};
    return std::regex_search(TMatched<Unit>::In(from), TMatched<Unit>::In(to), match, regex, flags);
  }

  // The standard search tells the matcher from its second start on that a
  // unit lies before it.
  rc::match_flag_type FlagsAt(const Unit* at) const noexcept {
    return at == m_begin ? rc::match_default : rc::match_prev_avail;
  }

  const Unit* Candidate(const Unit* from) const {
    if (from >= m_end) return nullptr;
    if (!m_prefix.empty()) {
      return VKSearchUnits(from, static_cast<std::size_t>(m_end - from), m_prefix.data(),
                           m_prefix.size());
    }
    for (; from < m_end; ++from) {
      if (m_facts.first.Has(UnitOf(*from))) return from;
    }
    return nullptr;
  }

  // Whether a match from `at`, where the leading run begins, cannot go on
  // after it: what follows the run must begin within it or right after.
  bool RunCannotGoOn(const Unit* at) const noexcept {
    if (!m_facts.run || m_facts.restNullable || !m_facts.runSet.Has(UnitOf(*at))) return false;
    const Unit* past = at + 1;
    while (past < m_end && m_facts.runSet.Has(UnitOf(*past))) ++past;
    const Unit* const stop = past < m_end ? past + 1 : m_end;
    for (const Unit* next = at + m_facts.runLeast; next < stop; ++next) {
      if (m_facts.restFirst.Has(UnitOf(*next))) return false;
    }
    return true;
  }

  // Where the candidates go on after a failed try at `at`: a match that
  // begins after a unit of the leading run would also begin one unit
  // earlier, so none begins inside the run or right after it.
  const Unit* Skip(const Unit* at) const noexcept {
    if (!m_facts.run || !m_facts.runSet.Has(UnitOf(*at))) return at + 1;
    const Unit* past = at + 1;
    while (past < m_end && m_facts.runSet.Has(UnitOf(*past))) ++past;
    return past < m_end ? past + 1 : m_end;
  }

  // Whether the plain pattern may be tried anchored at `at` on the rest of
  // the subject, as the standard search tries it: while the rests tried so
  // far add up to at most kShortRests units, weighed as kShortRests says.
  // On a short subject such tries cost less than compiling the wrapped
  // patterns of the pass or the window.
  bool Affordable(const Unit* at) noexcept {
    const auto weight = static_cast<std::ptrdiff_t>(m_compiled.Weight());
    const std::ptrdiff_t cost = (m_end - at + 1) * std::max(weight, kLightWeight) / kLightWeight;
    if (cost > m_shortLeft) return false;
    m_shortLeft -= cost;
    return true;
  }

  // Whether the pattern matches anchored at `at` on the rest of the subject.
  bool Anchored(const Unit* at, rc::match_flag_type flags) {
    return Search(at, m_end, m_compiled.Linear(), flags | rc::match_continuous);
  }

  // The leftmost match from `from` on: tries at each start while they are
  // affordable, then the pass.
  std::ptrdiff_t EveryStart(const Unit* from) {
    for (const Unit* at = from;; ++at) {
      if (!Affordable(at)) return Pass(at);
      if (Anchored(at, FlagsAt(at))) return at - m_begin;
      if (at == m_end) return -1;
    }
  }

  TTry Try(const Unit* at, std::ptrdiff_t& read) {
    if (Affordable(at)) return Anchored(at, FlagsAt(at)) ? TTry::kMatch : TTry::kNone;
    const auto flags = FlagsAt(at) | rc::match_continuous;
    for (std::ptrdiff_t window = kFirstWindow;; window *= 2) {
      if (m_end - at <= window) {
        read += m_end - at;
        return Anchored(at, FlagsAt(at)) ? TTry::kMatch : TTry::kNone;
      }
      read += window;
      if (m_windowText.empty()) {
        std::string after = ")";
        after += AnyUnit<Char>();
        m_windowText = Wrapped("(?:", m_pattern, after);
        m_window.assign(m_windowText, kLinear);
      }
      if (Search(at, at + window, m_window, flags)) return TTry::kMatch;
      if (window >= kLastWindow) return TTry::kUnsure;
    }
  }

  // The single pass from `from` (textops/VKRegexBreadthFirst.h).
  std::ptrdiff_t Pass(const Unit* from) const {
    return SinglePass(m_pattern, m_begin, from, m_end, FlagsAt(from), m_facts.lookahead, m_pool);
  }

  const Char* m_pattern;
  TCompiled<Char>& m_compiled;
  const Unit* m_begin;
  const Unit* m_end;
  TPatternFacts<Char> m_facts;
  std::basic_string<Unit> m_prefix;
  std::ptrdiff_t m_shortLeft = kShortRests;
  TText<Char> m_windowText;
  TRegex<Char> m_window;
  mutable TBlockPool m_pool;
};

}  // namespace vk_regex

#endif  // VK_TEXTOPS_VKREGEXPREFILTER_H
