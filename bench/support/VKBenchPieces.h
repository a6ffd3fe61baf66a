// VKBenchPieces.h - the short pieces the append benchmarks build texts from,
// and the standard strings appending them, the peer of every such case.
#ifndef VK_BENCH_SUPPORT_VKBENCHPIECES_H
#define VK_BENCH_SUPPORT_VKBENCHPIECES_H
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// count pieces of one to nine characters, German words and separators.
template <class Unit>
std::vector<std::basic_string<Unit>> VKBenchPieces(int count) {
  std::vector<std::basic_string<Unit>> pieces;
  const char* words[] = {"Zuordnung", " ", "Datei", ", ", "Schema", "-", "Knoten", "; "};
  for (int i = 0; i < count; ++i) {
    const char* w = words[i % 8];
    pieces.emplace_back(w, w + std::char_traits<char>::length(w));
  }
  return pieces;
}

// std::string or std::u16string appending state.range(0) pieces.
template <class TString>
void BM_StdAppendPieces(benchmark::State& state) {
  using Unit = typename TString::value_type;
  const auto pieces = VKBenchPieces<Unit>(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TString s;
    for (const auto& p : pieces) s.append(p.data(), p.size());
    benchmark::DoNotOptimize(s.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

#endif
