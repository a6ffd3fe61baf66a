// VKUnicodeTablesBench.cpp - the load-time build of the Unicode tables.
//
//   vk_bench --benchmark_filter=UnicodeTables
// Runs the very build steps of the load into storage of the benchmark's own
// (the library's tables stay untouched); the release is not timed. The
// whole build should stay far below a millisecond.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>

#include "chardata/VKPredefinedClasses.h"
#include "chardata/VKUnicodeTableBuild.h"

namespace {

struct TRawEntries {
  explicit TRawEntries(std::size_t count)
      : storage(new unsigned char[count * sizeof(VKUnicodeClass)]) {}
  VKUnicodeClass* get() { return reinterpret_cast<VKUnicodeClass*>(storage.get()); }
  std::unique_ptr<unsigned char[]> storage;
};

struct TTable {
  TUnicodeTableData (*data)();  // null: the blocks
  std::size_t count;
};

constexpr TTable kBlocks{nullptr, kUnicodeBlockCount};
constexpr TTable kCategories{&VKUnicodeCategoryData, kUnicodeCategoryCount};
constexpr TTable kScripts{&VKUnicodeScriptData, kUnicodeScriptCount};
constexpr TTable kScriptExtensions{&VKUnicodeScriptExtensionData, kUnicodeScriptExtensionCount};

void Build(const TTable& table, VKUnicodeClass* storage) {
  if (table.data == nullptr) {
    VKBuildUnicodeBlocks(storage);
  } else {
    VKBuildUnicodeClasses(storage, table.data());
  }
}

template <class... TTables>
void BM_UnicodeTablesBuild(benchmark::State& state, TTables... tables) {
  const TTable list[] = {tables...};
  TRawEntries storage[] = {TRawEntries(tables.count)...};
  std::size_t entries = 0;
  for (const TTable& table : list) entries += table.count;
  for (auto _ : state) {
    for (std::size_t i = 0; i < std::size(list); ++i) Build(list[i], storage[i].get());
    benchmark::ClobberMemory();
    state.PauseTiming();
    for (std::size_t i = 0; i < std::size(list); ++i) {
      VKDestroyUnicodeClasses(storage[i].get(), list[i].count);
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries));
}

// The predefined classes, built once the tables exist.
void BM_PredefinedClassesBuild(benchmark::State& state) {
  VKInitUnicodeTables();
  for (auto _ : state) {
    VKPredefinedClasses classes;
    benchmark::DoNotOptimize(classes.Word.GetCount());
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_UnicodeTablesBuild, all_vk, kBlocks, kCategories, kScripts, kScriptExtensions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnicodeTablesBuild, blocks_vk, kBlocks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnicodeTablesBuild, categories_vk, kCategories)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnicodeTablesBuild, scripts_vk, kScripts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnicodeTablesBuild, script_extensions_vk, kScriptExtensions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PredefinedClassesBuild)->Unit(benchmark::kMicrosecond);
