// VKUnicodeTables.h - the Unicode 9.0.0 blocks, general categories, scripts
// and script extensions as named code-point sets.
//
// Built from constant data before main in every program that links them (at
// the shared library's load) and destroyed at its exit or unload, in the
// reverse order (chardata/VKLibraryLifetime.h); in between they are only
// read, so any thread may read them without a lock.
// Each table is ordered by name in byte order (upper case before lower case)
// and read by index; there is no lookup by name.
//
// Block and category entries hold sorted, maximal ranges. A script entry
// holds one range per line of Scripts.txt (sorted, but touching ranges of
// different lines stay apart). A script-extension entry holds the range of
// every ScriptExtensions.txt line that names its script, in the file's line
// order, so it is not sorted and the set operations are not meant for it.
#ifndef VK_CHARDATA_VKUNICODETABLES_H
#define VK_CHARDATA_VKUNICODETABLES_H
#include <cstddef>

#include "chardata/VKUnicodeClass.h"

inline constexpr std::size_t kUnicodeBlockCount = 279;
inline constexpr std::size_t kUnicodeCategoryCount = 38;
inline constexpr std::size_t kUnicodeScriptCount = 137;
inline constexpr std::size_t kUnicodeScriptExtensionCount = 59;

// Valid from before main (the end of the shared library's load) to the exit
// (its unload).
extern const VKUnicodeClass (&UnicodeBlocks)[kUnicodeBlockCount];
extern const VKUnicodeClass (&UnicodeCategories)[kUnicodeCategoryCount];
extern const VKUnicodeClass (&UnicodeScripts)[kUnicodeScriptCount];
extern const VKUnicodeClass (&UnicodeScriptExtensions)[kUnicodeScriptExtensionCount];

// Build one table and put its destruction (entries last first) on the unload
// list, so the tables go in the reverse order of their building. A table
// that is built already is left alone. If an entry cannot be built, the
// entries built so far are destroyed and the exception passes on.
void InitUnicodeBlocks();
void InitUnicodeCategories();
void InitUnicodeScripts();
void InitUnicodeScriptExtensions();

// The start-up step: blocks, categories, scripts, script extensions, in
// this order. It runs before main by itself; a call then finds the tables
// built and does nothing.
void VKInitUnicodeTables();

#endif  // VK_CHARDATA_VKUNICODETABLES_H
