// VKRegexBreadthFirst.h - the breadth-first search: its pooled sets of groups,
// the lookahead answers its executors ask, and the wrapped forms it runs.
//
//
// One pass. libstdc++'s breadth-first executor (its __polynomial option)
// keeps at most one thread per state of the automaton and position, in
// the order of their priority; where two threads reach one state at one
// position, the first keeps it. Behind a lazy prefix, `[\s\S]*?(` pattern
// `)`, the threads of an earlier start come before those of every later
// start, so the thread that survives in a state is the one of the earliest
// start. How the executor reports decides how its answer is read:
// - Matching the whole subject it accepts only at the end, and there takes
//   the first thread that accepts: with a tail `[\s\S]*` after the group,
//   that is the thread of the leftmost start, and group 1 begins there.
// - Searching, it runs until no thread is left, and reports the first
//   thread that accepts at the last position where any accepts. That
//   thread may have begun after the leftmost start, but the thread of the
//   leftmost start accepted at that position or before it.
// So a search (A) runs `[\s\S]*?(pattern)` as a search: no answer means no
// match; else it gives a start s and the end r of that match. Unless s is
// the first position, (B) matches `[\s\S]*?(pattern)[\s\S]+` on the
// subject cut at r: the tail keeps every part of a match before the cut,
// where each assertion reads what it reads in the whole subject. The
// earlier of the two starts is the answer. A reads up to where its last
// thread ends, B up to r: each once.
//
// A lookahead may read past any cut, so with one B runs on the whole
// subject. The breadth-first executor would decide a lookahead by a
// matcher of its own, set up over the whole pattern at each position it
// reaches one; here it asks TLookaheadAnswers instead, which decides
// every lookahead of the running form at every position once, in one pass
// from the subject's end (textops/VKRegexLookaheads.h). Where no unit
// lies before the executor's start, its lookaheads take where they stand
// for the subject's beginning, as the standard search's first start
// does: the first position is tried alone, then the pass runs from the
// next, told that a unit lies before it.
//
// Where this file writes [\s\S], the compiled patterns hold a range of
// every unit instead (AnyUnit), which matches the same units.
#ifndef VK_TEXTOPS_VKREGEXBREADTHFIRST_H
#define VK_TEXTOPS_VKREGEXBREADTHFIRST_H
#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <regex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "textops/VKRegexLookaheads.h"
#include "textops/VKRegexProbe.h"
#include "textops/VKRegexTraits.h"

namespace vk_regex {

// Blocks for the sets of groups that the breadth-first executor copies
// for each thread it moves, at each position: one allocation each from the
// heap, a free list here. Blocks of a few sizes are kept until the search
// ends (one size in practice: the pattern's groups); others go to the heap.
class TBlockPool {
 public:
  TBlockPool() = default;
  TBlockPool(const TBlockPool&) = delete;
  TBlockPool& operator=(const TBlockPool&) = delete;
  ~TBlockPool() {
    for (TList& list : m_lists) {
      while (list.head != nullptr) {
        TFree* const next = list.head->next;
        ::operator delete(list.head);
        list.head = next;
      }
    }
  }

  void* Get(std::size_t bytes) {
    VKRegexProbe(TVKRegexStage::kBreadthFirst);
    if (TList* const list = ListOf(bytes, false); list != nullptr && list->head != nullptr) {
      TFree* const block = list->head;
      list->head = block->next;
      return block;
    }
    return ::operator new(std::max(bytes, sizeof(TFree)));
  }

  void Put(void* block, std::size_t bytes) noexcept {
    TList* const list = ListOf(bytes, true);
    if (list == nullptr) {
      ::operator delete(block);
      return;
    }
    auto* const free = static_cast<TFree*>(block);
    free->next = list->head;
    list->head = free;
  }

 private:
  struct TFree {
    TFree* next;
  };
  struct TList {
    std::size_t bytes = 0;
    TFree* head = nullptr;
  };

  TList* ListOf(std::size_t bytes, bool add) noexcept {
    for (TList& list : m_lists) {
      if (list.bytes == bytes) return &list;
      if (list.bytes == 0) {
        if (!add) return nullptr;
        list.bytes = bytes;
        return &list;
      }
    }
    return nullptr;
  }

  TList m_lists[4];
};

// An allocator from a TBlockPool; one made without a pool (the executor
// makes some) takes from the heap. It goes with the blocks it gave when a
// container is assigned or swapped, so that each block returns to where it
// came from.
template <class T>
class TPooled {
 public:
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  TPooled() noexcept = default;
  explicit TPooled(TBlockPool& pool) noexcept : m_pool(&pool) {}
  template <class U>
  TPooled(const TPooled<U>& other) noexcept : m_pool(other.Pool()) {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
      throw std::bad_array_new_length();
    }
    if (m_pool == nullptr) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(m_pool->Get(n * sizeof(T)));
  }
  void deallocate(T* block, std::size_t n) noexcept {
    if (m_pool == nullptr) {
      ::operator delete(block);
    } else {
      m_pool->Put(block, n * sizeof(T));
    }
  }

  [[nodiscard]] TBlockPool* Pool() const noexcept { return m_pool; }
  friend bool operator==(const TPooled& a, const TPooled& b) noexcept {
    return a.m_pool == b.m_pool;
  }

 private:
  TBlockPool* m_pool = nullptr;
};

// The results of a match whose sets of groups come from a pool.
template <class Iter>
using TPooledMatch = std::match_results<Iter, TPooled<std::sub_match<Iter>>>;

#if VK_REGEX_READS_AUTOMATON
// The lookaheads of the running call, decided for every position of its
// subject (textops/VKRegexLookaheads.h): one set of answers for each
// compiled form, set of flags and end that a breadth-first executor asks
// about. The executor asks through t_current (a specialization of its
// lookahead below), which a call sets for as long as it runs.
template <class Unit>
class TLookaheadAnswers {
  using Char = typename TMatched<Unit>::Char;
  using NFA = std::__detail::_NFA<TTraits<Char>>;

 public:
  explicit TLookaheadAnswers(const Unit* begin) noexcept : m_begin(begin), m_outer(t_current) {
    t_current = this;
  }
  TLookaheadAnswers(const TLookaheadAnswers&) = delete;
  TLookaheadAnswers& operator=(const TLookaheadAnswers&) = delete;
  ~TLookaheadAnswers() { t_current = m_outer; }

  // Whether the lookahead whose contents begin at `inner` holds at `at`,
  // for an executor of `nfa` with `flags` on a subject that ends at `end`.
  static bool Holds(const std::shared_ptr<const NFA>& nfa, rc::match_flag_type flags,
                    const Unit* end, std::__detail::_StateIdT inner, const Unit* at) {
    TLookaheadAnswers* const answers = t_current;
    if (answers == nullptr) throw std::logic_error("a lookahead outside a search");
    return answers->For(nfa, flags, end).Holds(inner, at);
  }

 private:
  // The flags that a lookahead's matcher reads.
  static constexpr rc::match_flag_type kRead = rc::match_prev_avail | rc::match_not_bol |
                                               rc::match_not_eol | rc::match_not_bow |
                                               rc::match_not_eow | rc::match_not_null;
  struct TEntry {
    std::shared_ptr<const NFA> nfa;  // kept, so that no other form takes its place
    rc::match_flag_type flags;
    const Unit* end;
    std::unique_ptr<VKRegexLookaheads<NFA, Unit>> answers;
  };

  VKRegexLookaheads<NFA, Unit>& For(const std::shared_ptr<const NFA>& nfa,
                                    rc::match_flag_type flags, const Unit* end) {
    flags &= kRead;
    for (TEntry& entry : m_entries) {
      if (entry.nfa == nfa && entry.flags == flags && entry.end == end) return *entry.answers;
    }
    m_entries.push_back(
        TEntry{nfa, flags, end,
               std::make_unique<VKRegexLookaheads<NFA, Unit>>(*nfa, flags, m_begin, end)});
    return *m_entries.back().answers;
  }

  static thread_local TLookaheadAnswers* t_current;
  const Unit* m_begin;
  TLookaheadAnswers* m_outer;
  std::vector<TEntry> m_entries;
};

template <class Unit>
thread_local TLookaheadAnswers<Unit>* TLookaheadAnswers<Unit>::t_current = nullptr;

}  // namespace vk_regex

// The breadth-first executors of this file decide a lookahead from the
// answers of the running call instead of with a matcher of their own.
// They are told from the other executors by their types, which only this
// file makes.
namespace std::__detail {

template <>
bool _Executor<const char*, vk_regex::TPooled<sub_match<const char*>>, vk_regex::TTraits<char>,
               false>::_M_lookahead(_StateIdT inner) {
  return vk_regex::TLookaheadAnswers<char>::Holds(_M_re._M_automaton, _M_flags, _M_end, inner,
                                                  _M_current);
}

template <>
bool _Executor<vk_regex::TWideUnits, vk_regex::TPooled<sub_match<vk_regex::TWideUnits>>,
               vk_regex::TTraits<wchar_t>, false>::_M_lookahead(_StateIdT inner) {
  return vk_regex::TLookaheadAnswers<char16_t>::Holds(_M_re._M_automaton, _M_flags, _M_end.Base(),
                                                      inner, _M_current.Base());
}

}  // namespace std::__detail

namespace vk_regex {
#else
// Under a release of libstdc++ whose automaton is not read, the executors
// decide lookaheads with matchers of their own.
template <class Unit>
class TLookaheadAnswers {
 public:
  explicit TLookaheadAnswers(const Unit*) noexcept {}
};
#endif

// A class of every unit a subject holds, as one range. [\s\S] would do
// the same, but a class of classes asks the locale about each unit it
// tests (and, compiled for bytes, about each of the 256 up front), which
// was most of what compiling a wrapped pattern cost.
template <class Char>
std::string AnyUnit() {
  if constexpr (sizeof(Char) > 1) {
    return "[\\x00-\\uffff]";  // the UTF-16 units
  } else if constexpr (std::is_signed_v<Char>) {
    return "[\\x80-\\x7f]";
  } else {
    return "[\\x00-\\xff]";
  }
}

template <class Char>
TText<Char> Wrapped(const std::string& before, const Char* pattern, const std::string& after) {
  TText<Char> text(before.begin(), before.end());
  text += pattern;
  text.append(after.begin(), after.end());
  return text;
}

inline constexpr auto kLinear = rc::ECMAScript | rc::__polynomial;

// The offset from `begin` of the leftmost match from `from` on, or -1: the
// single pass the header of this file describes, with the flags of the
// standard search at `from`; `lookahead` when the pattern may hold one.
template <class Unit, class Char>
std::ptrdiff_t SinglePass(const Char* pattern, const Unit* begin, const Unit* from, const Unit* end,
                          rc::match_flag_type flags, bool lookahead, TBlockPool& pool) {
  using Iter = typename TMatched<Unit>::Iter;
  TPooledMatch<Iter> match{TPooled<std::sub_match<Iter>>(pool)};
  const std::string any = AnyUnit<Char>();
  const TRegex<Char> search(Wrapped(any + "*?(", pattern, ")"), kLinear);
  if (!std::regex_search(TMatched<Unit>::In(from), TMatched<Unit>::In(end), match, search,
                         flags | rc::match_continuous)) {
    return -1;
  }
  const Unit* start = TMatched<Unit>::Out(match[1].first);
  const Unit* const stop = TMatched<Unit>::Out(match[1].second);
  if (start == from) return start - begin;
  const bool cut = !lookahead && stop != end;
  const TRegex<Char> earliest(Wrapped(any + "*?(", pattern, ")" + any + (cut ? "+" : "*")),
                              kLinear);
  if (std::regex_match(TMatched<Unit>::In(from), TMatched<Unit>::In(cut ? stop : end), match,
                       earliest, flags) &&
      TMatched<Unit>::Out(match[1].first) < start) {
    start = TMatched<Unit>::Out(match[1].first);
  }
  return start - begin;
}

}  // namespace vk_regex

#endif  // VK_TEXTOPS_VKREGEXBREADTHFIRST_H
