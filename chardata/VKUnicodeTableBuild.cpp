// VKUnicodeTableBuild.cpp - building and destroying a table's entries.
#include "chardata/VKUnicodeTableBuild.h"

#include <new>

namespace {

// The entries built so far, destroyed (last first) if the build stops
// early. An unwinding guard rather than a catch and rethrow: the load then
// binds none of the runtime's catch functions.
struct TBuiltEntries {
  explicit TBuiltEntries(VKUnicodeClass* entries) noexcept : storage(entries) {}
  TBuiltEntries(const TBuiltEntries&) = delete;
  TBuiltEntries& operator=(const TBuiltEntries&) = delete;
  ~TBuiltEntries() { VKDestroyUnicodeClasses(storage, count); }

  VKUnicodeClass* storage;
  std::size_t count = 0;
};

// Builds entry after entry with make(storage + i, i); if one throws, the
// entries before it are destroyed and the exception passes on.
template <class TMake>
void BuildEntries(VKUnicodeClass* storage, std::size_t count, TMake make) {
  TBuiltEntries built(storage);
  for (; built.count < count; ++built.count) make(storage + built.count, built.count);
  built.count = 0;  // complete: the entries are the table's now
}

}  // namespace

void VKBuildUnicodeBlocks(VKUnicodeClass* storage) {
  const TUnicodeTableData table = VKUnicodeBlockData();
  BuildEntries(storage, kUnicodeBlockCount, [&table](VKUnicodeClass* entry, std::size_t i) {
    const TUnicodeClassSource source = table.Source(i);
    // The generator writes one range per block and three only for the
    // private-use entry.
    if (source.count == 1) {
      ::new (entry) VKUnicodeClass(source.name, source.ranges[0]);
    } else {
      ::new (entry)
          VKUnicodeClass(source.name, source.ranges[0], source.ranges[1], source.ranges[2]);
    }
  });
}

void VKBuildUnicodeClasses(VKUnicodeClass* storage, const TUnicodeClassSource* sources,
                           std::size_t count) {
  BuildEntries(storage, count, [sources](VKUnicodeClass* entry, std::size_t i) {
    ::new (entry) VKUnicodeClass(sources[i].name, sources[i].ranges, sources[i].count);
  });
}

void VKBuildUnicodeClasses(VKUnicodeClass* storage, const TUnicodeTableData& table) {
  BuildEntries(storage, table.count, [&table](VKUnicodeClass* entry, std::size_t i) {
    const TUnicodeClassSource source = table.Source(i);
    ::new (entry) VKUnicodeClass(source.name, source.ranges, source.count);
  });
}

void VKDestroyUnicodeClasses(VKUnicodeClass* entries, std::size_t count) noexcept {
  while (count > 0) entries[--count].~VKUnicodeClass();
}
