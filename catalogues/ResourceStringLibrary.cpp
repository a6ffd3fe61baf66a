// ResourceStringLibrary.cpp - construction and destruction of a catalogue record.
#include "catalogues/ResourceStringLibrary.h"

#include "catalogues/ResourceStringRegistry.h"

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
