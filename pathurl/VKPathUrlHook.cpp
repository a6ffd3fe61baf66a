// VKPathUrlHook.cpp - the two hook pointers.
#include "pathurl/VKPathUrlHook.h"

#include <atomic>

namespace {

// Null at load; the library never clears them.
template <class TChar>
std::atomic<VKPathUrlHook<TChar>*> gHook{nullptr};

}  // namespace

void SetPathUrlHook(VKPathUrlHook<char>* hook) noexcept {
  gHook<char>.store(hook, std::memory_order_release);
}

void SetPathUrlHook(VKPathUrlHook<VKWChar>* hook) noexcept {
  gHook<VKWChar>.store(hook, std::memory_order_release);
}

template <class TChar>
VKPathUrlHook<TChar>* GetPathUrlHook() noexcept {
  return gHook<TChar>.load(std::memory_order_acquire);
}

template VKPathUrlHook<char>* GetPathUrlHook<char>() noexcept;
template VKPathUrlHook<VKWChar>* GetPathUrlHook<VKWChar>() noexcept;
