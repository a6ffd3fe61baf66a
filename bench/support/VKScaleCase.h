// VKScaleCase.h - cases that run one member on the same kind of input at
// three sizes, so that the growth from one size to the next shows a cost
// that rises faster than the work.
//
// A case is named Scale/<width>/<member>_<input>/vk/<size>: text sizes of
// 10^4, 10^5 and 10^6 units, or, for a case whose input names "pattern",
// patterns (or sets) of 10, 100, 1,000 and 10,000 units searched in a text
// of 10^6 units. tools/bench_table.py prints the growth of every case with several
// sizes. The input is built once per run, outside the timing; a member that
// edits its string works on a fresh copy in each iteration, made (and
// destroyed after the edit) outside the time, which covers the member
// alone: a copy of 10^6 units no longer fits the processor's second-level
// cache where one of 10^5 does, and would add a growth of its own.
#ifndef VK_BENCH_SUPPORT_VKSCALECASE_H
#define VK_BENCH_SUPPORT_VKSCALECASE_H
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "string/VKString.h"

inline const std::vector<int> kScaleTextSizes = {10000, 100000, 1000000};
inline const std::vector<int> kScalePatternSizes = {10, 100, 1000, 10000};
// The text a pattern case searches.
constexpr int kScaleText = 1000000;

// piece repeated to at least `units` units, whole pieces only.
template <class TText>
TText VKScaleRepeat(const TText& piece, int units) {
  TText text;
  text.reserve(static_cast<std::size_t>(units) + piece.size());
  while (static_cast<int>(text.size()) < units) text += piece;
  return text;
}

// A UTF-8 text as the units of S's width.
template <class S>
std::basic_string<typename S::Unit> VKScaleUnits(const std::string& utf8) {
  if constexpr (S::kIsWide) {
    VKWideString wide;
    wide.ConvertFromUTF8String(utf8.data(), static_cast<int>(utf8.size()));
    return {wide.GetText(), static_cast<std::size_t>(wide.GetLength())};
  } else {
    return utf8;
  }
}

// piece (UTF-8) repeated to at least `units` units of S's width.
template <class S>
std::basic_string<typename S::Unit> VKScaleText(const std::string& piece, int units) {
  return VKScaleRepeat(VKScaleUnits<S>(piece), units);
}

// The string S holding text.
template <class S>
S VKScaleString(const std::basic_string<typename S::Unit>& text) {
  return S(text.data(), static_cast<int>(text.size()));
}

template <class S>
const char* VKScaleWidth() {
  return S::kIsWide ? "utf16" : "utf8";
}

// Each size runs five short times; the growth is read from the fastest of
// the five (the "min" statistic): load from other processes only ever adds
// time, and a burst of it on one size would read as growth. The growth needs
// the shape, not the last percent.
template <class TBenchmark>
TBenchmark* VKScaleRuns(TBenchmark* b) {
  return b->Unit(benchmark::kMicrosecond)
      ->MinTime(0.1)
      ->Repetitions(5)
      ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
      });
}

// Registers Scale/<width>/<name>/vk/<size> for each size: make(size) builds
// the input, run(input) is one iteration.
template <class S, class TMake, class TRun>
void VKScaleCase(const std::string& name, const std::vector<int>& sizes, TMake make, TRun run) {
  for (const int size : sizes) {
    const std::string full =
        "Scale/" + std::string(VKScaleWidth<S>()) + "/" + name + "/vk/" + std::to_string(size);
    VKScaleRuns(benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& state) {
      const auto input = make(size);
      for (auto _ : state) run(input);
      state.SetItemsProcessed(state.iterations() * size);
    }));
  }
}

// Registers Scale/<width>/<name>/<who>/<size> for each size as VKScaleCase
// does, timing only run: each iteration, prepare(input) makes what run
// works on (a fresh copy of a text to edit) outside the time, and
// run(prepared, input) is timed.
template <class S, class TMake, class TPrepare, class TRun>
void VKScaleTimedCase(const std::string& name, const std::vector<int>& sizes, TMake make,
                      TPrepare prepare, TRun run, const std::string& who = "vk") {
  for (const int size : sizes) {
    const std::string full = "Scale/" + std::string(VKScaleWidth<S>()) + "/" + name + "/" + who +
                             "/" + std::to_string(size);
    VKScaleRuns(benchmark::RegisterBenchmark(full.c_str(), [=](benchmark::State& state) {
      const auto input = make(size);
      for (auto _ : state) {
        auto prepared = prepare(input);
        const auto start = std::chrono::steady_clock::now();
        run(prepared, input);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
      }
      state.SetItemsProcessed(state.iterations() * size);
    }))->UseManualTime();
  }
}

// A text case: make(size) gives the text (units of S's width) and
// edit(string) runs the member on a fresh string of it.
template <class S, class TMake, class TEdit>
void VKScaleEdit(const std::string& name, TMake make, TEdit edit) {
  using Units = std::basic_string<typename S::Unit>;
  VKScaleTimedCase<S>(
      name, kScaleTextSizes, make, [](const Units& text) { return VKScaleString<S>(text); },
      [edit](S& s, const Units&) {
        edit(s);
        benchmark::DoNotOptimize(s.GetText());
      });
}

// The standard string's same edit on the same units, as the peer of the
// case `name`: edit(text) works on a fresh std::basic_string. Where the two
// grow alike from one size to the next, the machine's memory sets the
// growth, not the member's work.
template <class S, class TMake, class TEdit>
void VKScaleStdEdit(const std::string& name, TMake make, TEdit edit) {
  using Units = std::basic_string<typename S::Unit>;
  VKScaleTimedCase<S>(
      name, kScaleTextSizes, make, [](const Units& text) { return Units(text); },
      [edit](Units& text, const Units&) {
        edit(text);
        benchmark::DoNotOptimize(text.data());
      },
      "std");
}

// A read-only text case: ask(string) returns what the member found.
template <class S, class TMake, class TAsk>
void VKScaleQuery(const std::string& name, const std::vector<int>& sizes, TMake make, TAsk ask) {
  VKScaleCase<S>(
      name, sizes, [make](int size) { return VKScaleString<S>(make(size)); },
      [ask](const S& s) { benchmark::DoNotOptimize(ask(s)); });
}

#endif
