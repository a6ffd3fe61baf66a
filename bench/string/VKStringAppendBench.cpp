// VKStringAppendBench.cpp - appending many short pieces and copying shared
// strings, beside std::string and std::u16string doing the same.
//
// Append grows exactly (to length + n), as the string core promises; the
// standard strings grow geometrically. The writers of the text-formatting
// library are the geometric path of this library.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/VKBenchPieces.h"
#include "string/VKString.h"

namespace {

template <class TVKString>
void BM_AppendPiecesVK(benchmark::State& state) {
  using Unit = typename TVKString::Unit;
  const auto pieces = VKBenchPieces<Unit>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TVKString s;
    for (const auto& p : pieces) s.Append(p.data(), static_cast<int>(p.size()));
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_AppendPiecesVK<VKUtf8String>)->Name("AppendPieces/utf8/vk")->Arg(16)->Arg(256);
BENCHMARK(BM_StdAppendPieces<std::string>)->Name("AppendPieces/utf8/std_string")->Arg(16)->Arg(256);
BENCHMARK(BM_AppendPiecesVK<VKWideString>)->Name("AppendPieces/utf16/vk")->Arg(16)->Arg(256);
BENCHMARK(BM_StdAppendPieces<std::u16string>)
    ->Name("AppendPieces/utf16/std_u16string")
    ->Arg(16)
    ->Arg(256);

// Copying a 1 KiB text: a shared string only counts a holder.
void BM_CopyShared(benchmark::State& state) {
  const std::string text(1024, 'x');
  const VKSharedUtf8String source(text.data(), static_cast<int>(text.size()));
  for (auto _ : state) {
    VKSharedUtf8String copy(source);
    benchmark::DoNotOptimize(copy.GetText());
  }
}
void BM_CopyStd(benchmark::State& state) {
  const std::string source(1024, 'x');
  for (auto _ : state) {
    std::string copy(source);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyShared)->Name("CopyString/1KiB/vk_shared");
BENCHMARK(BM_CopyStd)->Name("CopyString/1KiB/std_string");

}  // namespace
