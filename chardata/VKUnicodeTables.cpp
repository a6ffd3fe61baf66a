// VKUnicodeTables.cpp - the four tables' storage, their load step and their release.
#include "chardata/VKUnicodeTables.h"

#include "chardata/VKLibraryLifetime.h"
#include "chardata/VKUnicodeTableBuild.h"

namespace {

// Storage for N entries that neither the runtime's start-up nor its exit
// touches: the union leaves the entries unbuilt and its destructor does
// nothing, so only the Init functions build them and only the release they
// put on the unload list destroys them. A plain static array of
// VKUnicodeClass would be built and destroyed by the runtime, in an order no
// load sequence fixes.
template <std::size_t N>
struct TTableStorage {
  constexpr TTableStorage() noexcept : unbuilt() {}
  ~TTableStorage() {}

  union {
    char unbuilt;
    VKUnicodeClass entries[N];
  };
  bool built = false;
};

constinit TTableStorage<kUnicodeBlockCount> g_blocks;
constinit TTableStorage<kUnicodeCategoryCount> g_categories;
constinit TTableStorage<kUnicodeScriptCount> g_scripts;
constinit TTableStorage<kUnicodeScriptExtensionCount> g_scriptExtensions;

template <std::size_t N, TTableStorage<N>& table>
void Release(void*) {
  VKDestroyUnicodeClasses(table.entries, N);
  table.built = false;
}

template <std::size_t N, TTableStorage<N>& table, void (*build)(VKUnicodeClass*)>
void Init() {
  if (table.built) return;
  build(table.entries);
  table.built = true;
  // Should the list be full, the table simply lives until the process ends.
  static_cast<void>(VKAtUnload(&Release<N, table>, nullptr));
}

void BuildCategories(VKUnicodeClass* storage) {
  VKBuildUnicodeClasses(storage, VKUnicodeCategoryData());
}
void BuildScripts(VKUnicodeClass* storage) {
  VKBuildUnicodeClasses(storage, VKUnicodeScriptData());
}
void BuildScriptExtensions(VKUnicodeClass* storage) {
  VKBuildUnicodeClasses(storage, VKUnicodeScriptExtensionData());
}

}  // namespace

constinit const VKUnicodeClass (&UnicodeBlocks)[kUnicodeBlockCount] = g_blocks.entries;
constinit const VKUnicodeClass (&UnicodeCategories)[kUnicodeCategoryCount] = g_categories.entries;
constinit const VKUnicodeClass (&UnicodeScripts)[kUnicodeScriptCount] = g_scripts.entries;
constinit const VKUnicodeClass (&UnicodeScriptExtensions)[kUnicodeScriptExtensionCount] =
    g_scriptExtensions.entries;

void InitUnicodeBlocks() { Init<kUnicodeBlockCount, g_blocks, &VKBuildUnicodeBlocks>(); }
void InitUnicodeCategories() { Init<kUnicodeCategoryCount, g_categories, &BuildCategories>(); }
void InitUnicodeScripts() { Init<kUnicodeScriptCount, g_scripts, &BuildScripts>(); }
void InitUnicodeScriptExtensions() {
  Init<kUnicodeScriptExtensionCount, g_scriptExtensions, &BuildScriptExtensions>();
}

void VKInitUnicodeTables() {
  InitUnicodeBlocks();
  InitUnicodeCategories();
  InitUnicodeScripts();
  InitUnicodeScriptExtensions();
}

namespace {

// Here, beside the tables, so that every program that refers to them has
// them built before main. Should the memory for them be missing, the program
// ends before main, as a failed load of the shared library would.
struct TBuildAtStartup {
  TBuildAtStartup() noexcept { VKInitUnicodeTables(); }
};
const TBuildAtStartup g_buildAtStartup __attribute__((init_priority(kVKStartupUnicodeTables)));

}  // namespace
