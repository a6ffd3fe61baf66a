// VKSpinLock.h - a lock for sections of a few stores.
//
// For sections with no walk and no call but a system key's: it spins
// instead of sleeping, and a library that takes no other lock pays no
// import of the C library's mutex at load.
#ifndef VK_CHARDATA_VKSPINLOCK_H
#define VK_CHARDATA_VKSPINLOCK_H
#include <atomic>

class VKSpinLock {
 public:
  void lock() noexcept {
    while (m_held.exchange(true, std::memory_order_acquire)) {
      while (m_held.load(std::memory_order_relaxed)) Pause();
    }
  }
  void unlock() noexcept { m_held.store(false, std::memory_order_release); }

 private:
  static void Pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  std::atomic<bool> m_held{false};
};

#endif  // VK_CHARDATA_VKSPINLOCK_H
