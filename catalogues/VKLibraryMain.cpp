// VKLibraryMain.cpp - the shared library's one static initialiser.
//
// Only the shared library links this source; tests that link the static
// libraries run the load sequence themselves.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "catalogues/VKLibraryLoad.h"

// The linker's bounds of the library's zero-initialised data.
extern "C" char __bss_start[];
extern "C" char _end[];

namespace {

// The load sequence writes nearly all of the zero-initialised data: the
// catalogue records and the Unicode tables' entries, some eight pages that
// the loader maps fresh at every load. One request makes them all present
// instead of a page fault for each. Where the kernel does not know the
// request, the pages fault in one by one as before.
void PopulateZeroData() noexcept {
#ifdef MADV_POPULATE_WRITE
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0) return;
  const auto page = static_cast<std::uintptr_t>(pageSize);
  // The page the data begins on also holds initialised data, which the file
  // mapping provides; only the whole pages after it are fresh.
  const std::uintptr_t first =
      (reinterpret_cast<std::uintptr_t>(__bss_start) + page - 1) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(_end);
  if (end > first) {
    static_cast<void>(madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE));
  }
#endif
}

struct TLoadAtStartup {
  TLoadAtStartup() {
    PopulateZeroData();
    VKLoadLibrary();
  }
} g_loadAtStartup;

}  // namespace
