// VKStringRegexFuzz.cpp - FindRegex, FindRegexPtr and MatchesRegex against
// the standard library's own search and full match.
//
// The input builds a pattern from the grammar the members document
// (literals, classes and their negations, '.', '^' and '$', \b and \B, the
// class escapes, groups, alternation, every quantifier and its lazy form,
// a quantifier after a quantifier, lookahead, lookaheads in a row and ones
// that read to the end, lookaheads nested in lookaheads inside a group
// repeated by braces, and back-references; now and then a stray unit, so
// that bad patterns come too), a subject of up to 64 units over a small
// alphabet with zeros, the mask's trigger, units past U+00FF and a surrogate
// pair in it (now and then repeated to 257-320 code points, past the
// length up to which the backtracking executor is tried first, so that
// the prefilter and the single pass decide, or to 193-256, on either side
// of that length by the width), and whether the mask is set.
// On every kind, the masked text is given to std::regex_search and
// std::regex_match with the default executor, and starts are compared
// (nearly every one on the owned kinds, every fourth and the ends on the
// others, fewer where the standard search took many steps or the subject
// is long, but always the first four): units, and on
// the UTF-8 kinds bytes and code points. Where the standard search would
// take too long to answer (its steps are counted), the members need only
// end with an answer in range. A second step runs
// the pattern on a long subject of up to 64 KiB (32 Ki units on the wide
// kinds), in one width chosen by the input, so that a search that is
// not linear (lookaheads included), or a backtracking one beyond its room,
// shows as a slow unit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/VKFuzzSupport.h"
#include "string/VKSequenceMask.h"
#include "string/VKString.h"
#include "textops/VKStringRegex.h"

namespace {

constexpr std::size_t kLongestSubject = 64;
// A repeated subject's code points: from kLeastStretched up to 63 more, or
// up to 64 fewer.
constexpr int kLeastStretched = 257;
constexpr std::size_t kLongestLong = 64 * 1024;

// A pattern as UTF-8 bytes: one unit for each character the grammar uses.
class TPatternMaker {
 public:
  explicit TPatternMaker(FuzzedDataProvider& data) : m_data(data) {}

  std::string Make() {
    Disjunction(0);
    return m_text;
  }

 private:
  static constexpr int kDeepest = 3;
  static constexpr int kMostQuantifiers = 3;
  // Each call compiles the pattern: a short one keeps the runs many.
  static constexpr int kMostAlternatives = 3;
  static constexpr int kMostTerms = 12;

  void Disjunction(int depth) {
    Alternative(depth);
    for (int i = 1; i < kMostAlternatives && m_data.remaining_bytes() > 0 &&
                    m_data.ConsumeIntegralInRange(0, 4) == 0;
         ++i) {
      m_text += '|';
      Alternative(depth);
    }
  }

  void Alternative(int depth) {
    const int terms = m_data.ConsumeIntegralInRange(0, depth == 0 ? 5 : 3);
    for (int i = 0; i < terms && m_terms < kMostTerms && m_data.remaining_bytes() > 0; ++i) {
      ++m_terms;
      Term(depth);
    }
  }

  // The standard backtracking search, the oracle, takes time exponential
  // in nested or ambiguous repetitions: a repeated group holds only
  // distinct literals as alternatives, and a pattern has at most three
  // quantifiers.
  void Term(int depth) {
    const bool quantify =
        m_quantifiers < kMostQuantifiers && m_data.ConsumeIntegralInRange(0, 2) == 0;
    if (quantify && m_data.ConsumeIntegralInRange(0, 3) == 0) {
      RepeatedGroup();
    } else if (!Atom(depth) || !quantify) {
      return;
    }
    ++m_quantifiers;
    static const char* const kQuantifiers[] = {
        "*", "+", "?", "{2}", "{1,}", "{0,3}", "{2,4}", "{2}{3}", "?{3}", "{1,2}{2}", "*{2}"};
    m_text += m_data.PickValueInArray(kQuantifiers);
    if (m_data.ConsumeBool()) m_text += '?';
  }

  void RepeatedGroup() {
    static const char* const kLiterals[] = {"a", "b", "c", "-"};
    const int count = m_data.ConsumeIntegralInRange(1, 4);
    const bool capturing = m_data.ConsumeBool();
    m_text += capturing ? "(" : "(?:";
    for (int i = 0; i < count; ++i) {
      if (i > 0) m_text += '|';
      m_text += kLiterals[i];
    }
    m_text += ')';
    if (capturing) ++m_groups;
  }

  // Lookaheads in a row, of one unit or class each, or one whose contents
  // read on to the subject's end.
  void Lookaheads() {
    static const char* const kShort[] = {"(?=a)",   "(?!b)",  "(?=[ab])", "(?=\\w)", "(?!\\s)",
                                         "(?=a|b)", "(?!c|)", "(?=\\b)",  "(?=$)"};
    static const char* const kToTheEnd[] = {"(?=.*x)",      "(?!.*c)",        "(?=[^x]*x)",
                                            "(?=(?:ab)*$)", "(?=[\\s\\S]*b)", "(?!.*\\bc)"};
    if (m_data.ConsumeBool()) {
      m_text += m_data.PickValueInArray(kToTheEnd);
      return;
    }
    for (int count = m_data.ConsumeIntegralInRange(2, 6); count > 0; --count) {
      m_text += m_data.PickValueInArray(kShort);
    }
  }

  // A group repeated by braces ({n}, {n,}, {n,m}) around a lookahead that
  // holds another, of either kind each, with alternatives and groups that
  // capture inside and a unit or two after it: the compiler copies the
  // group once for each repetition.
  void BracedLookaheads() {
    static const char* const kKinds[] = {"(?=", "(?!"};
    static const char* const kInner[] = {"a",       "b", "[ab]", "(a)", "a|b",
                                         "(?:a|c)", ".", "b|",   "ab"};
    static const char* const kUnits[] = {"a", "b", "[ab]", "(b)"};
    static const char* const kAfter[] = {"", "", ".", "b", "(a|b)", "[ab]"};
    static const char* const kBraces[] = {"{1}", "{2}", "{3}", "{1,}", "{2,}", "{1,3}", "{0,2}"};
    const bool capturing = m_data.ConsumeBool();
    m_text += capturing ? "(" : "(?:";
    m_text += m_data.PickValueInArray(kKinds);
    if (m_data.ConsumeBool()) m_text += m_data.PickValueInArray(kInner);
    m_text += m_data.PickValueInArray(kKinds);
    m_text += m_data.PickValueInArray(kInner);
    m_text += ')';
    if (m_data.ConsumeBool()) m_text += m_data.PickValueInArray(kUnits);
    m_text += ')';
    m_text += m_data.PickValueInArray(kAfter);
    m_text += ')';
    m_text += m_data.PickValueInArray(kBraces);
    if (capturing) ++m_groups;
  }

  // Appends an atom; false for an assertion or a group that holds a
  // quantifier, which take none.
  bool Atom(int depth) {
    // Past U+00FF: U+0100, the euro sign, a Cyrillic letter and an emoji
    // (a surrogate pair on the UTF-16 kinds), raw, not as escapes.
    static const char* const kLiterals[] = {"a",        "b",
                                            "c",        " ",
                                            "-",        "0",
                                            "\xC3\xA9", "_",
                                            "\xC4\x80", "\xE2\x82\xAC",
                                            "\xD0\x96", "\xF0\x9F\x98\x80"};
    static const char* const kClasses[] = {"[ab]",
                                           "[^a]",
                                           "[a-c]",
                                           "[^ -]",
                                           "[0-9]",
                                           ".",
                                           "\\d",
                                           "\\w",
                                           "\\s",
                                           "\\D",
                                           "\\W",
                                           "\\S",
                                           "[\\w-]",
                                           "[^\\s]",
                                           "\\-",
                                           "\\.",
                                           "[\xD0\x80-\xD3\xBF]",
                                           "[\xE2\x82\xAC\xC4\x80]",
                                           "[^\xE2\x82\xAC]"};
    static const char* const kAssertions[] = {"^", "$", "\\b", "\\B"};
    switch (m_data.ConsumeIntegralInRange(0, 9)) {
      case 0:
      case 1:
      case 2:
        m_text += m_data.PickValueInArray(kLiterals);
        return true;
      case 3:
      case 4:
        m_text += m_data.PickValueInArray(kClasses);
        return true;
      case 5:
        m_text += m_data.PickValueInArray(kAssertions);
        return false;
      case 6:
      case 7: {
        if (depth >= kDeepest) {
          m_text += 'a';
          return true;
        }
        static const char* const kOpen[] = {"(", "(?:", "(?=", "(?!"};
        const char* open = m_data.PickValueInArray(kOpen);
        const bool lookahead = open[1] == '?' && open[2] != ':';
        m_text += open;
        const int quantifiers = m_quantifiers;
        Disjunction(depth + 1);
        m_text += ')';
        if (open[1] != '?') ++m_groups;  // a back-reference inside it is to an earlier group
        return !lookahead && quantifiers == m_quantifiers;
      }
      case 8:
        if (m_data.ConsumeBool()) {
          if (m_data.ConsumeBool()) {
            Lookaheads();
          } else {
            BracedLookaheads();
          }
          return false;
        }
        if (m_groups > 0) {
          m_text += '\\';
          m_text += static_cast<char>('1' + m_data.ConsumeIntegralInRange(0, m_groups - 1));
          return true;
        }
        m_text += 'b';
        return true;
      default: {
        // A stray character: often a pattern that does not compile.
        static const char kStray[] = {'(', ')', '[', ']', '{', '}', '*', '\\', '|', '?', 'x'};
        m_text += m_data.PickValueInArray(kStray);
        return true;
      }
    }
  }

  FuzzedDataProvider& m_data;
  std::string m_text;
  int m_groups = 0;
  int m_quantifiers = 0;
  int m_terms = 0;
};

std::string MakeSubject(FuzzedDataProvider& data, std::size_t longest) {
  static const char* const kPieces[] = {"a",        "b",
                                        "c",        " ",
                                        "-",        "0",
                                        "\n",       "\\",
                                        "\xC3\xA9", "x",
                                        "\xC4\x80", "\xE2\x82\xAC",
                                        "\xD0\x96", "\xF0\x9F\x98\x80"};
  std::string text;
  const std::size_t size = data.ConsumeIntegralInRange<std::size_t>(0, longest);
  while (text.size() < size && data.remaining_bytes() > 0) {
    if (data.ConsumeIntegralInRange(0, 15) == 0) {
      text += '\0';
    } else {
      text += data.PickValueInArray(kPieces);
    }
  }
  return text;
}

// The subject repeated to kLeastStretched code points or up to 63 more
// (as many units or more in either width), or to up to 64 fewer, on the
// other side of that bound in at least one width, then a few more from the
// input.
std::string Stretched(FuzzedDataProvider& data, const std::string& text) {
  const int points = data.ConsumeBool() ? kLeastStretched + data.ConsumeIntegralInRange(0, 63)
                                        : kLeastStretched - 1 - data.ConsumeIntegralInRange(0, 63);
  std::string stretched;
  int made = 0;
  while (made < points) {
    stretched += text;
    for (const char unit : text) {
      if ((static_cast<unsigned char>(unit) & 0xC0) != 0x80) ++made;
    }
  }
  return stretched + MakeSubject(data, 8);
}

template <class Char>
using TOracleText = std::basic_string<Char>;

// The steps the standard library's searches of one oracle may take. Its
// backtracking executor tries every way a pattern can match, which for some
// patterns (`(a|aa)*c`) takes time exponential in the subject even at 64
// units; such a text gets no oracle, and the members are only asked to
// end with an answer in range. Making or copying an iterator counts as a
// step too: the executor copies them with every set of groups it saves,
// and a lookahead builds an executor of its own, with an iterator for each
// state, each time it is tried. The oracles of the fuzz corpus take at
// most about 160,000.
constexpr long kOracleSteps = 500000;

struct TOracleGaveUp {};

// The steps left to the running oracle, or null outside one.
long* g_oracleLeft = nullptr;

// A pointer into the oracle's text that counts each read, move, copy,
// comparison and construction against the steps left.
template <class Char>
class TOracleIter {
 public:
  using iterator_category = std::bidirectional_iterator_tag;
  using value_type = Char;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Char;

  // Making or copying one only counts: the executor does it in places
  // that must not throw, and the next read or move throws instead.
  TOracleIter() noexcept { Count(); }
  explicit TOracleIter(const Char* at) noexcept : m_at(at) { Count(); }
  TOracleIter(const TOracleIter& other) noexcept : m_at(other.m_at) { Count(); }
  TOracleIter& operator=(const TOracleIter& other) noexcept {
    m_at = other.m_at;
    Count();
    return *this;
  }
  ~TOracleIter() = default;

  Char operator*() const {
    Step();
    return *m_at;
  }
  TOracleIter& operator++() {
    Step();
    ++m_at;
    return *this;
  }
  TOracleIter operator++(int) {
    const TOracleIter was = *this;
    ++*this;
    return was;
  }
  TOracleIter& operator--() {
    Step();
    --m_at;
    return *this;
  }
  TOracleIter operator--(int) {
    const TOracleIter was = *this;
    --*this;
    return was;
  }
  friend bool operator==(const TOracleIter& a, const TOracleIter& b) {
    Step();
    return a.m_at == b.m_at;
  }

 private:
  static void Count() noexcept {
    if (g_oracleLeft != nullptr) --*g_oracleLeft;
  }

  static void Step() {
    if (g_oracleLeft != nullptr && --*g_oracleLeft < 0) throw TOracleGaveUp{};
  }

  const Char* m_at = nullptr;
};

// The standard library's answers on one masked text: the leftmost start
// from every unit offset (-1: none), and the full match; none of them
// (decided false) when its searches take more than kOracleSteps. A search
// from `from` tries `from` as the subject's beginning, then each later
// start with the unit before it in view: both kinds of try are made once
// per start (the search from 0 checks that they add up to it).
template <class Char>
struct TOracle {
  std::vector<int> leftmost;
  bool whole = false;
  bool decided = true;
  long steps = 0;  // what its searches took

  TOracle(const TOracleText<Char>& pattern, const TOracleText<Char>& text) {
    const std::size_t size = text.size();
    leftmost.assign(size + 1, -1);
    if (pattern.empty()) return;  // never compiled: no match
    std::basic_regex<Char> regex;
    try {
      regex.assign(pattern, std::regex_constants::ECMAScript);
    } catch (const std::regex_error&) {
      return;
    }
    long left = kOracleSteps;
    g_oracleLeft = &left;
    try {
      Ask(regex, text);
    } catch (const TOracleGaveUp&) {
      decided = false;
    }
    g_oracleLeft = nullptr;
    steps = kOracleSteps - left;
  }

 private:
  void Ask(const std::basic_regex<Char>& regex, const TOracleText<Char>& text) {
    namespace rc = std::regex_constants;
    using Iter = TOracleIter<Char>;
    const std::size_t size = text.size();
    const auto at = [&](std::size_t offset) { return Iter(text.data() + offset); };
    const Iter end = at(size);
    int later = -1;  // the first start after `from` that matches with a unit before it
    for (std::size_t from = size + 1; from-- > 0;) {
      const bool first = std::regex_search(at(from), end, regex, rc::match_continuous);
      leftmost[from] = first ? static_cast<int>(from) : later;
      if (from > 0 &&
          std::regex_search(at(from), end, regex, rc::match_continuous | rc::match_prev_avail)) {
        later = static_cast<int>(from);
      }
    }
    std::match_results<Iter> match;
    const int direct =
        std::regex_search(at(0), end, match, regex) ? static_cast<int>(match.position(0)) : -1;
    VK_FUZZ_CHECK(direct == leftmost[0]);
    whole = std::regex_match(at(0), end, regex);
  }
};

// The oracles of one input, each made once for the kinds that share its
// masked text, and dropped when the input is done: libFuzzer runs an input
// again, looking for a leak, when it leaves more blocks than it found.
template <class Char>
std::vector<std::pair<TOracleText<Char>, TOracle<Char>>>& Oracles() {
  static std::vector<std::pair<TOracleText<Char>, TOracle<Char>>> made;
  return made;
}

template <class Char>
const TOracle<Char>& OracleFor(const TOracleText<Char>& pattern, const TOracleText<Char>& text) {
  auto& made = Oracles<Char>();
  for (const auto& entry : made) {
    if (entry.first == text) return entry.second;
  }
  made.emplace_back(text, TOracle<Char>(pattern, text));
  return made.back().second;
}

void ForgetOracles() {
  std::vector<std::pair<TOracleText<char>, TOracle<char>>>().swap(Oracles<char>());
  std::vector<std::pair<TOracleText<wchar_t>, TOracle<wchar_t>>>().swap(Oracles<wchar_t>());
}

template <class Unit>
using TRegexChar = std::conditional_t<sizeof(Unit) == 1, char, wchar_t>;

// UTF-8 in the units of a kind, converted stretch by stretch so that
// the zeros stay.
template <class Unit>
std::basic_string<Unit> ToUnits(const std::string& utf8) {
  if constexpr (sizeof(Unit) == 1) {
    return utf8;
  } else {
    std::basic_string<Unit> units;
    std::size_t from = 0;
    for (;;) {
      const std::size_t zero = utf8.find('\0', from);
      const std::string piece = utf8.substr(from, zero - from);
      VKWideString part;
      part.ConvertFromUTF8String(piece.data(), static_cast<int>(piece.size()));
      units.append(part.GetText(), static_cast<std::size_t>(part.GetLength()));
      if (zero == std::string::npos) return units;
      units += Unit{0};
      from = zero + 1;
    }
  }
}

// Whether a start is checked when every stride-th one is: the first four
// and the ends always.
bool Checked(int start, int last, int stride) {
  return start < 4 || start % stride == 0 || start >= last - 1;
}

// The oracle's steps for each further stride: a call that the standard
// backtracking executor answers (a pattern with back-references, or the
// first try on a short subject) may take as many steps as the oracle's
// tries from its start on, so where those are many, fewer starts are asked.
constexpr long kOracleStepsPerStride = 25000;

// The owned kinds are asked FindRegex from every unit start and every
// other code point; the shared and reference kinds, whose text only their
// storage tells apart, from every fourth start and the ends, as is
// FindRegexPtr, which only turns FindRegex's index into a pointer; each
// stride times one more for each kOracleStepsPerStride steps the oracle
// took, and times kLongStride on a stretched subject. So an input stays
// under a second under the sanitizers (every call compiles the pattern).
constexpr int kLongStride = 8;

template <class TString>
void CheckKind(const std::string& utf8Pattern, const std::string& utf8Text, bool masked,
               bool stretched) {
  using Unit = typename TString::Unit;
  using Char = TRegexChar<Unit>;
  const std::basic_string<Unit> pattern = ToUnits<Unit>(utf8Pattern);
  const std::basic_string<Unit> units = ToUnits<Unit>(utf8Text);
  const VKHeapText<Unit> heap(units);
  TString s;
  if constexpr (TString::kIsReference) {
    s = heap.Get();
  } else {
    s = TString(heap.Get(), static_cast<int>(heap.Size()));
  }
  const int length = s.GetLength();
  VKSequenceMask<Unit> mask;
  static const Unit kPair[] = {'_', '_', 0};
  if (masked) mask.Set('\\', kPair);
  const Unit* const view = mask.Apply(s);
  const TOracleText<Char> maskedText(view, view + length);
  const TOracle<Char>& oracle =
      OracleFor(TOracleText<Char>(pattern.begin(), pattern.end()), maskedText);
  const int scale =
      (1 + static_cast<int>(oracle.steps / kOracleStepsPerStride)) * (stretched ? kLongStride : 1);
  const int stride = (TString::kIsOwned ? 1 : 4) * scale;
  const int pointStride = (TString::kIsOwned ? 2 : 4) * scale;
  const int pointerStride = 4 * scale;

  if (!oracle.decided) {
    // No answers to compare with: each member must still end, in range.
    // A call answered by backtracking may use its whole room: the owned
    // kinds stand for the others.
    if constexpr (!TString::kIsOwned) return;
    for (const int from : {0, length}) {
      const int hit = s.FindRegex(pattern.c_str(), {from, true}, mask);
      VK_FUZZ_CHECK(hit == -1 || (hit >= from && hit <= length));
    }
    (void)s.MatchesRegex(pattern.c_str(), mask);
    return;
  }
  for (int from = 0; from <= length + 1; ++from) {
    if (!Checked(from, length + 1, stride)) continue;
    const int expected = from > length ? -1 : oracle.leftmost[static_cast<std::size_t>(from)];
    VK_FUZZ_CHECK(s.FindRegex(pattern.c_str(), {from, true}, mask) == expected);
    if (!Checked(from, length + 1, pointerStride)) continue;
    const Unit* hit = s.FindRegexPtr(pattern.c_str(), {from, true}, mask);
    VK_FUZZ_CHECK(expected < 0 ? hit == nullptr : hit == s.GetText() + expected);
  }
  VK_FUZZ_CHECK(s.MatchesRegex(pattern.c_str(), mask) == oracle.whole);
  if constexpr (!TString::kIsWide) {
    // Code points: every byte but a continuation byte begins one (the
    // alphabet is well-formed), and a zero inside is one too.
    std::vector<int> starts;
    for (int i = 0; i < length; ++i) {
      if ((static_cast<unsigned char>(units[static_cast<std::size_t>(i)]) & 0xC0) != 0x80) {
        starts.push_back(i);
      }
    }
    starts.push_back(length);
    for (std::size_t point = 0; point <= starts.size(); ++point) {
      if (!Checked(static_cast<int>(point), static_cast<int>(starts.size()), pointStride)) {
        continue;
      }
      int expected = -1;
      if (point < starts.size()) {
        const int byte = oracle.leftmost[static_cast<std::size_t>(starts[point])];
        if (byte >= 0) {
          expected = 0;
          while (starts[static_cast<std::size_t>(expected)] < byte) ++expected;
        }
      }
      VK_FUZZ_CHECK(s.FindRegex(pattern.c_str(), static_cast<int>(point), mask) == expected);
    }
  }
}

template <class TString>
void RunLong(const std::string& utf8Pattern, const std::string& utf8Text) {
  using Unit = typename TString::Unit;
  const std::basic_string<Unit> units = ToUnits<Unit>(utf8Text);
  const std::basic_string<Unit> pattern = ToUnits<Unit>(utf8Pattern);
  const TString s(units.data(), static_cast<int>(units.size()));
  VKSequenceMask<Unit> mask;
  const int hit = s.FindRegex(pattern.c_str(), 0, mask);
  VK_FUZZ_CHECK(hit >= -1 && hit <= s.GetLength());
  (void)s.MatchesRegex(pattern.c_str(), mask);
}

}  // namespace

// AddressSanitizer's frames for finding stack use after return come from
// a store of fixed size, and each call made deeper than the store reaches
// looks through all of it for a free frame, in vain. The backtracking
// executor goes one level deeper for each unit it reads: at 1,024 units
// that search takes three quarters of the time. The other checks stay.
extern "C" const char* __asan_default_options() { return "detect_stack_use_after_return=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  TPatternMaker maker(data);
  const std::string pattern = maker.Make();
  const bool masked = data.ConsumeBool();
  std::string text = MakeSubject(data, kLongestSubject);
  const bool stretched = !text.empty() && data.ConsumeIntegralInRange(0, 3) == 0;
  if (stretched) text = Stretched(data, text);
  CheckKind<VKUtf8String>(pattern, text, masked, stretched);
  CheckKind<VKSharedUtf8String>(pattern, text, masked, stretched);
  CheckKind<VKUtf8StringRef>(pattern, text, masked, stretched);
  CheckKind<VKWideString>(pattern, text, masked, stretched);
  CheckKind<VKSharedWideString>(pattern, text, masked, stretched);
  CheckKind<VKWideStringRef>(pattern, text, masked, stretched);
  ForgetOracles();

  if (text.empty()) return 0;
  // One width per input, at most 64 KiB of it (half as many units wide): a
  // pass over that takes the better part of a second under the sanitizers,
  // and both widths share the search.
  const bool wide = data.ConsumeBool();
  const std::size_t longSize =
      data.ConsumeIntegralInRange<std::size_t>(0, wide ? kLongestLong / 2 : kLongestLong);
  std::string longText;
  while (longText.size() < longSize) longText += text;
  if (wide) {
    RunLong<VKWideString>(pattern, longText);
  } else {
    RunLong<VKUtf8String>(pattern, longText);
  }
  return 0;
}
