// VKLibraryLoad.h - the library's load sequence.
//
// Static initialisers in different sources run in an order no standard
// fixes, so the shared library has one initialiser that runs every load-time
// step in order: the string library's checks, the Unicode tables, then the
// catalogues in registration order. What each step registers for unload runs
// in reverse, so the records go first and the string statics last.
#ifndef VK_CATALOGUES_VKLIBRARYLOAD_H
#define VK_CATALOGUES_VKLIBRARYLOAD_H

void VKLoadLibrary();

#endif
