// VKSystemMessage.cpp - error texts from the C library, or a test's table.
#include "platform/VKSystemMessage.h"

#include <locale.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_set>

#include "chardata/VKUtf16.h"
#include "platform/VKCodePage.h"

namespace {

constexpr std::uint32_t kRequest =
    kVKMessageAllocateBuffer | kVKMessageIgnoreInserts | kVKMessageFromSystem;

struct TMessages {
  std::mutex mutex;
  std::unordered_set<void*> buffers;
  const VKSystemMessageEntry* table = nullptr;
  std::size_t tableSize = 0;
};

// Never destroyed, as a buffer may be given back from a static's
// destructor; made in place, so that no call can fail for want of memory.
TMessages& Messages() noexcept {
  alignas(TMessages) static unsigned char storage[sizeof(TMessages)];
  static TMessages* const messages = ::new (storage) TMessages;
  return *messages;
}

thread_local std::uint32_t t_lastError = 0;

// Gives 0, the result of every request that yields no text, and notes why.
std::uint32_t Refuse(std::uint32_t error) noexcept {
  t_lastError = error;
  return 0;
}

// The "C" locale, made once: strerror_l in it gives the untranslated text.
// Null when it could not be made, for want of memory; a later call tries
// again.
locale_t CLocale() noexcept {
  static std::atomic<locale_t> made{nullptr};
  locale_t locale = made.load(std::memory_order_acquire);
  if (locale != static_cast<locale_t>(nullptr)) return locale;
  locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return locale;
  locale_t first = nullptr;
  if (!made.compare_exchange_strong(first, locale, std::memory_order_acq_rel)) {
    freelocale(locale);  // another thread's came first
    return first;
  }
  return locale;
}

// The C library's text for a known code, as UTF-16; empty when unknown.
// Throws std::bad_alloc when memory runs out.
std::u16string LibraryText(std::uint32_t code) {
  if (code > static_cast<std::uint32_t>(INT_MAX)) return {};
  const int number = static_cast<int>(code);
  if (number != 0 && strerrorname_np(number) == nullptr) return {};
  const locale_t locale = CLocale();
  if (locale == static_cast<locale_t>(nullptr)) throw std::bad_alloc();
  const char* const text = strerror_l(number, locale);
  const std::int32_t bytes = static_cast<std::int32_t>(std::strlen(text));
  if (bytes == 0) return {};
  std::u16string wide(static_cast<std::size_t>(VKUtf8ToUtf16(text, bytes, nullptr, 0)), u'\0');
  const std::int32_t units =
      VKUtf8ToUtf16(text, bytes, wide.data(), static_cast<std::int32_t>(wide.size()));
  wide.resize(static_cast<std::size_t>(units));
  return wide;
}

}  // namespace

std::uint32_t VKFormatMessage(std::uint32_t flags, const void* /*source*/, std::uint32_t messageId,
                              std::uint32_t languageId, VKWChar** buffer, std::uint32_t /*size*/,
                              void* /*arguments*/) noexcept {
  if (buffer == nullptr) return Refuse(kVKErrorInvalidParameter);
  *buffer = nullptr;
  if (flags != kRequest || languageId != kVKLanguageUserDefault) {
    return Refuse(kVKErrorInvalidParameter);
  }
  TMessages& messages = Messages();
  try {
    std::u16string text;
    bool fromTable = false;
    {
      std::lock_guard<std::mutex> lock(messages.mutex);
      fromTable = messages.table != nullptr;
      if (fromTable) {
        for (std::size_t i = 0; i < messages.tableSize; ++i) {
          const VKSystemMessageEntry& entry = messages.table[i];
          if (entry.code == messageId && entry.text != nullptr) {
            text.assign(entry.text, static_cast<std::size_t>(Utf16Length(entry.text)));
            break;
          }
        }
      }
    }
    if (!fromTable) text = LibraryText(messageId);
    if (text.empty()) return Refuse(kVKErrorMessageNotFound);
    auto* const copy = static_cast<VKWChar*>(std::malloc((text.size() + 1) * sizeof(VKWChar)));
    if (copy == nullptr) return Refuse(kVKErrorNotEnoughMemory);
    std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(VKWChar));
    {
      std::lock_guard<std::mutex> lock(messages.mutex);
      try {
        messages.buffers.insert(copy);
      } catch (...) {
        std::free(copy);
        return Refuse(kVKErrorNotEnoughMemory);
      }
    }
    *buffer = copy;
    t_lastError = 0;
    return static_cast<std::uint32_t>(text.size());
  } catch (...) {
    return Refuse(kVKErrorNotEnoughMemory);  // no memory for the text
  }
}

std::uint32_t VKFormatMessageError() noexcept { return t_lastError; }

void* VKLocalFree(void* memory) noexcept {
  if (memory == nullptr) return nullptr;
  TMessages& messages = Messages();
  std::lock_guard<std::mutex> lock(messages.mutex);
  if (messages.buffers.erase(memory) == 0) return memory;
  std::free(memory);
  return nullptr;
}

void VKSetSystemMessageTable(const VKSystemMessageEntry* entries, std::size_t count) noexcept {
  TMessages& messages = Messages();
  std::lock_guard<std::mutex> lock(messages.mutex);
  messages.table = entries;
  messages.tableSize = entries == nullptr ? 0 : count;
}

int VKLiveMessageBuffers() noexcept {
  TMessages& messages = Messages();
  std::lock_guard<std::mutex> lock(messages.mutex);
  return static_cast<int>(messages.buffers.size());
}
