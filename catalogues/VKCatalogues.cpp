// VKCatalogues.cpp - one record and a registrar per catalogue, all made from
// the catalogue list; each catalogue's source defines its two lookups.
#include "catalogues/VKCatalogues.h"

// Constructing a catalogue's registrar builds its record, which registers it.
#define VK_DEFINE_CATALOGUE(name, n)                                        \
  namespace catalogue_##name {                                              \
    ResourceStringLibrary& GetLibrary() {                                   \
      static ResourceStringLibrary record(u"" #name, &GetText, &GetKey, n); \
      return record;                                                        \
    }                                                                       \
    struct Registrar {                                                      \
      Registrar() { GetLibrary(); }                                         \
    };                                                                      \
  }
VK_CATALOGUES(VK_DEFINE_CATALOGUE)
#undef VK_DEFINE_CATALOGUE

void VKRegisterCatalogues() {
#define VK_REGISTER_CATALOGUE(name, n) catalogue_##name::Registrar{};
  VK_CATALOGUES(VK_REGISTER_CATALOGUE)
#undef VK_REGISTER_CATALOGUE
}

#define VK_LIBRARY_ENTRY(name, n) &catalogue_##name::GetLibrary,
const TGetLibraryFn kCatalogueLibraries[] = {VK_CATALOGUES(VK_LIBRARY_ENTRY)};
#undef VK_LIBRARY_ENTRY
const std::size_t kCatalogueTotal = std::size(kCatalogueLibraries);

#define VK_SOURCE_ENTRY(name, n) \
  {u"" #name,                    \
   n,                            \
   {&catalogue_##name::GetKey},  \
   {&catalogue_##name::GetText}, \
   kCataloguePlaceholders_##name.data()},
const TCatalogueSource kCatalogueSources[] = {VK_CATALOGUES(VK_SOURCE_ENTRY)};
#undef VK_SOURCE_ENTRY
