// VKLibraryMain.cpp - the shared library's one static initialiser.
//
// Only the shared library links this source; tests that link the static
// libraries run the load sequence themselves.
#include "catalogues/VKLibraryLoad.h"

namespace {
struct TLoadAtStartup {
  TLoadAtStartup() { VKLoadLibrary(); }
} g_loadAtStartup;
}  // namespace
