// VKRegexBacktrack.h - the backtracking try on a short subject, within its room of
// steps and stack.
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
// most 4,096 units (a unit weighing more for a pattern heavier than 16,
// kLightWeight); the pass takes over from the first start beyond that.
#ifndef VK_TEXTOPS_VKREGEXBACKTRACK_H
#define VK_TEXTOPS_VKREGEXBACKTRACK_H
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <regex>

#include "textops/VKRegexBreadthFirst.h"
#include "textops/VKRegexPattern.h"
#include "textops/VKRegexProbe.h"
#include "textops/VKRegexSearch.h"
#include "textops/VKRegexStack.h"
#include "textops/VKRegexTraits.h"

namespace vk_regex {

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
inline thread_local TRoom* t_room = nullptr;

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
// some too. A signal that arrives at the deepest point has its frame put
// below there, on the regex stack (the kernel's frame, AT_MINSIGSTKSZ
// bytes, under 12 KiB on x86-64 with every kind of vector register), and
// its handler runs there: room for a handler written for a signal stack of
// SIGSTKSZ bytes, or one that searches (its call switches to a stack of
// its own).
inline constexpr std::intptr_t kStackPerWeight = 512;
inline constexpr std::intptr_t kStackForTheThrow = 64 * 1024;
inline constexpr std::intptr_t kStackForASignal = 64 * 1024;

inline std::intptr_t StackBelow(std::uintptr_t top, std::size_t weight) noexcept {
  const std::uintptr_t floor = VKRegexStackFloor();
  if (floor == 0 || top <= floor) return 0;
  const auto left = static_cast<std::intptr_t>(top - floor);
  const std::intptr_t chain = static_cast<std::intptr_t>(weight) * kStackPerWeight;
  return left - chain - kStackForTheThrow - kStackForASignal;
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

// A subject of at most this many units is first searched or matched by
// the backtracking executor, within as many steps as the breadth-first
// route could take on it: kStepsPerCell for each position of the subject
// and each unit of the pattern's weight (the breadth-first executor visits
// each state of the pattern at most once at each position), and at least
// kLeastShortSteps, so that a small pattern on a small subject is decided
// there. Thus a try that runs out of room, stopped at little cost (TRoom),
// has cost a few times what the other route costs at most, whatever the
// pattern. The tries at single starts of that route may read kShortRests
// units in all, each unit weighed by the pattern's weight over
// kLightWeight where that is more: the breadth-first executor may visit
// every state at each unit a try reads, and a try costs as much again at
// each start.
inline constexpr std::ptrdiff_t kBoundedSubject = 256;
inline constexpr std::ptrdiff_t kStepsPerCell = 2;
inline constexpr std::ptrdiff_t kLeastShortSteps = std::ptrdiff_t{1} << 14;
inline constexpr std::ptrdiff_t kShortRests = 4096;
inline constexpr std::ptrdiff_t kLightWeight = 16;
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

}  // namespace vk_regex

#endif  // VK_TEXTOPS_VKREGEXBACKTRACK_H
