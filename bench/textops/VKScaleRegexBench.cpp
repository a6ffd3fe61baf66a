// VKScaleRegexBench.cpp - the regular-expression shapes whose cost could
// grow faster than the pattern times the subject, at several sizes (see
// bench/support/VKScaleCase.h), on both widths:
//   - a lookahead whose contents read to the end, (?=.*x)a on a^n, at the
//     text sizes: FindRegex_lookahead_to_end;
//   - 64 lookaheads in a row before b, (?=a)...(?=a)b, on a^n at the text
//     sizes: FindRegex_lookaheads_in_a_row; and k of them on 20,000 a's,
//     k = 8, 32, 128, 512: FindRegex_lookaheads_in_a_row_count/<k>;
//   - stacked braces, (?:a?){n}{10}b, on 10,000 units of a's with a b near
//     the end, n = 8, 16, 32, 64 (a weight of about 60 n):
//     FindRegex_stacked_braces/<n>;
//   - subjects across the length up to which the backtracking executor
//     is tried first, (?:a|aa)* 16 times before b$ on a^(n-2) b a, for
//     n = 128, 256, 257, 512 units: FindRegex_short_route/<n> and
//     MatchesRegex_short_route/<n>, where 256 to 257 crosses it; and the
//     heaviest such shape, a? 1,666 times before 1,666 a's, on a^n:
//     FindRegex_short_route_optionals/<n> and
//     MatchesRegex_short_route_optionals/<n>.
// Where the cost is linear, a step of x4 in k or of x2 in n grows about as
// much; from 256 to 257 units the cost changes by a few times at most,
// either way (the search at 257 also tries single starts first).
//   vk_bench --benchmark_filter=Scale/.*Regex
#include <string>
#include <vector>

#include "bench/support/VKScaleCase.h"
#include "string/VKSequenceMask.h"
#include "textops/VKStringRegex.h"

namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A pattern (UTF-8) asked of a text (UTF-8) by FindRegex, or MatchesRegex
// when whole.
template <class S>
struct TRegexInput {
  S text;
  std::basic_string<typename S::Unit> pattern;
};

template <class S, class TMake>
void RegexCase(const std::string& name, const std::vector<int>& sizes, TMake make, bool whole) {
  VKScaleCase<S>(
      name, sizes,
      [make](int size) {
        const auto [pattern, text] = make(size);
        return TRegexInput<S>{VKScaleString<S>(VKScaleUnits<S>(text)), VKScaleUnits<S>(pattern)};
      },
      [whole](const TRegexInput<S>& input) {
        VKSequenceMask<typename S::Unit> mask;
        if (whole) {
          benchmark::DoNotOptimize(input.text.MatchesRegex(input.pattern.c_str(), mask));
        } else {
          benchmark::DoNotOptimize(input.text.FindRegex(input.pattern.c_str(), 0, mask));
        }
      });
}

using TShape = std::pair<std::string, std::string>;  // pattern, text

template <class S>
void RegisterRegexShapes() {
  RegexCase<S>(
      "FindRegex_lookahead_to_end", kScaleTextSizes,
      [](int size) { return TShape("(?=.*x)a", std::string(static_cast<std::size_t>(size), 'a')); },
      false);
  RegexCase<S>(
      "FindRegex_lookaheads_in_a_row", kScaleTextSizes,
      [](int size) {
        return TShape(Repeated("(?=a)", 64) + "b",
                      std::string(static_cast<std::size_t>(size), 'a'));
      },
      false);
  RegexCase<S>(
      "FindRegex_lookaheads_in_a_row_count", {8, 32, 128, 512},
      [](int count) { return TShape(Repeated("(?=a)", count) + "b", std::string(20000, 'a')); },
      false);
  RegexCase<S>(
      "FindRegex_stacked_braces", {8, 16, 32, 64},
      [](int count) {
        return TShape("(?:a?){" + std::to_string(count) + "}{10}b", std::string(9998, 'a') + "ba");
      },
      false);
  const std::string route = Repeated("(?:a|aa)*", 16) + "b$";
  for (const bool whole : {false, true}) {
    RegexCase<S>(
        whole ? "MatchesRegex_short_route" : "FindRegex_short_route", {128, 256, 257, 512},
        [route](int size) {
          return TShape(route, std::string(static_cast<std::size_t>(size - 2), 'a') + "ba");
        },
        whole);
  }
  // The heaviest pattern of that kind within the bounds: every optional a
  // may take a unit at each position, so each route visits nearly every
  // state there.
  const std::string optionals = Repeated("a?", 1666) + std::string(1666, 'a');
  for (const bool whole : {false, true}) {
    RegexCase<S>(
        whole ? "MatchesRegex_short_route_optionals" : "FindRegex_short_route_optionals",
        {128, 256, 257, 512},
        [optionals](int size) {
          return TShape(optionals, std::string(static_cast<std::size_t>(size), 'a'));
        },
        whole);
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  RegisterRegexShapes<VKUtf8String>();
  RegisterRegexShapes<VKWideString>();
  return true;
}();

}  // namespace
