// VKLibraryLifetime.h - when the library's global data are built and
// released, in every program that links them.
//
// A step that builds global data runs in the source that defines the data,
// so a program that links them (an object of a static library is linked
// only when something refers to it) has them before main, and the shared
// library has them at its load. The steps run in one order that no link
// order changes: the string library's checks, then the Unicode tables,
// then, in the shared library, the catalogues. They are init priorities,
// which run before every initialiser that has none, the program's own
// included.
//
// What a step builds it releases through VKAtUnload, which binds the release
// to the program or shared library its code is linked into: the release
// runs when that one is unloaded or the program exits, in the reverse order
// of registration, among the destructors of its static objects (the
// catalogue records and the registry). std::atexit is bound so only as the C
// library happens to link it; under ThreadSanitizer it runs at the process's
// exit, after an unloaded library's code is gone.
#ifndef VK_CHARDATA_VKLIBRARYLIFETIME_H
#define VK_CHARDATA_VKLIBRARYLIFETIME_H

// The init priorities of the start-up steps, first to last. Below them only
// what the compiler's own runtime reserves.
inline constexpr int kVKStartupFirst = 101;  // ahead of every step that writes data
inline constexpr int kVKStartupStrings = 102;
inline constexpr int kVKStartupUnicodeTables = 103;
inline constexpr int kVKStartupCatalogues = 104;  // the shared library only

// Puts release(argument) on the unload list of the program or shared library
// that this code is linked into. False when the list is full: the data then
// live until the process ends.
[[nodiscard]] bool VKAtUnload(void (*release)(void*), void* argument) noexcept;

#endif  // VK_CHARDATA_VKLIBRARYLIFETIME_H
