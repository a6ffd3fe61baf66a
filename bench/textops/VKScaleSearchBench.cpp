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
//   - the closing delimiter after n/2 opening ones: nesting n/2 deep.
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
}

const int kRegistered = (RegisterSearches<VKUtf8String>(), RegisterSearches<VKWideString>(), 0);

}  // namespace
