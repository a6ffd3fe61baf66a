// VKStringReplaceBench.cpp - Replace of a text by a longer one over 1 MiB,
// beside the same edit with std::string and with absl::StrReplaceAll.
//
// The text is cells of three bytes, 'abc' (a hit) or 'xyz', with 1%, 10%
// or 50% of the cells hits at fixed random places; 'abc' becomes 'wxyz1'.
// Every iteration starts from a fresh copy of the source, for us and for
// each peer. Peers: std::string's find-and-replace loop in place
// (std_string_replace; each replace moves the whole tail, so it is run
// only at 1% and 10%), a std::string built by find and append
// (std_string_append, the linear way to write it by hand), and
// absl::StrReplaceAll on a std::string (absl).
//
// Every case allocates blocks of about 1 MiB per iteration. glibc serves
// such a block from fresh mmapped pages (a page fault per 4 KiB, which can
// swamp the edit itself) or from its heap, depending on what the process
// freed before: in a full run that is whichever case ran earlier. So every
// case of the family, ours and each peer's, first takes the same warm heap:
// a block of 8 MiB (more than all of an iteration's blocks together)
// allocated, touched and freed. Freeing a mapped block that large raises
// glibc's mmap threshold to its size and the trim threshold to twice that,
// for good, and the block's pages stay in the heap; the iterations then
// take their blocks from pages that are already there, whatever ran before.
// What is compared is the edit and its copies, not the allocator's state.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "string/VKString.h"

#ifdef VK_BENCH_HAVE_ABSL
#include <absl/strings/str_replace.h>
#endif

namespace {

constexpr const char* kFind = "abc";
constexpr const char* kReplacement = "wxyz1";

std::string ReplaceSource(int hitPercent) {
  std::mt19937 random(1024);
  std::bernoulli_distribution isHit(hitPercent / 100.0);
  std::string text;
  text.reserve(1 << 20);
  while (text.size() + 3 <= (1 << 20)) text += isHit(random) ? "abc" : "xyz";
  return text;
}

// The warm heap every case starts from (see above).
void WarmHeap() {
  constexpr std::size_t kWarmBytes = std::size_t{8} << 20;
  for (int round = 0; round < 2; ++round) {
    // The first round's block is mapped and freed, which raises the
    // thresholds; the second one lies in the heap and stays there.
    void* block = std::malloc(kWarmBytes);
    if (block == nullptr) return;
    std::memset(block, 1, kWarmBytes);
    benchmark::DoNotOptimize(block);
    std::free(block);
  }
}

void BM_Replace(benchmark::State& state, int hitPercent, int who) {
  WarmHeap();
  const std::string source = ReplaceSource(hitPercent);
  const std::string find = kFind;
  const std::string replacement = kReplacement;
  for (auto _ : state) {
    switch (who) {
      case 0: {
        VKUtf8String s(source.data(), static_cast<int>(source.size()));
        s.Replace(kFind, kReplacement, 0);
        benchmark::DoNotOptimize(s.GetText());
        break;
      }
      case 1: {
        std::string s = source;
        for (std::size_t at = s.find(find); at != std::string::npos;
             at = s.find(find, at + replacement.size())) {
          s.replace(at, find.size(), replacement);
        }
        benchmark::DoNotOptimize(s.data());
        break;
      }
      case 2: {
        const std::string s = source;
        std::string out;
        std::size_t from = 0;
        for (std::size_t at = s.find(find); at != std::string::npos; at = s.find(find, from)) {
          out.append(s, from, at - from);
          out += replacement;
          from = at + find.size();
        }
        out.append(s, from, std::string::npos);
        benchmark::DoNotOptimize(out.data());
        break;
      }
#ifdef VK_BENCH_HAVE_ABSL
      case 3: {
        std::string s = source;
        absl::StrReplaceAll({{find, replacement}}, &s);
        benchmark::DoNotOptimize(s.data());
        break;
      }
#endif
      default:
        break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(source.size()));
}

BENCHMARK_CAPTURE(BM_Replace, 1pct_vk, 1, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 1pct_std_string_replace, 1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 1pct_std_string_append, 1, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 10pct_vk, 10, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 10pct_std_string_replace, 10, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 10pct_std_string_append, 10, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 50pct_vk, 50, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 50pct_std_string_append, 50, 2)->Unit(benchmark::kMicrosecond);
#ifdef VK_BENCH_HAVE_ABSL
BENCHMARK_CAPTURE(BM_Replace, 1pct_absl, 1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 10pct_absl, 10, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Replace, 50pct_absl, 50, 3)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
