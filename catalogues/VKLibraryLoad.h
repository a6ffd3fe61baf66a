// VKLibraryLoad.h - the library's load sequence.
//
// Every load-time step in order: the string library's checks, the Unicode
// tables, then the catalogues in registration order. The first two have run
// by then at their own init priorities (chardata/VKLibraryLifetime.h): here
// the checks pass once more and the tables are found built. The catalogues
// register here, at the shared library's load and in the tests that link
// the static libraries. What each step registers for unload runs in
// reverse, so the records go first and the string statics last.
#ifndef VK_CATALOGUES_VKLIBRARYLOAD_H
#define VK_CATALOGUES_VKLIBRARYLOAD_H

void VKLoadLibrary();

#endif
