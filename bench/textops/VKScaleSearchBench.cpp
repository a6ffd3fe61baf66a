// VKScaleSearchBench.cpp - the searches at three text sizes and three
// pattern sizes (see bench/support/VKScaleCase.h), each on the input its
// algorithm finds hardest:
//   - a text of 'a' against a near-miss a^(m-1)b, or b a^(m-1) for the
//     backward searches, which a naive search compares almost whole at
//     every place; FindNoCase the same in mixed case;
//   - FindWholeWord a^m in a text of 'a': a hit at every place, none of
//     them whole;
//   - FindFirstOf / FindLastOf with a set of CJK characters in a text of
//     other CJK characters: every character looked up, none found;
//   - Count of a character that every character is;
//   - the closing delimiter after n/2 opening ones: nesting n/2 deep;
//   - near misses spaced k units apart: "a" + k x "b" repeated, against the
//     text cut to m units with unit m-2 changed, which a search by both
//     ends compares almost whole at every k + 1 units (k = 1, 8, 17, 64,
//     257);
//   - every other member that takes a text to look for (the before/after
//     members, Replace, TokenizeSequence, the closing delimiter and
//     RemoveSections with texts) on a text of 'a' against a^(m-1)b, and
//     the delimiter members with both of their texts such near misses.
//   vk_bench --benchmark_filter=Scale/
#include <string>
#include <utility>

#include "bench/support/VKScaleCase.h"

namespace {

// a^(m-1) b, or b a^(m-1) when headFirst.
std::string NearMiss(int m, bool headFirst) {
  const std::string run(static_cast<std::size_t>(m - 1), 'a');
  return headFirst ? "b" + run : run + "b";
}

// m distinct CJK characters from U+4E00 on, as UTF-8.
std::string CjkSet(int m, char32_t first) {
  std::string set;
  for (int i = 0; i < m; ++i) {
    const char32_t c = first + static_cast<char32_t>(i);
    set += static_cast<char>(0xE0 | (c >> 12));
    set += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    set += static_cast<char>(0x80 | (c & 0x3F));
  }
  return set;
}

// A text of `units` units built from piece, with pattern beside it.
template <class S>
auto TextAndPattern(const std::string& piece, int units, const std::string& pattern) {
  return std::make_pair(VKScaleString<S>(VKScaleText<S>(piece, units)), VKScaleUnits<S>(pattern));
}

// One search at both text sizes (pattern of 10) and pattern sizes (text of
// 10^6): name_<input> and name_<input>_pattern.
template <class S, class TAsk>
void SearchCase(const std::string& name, const std::string& piece, std::string (*pattern)(int),
                TAsk ask) {
  using Units = std::basic_string<typename S::Unit>;
  auto run = [ask](const std::pair<S, Units>& input) {
    benchmark::DoNotOptimize(ask(input.first, input.second.c_str()));
  };
  VKScaleCase<S>(
      name, kScaleTextSizes,
      [piece, pattern](int size) { return TextAndPattern<S>(piece, size, pattern(10)); }, run);
  VKScaleCase<S>(
      name + "_pattern", kScalePatternSizes,
      [piece, pattern](int size) { return TextAndPattern<S>(piece, kScaleText, pattern(size)); },
      run);
}

// "a" + k x "b" repeated to `units` units.
std::string Spaced(int k, int units) {
  return VKScaleRepeat("a" + std::string(static_cast<std::size_t>(k), 'b'), units);
}

// The spaced text cut to m units, unit m - 2 changed: a near miss at every
// candidate the pattern's ends find.
std::string SpacedMiss(int k, int m) {
  std::string pattern = Spaced(k, m).substr(0, static_cast<std::size_t>(m));
  pattern[static_cast<std::size_t>(m - 2)] = 'z';
  return pattern;
}

// A search of the spaced text of 10^6 units at the pattern sizes:
// name_spaced<k>_pattern.
template <class S, class TAsk>
void SpacedCase(const std::string& name, int k, TAsk ask) {
  using Units = std::basic_string<typename S::Unit>;
  VKScaleCase<S>(
      name + "_spaced" + std::to_string(k) + "_pattern", kScalePatternSizes,
      [k](int size) {
        return std::make_pair(VKScaleString<S>(VKScaleUnits<S>(Spaced(k, kScaleText))),
                              VKScaleUnits<S>(SpacedMiss(k, size)));
      },
      [ask](const std::pair<S, Units>& input) {
        benchmark::DoNotOptimize(ask(input.first, input.second.c_str()));
      });
}

// An edit at both text sizes (pattern of 10) and pattern sizes (text of
// 10^6), on a fresh copy of the text each time, as SearchCase does for a
// search.
template <class S, class TEdit>
void EditCase(const std::string& name, const std::string& piece, std::string (*pattern)(int),
              TEdit edit) {
  using Units = std::basic_string<typename S::Unit>;
  using Input = std::pair<Units, Units>;
  auto prepare = [](const Input& input) { return VKScaleString<S>(input.first); };
  auto run = [edit](S& s, const Input& input) {
    edit(s, input.second.c_str());
    benchmark::DoNotOptimize(s.GetText());
  };
  VKScaleTimedCase<S>(
      name, kScaleTextSizes,
      [piece, pattern](int size) {
        return Input(VKScaleText<S>(piece, size), VKScaleUnits<S>(pattern(10)));
      },
      prepare, run);
  VKScaleTimedCase<S>(
      name + "_pattern", kScalePatternSizes,
      [piece, pattern](int size) {
        return Input(VKScaleText<S>(piece, kScaleText), VKScaleUnits<S>(pattern(size)));
      },
      prepare, run);
}

template <class S>
void RegisterSearches() {
  using Unit = typename S::Unit;
  using Char = std::conditional_t<S::kIsWide, Unit, std::uint32_t>;
  auto tail = [](int m) { return NearMiss(m, false); };
  auto head = [](int m) { return NearMiss(m, true); };
  auto word = [](int m) { return std::string(static_cast<std::size_t>(m), 'a'); };
  auto set = [](int m) { return CjkSet(m, U'\u4E00'); };

  SearchCase<S>("Find_nearmiss", "a", tail, [](const S& s, const Unit* p) { return s.Find(p); });
  SearchCase<S>("ReverseFind_nearmiss", "a", head,
                [](const S& s, const Unit* p) { return s.ReverseFind(p); });
  SearchCase<S>("ReverseFind_nearmiss_tail", "a", tail,
                [](const S& s, const Unit* p) { return s.ReverseFind(p); });
  SearchCase<S>("FindNoCase_nearmiss", "aA", tail,
                [](const S& s, const Unit* p) { return s.FindNoCase(p); });
  SearchCase<S>("FindWholeWord_partial", "a", word,
                [](const S& s, const Unit* p) { return s.FindWholeWord(p, 0, false); });
  SearchCase<S>("FindWholeWordReverse_partial", "a", word,
                [](const S& s, const Unit* p) { return s.FindWholeWord(p, kVKToEnd, true); });
  // The text: 64 CJK characters that are not in the set.
  const std::string others = CjkSet(64, U'\u6000');
  SearchCase<S>("FindFirstOf_set", others, set,
                [](const S& s, const Unit* p) { return s.FindFirstOf(p); });
  SearchCase<S>("FindLastOf_set", others, set,
                [](const S& s, const Unit* p) { return s.FindLastOf(p); });

  VKScaleQuery<S>(
      "Count_every", kScaleTextSizes, [](int size) { return VKScaleText<S>("a", size); },
      [](const S& s) { return s.Count(static_cast<Char>('a')); });
  auto nested = [](int size) {
    return VKScaleText<S>("(", size / 2) + VKScaleText<S>(")", size / 2);
  };
  VKScaleQuery<S>("FindClosingDelimiter_nested", kScaleTextSizes, nested, [](const S& s) {
    return s.FindClosingDelimiter(static_cast<Char>('('), static_cast<Char>(')'), 0, false, 0, 0);
  });
  const auto open = VKScaleUnits<S>("(");
  const auto close = VKScaleUnits<S>(")");
  VKScaleQuery<S>("FindClosingDelimiterText_nested", kScaleTextSizes, nested,
                  [open, close](const S& s) {
                    return s.FindClosingDelimiter(open.c_str(), close.c_str(), false, 0, 0);
                  });

  for (const int k : {1, 8, 17, 64, 257}) {
    SpacedCase<S>("Find", k, [](const S& s, const Unit* p) { return s.Find(p); });
    SpacedCase<S>("ReverseFind", k, [](const S& s, const Unit* p) { return s.ReverseFind(p); });
    SpacedCase<S>("BeforeLast", k,
                  [](const S& s, const Unit* p) { return s.BeforeLast(p, nullptr).GetLength(); });
    SpacedCase<S>("FindWholeWord", k,
                  [](const S& s, const Unit* p) { return s.FindWholeWord(p, 0, false); });
    SpacedCase<S>("FindWholeWordReverse", k,
                  [](const S& s, const Unit* p) { return s.FindWholeWord(p, kVKToEnd, true); });
  }
  SearchCase<S>("BeforeFirst_nearmiss", "a", tail,
                [](const S& s, const Unit* p) { return s.BeforeFirst(p, nullptr).GetLength(); });
  SearchCase<S>("BeforeLast_nearmiss", "a", tail,
                [](const S& s, const Unit* p) { return s.BeforeLast(p, nullptr).GetLength(); });
  SearchCase<S>("AfterLast_nearmiss", "a", tail,
                [](const S& s, const Unit* p) { return s.AfterLast(p, nullptr).GetLength(); });
  SearchCase<S>("AfterLastPtr_nearmiss", "a", tail,
                [](const S& s, const Unit* p) { return s.AfterLastPtr(p, nullptr); });
  SearchCase<S>("TokenizeSequence_nearmiss", "a", tail, [](const S& s, const Unit* p) {
    int position = 0;
    return s.TokenizeSequence(p, position, nullptr, false, 0, nullptr).GetLength();
  });
  // Both delimiters near misses, from a depth of 1: the opening and the
  // closing text are both tried at every character.
  using Units = std::basic_string<Unit>;
  SearchCase<S>("FindClosingDelimiterText_nearmiss", "a", tail, [](const S& s, const Unit* p) {
    // The closing text as long as the opening one.
    Units close(p);
    close.back() = static_cast<Unit>('c');
    return s.FindClosingDelimiter(p, close.c_str(), false, 0, 1);
  });
  EditCase<S>("RemoveSections_nearmiss", "a", tail, [](S& s, const Unit* p) {
    Units close(p);
    close.back() = static_cast<Unit>('c');
    s.RemoveSections(p, close.c_str(), false);
  });
  EditCase<S>("ReplaceText_nearmiss", "a", tail, [](S& s, const Unit* p) {
    static constexpr Unit kBy[] = {'b', 0};
    s.Replace(p, kBy, 0);
  });
  for (const int k : {8, 64}) {
    SpacedCase<S>("TokenizeSequence", k, [](const S& s, const Unit* p) {
      int position = 0;
      return s.TokenizeSequence(p, position, nullptr, false, 0, nullptr).GetLength();
    });
  }
}

const int kRegistered = (RegisterSearches<VKUtf8String>(), RegisterSearches<VKWideString>(), 0);

}  // namespace
