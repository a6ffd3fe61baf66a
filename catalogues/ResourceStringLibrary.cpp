// ResourceStringLibrary.cpp - construction and destruction of a catalogue record.
#include "catalogues/ResourceStringLibrary.h"

#include <cstddef>

#include "catalogues/ResourceStringRegistry.h"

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

ResourceStringLibrary::ResourceStringLibrary(const VKWChar* name_, TTextLookupFn getText_,
                                             TTextLookupFn getKey_, std::int32_t count_)
    : atomicWords1{},
      atomicWords2{},
      getText(getText_),
      getKey(getKey_),
      getPair(nullptr),
      getSecondKey(nullptr),
      name(name_),
      next(nullptr),
      kind(2),
      count(count_),
      secondCount(0),
      keyIndexReady(false),
      secondaryReady(false) {
  // Relaxed: no other thread sees the record before its static is marked
  // built (a release) and it is in the list. A sequentially consistent store
  // is a locked instruction, fourteen per record at every load.
  for (auto& word : atomicWords1) word.store(0, std::memory_order_relaxed);
  for (auto& word : atomicWords2) word.store(0, std::memory_order_relaxed);
  keyIndexReady.store(false, std::memory_order_relaxed);
  secondaryReady.store(false, std::memory_order_relaxed);
  // Last: a record is in the list only once it is complete.
  RegisterResourceStringLibrary(this);
}

ResourceStringLibrary::~ResourceStringLibrary() {
  UnregisterResourceStringLibrary(this);
  // The maps go with the members, in reverse order: pairIndex first.
}
