// VKStringTokensBench.cpp - splitting a CSV-like text at ',' into a vector
// of strings, beside absl::StrSplit into std::vector<std::string>.
//
// Both sides make the same pieces from the same text (checked once before
// the timing) as owned strings, and release them in the timed loop: ours
// each in a block of exactly its length, the peer's as std::string, which
// keeps a piece of up to 15 bytes inside itself. Two sizes of the same kind
// of text show that the time per byte stays flat: the split is one pass,
// and each piece one exact-size copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "string/VKString.h"
#include "textops/VKCharSet.h"

#ifdef VK_BENCH_HAVE_ABSL
#include <absl/strings/str_split.h>
#include <absl/strings/string_view.h>
#endif

namespace {

// Fields of 1 to 12 characters, letters and digits with a line break now
// and then, separated by ','; `bytes` long. The same text on every run.
std::string CsvText(std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  std::uint32_t state = 12345;
  while (text.size() < bytes) {
    state = state * 1103515245u + 12345u;
    const int length = 1 + static_cast<int>(state >> 16) % 12;
    for (int i = 0; i < length && text.size() < bytes; ++i) {
      text.push_back(static_cast<char>('a' + (state >> (i % 16)) % 26));
    }
    if (text.size() < bytes) text.push_back((state & 0xF00) == 0 ? '\n' : ',');
  }
  return text;
}

void BM_SplitVK(benchmark::State& state) {
  const std::string text = CsvText(static_cast<std::size_t>(state.range(0)));
  const VKCharSet<char> comma(",", false);
#ifdef VK_BENCH_HAVE_ABSL
  {
    std::vector<VKUtf8String> ours;
    Split(text.c_str(), ours, comma, false, false, false);
    const std::vector<std::string> theirs = absl::StrSplit(text, ',');
    bool same = ours.size() == theirs.size();
    for (std::size_t i = 0; same && i < ours.size(); ++i) {
      same = theirs[i] == std::string_view(ours[i].GetText(), ours[i].GetLength());
    }
    if (!same) {
      state.SkipWithError("the pieces differ from absl::StrSplit's");
      return;
    }
  }
#endif
  for (auto _ : state) {
    std::vector<VKUtf8String> pieces;
    Split(text.c_str(), pieces, comma, false, false, false);
    benchmark::DoNotOptimize(pieces.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SplitVK)->Name("SplitCsv/utf8/vk")->Arg(64 << 10)->Arg(1 << 20);

#ifdef VK_BENCH_HAVE_ABSL
void BM_SplitAbsl(benchmark::State& state) {
  const std::string text = CsvText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> pieces = absl::StrSplit(text, ',');
    benchmark::DoNotOptimize(pieces.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SplitAbsl)->Name("SplitCsv/utf8/absl_StrSplit")->Arg(64 << 10)->Arg(1 << 20);
#endif

}  // namespace
