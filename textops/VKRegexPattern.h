// VKRegexPattern.h - what is read from a pattern's text before it is compiled:
// the facts the prefilter uses, and the weight and depth its bounds count.
#ifndef VK_TEXTOPS_VKREGEXPATTERN_H
#define VK_TEXTOPS_VKREGEXPATTERN_H
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "textops/VKRegexSearch.h"
#include "textops/VKRegexTraits.h"

namespace vk_regex {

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
// each copy ({n}: n, {n,}: n + 1, {n,m}: m, and {0} and {0,0} once: the
// compiler builds the part before it repeats it), and the depth the groups
// that nest. The grammar lets a quantifier follow a quantifier, each repeating
// the term the one before made (`a{3}{4}` is twelve a's, `a*{3}` three
// runs): a quantifier after a quantifier repeats the term with the first
// one's text, as if a group held the two, so `a{3}{4}` weighs
// (3 + 3) x 4 + 3 = 27 and `x{70}{70}` (70 + 4) x 70 + 4 = 5,184.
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

}  // namespace vk_regex

#endif  // VK_TEXTOPS_VKREGEXPATTERN_H
