// ResourceStringRegistry.cpp - the registry, its list and the export.
#include "catalogues/ResourceStringRegistry.h"

#include <new>

namespace {
// The cell must have room for a 32-bit word right behind the string, since that word is zeroed
// too.
void* InitStringCell(void* cell) {
  auto* text = new (cell) VKWideString;
  *reinterpret_cast<std::uint32_t*>(text + 1) = 0;
  return cell;
}
// Releases the string's storage only; the cell's own memory is not freed here.
void* ReleaseStringCell(void* cell) {
  static_cast<VKWideString*>(cell)->_FreeStorage();
  return cell;
}
void DoNothing() {}
}  // namespace

ResourceStringRegistry::ResourceStringRegistry()
    : stringHooks{0,
                  &InitStringCell,
                  &InitStringCell,
                  &ReleaseStringCell,
                  &ReleaseStringCell,
                  &DoNothing},
      head(nullptr),
      languageIndex(0) {
  // Index 0 is "en", the language reported while languageName is empty.
  languageIndex.store(0);
}

ResourceStringRegistry& GetResourceStringRegistry() {
  static ResourceStringRegistry registry;
  return registry;
}

void RegisterResourceStringLibrary(ResourceStringLibrary* record) {
  if (record == nullptr) return;
  ResourceStringRegistry& registry = GetResourceStringRegistry();
  // Registering the current head again would make its next point to itself, and walks would never
  // end.
  record->next = registry.head;
  registry.head = record;
}

void UnregisterResourceStringLibrary(ResourceStringLibrary* record) noexcept {
  if (record == nullptr) return;
  // Points at the pointer leading to the record, so unlinking the head needs no special case: in
  // C, B, A, removing B sets C's next to A.
  ResourceStringLibrary** link = &GetResourceStringRegistry().head;
  while (*link != nullptr) {
    if (*link == record) {
      *link = record->next;  // the removed record keeps its own next
      return;
    }
    link = &(*link)->next;
  }
}

extern "C" ResourceStringLibrary* GetFirstResourceStringLibrary() {
  return GetResourceStringRegistry().head;
}
