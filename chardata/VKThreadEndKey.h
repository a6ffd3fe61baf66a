// VKThreadEndKey.h - a value of each thread's that is released when the
// thread ends, through a key bound to the library's lifetime.
//
// The thread-specific key is made at the first Set and deleted when the
// program or shared library this code is linked into is unloaded (or the
// program exits; chardata/VKLibraryLifetime.h), so that no thread ending
// later calls into code that is gone: a thread that still holds a value
// then keeps it. After the key is deleted, the owner's close step runs, on
// the unloading thread, for what that thread and the owner's shared state
// still hold.
#ifndef VK_CHARDATA_VKTHREADENDKEY_H
#define VK_CHARDATA_VKTHREADENDKEY_H
#include <pthread.h>

#include "chardata/VKSpinLock.h"

class VKThreadEndKey {
 public:
  // threadEnd(value) runs when a thread whose value is set ends; close()
  // runs once, at unload, after the key is gone.
  constexpr VKThreadEndKey(void (*threadEnd)(void*), void (*close)()) noexcept
      : m_threadEnd(threadEnd), m_close(close) {}
  VKThreadEndKey(const VKThreadEndKey&) = delete;
  VKThreadEndKey& operator=(const VKThreadEndKey&) = delete;

  // Sets the calling thread's value; false when that cannot be arranged (no
  // key, or the library is closing), and then nothing runs at its end.
  [[nodiscard]] bool Set(void* value) noexcept;

 private:
  enum class TState { kNone, kMade, kClosed };
  static void Unload(void* self) noexcept;

  void (*const m_threadEnd)(void*);
  void (*const m_close)();
  VKSpinLock m_lock;
  TState m_state = TState::kNone;  // under m_lock
  pthread_key_t m_key{};
};

#endif  // VK_CHARDATA_VKTHREADENDKEY_H
