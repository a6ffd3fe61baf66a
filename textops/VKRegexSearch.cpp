// VKRegexSearch.cpp - the search behind FindRegex and MatchesRegex.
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
// Short subjects. A subject of at most 256 units is first searched (or
// matched) by the standard backtracking executor, as the standard search
// runs it, within a room of steps about what the breadth-first route
// costs on it (kStepsPerCell below) and within the regex stack. On such a
// subject that try costs less than compiling the breadth-first form, let
// alone the wrapped patterns of the pass, and it nearly always decides:
// one compile for the call. A try that runs out of room hands over to the
// breadth-first route below, whose answer is the same, and skips the
// tries below at single starts on their whole rest: so a subject of 256
// units costs at most a few times what one of 257 does, and the other way
// round. Otherwise the pattern is first tried anchored at each start, for
// as long as the rests of the subject these tries may read add up to at
// most 4,096 units; the pass takes over from the first start beyond that.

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
//
// Where this file writes [\s\S], the compiled patterns hold a range of
// every unit instead (AnyUnit), which matches the same units.
#include "textops/VKRegexSearch.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <compare>
#include <cstdint>
#include <iterator>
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
#include "textops/VKRegexStack.h"
#include "textops/VKUnitSearch.h"

namespace {

namespace rc = std::regex_constants;

// The standard traits, but for the primary collation key of a character
// in the classic locale. The compiled bracket expressions ask for that key
// of every character they test that their sets do not already hold: for
// each of the 256 bytes when one is compiled, for each unit read when one
// matches UTF-16. The standard form builds it through a vector and the
// collate facet's transform, two allocations a call; in the classic locale
// that transform is the identity, so the key is the character lowered by
// the ctype facet, as the standard form lowers it.
template <class Char>
class TTraits : public std::regex_traits<Char> {
  using Base = std::regex_traits<Char>;

 public:
  using typename Base::locale_type;
  using typename Base::string_type;

  TTraits() { Learn(); }

  locale_type imbue(locale_type locale) {
    locale_type was = Base::imbue(locale);
    Learn();
    return was;
  }

  template <class Iter>
  string_type transform_primary(Iter first, Iter last) const {
    if (!m_classic) return Base::transform_primary(first, last);
    string_type key(first, last);
    m_ctype->tolower(key.data(), key.data() + key.size());
    return key;
  }

 private:
  void Learn() {
    const locale_type locale = this->getloc();
    m_classic = locale == std::locale::classic();
    m_ctype = &std::use_facet<std::ctype<Char>>(locale);
  }

  bool m_classic = false;
  const std::ctype<Char>* m_ctype = nullptr;
};

template <class Char>
using TRegex = std::basic_regex<Char, TTraits<Char>>;
template <class Char>
using TText = std::basic_string<Char>;

// The standard library's regular expressions have no char16_t form: this
// iterator reads UTF-16 units as wchar_t, unit for unit, so that the
// subject is matched where it lies instead of in a widened copy.
class TWideUnits {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = wchar_t;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = wchar_t;

  TWideUnits() noexcept = default;
  explicit TWideUnits(const char16_t* at) noexcept : m_at(at) {}

  wchar_t operator*() const noexcept { return static_cast<wchar_t>(*m_at); }
  wchar_t operator[](difference_type n) const noexcept { return static_cast<wchar_t>(m_at[n]); }
  TWideUnits& operator++() noexcept {
    ++m_at;
    return *this;
  }
  TWideUnits operator++(int) noexcept { return TWideUnits(m_at++); }
  TWideUnits& operator--() noexcept {
    --m_at;
    return *this;
  }
  TWideUnits operator--(int) noexcept { return TWideUnits(m_at--); }
  TWideUnits& operator+=(difference_type n) noexcept {
    m_at += n;
    return *this;
  }
  TWideUnits& operator-=(difference_type n) noexcept {
    m_at -= n;
    return *this;
  }
  TWideUnits operator+(difference_type n) const noexcept { return TWideUnits(m_at + n); }
  TWideUnits operator-(difference_type n) const noexcept { return TWideUnits(m_at - n); }
  difference_type operator-(TWideUnits other) const noexcept { return m_at - other.m_at; }
  bool operator==(const TWideUnits&) const noexcept = default;
  auto operator<=>(const TWideUnits&) const noexcept = default;

  [[nodiscard]] const char16_t* Base() const noexcept { return m_at; }

 private:
  const char16_t* m_at = nullptr;
};

// What the standard library matches a unit type as: its character type and
// the iterator over the subject.
template <class Unit>
struct TMatched {
  using Char = Unit;
  using Iter = const Unit*;
  static Iter In(const Unit* at) noexcept { return at; }
  static const Unit* Out(Iter at) noexcept { return at; }
};

template <>
struct TMatched<char16_t> {
  using Char = wchar_t;
  using Iter = TWideUnits;
  static Iter In(const char16_t* at) noexcept { return TWideUnits(at); }
  static const char16_t* Out(Iter at) noexcept { return at.Base(); }
};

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

}  // namespace

// The breadth-first executors of this file decide a lookahead from the
// answers of the running call instead of with a matcher of their own.
// They are told from the other executors by their types, which only this
// file makes.
namespace std::__detail {

template <>
bool _Executor<const char*, TPooled<sub_match<const char*>>, TTraits<char>, false>::_M_lookahead(
    _StateIdT inner) {
  return TLookaheadAnswers<char>::Holds(_M_re._M_automaton, _M_flags, _M_end, inner, _M_current);
}

template <>
bool _Executor<TWideUnits, TPooled<sub_match<TWideUnits>>, TTraits<wchar_t>, false>::_M_lookahead(
    _StateIdT inner) {
  return TLookaheadAnswers<char16_t>::Holds(_M_re._M_automaton, _M_flags, _M_end.Base(), inner,
                                            _M_current.Base());
}

}  // namespace std::__detail

namespace {
#else
// Under a release of libstdc++ whose automaton is not read, the executors
// decide lookaheads with matchers of their own.
template <class Unit>
class TLookaheadAnswers {
 public:
  explicit TLookaheadAnswers(const Unit*) noexcept {}
};
#endif

// The room a backtracking try is given: steps over the subject, and stack
// below the frame that began it. The standard library's backtracking
// executor recurses once for each unit it reads and tries every way the
// pattern can match before it gives up; bounded so, a try that would take
// longer or reach deeper hands over to the breadth-first executor (or, for
// a pattern with back-references, which only this executor takes, reads as
// no match). The room of the thread's running try is found through t_room,
// so that the iterator stays as small as a pointer: the executor keeps one
// of them for each state of the automaton.
//
// A try that has used its room is stopped by its own returns: from then on
// every iterator compares equal to every other, so that each way left
// ends at its next unit to read, as at the subject's end, and the first
// accepting state reached ends the try, whose answer is dropped. Throwing
// would do it too, but unwinding costs about a microsecond a frame, and a
// try stopped deep in a short subject has a frame or more for each unit:
// several times what the breadth-first route would have cost. Should the
// ways left take more than `spare` steps, or go down to `floor`, the try
// throws after all.
struct TRoom {
  std::ptrdiff_t steps;
  std::uintptr_t stackTop;
  std::intptr_t stack;  // the depth below stackTop that it may reach
  std::intptr_t floor;  // the depth at which a stopped try throws
  std::ptrdiff_t spare;
  bool stopped = false;
};
thread_local TRoom* t_room = nullptr;

// A try's room as the thread's, for as long as it lives; then the room
// found before (that of a try this call interrupted from a signal handler,
// or none) is the thread's again, however the try ends.
class TRoomInUse {
 public:
  explicit TRoomInUse(TRoom& room) noexcept : m_outer(t_room) {
    t_room = &room;
    std::atomic_signal_fence(std::memory_order_seq_cst);
  }
  TRoomInUse(const TRoomInUse&) = delete;
  TRoomInUse& operator=(const TRoomInUse&) = delete;
  ~TRoomInUse() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_room = m_outer;
  }

 private:
  TRoom* m_outer;
};

// Thrown from the subject's iterator when a stopped try has used its
// spare steps or stack.
struct TOutOfRoom {};

// What a try's checks may let it reach below `top`, the frame that begins
// it: the regex stack left there (textops/VKRegexStack.h), but for a
// reserve. The checks are made where the executor reads the subject;
// between two of them it may still step through a chain of states that
// read nothing, as long as the pattern's weight allows (kStackPerWeight
// each, under AddressSanitizer), and the throw that ends the try needs
// some too.
inline constexpr std::intptr_t kStackPerWeight = 512;
inline constexpr std::intptr_t kStackForTheThrow = 64 * 1024;

std::intptr_t StackBelow(std::uintptr_t top, std::size_t weight) noexcept {
  const std::uintptr_t floor = VKRegexStackFloor();
  if (floor == 0 || top <= floor) return 0;
  const auto left = static_cast<std::intptr_t>(top - floor);
  const std::intptr_t chain = static_cast<std::intptr_t>(weight) * kStackPerWeight;
  return left - chain - kStackForTheThrow;
}

// An iterator over the subject that counts each read, move, comparison,
// copy and construction against the running try's room: the executor
// copies iterators with every set of groups it saves, and a lookahead
// builds an executor of its own, with an iterator for each state, each time
// it is tried.
template <class Base>
class TCounted {
 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = typename std::iterator_traits<Base>::value_type;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = value_type;

  // Making or copying one only counts: the executor does it in places
  // that must not throw, and the next read, move or comparison stops the
  // try instead.
  TCounted() noexcept { Count(); }
  explicit TCounted(Base at) noexcept : m_at(at) { Count(); }
  TCounted(const TCounted& other) noexcept : m_at(other.m_at) { Count(); }
  TCounted& operator=(const TCounted& other) noexcept {
    m_at = other.m_at;
    Count();
    return *this;
  }
  ~TCounted() = default;

  value_type operator*() const {
    Step();
    return *m_at;
  }
  TCounted& operator++() {
    Step();
    ++m_at;
    return *this;
  }
  TCounted operator++(int) {
    const TCounted was = *this;
    ++*this;
    return was;
  }
  TCounted& operator--() {
    Step();
    --m_at;
    return *this;
  }
  TCounted operator--(int) {
    const TCounted was = *this;
    --*this;
    return was;
  }
  friend bool operator==(const TCounted& a, const TCounted& b) {
    return Step() || a.m_at == b.m_at;
  }

  [[nodiscard]] Base Get() const noexcept { return m_at; }

 private:
  static void Count() noexcept {
    if (TRoom* const room = t_room) --room->steps;
  }

  // Counts a step; true when the try has been stopped.
  static bool Step() {
    TRoom* const room = t_room;
    if (room == nullptr) return false;
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const auto depth = static_cast<std::intptr_t>(room->stackTop - here);
    if (room->stopped) {
      if (--room->spare < 0 || depth > room->floor) throw TOutOfRoom{};
      return true;
    }
    if ((room->steps & 1023) == 0) VKRegexProbe(TVKRegexStage::kBacktracking);
    if (--room->steps < 0 || depth > room->stack) room->stopped = true;
    return room->stopped;
  }

  Base m_at{};
};

template <class Char>
std::uint32_t UnitOf(Char c) noexcept {
  if constexpr (sizeof(Char) == 1) {
    return static_cast<unsigned char>(c);
  } else {
    return static_cast<std::uint32_t>(c);
  }
}

// A set of units: those below 256 one by one, all others as one.
struct TUnitSet {
  std::bitset<256> low;
  bool high = false;

  void AddAll() noexcept {
    low.set();
    high = true;
  }
  void Add(std::uint32_t unit) noexcept {
    if (unit < 256) {
      low.set(unit);
    } else {
      high = true;
    }
  }
  void AddRange(std::uint32_t first, std::uint32_t last) noexcept {
    for (std::uint32_t unit = first; unit <= last && unit < 256; ++unit) low.set(unit);
    if (last >= 256) high = true;
  }
  // What the locale decides: the classes \d, \w and \s may hold any unit
  // past ASCII under some global locale.
  void AddNonAscii() noexcept {
    AddRange(0x80, 0xFF);
    high = true;
  }
  void Merge(const TUnitSet& other) noexcept {
    low |= other.low;
    high = high || other.high;
  }
  [[nodiscard]] bool Has(std::uint32_t unit) const noexcept {
    return unit < 256 ? low[unit] : high;
  }
};

inline constexpr int kUnbounded = -1;

// What the prefilter knows about a pattern. Each field errs towards more
// candidates: a unit that no match begins with may be in `first`, never
// the other way round.
template <class Char>
struct TPatternFacts {
  bool known = false;      // the reading understood the whole pattern
  bool nullable = true;    // may match the empty text
  bool lookahead = false;  // holds a lookahead (also when not known)
  TUnitSet first;          // units a match may begin with
  TText<Char> prefix;      // a text every match begins with
  bool run = false;        // begins with an unbounded run of runSet
  TUnitSet runSet;         // of at least runLeast units,
  int runLeast = 0;
  bool restNullable = true;  // after which comes what may be empty or
  TUnitSet restFirst;        // begins with one of these
  // Every match holds a unit of each of these classes.
  std::vector<TUnitSet> required;
};

// Reads a pattern that compiled, in the ECMAScript grammar; anything it
// does not know (back-references, \x, \u, \c, \0, POSIX classes) leaves
// the facts unknown.
template <class Char>
class TPatternReader {
 public:
  explicit TPatternReader(const Char* pattern) noexcept : m_at(pattern) {}

  TPatternFacts<Char> Read() {
    TUnitSet first;
    bool nullable = true;
    m_facts.known = Disjunction(0, first, nullable) && *m_at == 0;
    m_facts.first = first;
    m_facts.nullable = nullable;
    return m_facts;
  }

 private:
  struct TTerm {
    TUnitSet first;
    bool nullable = false;
    bool zeroWidth = false;
    bool single = false;  // one unit of the class `first`
    bool exact = false;   // `first` holds no unit that the term does not take
    bool literal = false;
    Char unit = 0;
  };

  static constexpr int kDeepest = 200;
  static constexpr std::size_t kMostRequired = 4;
  static constexpr int kLargestCount = 100000000;

  bool Disjunction(int depth, TUnitSet& first, bool& nullable) {
    if (depth > kDeepest) return false;
    nullable = false;
    int alternatives = 0;
    for (;;) {
      TUnitSet branch;
      bool branchNullable = true;
      if (!Alternative(depth, branch, branchNullable)) return false;
      ++alternatives;
      first.Merge(branch);
      nullable = nullable || branchNullable;
      if (*m_at != '|') break;
      ++m_at;
    }
    if (depth == 0 && alternatives > 1) {
      m_facts.prefix.clear();
      m_facts.run = false;
      m_facts.required.clear();
    }
    return true;
  }

  bool Alternative(int depth, TUnitSet& first, bool& nullable) {
    const bool top = depth == 0;
    bool prefixOpen = top && m_facts.prefix.empty();
    bool atStart = true;
    nullable = true;
    while (*m_at != 0 && *m_at != '|' && *m_at != ')') {
      TTerm term;
      if (!Atom(depth, term)) return false;
      // A quantifier may follow a quantifier and repeat what it made:
      // `a{2}*` takes even runs only, no run of any length.
      int least = 1;
      int most = 1;
      int quantifiers = 0;
      for (;;) {
        int times = 1;
        int upTo = 1;
        bool more = false;
        if (!Quantifier(times, upTo, more)) return false;
        if (!more) break;
        ++quantifiers;
        least = Product(least, times);
        most = Product(most, upTo);
      }
      const bool quantified = quantifiers > 0;
      if (least == 0) term.nullable = true;
      if (nullable) first.Merge(term.first);
      nullable = nullable && term.nullable;
      if (!top) continue;
      if (atStart && term.single && term.exact && most == kUnbounded && quantifiers == 1) {
        m_facts.run = true;
        m_facts.runSet = term.first;
        m_facts.runLeast = least;
      } else if (!atStart && m_facts.restNullable) {
        m_facts.restFirst.Merge(term.first);
        m_facts.restNullable = term.nullable;
      }
      atStart = false;
      if (term.single && least >= 1 && m_facts.required.size() < kMostRequired) {
        m_facts.required.push_back(term.first);
      }
      if (prefixOpen && !(term.zeroWidth && !quantified)) {
        if (term.literal && !quantified) {
          m_facts.prefix += term.unit;
        } else {
          prefixOpen = false;
        }
      }
    }
    return true;
  }

  bool Atom(int depth, TTerm& term) {
    const Char c = *m_at;
    switch (c) {
      case '^':
      case '$':
        ++m_at;
        term.zeroWidth = term.nullable = true;
        return true;
      case '.':
        ++m_at;
        term.first.AddAll();
        term.single = true;
        return true;
      case '[':
        ++m_at;
        term.single = true;
        return Class(term.first, term.exact);
      case '(':
        return Group(depth, term);
      case '\\':
        return Escape(term);
      case '*':
      case '+':
      case '?':
      case '{':
      case '}':
      case ']':
        return false;
      default:
        ++m_at;
        SetLiteral(term, c);
        return true;
    }
  }

  // A unit from 256 up is kept in `first` as all of them: such a literal
  // is no exact class.
  static void SetLiteral(TTerm& term, Char unit) noexcept {
    term.first.Add(UnitOf(unit));
    term.single = term.literal = true;
    term.exact = UnitOf(unit) < 256;
    term.unit = unit;
  }

  bool Group(int depth, TTerm& term) {
    ++m_at;
    bool lookahead = false;
    if (*m_at == '?') {
      if (m_at[1] == '=' || m_at[1] == '!') {
        lookahead = true;
      } else if (m_at[1] != ':') {
        return false;
      }
      m_at += 2;
    }
    TUnitSet inner;
    bool innerNullable = true;
    if (!Disjunction(depth + 1, inner, innerNullable) || *m_at != ')') return false;
    ++m_at;
    if (lookahead) {
      m_facts.lookahead = true;
      term.zeroWidth = term.nullable = true;
    } else {
      term.first = inner;
      term.nullable = innerNullable;
    }
    return true;
  }

  static bool IsAsciiAlnum(Char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }

  // \d \w \s and their capitals, into set.
  static bool ClassEscape(Char c, TUnitSet& set) noexcept {
    switch (c) {
      case 'd':
        set.AddRange('0', '9');
        set.AddNonAscii();
        return true;
      case 'w':
        set.AddRange('0', '9');
        set.AddRange('A', 'Z');
        set.AddRange('a', 'z');
        set.Add('_');
        set.AddNonAscii();
        return true;
      case 's':
        set.AddRange('\t', '\r');
        set.Add(' ');
        set.AddNonAscii();
        return true;
      case 'D':
      case 'W':
      case 'S': {
        // Every unit but the ASCII members of the class, which belong to it
        // under every locale.
        TUnitSet ascii;
        ClassEscape(static_cast<Char>(c - 'A' + 'a'), ascii);
        TUnitSet others;
        others.AddAll();
        for (std::uint32_t unit = 0; unit < 0x80; ++unit) {
          if (ascii.Has(unit)) others.low.reset(unit);
        }
        set.Merge(others);
        return true;
      }
      default:
        return false;
    }
  }

  // \n \r \t \f \v, and an escaped character that is no letter or digit.
  static bool UnitEscape(Char c, Char& unit) noexcept {
    switch (c) {
      case 'n':
        unit = '\n';
        return true;
      case 'r':
        unit = '\r';
        return true;
      case 't':
        unit = '\t';
        return true;
      case 'f':
        unit = '\f';
        return true;
      case 'v':
        unit = '\v';
        return true;
      default:
        unit = c;
        return c != 0 && !IsAsciiAlnum(c);
    }
  }

  bool Escape(TTerm& term) {
    const Char c = m_at[1];
    if (c == 0) return false;
    m_at += 2;
    if (c == 'b' || c == 'B') {
      term.zeroWidth = term.nullable = true;
      return true;
    }
    if (ClassEscape(c, term.first)) {
      term.single = true;
      return true;
    }
    Char unit = 0;
    if (!UnitEscape(c, unit)) return false;
    SetLiteral(term, unit);
    return true;
  }

  // One member of a class: a unit (isUnit) or a class escape, added to set.
  bool ClassMember(TUnitSet& set, std::uint32_t& unit, bool& isUnit) {
    const Char c = *m_at;
    if (c == 0 || c == '[') return false;
    isUnit = true;
    if (c != '\\') {
      ++m_at;
      unit = UnitOf(c);
      return true;
    }
    const Char escaped = m_at[1];
    m_at += 2;
    if (escaped == 'b') return false;  // a backspace here; rare enough not to read
    if (ClassEscape(escaped, set)) {
      isUnit = false;
      return true;
    }
    Char value = 0;
    if (!UnitEscape(escaped, value)) return false;
    unit = UnitOf(value);
    return true;
  }

  bool Class(TUnitSet& set, bool& exact) {
    const bool negated = *m_at == '^';
    exact = !negated;
    if (negated) ++m_at;
    if (*m_at == ']') return false;  // the empty class
    TUnitSet members;
    while (*m_at != ']') {
      std::uint32_t low = 0;
      bool lowIsUnit = false;
      if (!ClassMember(members, low, lowIsUnit)) return false;
      if (*m_at == '-' && m_at[1] != ']' && m_at[1] != 0) {
        ++m_at;
        std::uint32_t high = 0;
        bool highIsUnit = false;
        if (!ClassMember(members, high, highIsUnit)) return false;
        // A range compares units as the character type does: a signed char
        // orders the bytes past ASCII below it.
        if (!lowIsUnit || !highIsUnit || low > high || (sizeof(Char) == 1 && high >= 0x80)) {
          members.AddAll();
          exact = false;
        } else {
          members.AddRange(low, high);
        }
      } else if (lowIsUnit) {
        members.Add(low);
      } else {
        exact = false;
      }
    }
    ++m_at;
    // Units from 256 up are one member of the set, all of them.
    if (members.high) exact = false;
    if (negated) {
      set.AddAll();
    } else {
      set.Merge(members);
    }
    return true;
  }

  bool Number(int& value) {
    if (*m_at < '0' || *m_at > '9') return false;
    value = 0;
    for (; *m_at >= '0' && *m_at <= '9'; ++m_at) {
      if (value < kLargestCount) value = value * 10 + static_cast<int>(*m_at - '0');
    }
    return true;
  }

  // Counts of copies, kUnbounded for any number; large ones saturate.
  static int Product(int a, int b) noexcept {
    if (a == 0 || b == 0) return 0;
    if (a == kUnbounded || b == kUnbounded) return kUnbounded;
    return a > kLargestCount / b ? kLargestCount : a * b;
  }

  bool Quantifier(int& least, int& most, bool& quantified) {
    quantified = true;
    switch (*m_at) {
      case '*':
        least = 0;
        most = kUnbounded;
        ++m_at;
        break;
      case '+':
        least = 1;
        most = kUnbounded;
        ++m_at;
        break;
      case '?':
        least = 0;
        most = 1;
        ++m_at;
        break;
      case '{':
        ++m_at;
        if (!Number(least)) return false;
        most = least;
        if (*m_at == ',') {
          ++m_at;
          most = kUnbounded;
          if (*m_at != '}' && !Number(most)) return false;
        }
        if (*m_at != '}') return false;
        ++m_at;
        break;
      default:
        quantified = false;
        return true;
    }
    if (*m_at == '?') ++m_at;  // lazy: the same set of matches
    return true;
  }

  const Char* m_at;
  TPatternFacts<Char> m_facts;
};

template <class Char>
bool HasLookaheadText(const Char* pattern) noexcept {
  for (; *pattern != 0; ++pattern) {
    if (pattern[0] == '(' && pattern[1] == '?' && (pattern[2] == '=' || pattern[2] == '!')) {
      return true;
    }
  }
  return false;
}

// Whether the pattern certainly holds a back-reference: an escape of a
// digit from 1 to 9. Read as a token, that is a back-reference; where it is
// not (inside a class, a brace or a class name) the pattern does not
// compile. The escapes of more than one unit (\cX, \xHH, \uHHHH) are
// stepped over whole.
template <class Char>
bool HasBackReference(const Char* pattern) noexcept {
  for (const Char* at = pattern; *at != 0; ++at) {
    if (*at != '\\') continue;
    const Char escaped = at[1];
    if (escaped >= '1' && escaped <= '9') return true;
    if (escaped == 0) return false;
    int more = escaped == 'c' ? 1 : escaped == 'x' ? 2 : escaped == 'u' ? 4 : 0;
    for (++at; more > 0 && at[1] != 0; --more) ++at;
  }
  return false;
}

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

constexpr auto kLinear = rc::ECMAScript | rc::__polynomial;

// Whether a pattern is plain text: not empty, and without any character
// of the grammar's syntax, read to its end.
template <class Char>
bool IsPlainText(const Char* at) noexcept {
  if (*at == 0) return false;
  for (; *at != 0; ++at) {
    switch (*at) {
      case '^':
      case '$':
      case '\\':
      case '.':
      case '*':
      case '+':
      case '?':
      case '(':
      case ')':
      case '[':
      case ']':
      case '{':
      case '}':
      case '|':
        return false;
      default:
        break;
    }
  }
  return true;
}

// What the standard library's compiler and executors of a pattern need of
// the stack. The compiler descends once for each group a part lies in and
// once for each term before it in its alternative; the executors step,
// one call deeper each, through chains of states that read no unit (the
// ends of groups, the untaken branch of an optional part), and a braced
// repetition is compiled as that many copies of what it repeats. So the
// weight counts the pattern's units, a part repeated by braces once for
// each copy ({n}: n, {n,}: n + 1, {n,m}: m), and the depth the groups that
// nest. The grammar lets a quantifier follow a quantifier, each repeating
// the term the one before made (`a{3}{4}` is twelve a's, `a*{3}` three
// runs): a brace after a brace multiplies as one around a group does.
struct TShape {
  bool fits = true;  // weight and depth within kVKRegexLongestPattern / kVKRegexDeepestGroups
  std::size_t weight = 0;
};

template <class Char>
class TShapeReader {
 public:
  static TShape Read(const Char* pattern) noexcept {
    TShapeReader reader;
    reader.Scan(pattern);
    TShape shape;
    shape.fits = reader.m_fits;
    for (int level = 0; level <= reader.m_depth; ++level) {
      shape.weight = Sum(shape.weight, reader.m_levels[level].weight);
    }
    if (shape.weight > kLongest) shape.fits = false;
    return shape;
  }

 private:
  static constexpr std::size_t kLongest = kVKRegexLongestPattern;
  static constexpr int kDeepest = kVKRegexDeepestGroups;

  struct TLevel {
    std::size_t weight = 0;
    std::size_t last = 0;  // the weight of the term a quantifier would repeat
  };

  // Saturates past kLongest: only whether a weight passes it matters.
  static std::size_t Sum(std::size_t a, std::size_t b) noexcept {
    return a > kLongest || b > kLongest ? kLongest + 1 : a + b;
  }
  static std::size_t Times(std::size_t a, std::size_t b) noexcept {
    return a != 0 && b > kLongest / a ? kLongest + 1 : a * b;
  }

  // A term of this weight, which a quantifier may repeat.
  void Part(std::size_t weight) noexcept {
    TLevel& level = m_levels[m_depth];
    level.weight = Sum(level.weight, weight);
    level.last = weight;
  }

  // A quantifier of `units` units that makes `copies` copies of the term
  // before it: the term and its quantifier are one term again.
  void Quantifier(std::size_t copies, std::size_t units) noexcept {
    TLevel& level = m_levels[m_depth];
    const std::size_t term = level.last;
    level.weight = Sum(level.weight, Sum(Times(term, copies - 1), units));
    level.last = term == 0 ? 0 : Sum(Times(term, copies), units);
  }

  // A unit that no quantifier may repeat.
  void Separator() noexcept {
    TLevel& level = m_levels[m_depth];
    level.weight = Sum(level.weight, 1);
    level.last = 0;
  }

  // A brace quantifier at `at`, taken whole: the copies it makes, or 0
  // when it is not one (then the brace is one more unit).
  static std::size_t Copies(const Char*& at) noexcept {
    const Char* read = at + 1;
    std::size_t least = 0;
    std::size_t most = 0;
    if (!Digits(read, least)) return 0;
    most = least;
    if (*read == ',') {
      ++read;
      if (*read == '}') {
        most = Sum(least, 1);
      } else if (!Digits(read, most)) {
        return 0;
      }
    }
    if (*read != '}') return 0;
    at = read;
    return std::max({least, most, std::size_t{1}});
  }

  static bool Digits(const Char*& at, std::size_t& value) noexcept {
    if (*at < '0' || *at > '9') return false;
    value = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
      value = Sum(Times(value, 10), static_cast<std::size_t>(*at - '0'));
    }
    return true;
  }

  // A '?' right after a quantifier makes it lazy; it repeats nothing.
  static std::size_t Lazy(const Char*& at) noexcept {
    if (at[1] != '?') return 0;
    ++at;
    return 1;
  }

  void Scan(const Char* at) noexcept {
    for (; *at != 0; ++at) {
      const Char c = *at;
      switch (c) {
        case '\\': {
          const Char* const from = at;
          const Char escaped = at[1];
          int more = escaped == 'c' ? 1 : escaped == 'x' ? 2 : escaped == 'u' ? 4 : 0;
          if (escaped != 0) ++at;
          for (; more > 0 && at[1] != 0; --more) ++at;
          Part(static_cast<std::size_t>(at - from) + 1);
          break;
        }
        case '[': {
          const Char* const from = at;
          ++at;
          if (*at == '^') ++at;
          while (*at != 0 && *at != ']') at += at[0] == '\\' && at[1] != 0 ? 2 : 1;
          if (*at == 0) --at;
          Part(static_cast<std::size_t>(at - from) + 1);
          break;
        }
        case '(': {
          if (m_depth == kDeepest) {
            m_fits = false;
            return;
          }
          std::size_t opener = 1;
          if (at[1] == '?' && (at[2] == ':' || at[2] == '=' || at[2] == '!')) {
            opener = 3;
            at += 2;
          }
          m_levels[++m_depth] = TLevel{opener, 0};
          break;
        }
        case ')':
          if (m_depth == 0) {
            Part(1);
          } else {
            const std::size_t group = Sum(m_levels[m_depth--].weight, 1);
            Part(group);
          }
          break;
        case '{': {
          const Char* const from = at;
          const std::size_t copies = Copies(at);
          if (copies == 0) {
            Part(1);
            break;
          }
          const std::size_t units = static_cast<std::size_t>(at - from) + 1;
          Quantifier(copies, units + Lazy(at));
          break;
        }
        case '*':
        case '+':
        case '?':
          Quantifier(1, 1 + Lazy(at));
          break;
        case '|':
          Separator();
          break;
        default:
          Part(1);
          break;
      }
      if (m_levels[m_depth].weight > kLongest) {
        m_fits = false;
        return;
      }
    }
  }

  TLevel m_levels[kDeepest + 1];
  int m_depth = 0;
  bool m_fits = true;
};

// A subject of at most this many units is first searched or matched by
// the backtracking executor, within as many steps as the breadth-first
// route could take on it: kStepsPerCell for each position of the subject
// and each unit of the pattern's weight (the breadth-first executor visits
// each state of the pattern at most once at each position), and at least
// kLeastShortSteps, so that a small pattern on a small subject is decided
// there. Thus a try that runs out of room, stopped at little cost (TRoom),
// has cost a few times what the other route costs at most, whatever the
// pattern. The tries at single starts of that route may read kShortRests
// units in all.
inline constexpr std::ptrdiff_t kBoundedSubject = 256;
inline constexpr std::ptrdiff_t kStepsPerCell = 2;
inline constexpr std::ptrdiff_t kLeastShortSteps = std::ptrdiff_t{1} << 14;
inline constexpr std::ptrdiff_t kShortRests = 4096;
// What Backtracked() gives when the try ran out of room.
inline constexpr std::ptrdiff_t kNoRoom = -2;

// The room of a pattern with back-references, which only the backtracking
// executor takes, and for which running out reads as no match: four steps
// for each pair of positions in the subject, room for a pattern whose
// tries from every start each read to the end (`^(a+)\1$` takes three),
// and at least kLeastBackReferenceSteps, so that no pattern is cut short on
// a short subject; at most about 4.2 million steps, some 50 ms, at the
// longest subject (kVKRegexBacktrackLimit). Its stack is what the regex
// stack has left (StackBelow).
inline constexpr std::ptrdiff_t kLeastBackReferenceSteps = std::ptrdiff_t{1} << 20;

// The pattern compiled for the executors that try it. A pattern with
// back-references, which only the backtracking executor takes, is compiled
// for it alone (Backtracking()): one whose text shows the back-reference
// at once, another one after the error the breadth-first compile gives for
// it. Otherwise a short subject is tried first by the backtracking executor
// within its room (Plain()), and the breadth-first form (Linear()) is
// compiled when that does not decide; a long subject begins with it.
template <class Char>
class TCompiled {
 public:
  TCompiled(const Char* pattern, std::size_t weight, bool shortSubject)
      : m_pattern(pattern), m_weight(weight) {
    m_backtracking = HasBackReference(pattern);
    if (m_backtracking || shortSubject) {
      m_plain.assign(pattern, rc::ECMAScript);
      m_hasPlain = true;
      return;
    }
    try {
      m_linear.assign(pattern, kLinear);
      m_hasLinear = true;
    } catch (const std::regex_error& error) {
      if (error.code() != rc::error_complexity) throw;
      m_backtracking = true;
      m_plain.assign(pattern, rc::ECMAScript);
      m_hasPlain = true;
    }
  }

  [[nodiscard]] bool Backtracking() const noexcept { return m_backtracking; }
  // Its weight (TShape).
  [[nodiscard]] std::size_t Weight() const noexcept { return m_weight; }
  // The form for the backtracking executor, or null when none was compiled.
  [[nodiscard]] const TRegex<Char>* Plain() const noexcept {
    return m_hasPlain ? &m_plain : nullptr;
  }
  const TRegex<Char>& Linear() {
    if (!m_hasLinear) {
      m_linear.assign(m_pattern, kLinear);
      m_hasLinear = true;
    }
    return m_linear;
  }

 private:
  const Char* m_pattern;
  std::size_t m_weight;
  TRegex<Char> m_plain;
  TRegex<Char> m_linear;
  bool m_backtracking = false;
  bool m_hasPlain = false;
  bool m_hasLinear = false;
};

// The offset from `from` of the leftmost match in [from, to), or -1 (or,
// whole, 0 when all of it matches), found by the backtracking executor
// with the compiled Plain() form within the room of a first try on a short
// subject or, for a pattern with back-references, the room above; kNoRoom
// when it ran out of room first. Either room's stack is at most what the
// regex stack has left (StackBelow).
template <class Unit, class Char>
std::ptrdiff_t Backtracked(const TCompiled<Char>& compiled, const Unit* from, const Unit* to,
                           bool whole) {
  const TRegex<Char>& regex = *compiled.Plain();
  using Iter = TCounted<typename TMatched<Unit>::Iter>;
  const std::ptrdiff_t units = to - from + 1;
  const auto top = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  TRoom room{0, top, StackBelow(top, compiled.Weight()), StackBelow(top, 0), 0};
  if (compiled.Backtracking()) {
    room.steps = std::max(kLeastBackReferenceSteps, 4 * units * units);
  } else {
    const auto cells = units * static_cast<std::ptrdiff_t>(compiled.Weight() + 1);
    room.steps = std::max(kLeastShortSteps, kStepsPerCell * cells);
  }
  room.spare = room.steps;
  if (room.stack <= 0) return kNoRoom;
  std::ptrdiff_t answer = -1;
  {
    const TRoomInUse inUse(room);
    const Iter first(TMatched<Unit>::In(from));
    const Iter last(TMatched<Unit>::In(to));
    try {
      if (whole) {
        if (std::regex_match(first, last, regex)) answer = 0;
      } else {
        std::match_results<Iter> match;
        if (std::regex_search(first, last, match, regex)) {
          answer = TMatched<Unit>::Out(match[0].first.Get()) - from;
        }
      }
    } catch (const TOutOfRoom&) {
      room.stopped = true;
    }
  }
  if (room.stopped) return kNoRoom;
  return answer;
}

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
  // far add up to at most kShortRests units. On a short subject such tries
  // cost less than compiling the wrapped patterns of the pass or the window.
  bool Affordable(const Unit* at) noexcept {
    const std::ptrdiff_t cost = m_end - at + 1;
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
        m_windowText = Wrapped("(?:", m_pattern, ")" + AnyUnit<Char>());
        m_window.assign(m_windowText, kLinear);
      }
      if (Search(at, at + window, m_window, flags)) return TTry::kMatch;
      if (window >= kLastWindow) return TTry::kUnsure;
    }
  }

  // The single pass from `from`, as the header of this file describes.
  std::ptrdiff_t Pass(const Unit* from) const {
    const auto flags = FlagsAt(from);
    TPooledMatch<Iter> match{TPooled<std::sub_match<Iter>>(m_pool)};
    const std::string any = AnyUnit<Char>();
    const TRegex<Char> search(Wrapped(any + "*?(", m_pattern, ")"), kLinear);
    if (!std::regex_search(TMatched<Unit>::In(from), TMatched<Unit>::In(m_end), match, search,
                           flags | rc::match_continuous)) {
      return -1;
    }
    const Unit* start = TMatched<Unit>::Out(match[1].first);
    const Unit* const stop = TMatched<Unit>::Out(match[1].second);
    if (start == from) return start - m_begin;
    const bool cut = !m_facts.lookahead && stop != m_end;
    const TRegex<Char> earliest(Wrapped(any + "*?(", m_pattern, ")" + any + (cut ? "+" : "*")),
                                kLinear);
    if (std::regex_match(TMatched<Unit>::In(from), TMatched<Unit>::In(cut ? stop : m_end), match,
                         earliest, flags) &&
        TMatched<Unit>::Out(match[1].first) < start) {
      start = TMatched<Unit>::Out(match[1].first);
    }
    return start - m_begin;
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

template <class Unit>
std::ptrdiff_t VKRegexSearch(const Unit* patternUnits, const Unit* begin, const Unit* end) {
  if (IsPlainText(patternUnits)) {
    // Text matches itself, unit for unit, under every locale.
    const std::size_t size = std::char_traits<Unit>::length(patternUnits);
    const Unit* const hit =
        VKSearchUnits(begin, static_cast<std::size_t>(end - begin), patternUnits, size);
    return hit == nullptr ? -1 : hit - begin;
  }
  std::ptrdiff_t answer = -1;
  auto work = [&] { answer = SearchPattern(patternUnits, begin, end); };
  VKOnRegexStack(work);
  return answer;
}

template <class Unit>
bool VKRegexMatch(const Unit* patternUnits, const Unit* begin, const Unit* end) {
  if (IsPlainText(patternUnits)) {
    const std::size_t size = std::char_traits<Unit>::length(patternUnits);
    return static_cast<std::size_t>(end - begin) == size &&
           std::char_traits<Unit>::compare(begin, patternUnits, size) == 0;
  }
  bool answer = false;
  auto work = [&] { answer = MatchPattern(patternUnits, begin, end); };
  VKOnRegexStack(work);
  return answer;
}

template std::ptrdiff_t VKRegexSearch(const char*, const char*, const char*);
template std::ptrdiff_t VKRegexSearch(const char16_t*, const char16_t*, const char16_t*);
template bool VKRegexMatch(const char*, const char*, const char*);
template bool VKRegexMatch(const char16_t*, const char16_t*, const char16_t*);
