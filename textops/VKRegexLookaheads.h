// VKRegexLookaheads.h - every lookahead of a compiled pattern decided at
// every position of the subject, in one pass from its end.
//
// libstdc++'s breadth-first executor decides a lookahead where it stands
// by running a matcher of its own from there, set up anew over the whole
// pattern each time: a lookahead whose contents can read far costs that
// far from every position, and k lookaheads in a row cost k times the
// pattern at each. Yet whether a lookahead holds at a position depends on
// that position alone (its captures aside, which only a back-reference
// reads, and a pattern with one never runs on that executor): whether its
// contents can reach their end from there. Read from the subject's end
// backwards, that is a question about answers known already: a state that
// reads a unit reaches the end from q when the unit at q is one it takes
// and its successor reaches the end from q + 1; any other state, when a
// successor whose condition holds at q (an assertion, a nested lookahead,
// decided at q before) reaches it from q. So one pass from the end answers
// every lookahead at every position, in time proportional to the size of
// the lookaheads times the length of the subject, and so does a pattern
// whose lookaheads each read to the end or stand many in a row.
//
// The executor's matcher for a lookahead begun at p takes p for the
// subject's beginning, unless told that a unit lies before it: there '^'
// holds and '\b' sees no unit before. So each position is read twice:
// once as a position inside a match begun earlier, and once as the one a
// lookahead stands at, which is its answer.
//
// The pass keeps the answers of one block of positions, and at the start
// of each block what the block below it needs; a later question about a
// block passed sweeps that block again from there. A block is about
// sqrt(positions x states / lookaheads) long, so that both stay small.
// Where no lookahead holds a loop, each reads at most a few units beyond
// where it stands (its reach), and a block is swept from that far above
// it as the first question about it comes: an executor that stops early
// pays for the positions it reached, not for the subject.
//
// This reads the automaton that libstdc++'s compiler builds (its states,
// their opcodes and links), as the executors do, and keeps their reading of
// each assertion; the patterns it is given are compiled in the ECMAScript
// grammar without the multiline option, and hold no back-reference. That
// layout is no interface: it is read only under the releases of libstdc++
// the tests have run on, named below by the date and release number the
// library states (VK_REGEX_READS_AUTOMATON). Under any other the class is
// not defined, and the breadth-first executor decides each lookahead with
// its own matcher, as the standard library ships it.
#ifndef VK_TEXTOPS_VKREGEXLOOKAHEADS_H
#define VK_TEXTOPS_VKREGEXLOOKAHEADS_H
#include <cstddef>  // libstdc++'s release macros

#ifndef VK_REGEX_READS_AUTOMATON
// GCC 12.2 as Debian 12 ships it, read by g++ 12 and by clang++.
#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE == 12 && \
    __GLIBCXX__ == 20220819
#define VK_REGEX_READS_AUTOMATON 1
#else
#define VK_REGEX_READS_AUTOMATON 0
#endif
#endif

#if VK_REGEX_READS_AUTOMATON
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <regex>
#include <type_traits>
#include <utility>
#include <vector>

#include "textops/VKRegexProbe.h"

template <class TNFA, class Unit>
class VKRegexLookaheads {
  using Char = typename TNFA::_Char_type;
  using State = typename TNFA::_StateT;
  using Traits = std::remove_cvref_t<decltype(std::declval<const TNFA&>()._M_traits)>;
  using Flags = std::regex_constants::match_flag_type;

 public:
  // The lookaheads of `nfa` at the positions of [base, end], read as an
  // executor with `flags` reads them.
  VKRegexLookaheads(const TNFA& nfa, Flags flags, const Unit* base, const Unit* end)
      : m_nfa(nfa), m_flags(flags), m_base(base), m_size(end - base) {
    Read();
    m_reach = Reach();
    const double states = static_cast<double>(std::max<std::size_t>(m_nodes.size(), 1));
    const double looks = static_cast<double>(std::max<std::size_t>(m_looks.size(), 1));
    const double positions = static_cast<double>(m_size + 1);
    const auto balanced = static_cast<std::ptrdiff_t>(std::sqrt(positions * states / looks));
    // A block swept from its lookaheads' reach above it costs that reach
    // again: a few times as long, that stays a small part.
    const std::ptrdiff_t least =
        m_reach == kUnbounded ? kLeastBlock : std::max(kLeastBlock, 4 * m_reach);
    m_block = std::min(std::max(balanced, least), m_size + 1);
    m_low = m_size + 1;
    m_sweep.assign(m_nodes.size(), 0);
    m_above.assign(m_nodes.size(), 0);
    m_here.assign(m_nodes.size(), 0);
    m_now.assign(m_looks.size(), 0);
  }

  // Whether the lookahead whose contents begin at state `inner` holds at
  // `at`.
  bool Holds(std::__detail::_StateIdT inner, const Unit* at) {
    const int look = m_lookOfInner[static_cast<std::size_t>(inner)];
    const std::ptrdiff_t q = at - m_base;
    const std::ptrdiff_t block = q / m_block;
    if (block != m_filled) Fill(block);
    return m_answers[static_cast<std::size_t>(look * m_block + (q - block * m_block))] != 0;
  }

 private:
  static constexpr std::ptrdiff_t kLeastBlock = 256;
  static constexpr std::ptrdiff_t kUnbounded = -1;

  enum class TKind : std::uint8_t {
    kStep,  // reads nothing, holds no condition: on to both links
    kMatch,
    kAccept,
    kLineBegin,
    kLineEnd,
    kWordBoundary,
    kLookahead,  // one nested in the lookahead it belongs to
  };
  struct TNode {
    TKind kind = TKind::kStep;
    bool negated = false;
    int next = -1;
    int alt = -1;   // a kStep's second link
    int look = -1;  // a kLookahead's own
    const State* state = nullptr;
  };
  struct TLook {
    std::__detail::_StateIdT state = -1;  // its own state in the automaton
    int start = -1;
    std::vector<int> nodes;
    std::vector<int> accepts;
    std::vector<int> matches;
    bool readsTheBeginning = false;  // holds '^' or '\b'
  };
  enum class TWhere { kInside, kWhereItStands };

  // The states of each lookahead, nested ones apart, numbered anew, and
  // for each node the nodes that step to it without reading. Only the
  // lookaheads the automaton reaches from its start are read: the compiler
  // leaves the part a brace repeats behind, unreached, once it has copied
  // it. They are decided inner first (m_order), as their nesting in the
  // automaton says, whatever the order of their states: a copy made for a
  // brace numbers a lookahead's state before those of its contents.
  void Read() {
    const std::size_t states = m_nfa.size();
    m_lookOfInner.assign(states, -1);
    std::vector<int> lookOfState(states, -1);
    std::vector<std::__detail::_StateIdT> pending;
    {
      std::vector<std::uint8_t> seen(states, 0);
      const auto visit = [&](std::__detail::_StateIdT to) {
        if (to < 0 || static_cast<std::size_t>(to) >= states) return;
        std::uint8_t& mark = seen[static_cast<std::size_t>(to)];
        if (mark == 0) {
          mark = 1;
          pending.push_back(to);
        }
      };
      visit(m_nfa._M_start());
      while (!pending.empty()) {
        const std::__detail::_StateIdT id = pending.back();
        pending.pop_back();
        const State& state = m_nfa[static_cast<std::size_t>(id)];
        if (state._M_opcode() != std::__detail::_S_opcode_accept) visit(state._M_next);
        if (state._M_has_alt()) visit(state._M_alt);
        if (state._M_opcode() != std::__detail::_S_opcode_subexpr_lookahead) continue;
        lookOfState[static_cast<std::size_t>(id)] = static_cast<int>(m_looks.size());
        m_lookOfInner[static_cast<std::size_t>(state._M_alt)] = static_cast<int>(m_looks.size());
        m_looks.emplace_back();
        m_looks.back().state = id;
      }
    }
    std::vector<int> nodeOf(states, -1);
    for (std::size_t look = 0; look < m_looks.size(); ++look) {
      const auto id = static_cast<std::size_t>(m_looks[look].state);
      const auto add = [&](std::__detail::_StateIdT to) {
        if (to < 0) return -1;
        int& node = nodeOf[static_cast<std::size_t>(to)];
        if (node < 0) {
          node = static_cast<int>(m_nodes.size());
          m_nodes.emplace_back();
          m_looks[look].nodes.push_back(node);
          pending.push_back(to);
        }
        return node;
      };
      m_looks[look].start = add(m_nfa[id]._M_alt);
      while (!pending.empty()) {
        const std::__detail::_StateIdT from = pending.back();
        pending.pop_back();
        const int node = nodeOf[static_cast<std::size_t>(from)];
        const State& state = m_nfa[static_cast<std::size_t>(from)];
        TNode made;
        made.state = &state;
        made.next = add(state._M_next);
        switch (state._M_opcode()) {
          case std::__detail::_S_opcode_alternative:
          case std::__detail::_S_opcode_repeat:
            made.alt = add(state._M_alt);
            break;
          case std::__detail::_S_opcode_match:
            made.kind = TKind::kMatch;
            break;
          case std::__detail::_S_opcode_accept:
            made.kind = TKind::kAccept;
            made.next = -1;
            break;
          case std::__detail::_S_opcode_line_begin_assertion:
            made.kind = TKind::kLineBegin;
            break;
          case std::__detail::_S_opcode_line_end_assertion:
            made.kind = TKind::kLineEnd;
            break;
          case std::__detail::_S_opcode_word_boundary:
            made.kind = TKind::kWordBoundary;
            made.negated = state._M_neg;
            break;
          case std::__detail::_S_opcode_subexpr_lookahead:
            made.kind = TKind::kLookahead;
            made.negated = state._M_neg;
            made.look = lookOfState[static_cast<std::size_t>(from)];
            break;
          default:  // group ends, dummies: steps
            break;
        }
        m_nodes[static_cast<std::size_t>(node)] = made;
      }
    }
    std::vector<int> preds(m_nodes.size() + 1, 0);
    const auto eachStep = [&](auto&& visit) {
      for (std::size_t node = 0; node < m_nodes.size(); ++node) {
        const TNode& made = m_nodes[node];
        if (made.kind == TKind::kMatch) continue;
        if (made.next >= 0) visit(static_cast<int>(node), made.next);
        if (made.alt >= 0) visit(static_cast<int>(node), made.alt);
      }
    };
    eachStep([&](int, int to) { ++preds[static_cast<std::size_t>(to) + 1]; });
    for (std::size_t node = 0; node < m_nodes.size(); ++node) preds[node + 1] += preds[node];
    m_predStart = preds;
    m_preds.resize(static_cast<std::size_t>(preds.back()));
    eachStep([&](int from, int to) { m_preds[static_cast<std::size_t>(preds[to]++)] = from; });
    for (TLook& look : m_looks) {
      for (const int node : look.nodes) {
        const TNode& made = m_nodes[static_cast<std::size_t>(node)];
        if (made.kind == TKind::kAccept) look.accepts.push_back(node);
        if (made.kind == TKind::kMatch) look.matches.push_back(node);
        if (made.kind == TKind::kLineBegin || made.kind == TKind::kWordBoundary) {
          look.readsTheBeginning = true;
        }
        if (made.kind == TKind::kWordBoundary) m_readsWords = true;
      }
    }
    Order();
    if (m_readsWords) {
      static const Char kWord[] = {'w'};
      m_wordClass = m_nfa._M_traits.lookup_classname(kWord, kWord + 1);
    }
  }

  // m_order: the lookaheads, each after every one nested in it. A nested
  // one's state is a node of the one that holds it, and belongs to that
  // one alone.
  void Order() {
    std::vector<int> outer(m_looks.size(), -1);
    for (std::size_t look = 0; look < m_looks.size(); ++look) {
      for (const int node : m_looks[look].nodes) {
        const TNode& made = m_nodes[static_cast<std::size_t>(node)];
        if (made.kind == TKind::kLookahead) {
          outer[static_cast<std::size_t>(made.look)] = static_cast<int>(look);
        }
      }
    }
    std::vector<int> depth(m_looks.size(), 0);
    for (std::size_t look = 0; look < m_looks.size(); ++look) {
      for (int at = outer[look]; at >= 0; at = outer[static_cast<std::size_t>(at)]) ++depth[look];
    }
    m_order.resize(m_looks.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
      return depth[static_cast<std::size_t>(a)] > depth[static_cast<std::size_t>(b)];
    });
  }

  // How far beyond the position a lookahead stands at any of them may
  // read: the most units along a way through it (a nested lookahead's
  // reach counted where it stands), or kUnbounded where one holds a loop.
  std::ptrdiff_t Reach() const {
    // 0: not seen, 1: on the way being walked, 2: done.
    std::vector<std::uint8_t> mark(m_nodes.size(), 0);
    std::vector<std::ptrdiff_t> far(m_nodes.size(), 0);
    std::vector<std::ptrdiff_t> lookReach(m_looks.size(), 0);
    std::vector<std::pair<int, int>> walk;  // node, links tried
    std::ptrdiff_t reach = 0;
    for (const int order : m_order) {
      const auto i = static_cast<std::size_t>(order);
      walk.assign(1, {m_looks[i].start, 0});
      mark[static_cast<std::size_t>(m_looks[i].start)] = 1;
      while (!walk.empty()) {
        auto& [node, tried] = walk.back();
        const TNode& made = m_nodes[static_cast<std::size_t>(node)];
        const int link = tried == 0 ? made.next : tried == 1 ? made.alt : -1;
        if (tried < 2) {
          ++tried;
          if (link < 0) continue;
          std::uint8_t& seen = mark[static_cast<std::size_t>(link)];
          if (seen == 1) return kUnbounded;
          if (seen == 0) {
            seen = 1;
            walk.emplace_back(link, 0);
          }
          continue;
        }
        std::ptrdiff_t most = 0;
        const std::ptrdiff_t step = made.kind == TKind::kMatch ? 1 : 0;
        for (const int to : {made.next, made.alt}) {
          if (to >= 0) most = std::max(most, far[static_cast<std::size_t>(to)] + step);
        }
        if (made.kind == TKind::kLookahead) {
          most = std::max(most, lookReach[static_cast<std::size_t>(made.look)]);
        }
        far[static_cast<std::size_t>(node)] = most;
        mark[static_cast<std::size_t>(node)] = 2;
        walk.pop_back();
      }
      lookReach[i] = far[static_cast<std::size_t>(m_looks[i].start)];
      reach = std::max(reach, lookReach[i]);
    }
    return reach;
  }

  Char UnitAt(std::ptrdiff_t q) const noexcept { return static_cast<Char>(m_base[q]); }
  bool IsWord(std::ptrdiff_t q) const { return m_nfa._M_traits.isctype(UnitAt(q), m_wordClass); }

  bool Has(Flags flag) const noexcept { return (m_flags & flag) != Flags{}; }

  // Whether the condition of a node holds at q.
  bool Passes(const TNode& node, std::ptrdiff_t q, TWhere where) const {
    namespace rc = std::regex_constants;
    const bool stands = where == TWhere::kWhereItStands;
    switch (node.kind) {
      case TKind::kLineBegin:
        return stands && !Has(rc::match_not_bol) && !Has(rc::match_prev_avail);
      case TKind::kLineEnd:
        return q == m_size && !Has(rc::match_not_eol);
      case TKind::kWordBoundary: {
        bool boundary = false;
        if (!(stands && Has(rc::match_not_bow)) && !(q == m_size && Has(rc::match_not_eow))) {
          const bool left = (!stands || Has(rc::match_prev_avail)) && q > 0 && IsWord(q - 1);
          const bool right = q < m_size && IsWord(q);
          boundary = left != right;
        }
        return boundary == !node.negated;
      }
      case TKind::kLookahead:
        return (m_now[static_cast<std::size_t>(node.look)] != 0) == !node.negated;
      default:
        return true;
    }
  }

  // The nodes of `look` from which its end is reached from q, into
  // `value`, given those reached from q + 1 (`above`).
  void Reach(const TLook& look, std::ptrdiff_t q, TWhere where,
             const std::vector<std::uint8_t>& above, std::vector<std::uint8_t>& value) {
    for (const int node : look.nodes) value[static_cast<std::size_t>(node)] = 0;
    m_queue.clear();
    const auto reach = [&](int node) {
      value[static_cast<std::size_t>(node)] = 1;
      m_queue.push_back(node);
    };
    if (!(where == TWhere::kWhereItStands && Has(std::regex_constants::match_not_null))) {
      for (const int node : look.accepts) reach(node);
    }
    if (q < m_size) {
      const Char unit = UnitAt(q);
      for (const int node : look.matches) {
        const TNode& made = m_nodes[static_cast<std::size_t>(node)];
        if (above[static_cast<std::size_t>(made.next)] != 0 && made.state->_M_matches(unit)) {
          reach(node);
        }
      }
    }
    while (!m_queue.empty()) {
      const int to = m_queue.back();
      m_queue.pop_back();
      for (int i = m_predStart[static_cast<std::size_t>(to)];
           i < m_predStart[static_cast<std::size_t>(to) + 1]; ++i) {
        const int from = m_preds[static_cast<std::size_t>(i)];
        if (value[static_cast<std::size_t>(from)] == 0 &&
            Passes(m_nodes[static_cast<std::size_t>(from)], q, where)) {
          reach(from);
        }
      }
    }
  }

  // From `above`, the nodes reached from q + 1, to `m_here`, those reached
  // from q, with each lookahead's answer at q (m_now).
  void Step(std::ptrdiff_t q, const std::vector<std::uint8_t>& above) {
    for (const int order : m_order) {
      const auto i = static_cast<std::size_t>(order);
      const TLook& look = m_looks[i];
      Reach(look, q, TWhere::kInside, above, m_here);
      if (look.readsTheBeginning) {
        Reach(look, q, TWhere::kWhereItStands, above, m_stands);
        m_now[i] = m_stands[static_cast<std::size_t>(look.start)];
      } else {
        m_now[i] = m_here[static_cast<std::size_t>(look.start)];
      }
    }
  }

  // Sweeps down from `top` to the first position of block `block`, from
  // what is reached from top + 1 (`state`, left as what is reached from
  // that first position), keeping the answers of the block.
  void Sweep(std::ptrdiff_t block, std::vector<std::uint8_t>& state, std::ptrdiff_t top) {
    if (m_stands.empty()) m_stands.assign(m_nodes.size(), 0);
    m_answers.assign(m_looks.size() * static_cast<std::size_t>(m_block), 0);
    const std::ptrdiff_t first = block * m_block;
    const std::ptrdiff_t last = std::min(first + m_block, m_size + 1) - 1;
    m_above = state;
    for (std::ptrdiff_t q = top; q >= first; --q) {
      Step(q, m_above);
      if (q <= last) {
        for (std::size_t i = 0; i < m_looks.size(); ++i) {
          m_answers[i * static_cast<std::size_t>(m_block) + static_cast<std::size_t>(q - first)] =
              m_now[i];
        }
      }
      m_above.swap(m_here);
    }
    state = m_above;
    m_filled = block;
  }

  // The top of a block: its last position.
  std::ptrdiff_t LastOf(std::ptrdiff_t block) const noexcept {
    return std::min((block + 1) * m_block, m_size + 1) - 1;
  }

  void Fill(std::ptrdiff_t block) {
    VKRegexProbe(TVKRegexStage::kLookaheads);
    const std::ptrdiff_t first = block * m_block;
    if (m_reach != kUnbounded) {
      // From `reach` above the block on, a match begun in it has ended:
      // what is reached from there need not be known.
      std::fill(m_sweep.begin(), m_sweep.end(), std::uint8_t{0});
      Sweep(block, m_sweep, std::min(LastOf(block) + m_reach, m_size));
      return;
    }
    if (first < m_low) {
      // The first pass goes on down to this block, leaving at each block
      // what the one below it needs.
      while (m_low > first) {
        const std::ptrdiff_t below = (m_low - 1) / m_block;
        if (m_tops.size() <= static_cast<std::size_t>(below)) {
          m_tops.resize(static_cast<std::size_t>(below) + 1);
        }
        m_tops[static_cast<std::size_t>(below)] = m_sweep;
        Sweep(below, m_sweep, LastOf(below));
        m_low = below * m_block;
      }
      return;
    }
    std::vector<std::uint8_t> top = m_tops[static_cast<std::size_t>(block)];
    Sweep(block, top, LastOf(block));
  }

  const TNFA& m_nfa;
  Flags m_flags;
  const Unit* m_base;
  std::ptrdiff_t m_size;
  std::vector<TNode> m_nodes;
  std::vector<TLook> m_looks;
  std::vector<int> m_order;        // inner first
  std::vector<int> m_lookOfInner;  // by state: the lookahead whose contents begin there
  std::vector<int> m_predStart;
  std::vector<int> m_preds;
  bool m_readsWords = false;
  typename Traits::char_class_type m_wordClass{};
  std::ptrdiff_t m_reach = kUnbounded;
  std::ptrdiff_t m_block = kLeastBlock;
  std::ptrdiff_t m_low = 0;                       // the lowest position the first pass has reached
  std::vector<std::uint8_t> m_sweep;              // what is reached from m_low
  std::vector<std::vector<std::uint8_t>> m_tops;  // by block: what is reached from its top
  std::ptrdiff_t m_filled = -1;                   // the block whose answers m_answers holds
  std::vector<std::uint8_t> m_answers;
  std::vector<std::uint8_t> m_above;
  std::vector<std::uint8_t> m_here;
  std::vector<std::uint8_t> m_stands;
  std::vector<std::uint8_t> m_now;
  std::vector<int> m_queue;
};

#endif  // VK_REGEX_READS_AUTOMATON
#endif  // VK_TEXTOPS_VKREGEXLOOKAHEADS_H
