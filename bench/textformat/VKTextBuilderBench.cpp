// VKTextBuilderBench.cpp - many short pieces appended through the text
// builder and the string writer, beside std::string and std::u16string
// appending the same pieces.
//
// The builder's plain form grows geometrically, as the standard strings do;
// its two-pass form and the writer measure first and grow once, exactly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/VKBenchPieces.h"
#include "string/VKString.h"
#include "textformat/VKStringWriter.h"
#include "textformat/VKTextBuilder.h"

namespace {

// The pieces are built before the loop and so stay out of the timing, while each iteration starts
// from an empty string and pays for its growth again.
template <class TVKString>
void BM_BuilderAppend(benchmark::State& state) {
  using Unit = typename TVKString::Unit;
  const auto pieces = VKBenchPieces<Unit>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TVKString s;
    // AppendAt moves cursor on by what it appends, so it has to start at 0 with each new string
    // and be passed on unchanged between calls.
    int cursor = 0;
    for (const auto& p : pieces) AppendAt(s, p.data(), cursor, 0, static_cast<int>(p.size()));
    benchmark::DoNotOptimize(s.GetText());
  }
  // Items are pieces, not units, which makes the rates at 16 and 1024 pieces comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class TVKString>
void BM_BuilderTwoPass(benchmark::State& state) {
  using Unit = typename TVKString::Unit;
  const auto pieces = VKBenchPieces<Unit>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TVKString s;
    int cursor = 0;
    // The pass with write false only advances cursor, which then holds the total length: 16 pieces
    // are two rounds of the eight words, 2 * 32 = 64 units.
    for (bool write : {false, true}) {
      if (write) {
        EnsureCapacity(s, cursor);
        // Without this reset the writing pass would start behind the measured length instead of at
        // the front.
        cursor = 0;
      }
      for (const auto& p : pieces) {
        AppendAt(s, write, p.data(), cursor, 0, static_cast<int>(p.size()));
      }
    }
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class TVKString>
void BM_WriterTwoPass(benchmark::State& state) {
  using Unit = typename TVKString::Unit;
  const auto pieces = VKBenchPieces<Unit>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TVKString s;
    VKStringWriter<TVKString> writer(s);
    // The body runs once per pass, so it must append the same pieces in the same order each time
    // for the measured length to fit.
    while (writer.NextPass()) {
      for (const auto& p : pieces) writer.Append(p.data(), static_cast<int>(p.size()));
    }
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The arguments are piece counts, giving texts of 64 and 4096 units.
BENCHMARK(BM_BuilderAppend<VKUtf8String>)->Name("BuildPieces/utf8/vk_builder")->Arg(16)->Arg(1024);
BENCHMARK(BM_BuilderTwoPass<VKUtf8String>)
    ->Name("BuildPieces/utf8/vk_builder_two_pass")
    ->Arg(16)
    ->Arg(1024);
BENCHMARK(BM_WriterTwoPass<VKUtf8String>)->Name("BuildPieces/utf8/vk_writer")->Arg(16)->Arg(1024);
BENCHMARK(BM_StdAppendPieces<std::string>)->Name("BuildPieces/utf8/std_string")->Arg(16)->Arg(1024);
BENCHMARK(BM_BuilderAppend<VKWideString>)->Name("BuildPieces/utf16/vk_builder")->Arg(16)->Arg(1024);
BENCHMARK(BM_BuilderTwoPass<VKWideString>)
    ->Name("BuildPieces/utf16/vk_builder_two_pass")
    ->Arg(16)
    ->Arg(1024);
BENCHMARK(BM_WriterTwoPass<VKWideString>)->Name("BuildPieces/utf16/vk_writer")->Arg(16)->Arg(1024);
// The peer for the 16-bit width, fed the same pieces as char16_t units.
BENCHMARK(BM_StdAppendPieces<std::u16string>)
    ->Name("BuildPieces/utf16/std_u16string")
    ->Arg(16)
    ->Arg(1024);

}  // namespace
