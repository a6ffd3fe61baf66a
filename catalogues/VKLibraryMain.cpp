// VKLibraryMain.cpp - the shared library's start-up: its pages, then the
// catalogues.
//
// Only the shared library links this source; tests that link the static
// libraries run the load sequence themselves. The string library's checks
// and the Unicode tables run between the two, from their own sources
// (chardata/VKLibraryLifetime.h).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "catalogues/VKLibraryLoad.h"
#include "chardata/VKLibraryLifetime.h"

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

struct TPagesAtStartup {
  TPagesAtStartup() noexcept { PopulateZeroData(); }
};
const TPagesAtStartup g_pagesAtStartup __attribute__((init_priority(kVKStartupFirst)));

// The load sequence finds the string checks done and the tables built, and
// registers the catalogues.
struct TLoadAtStartup {
  TLoadAtStartup() { VKLoadLibrary(); }
};
const TLoadAtStartup g_loadAtStartup __attribute__((init_priority(kVKStartupCatalogues)));

}  // namespace
