// VKClipboard.h - the library's own clipboard, one per process.
//
// Our own form of a system clipboard with its calling sequence: open,
// empty, set or get data by format number, close. It lives inside this
// process and exchanges with no other program; threads of the process share
// it. Data are global memory blocks (platform/VKGlobalMemory.h): a block set
// successfully belongs to the clipboard until it is emptied or the format
// is set again, and VKGlobalFree refuses it meanwhile.
//
// One thread at a time holds the clipboard open; every call but the open
// fails unless the calling thread holds it. Nothing waits: an open while
// the clipboard is open (by any thread) fails at once. The state is guarded
// by one mutex.
#ifndef VK_PLATFORM_VKCLIPBOARD_H
#define VK_PLATFORM_VKCLIPBOARD_H
#include <cstdint>

#include "platform/VKGlobalMemory.h"

// The two text formats; any other number is a format of its own. Data are
// never converted between formats.
inline constexpr std::uint32_t kVKClipboardText = 1;
inline constexpr std::uint32_t kVKClipboardUnicodeText = 13;

// Opens the clipboard for the calling thread; `owner` is accepted and not
// used. False while the clipboard is open.
bool VKOpenClipboard(const void* owner) noexcept;
// Frees every block the clipboard holds.
bool VKEmptyClipboard() noexcept;
// Puts a live block under `format`: on success the clipboard takes it (an
// older block of that format is freed) and the block is returned; on
// failure null, and the block stays the caller's. Fails for null, an
// unknown block, or one the clipboard already holds under another format.
VKGlobalHandle VKSetClipboardData(std::uint32_t format, VKGlobalHandle block) noexcept;
// The block held under `format` (still the clipboard's), or null.
[[nodiscard]] VKGlobalHandle VKGetClipboardData(std::uint32_t format) noexcept;
bool VKCloseClipboard() noexcept;

// Test seams.

// Closes the clipboard whoever holds it and frees every block it holds.
void VKClipboardReset() noexcept;
// The next open (empty, set) fails once.
void VKClipboardFailNextOpen() noexcept;
void VKClipboardFailNextEmpty() noexcept;
void VKClipboardFailNextSet() noexcept;
[[nodiscard]] bool VKClipboardIsOpen() noexcept;

#endif  // VK_PLATFORM_VKCLIPBOARD_H
