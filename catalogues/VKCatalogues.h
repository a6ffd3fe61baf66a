// VKCatalogues.h - the catalogues' records, built once each, in list order.
#ifndef VK_CATALOGUES_VKCATALOGUES_H
#define VK_CATALOGUES_VKCATALOGUES_H
#include <cstddef>

#include "catalogues/ResourceStringLibrary.h"
#include "catalogues/VKCatalogueData.h"

// Builds every catalogue's record, in registration order; each record links
// itself at the head of the registry's list. Records are function-local
// statics, so a second call changes nothing.
void VKRegisterCatalogues();

// Every catalogue's record accessor, in registration order.
using TGetLibraryFn = ResourceStringLibrary& (*)();
extern const TGetLibraryFn kCatalogueLibraries[];
extern const std::size_t kCatalogueTotal;

// Every catalogue's tables, in registration order (for checks and tools).
extern const TCatalogueSource kCatalogueSources[];

#endif
