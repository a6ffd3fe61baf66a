// ResourceStringHost.h - what a host of libtessfold_de.so reads: the one
// export and the catalogue record.
//
// The host loads the library, calls GetFirstResourceStringLibrary and walks
// the records through `next`. Of each record it reads the five fields
// marked "host" below and calls the two lookups; a lookup gives null for
// an index outside 0..count-1 and never reads outside the catalogue's
// tables. Every pointer a record hands out (the record itself, its name,
// keys and texts) stays valid until the library is unloaded. The lookups
// read constant data only: any thread may call them at any time, without a
// lock.
//
// The record's other fields are the library's own, declared here only
// because the host reads the record in place: the layout is the interface.
// In a 32-bit build it is 116 bytes with the offsets asserted below; a
// 64-bit build keeps the order with natural alignment. Plain data and plain
// function pointers, no virtual functions. The library's own operations on
// the record (its key maps and their search) are in
// catalogues/ResourceStringLibrary.h.
#ifndef VK_CATALOGUES_RESOURCESTRINGHOST_H
#define VK_CATALOGUES_RESOURCESTRINGHOST_H
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>

#include "catalogues/VKMapHandle.h"
#include "chardata/VKChar.h"

struct ResourceStringLibrary;
// Orders key texts unit by unit (catalogues/ResourceStringLibrary.h).
struct TWideTextLess;

// A lookup: (the record, a message index) -> a zero-terminated UTF-16 text,
// or null.
using TTextLookupFn = const VKWChar* (*)(const ResourceStringLibrary* record, std::int32_t index);
using TPairFn = const std::int32_t* (*)(std::int32_t index);
using TSecondKeyFn = const VKWChar* (*)(std::int32_t index);
// Keys point into the catalogue's constant tables; the map never copies them.
using TKeyIndexMap = std::map<const VKWChar*, std::int32_t, TWideTextLess>;
using TPairIndexMap = std::map<std::int32_t, std::int32_t>;

struct ResourceStringLibrary {
  // Built by the library only: a complete record that, as its last step,
  // links itself at the head of the registry's list.
  ResourceStringLibrary(const VKWChar* name, TTextLookupFn getText, TTextLookupFn getKey,
                        std::int32_t count);
  // Unlinks the record, then frees its maps.
  ~ResourceStringLibrary();
  ResourceStringLibrary(const ResourceStringLibrary&) = delete;
  ResourceStringLibrary& operator=(const ResourceStringLibrary&) = delete;

  std::atomic<std::uint32_t> atomicWords1[6];  // zeroed by the library, the host's to use
  std::atomic<std::uint32_t> atomicWords2[6];
  // host: getText(record, i) is the German text of message i, with its
  // placeholders in braces ("{path}") for the host to fill.
  TTextLookupFn getText;
  // host: getKey(record, i) is the key of message i ("cannot_load_ms_core_dll").
  TTextLookupFn getKey;
  TPairFn getPair;            // null in every catalogue of this library
  TSecondKeyFn getSecondKey;  // null in every catalogue of this library
  // host: the catalogue's name ("clr_host"), zero-terminated UTF-16.
  const VKWChar* name;
  // host: the next record of the list, null after the last.
  ResourceStringLibrary* next;
  std::int32_t kind;  // 2 for message catalogues
  // host: the number of messages; their indexes are 0..count-1.
  std::int32_t count;
  std::int32_t secondCount;
  std::atomic<bool> keyIndexReady;
  VKMapHandle<TKeyIndexMap> keyIndex;
  std::atomic<bool> secondaryReady;
  VKMapHandle<TKeyIndexMap> secondKeyIndex;
  VKMapHandle<TPairIndexMap> pairIndex;
};

#if UINTPTR_MAX == 0xFFFFFFFFu
// The layout the host reads in a 32-bit build.
static_assert(sizeof(ResourceStringLibrary) == 116 && alignof(ResourceStringLibrary) == 4);
static_assert(offsetof(ResourceStringLibrary, atomicWords1) == 0x00);
static_assert(offsetof(ResourceStringLibrary, atomicWords2) == 0x18);
static_assert(offsetof(ResourceStringLibrary, getText) == 0x30);
static_assert(offsetof(ResourceStringLibrary, getKey) == 0x34);
static_assert(offsetof(ResourceStringLibrary, getPair) == 0x38);
static_assert(offsetof(ResourceStringLibrary, getSecondKey) == 0x3c);
static_assert(offsetof(ResourceStringLibrary, name) == 0x40);
static_assert(offsetof(ResourceStringLibrary, next) == 0x44);
static_assert(offsetof(ResourceStringLibrary, kind) == 0x48);
static_assert(offsetof(ResourceStringLibrary, count) == 0x4c);
static_assert(offsetof(ResourceStringLibrary, secondCount) == 0x50);
static_assert(offsetof(ResourceStringLibrary, keyIndexReady) == 0x54);
static_assert(offsetof(ResourceStringLibrary, keyIndex) == 0x58);
static_assert(offsetof(ResourceStringLibrary, secondaryReady) == 0x60);
static_assert(offsetof(ResourceStringLibrary, secondKeyIndex) == 0x64);
static_assert(offsetof(ResourceStringLibrary, pairIndex) == 0x6c);
static_assert(sizeof(VKMapHandle<TKeyIndexMap>) == 8 && sizeof(VKMapHandle<TPairIndexMap>) == 8);
#endif
static_assert(sizeof(std::atomic<std::uint32_t>) == 4 && sizeof(std::atomic<bool>) == 1);

// The library's only export: the first record of the list, or null when the
// library holds no catalogue. A host that loads the library at run time
// finds it by this name (dlsym) as a TGetFirstResourceStringLibraryFn.
extern "C" __attribute__((visibility("default"))) ResourceStringLibrary*
GetFirstResourceStringLibrary();
using TGetFirstResourceStringLibraryFn = ResourceStringLibrary* (*)();

#endif
