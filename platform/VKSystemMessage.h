// VKSystemMessage.h - the system's message text for an error code.
//
// Our own form of a system message service: the text for a code comes in a
// buffer that the service allocates and the caller gives back with
// VKLocalFree. The codes are this system's own error numbers (errno): a code
// is known when it is 0 or the C library has a name for it, and its text is
// the C library's English text, taken from the "C" locale so that it never
// depends on the process locale, without a line end. Only the one request
// the string library makes is served: allocate the buffer, ignore inserts,
// from the system's texts, in the neutral default language; any other
// request gives 0.
#ifndef VK_PLATFORM_VKSYSTEMMESSAGE_H
#define VK_PLATFORM_VKSYSTEMMESSAGE_H
#include <cstddef>
#include <cstdint>

#include "chardata/VKChar.h"

inline constexpr std::uint32_t kVKMessageAllocateBuffer = 0x100;
inline constexpr std::uint32_t kVKMessageIgnoreInserts = 0x200;
inline constexpr std::uint32_t kVKMessageFromSystem = 0x1000;
// The neutral language with its default sublanguage: the user's language.
inline constexpr std::uint32_t kVKLanguageUserDefault = 0x400;

// The number of units of the text for messageId (no terminator counted),
// with *buffer receiving a new zero-terminated copy of it; 0 for an unknown
// code, a request other than the one above, a null buffer or no memory left
// (*buffer is then null), which VKFormatMessageError then tells apart.
// source, size and arguments are not used.
std::uint32_t VKFormatMessage(std::uint32_t flags, const void* source, std::uint32_t messageId,
                              std::uint32_t languageId, VKWChar** buffer, std::uint32_t size,
                              void* arguments) noexcept;

// Why this thread's last VKFormatMessage gave 0, in the system's numbers:
// no memory, a code without a text, or a request it does not serve (a null
// buffer among them); 0 when it gave a text.
inline constexpr std::uint32_t kVKErrorNotEnoughMemory = 8;
inline constexpr std::uint32_t kVKErrorInvalidParameter = 87;
inline constexpr std::uint32_t kVKErrorMessageNotFound = 317;
[[nodiscard]] std::uint32_t VKFormatMessageError() noexcept;
// Frees a buffer of VKFormatMessage: null when done (and for null), the
// pointer itself when it is no such buffer.
void* VKLocalFree(void* memory) noexcept;

// Test seams.

// A fixed table of texts (kept by the caller) in place of the C library's;
// null goes back to the C library. Codes that it does not list are unknown.
struct VKSystemMessageEntry {
  std::uint32_t code;
  const VKWChar* text;
};
void VKSetSystemMessageTable(const VKSystemMessageEntry* entries, std::size_t count) noexcept;
// How many buffers of VKFormatMessage are not yet freed.
[[nodiscard]] int VKLiveMessageBuffers() noexcept;

#endif  // VK_PLATFORM_VKSYSTEMMESSAGE_H
