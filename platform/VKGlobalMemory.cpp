// VKGlobalMemory.cpp - the registry of live blocks.
//
// Handles count up from 1 and are never given twice, so a stale handle can
// only miss, never reach a newer block that happens to share an address.
#include "platform/VKGlobalMemory.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace {

// The record behind one handle. It owns the bytes, which come from calloc and go back through free
// in Erase, the one place a registered block ends.
struct TBlock {
  void* bytes;
  std::size_t size;
  // Locks not yet undone; VKGlobalUnlock refuses at 0, so it cannot go negative.
  int locks;
  bool clipboard;  // held by the clipboard: freed only through it
};

// The fields are read and written with the mutex held. lockedBlocks counts blocks whose lock count
// is above 0, not the locks themselves: one block locked twice adds 1.
struct TRegistry {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, TBlock> blocks;
  // Raised before use, so the first key is 1 and 0 stays free to mean the null handle.
  std::uintptr_t lastHandle = 0;
  int lockedBlocks = 0;
  bool failNextAlloc = false;
  bool failNextLock = false;
};

// Never destroyed: blocks may still be freed from destructors of statics
// that run after this file's statics are gone.
TRegistry& Registry() {
  static TRegistry* const registry = new TRegistry;
  return *registry;
}

std::uintptr_t Key(VKGlobalHandle block) noexcept {
  return reinterpret_cast<std::uintptr_t>(block);
}

// The block of a handle, or null; under the registry's lock.
TBlock* Find(TRegistry& registry, VKGlobalHandle block) noexcept {
  if (block == nullptr) return nullptr;
  const auto found = registry.blocks.find(Key(block));
  return found == registry.blocks.end() ? nullptr : &found->second;
}

// The caller holds the mutex, and record refers into the map. The lock count and the bytes must be
// used before the map's erase, which destroys the record.
void Erase(TRegistry& registry, VKGlobalHandle block, TBlock& record) noexcept {
  if (record.locks > 0) --registry.lockedBlocks;
  std::free(record.bytes);
  registry.blocks.erase(Key(block));
}

}  // namespace

VKGlobalHandle VKGlobalAlloc(std::uint32_t flags, std::size_t bytes) noexcept {
  // Refused before the registry is touched, so a bad request does not use up a pending test
  // failure.
  if (bytes == 0 || bytes > kVKGlobalMaxBytes || (flags & ~kVKGlobalShare) != 0) return nullptr;
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  if (registry.failNextAlloc) {
    registry.failNextAlloc = false;
    return nullptr;
  }
  void* const memory = std::calloc(bytes, 1);
  if (memory == nullptr) return nullptr;
  // The map insertion can throw when memory runs out. As the function is noexcept, the exception
  // must end here, and the bytes, not yet owned by a record, are freed. A key already counted is
  // simply skipped.
  try {
    const std::uintptr_t key = ++registry.lastHandle;
    registry.blocks.emplace(key, TBlock{memory, bytes, 0, false});
    return reinterpret_cast<VKGlobalHandle>(key);
  } catch (...) {
    std::free(memory);
    return nullptr;
  }
}

void* VKGlobalLock(VKGlobalHandle block) noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  TBlock* const record = Find(registry, block);
  if (record == nullptr) return nullptr;
  // Tested after the lookup, so an unknown handle leaves the pending failure for the next live
  // block.
  if (registry.failNextLock) {
    registry.failNextLock = false;
    return nullptr;
  }
  // Only the step from 0 to 1 makes the block count as locked; VKGlobalUnlock takes it back on the
  // step from 1 to 0.
  if (record->locks++ == 0) ++registry.lockedBlocks;
  return record->bytes;
}

bool VKGlobalUnlock(VKGlobalHandle block) noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  TBlock* const record = Find(registry, block);
  if (record == nullptr || record->locks == 0) return false;
  if (--record->locks == 0) --registry.lockedBlocks;
  // After two locks the first unlock gives true (one left), the second false.
  return record->locks > 0;
}

std::size_t VKGlobalSize(VKGlobalHandle block) noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const TBlock* const record = Find(registry, block);
  return record == nullptr ? 0 : record->size;
}

VKGlobalHandle VKGlobalFree(VKGlobalHandle block) noexcept {
  if (block == nullptr) return nullptr;
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  TBlock* const record = Find(registry, block);
  // Returning the handle itself is the failure signal, since null means freed.
  if (record == nullptr || record->clipboard) return block;
  Erase(registry, block, *record);
  return nullptr;
}

bool VKGlobalTakeForClipboard(VKGlobalHandle block) noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  TBlock* const record = Find(registry, block);
  if (record == nullptr || record->clipboard) return false;
  // Nothing clears this mark again, so from here the block ends only through
  // VKGlobalFreeFromClipboard. The lock count stays as it was.
  record->clipboard = true;
  return true;
}

void VKGlobalFreeFromClipboard(VKGlobalHandle block) noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  TBlock* const record = Find(registry, block);
  if (record != nullptr && record->clipboard) Erase(registry, block, *record);
}

void VKGlobalFailNextAlloc() noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.failNextAlloc = true;
}

void VKGlobalFailNextLock() noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.failNextLock = true;
}

int VKGlobalLiveBlocks() noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  return static_cast<int>(registry.blocks.size());
}

int VKGlobalLockedBlocks() noexcept {
  TRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  return registry.lockedBlocks;
}
