// VKClipboard.cpp - the clipboard's state: who holds it open, and its blocks.
//
// Lock order: the clipboard's mutex, then the block registry's (inside the
// VKGlobal calls). The registry never calls back here.
#include "platform/VKClipboard.h"

#include <map>
#include <mutex>
#include <thread>

namespace {

// Keeps one process-wide table from format number to memory block, with an open flag and the id of
// the thread that opened it. A caller opens, then empties, sets or gets, then closes. Each call
// locks the mutex only for its own duration, so between calls it is the flag and the holder's id
// that keep other threads out. Closing leaves the blocks in place for the next opener.
struct TClipboard {
  std::mutex mutex;
  bool open = false;
  std::thread::id holder;
  std::map<std::uint32_t, VKGlobalHandle> formats;
  bool failNextOpen = false;
  bool failNextEmpty = false;
  bool failNextSet = false;
};

// Never destroyed, as the block registry is not.
TClipboard& Clipboard() {
  static TClipboard* const clipboard = new TClipboard;
  return *clipboard;
}

// The caller must hold the mutex, since both fields are read together.
bool HeldHere(const TClipboard& clipboard) noexcept {
  return clipboard.open && clipboard.holder == std::this_thread::get_id();
}

// Takes the failure a test asked for, once.
bool TakeFailure(bool& flag) noexcept {
  const bool fail = flag;
  flag = false;
  return fail;
}

void FreeAll(TClipboard& clipboard) noexcept {
  for (const auto& entry : clipboard.formats) VKGlobalFreeFromClipboard(entry.second);
  clipboard.formats.clear();
}

}  // namespace

bool VKOpenClipboard(const void* /*owner*/) noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  // The open test comes first, so an open refused because the clipboard is in use does not consume
  // the requested failure.
  if (clipboard.open || TakeFailure(clipboard.failNextOpen)) return false;
  clipboard.open = true;
  clipboard.holder = std::this_thread::get_id();
  return true;
}

bool VKEmptyClipboard() noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  if (!HeldHere(clipboard) || TakeFailure(clipboard.failNextEmpty)) return false;
  FreeAll(clipboard);
  return true;
}

VKGlobalHandle VKSetClipboardData(std::uint32_t format, VKGlobalHandle block) noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  if (!HeldHere(clipboard) || block == nullptr || TakeFailure(clipboard.failNextSet))
    return nullptr;
  auto found = clipboard.formats.find(format);
  // Setting the same block again must stop here: the replacement path below would free the old
  // block, which is also the new one.
  if (found != clipboard.formats.end() && found->second == block) return block;
  const bool newFormat = found == clipboard.formats.end();
  if (newFormat) {
    // The entry first: once the clipboard has taken the block, nothing may
    // fail any more.
    try {
      // The null placeholder is never seen by other threads, because the mutex stays locked until
      // it is filled or erased.
      found = clipboard.formats.emplace(format, nullptr).first;
    } catch (...) {
      return nullptr;
    }
  }
  if (!VKGlobalTakeForClipboard(block)) {
    if (newFormat) clipboard.formats.erase(found);
    return nullptr;
  }
  // The old block goes only after the new one is taken. If format 13 holds A and B is set, B is
  // taken, A freed, B stored; had taking B failed, A would still be there.
  if (!newFormat) VKGlobalFreeFromClipboard(found->second);
  found->second = block;
  return block;
}

VKGlobalHandle VKGetClipboardData(std::uint32_t format) noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  if (!HeldHere(clipboard)) return nullptr;
  const auto found = clipboard.formats.find(format);
  return found == clipboard.formats.end() ? nullptr : found->second;
}

bool VKCloseClipboard() noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  if (!HeldHere(clipboard)) return false;
  clipboard.open = false;
  clipboard.holder = std::thread::id();
  return true;
}

void VKClipboardReset() noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  // There is no holder check, so a reset also works when another thread left the clipboard open.
  FreeAll(clipboard);
  clipboard.open = false;
  clipboard.holder = std::thread::id();
  clipboard.failNextOpen = false;
  clipboard.failNextEmpty = false;
  clipboard.failNextSet = false;
}

void VKClipboardFailNextOpen() noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  // A flag, not a count: two requests before the next open still give one failure.
  clipboard.failNextOpen = true;
}

void VKClipboardFailNextEmpty() noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  clipboard.failNextEmpty = true;
}

void VKClipboardFailNextSet() noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  clipboard.failNextSet = true;
}

bool VKClipboardIsOpen() noexcept {
  TClipboard& clipboard = Clipboard();
  std::lock_guard<std::mutex> lock(clipboard.mutex);
  return clipboard.open;
}
