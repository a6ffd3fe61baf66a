// VKFormatBench.cpp - Format with a wide field and with a long %s, beside
// the C library's printf family making the same text into a string of its
// own: snprintf asked for the length first, then writing (UTF-8), and
// swprintf into a buffer of the known length (UTF-16 beside wchar_t).
//   vk_bench --benchmark_filter=Format/
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "string/VKString.h"

namespace {

void BM_WidthUtf8(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    VKUtf8String s;
    s.Format("%*d", width, 1);
    benchmark::DoNotOptimize(s.GetText());
  }
}

void BM_WidthSnprintf(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const int length = std::snprintf(nullptr, 0, "%*d", width, 1);
    std::string s(static_cast<std::size_t>(length), '\0');
    std::snprintf(s.data(), s.size() + 1, "%*d", width, 1);
    benchmark::DoNotOptimize(s.data());
  }
}

void BM_WidthUtf16(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    VKWideString s;
    s.Format(u"%*d", width, 1);
    benchmark::DoNotOptimize(s.GetText());
  }
}

void BM_WidthSwprintf(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::wstring s(static_cast<std::size_t>(width), L'\0');
    std::swprintf(s.data(), s.size() + 1, L"%*d", width, 1);
    benchmark::DoNotOptimize(s.data());
  }
}

void BM_StringUtf8(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'z');
  for (auto _ : state) {
    VKUtf8String s;
    s.Format("%s", text.c_str());
    benchmark::DoNotOptimize(s.GetText());
  }
}

void BM_StringSnprintf(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'z');
  for (auto _ : state) {
    const int length = std::snprintf(nullptr, 0, "%s", text.c_str());
    std::string s(static_cast<std::size_t>(length), '\0');
    std::snprintf(s.data(), s.size() + 1, "%s", text.c_str());
    benchmark::DoNotOptimize(s.data());
  }
}

template <class TRun>
void Register(const char* name, TRun run) {
  benchmark::RegisterBenchmark(name, run)->Arg(100000)->Arg(1000000);
}

const int kRegistered = (Register("Format/width_utf8/vk", BM_WidthUtf8),
                         Register("Format/width_utf8/snprintf", BM_WidthSnprintf),
                         Register("Format/width_utf16/vk", BM_WidthUtf16),
                         Register("Format/width_utf16/swprintf", BM_WidthSwprintf),
                         Register("Format/string_utf8/vk", BM_StringUtf8),
                         Register("Format/string_utf8/snprintf", BM_StringSnprintf), 0);

}  // namespace
