// VKLibraryLoadBench.cpp - loading and unloading the shared library, beside
// an empty library loaded the same way.
//
// One iteration is what a host pays to use the library once: dlopen (which
// runs the load sequence and links every catalogue record), the export, and
// dlclose (every record unlinked and freed). The empty library pays only the
// loader's share, so the difference is ours. What a loaded library keeps
// rides along as counters, measured once before timing: the resident bytes
// of its mappings, the bytes of those pages that loading wrote and so copied
// (relocated pointers, written data: these cannot be shared between
// processes), and the heap its load sequence holds.
//   vk_bench --benchmark_filter=Load/
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using TGetFirstFn = void* (*)();

struct TFootprint {
  double residentBytes = 0;
  double copiedBytes = 0;
};

// The resident and the copied bytes of every mapping of the file at path.
// A written page of a private file mapping becomes an anonymous page; the
// dirty counts would also take in pages of a file just built and not yet
// written back.
TFootprint MappedFootprint(const std::string& path) {
  TFootprint footprint;
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inLibrary = false;
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first.empty()) continue;
    if (first.back() != ':') {
      // A mapping's header: range, permissions, offset, device, inode, path.
      std::string skip, mapped;
      fields >> skip >> skip >> skip >> skip >> mapped;
      inLibrary = mapped == path;
      continue;
    }
    if (!inLibrary) continue;
    double kibibytes = 0;
    fields >> kibibytes;
    if (first == "Rss:") footprint.residentBytes += kibibytes * 1024;
    if (first == "Anonymous:") footprint.copiedBytes += kibibytes * 1024;
  }
  return footprint;
}

double HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

void* LoadAndStart(const char* path) {
  void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  auto getFirst = reinterpret_cast<TGetFirstFn>(dlsym(handle, "GetFirstResourceStringLibrary"));
  if (getFirst == nullptr) {
    dlclose(handle);
    return nullptr;
  }
  benchmark::DoNotOptimize(getFirst());
  return handle;
}

void BM_LoadUnload(benchmark::State& state, const char* path) {
  const std::string canonical = std::filesystem::canonical(path).string();
  const double heapBefore = HeapInUse();
  void* handle = LoadAndStart(path);
  if (handle == nullptr) {
    state.SkipWithError("the library does not load, or lacks its export");
    return;
  }
  const TFootprint footprint = MappedFootprint(canonical);
  const double heapKept = HeapInUse() - heapBefore;
  dlclose(handle);
  // Timing a dlclose that unloads nothing would time a reference count.
  if (void* still = dlopen(path, RTLD_NOW | RTLD_NOLOAD)) {
    dlclose(still);
    state.SkipWithError("the library stays loaded after dlclose");
    return;
  }

  for (auto _ : state) {
    handle = LoadAndStart(path);
    if (handle == nullptr) {
      state.SkipWithError("the library failed to load during timing");
      break;
    }
    dlclose(handle);
  }
  state.counters["resident_bytes"] = footprint.residentBytes;
  state.counters["copied_bytes"] = footprint.copiedBytes;
  state.counters["heap_bytes"] = heapKept;
}

// A load is mostly system calls and page faults, which the other processes
// on a shared machine slow down in bursts: more runs than the other cases,
// so the median the table takes stands on fifteen of them.
constexpr int kLoadRepetitions = 15;

BENCHMARK_CAPTURE(BM_LoadUnload, vk, VK_BENCH_LIBRARY_PATH)
    ->Name("Load/dlopen_dlclose/vk")
    ->Repetitions(kLoadRepetitions);
BENCHMARK_CAPTURE(BM_LoadUnload, empty_library, VK_BENCH_EMPTY_LIBRARY_PATH)
    ->Name("Load/dlopen_dlclose/empty_library")
    ->Repetitions(kLoadRepetitions);

}  // namespace
