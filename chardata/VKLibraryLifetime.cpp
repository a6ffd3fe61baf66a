// VKLibraryLifetime.cpp - the unload list of the linked program or library.
#include "chardata/VKLibraryLifetime.h"

// The C++ runtime's exit list, which every static object's destructor joins,
// and the handle of the program or shared library this object is linked
// into (each has its own, hidden from the others).
extern "C" int __cxa_atexit(void (*release)(void*), void* argument, void* owner) noexcept;
extern "C" __attribute__((visibility("hidden"))) void* __dso_handle;

bool VKAtUnload(void (*release)(void*), void* argument) noexcept {
  return __cxa_atexit(release, argument, &__dso_handle) == 0;
}
