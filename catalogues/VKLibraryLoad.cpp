// VKLibraryLoad.cpp - the load sequence, run once.
#include "catalogues/VKLibraryLoad.h"

#include "catalogues/VKCatalogues.h"
#include "chardata/VKUnicodeTables.h"
#include "string/VKStringStatics.h"

void VKLoadLibrary() {
  VKStringLoadChecks();
  VKInitUnicodeTables();
  VKRegisterCatalogues();
}
