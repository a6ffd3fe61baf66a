// VKThreadEndKey.cpp - the key made at first use and deleted at unload.
#include "chardata/VKThreadEndKey.h"

#include <mutex>

#include "chardata/VKLibraryLifetime.h"

bool VKThreadEndKey::Set(void* value) noexcept {
  const std::lock_guard<VKSpinLock> hold(m_lock);
  if (m_state == TState::kClosed) return false;
  if (m_state == TState::kNone) {
    if (pthread_key_create(&m_key, m_threadEnd) != 0) return false;
    // Without a registered unload the key is given up and the state stays kNone, so the next Set
    // tries again.
    if (!VKAtUnload(&Unload, this)) {
      pthread_key_delete(m_key);
      return false;
    }
    m_state = TState::kMade;
  }
  return pthread_setspecific(m_key, value) == 0;
}

void VKThreadEndKey::Unload(void* self) noexcept {
  auto& key = *static_cast<VKThreadEndKey*>(self);
  {
    const std::lock_guard<VKSpinLock> hold(key.m_lock);
    if (key.m_state == TState::kMade) pthread_key_delete(key.m_key);
    key.m_state = TState::kClosed;
  }
  // Runs after the lock is released and the state is kClosed, so a Set made from here returns
  // false instead of spinning forever.
  key.m_close();
}
