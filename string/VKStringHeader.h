// VKStringHeader.h - the 16-bit header words in front of every string text.
//
// A storage block is header, text, terminator, spare room. The text pointer
// designates the first character, so the header is read backwards from it:
// W-1 is the word just before the text. The header does not depend on the
// character width, so these steps work on the text's address alone and exist
// once for all six string kinds.
//
//   short form (capacity 0..0x7FFF, 6 bytes):  W-3 length | W-2 capacity | W-1 flags
//   long form (larger capacities, 10 bytes):   W-5 lo(-length) | W-4 lo(-capacity) |
//                                              W-3 hi(-length) | W-2 hi(-capacity) | W-1
//
// The sign of W-2 tells the form. W-3 = 0x8000 marks the length as stale; a
// fresh block starts so and the length is counted on the next GetLength.
// W-1 is the flags word: the bits below in an owned kind's storage, the
// count of holders beyond the first in a shared block (0: ours alone).
#ifndef VK_STRING_VKSTRINGHEADER_H
#define VK_STRING_VKSTRINGHEADER_H
#include <cstdint>
#include <cstring>

namespace VKStringHeader {

inline constexpr std::uint16_t kStaleLength = 0x8000;
inline constexpr std::int64_t kShortCapacityMax = 0x7FFF;
inline constexpr int kShortHeaderBytes = 6;
inline constexpr int kLongHeaderBytes = 10;

// Flags of an owned kind's storage. An object that carries a buffer of its
// own behind its text pointer marks every block it holds with
// kFlagInObjectBuffer, so that giving a block up falls back to that buffer;
// the buffer itself also carries kFlagInObjectText: it is never freed and
// never changes objects.
inline constexpr std::uint16_t kFlagInObjectBuffer = 1;
inline constexpr std::uint16_t kFlagInObjectText = 2;

// Header words are read and written through memcpy: the block is raw storage
// and the text pointer may be of either character type.
inline std::uint16_t Word(const void* text, int k) noexcept {
  std::uint16_t w;
  std::memcpy(&w, static_cast<const unsigned char*>(text) - 2 * k, sizeof w);
  return w;
}
inline void SetWord(void* text, int k, std::uint16_t w) noexcept {
  std::memcpy(static_cast<unsigned char*>(text) - 2 * k, &w, sizeof w);
}

inline bool IsLong(const void* text) noexcept { return (Word(text, 2) & 0x8000u) != 0; }
inline int HeaderBytes(bool isLong) noexcept {
  return isLong ? kLongHeaderBytes : kShortHeaderBytes;
}
inline bool NeedsLongHeader(std::int64_t capacity) noexcept { return capacity > kShortCapacityMax; }
inline unsigned char* BlockStart(void* text) noexcept {
  return static_cast<unsigned char*>(text) - HeaderBytes(IsLong(text));
}

inline std::int64_t Capacity(const void* text) noexcept {
  const std::uint16_t hi = Word(text, 2);
  if ((hi & 0x8000u) == 0) return hi;
  // Long form: -capacity as a 32-bit value split into W-2 (high) and W-4 (low).
  const std::uint32_t negated = (std::uint32_t{hi} << 16) | Word(text, 4);
  return -static_cast<std::int64_t>(static_cast<std::int32_t>(negated));
}

// The stored length, or -1 when it is stale.
inline std::int64_t KnownLength(const void* text) noexcept {
  const std::uint16_t w3 = Word(text, 3);
  // The short form first: one test of the sign bit decides the common case.
  if ((w3 & 0x8000u) == 0) [[likely]] {
    return w3;  // short form, or a long-form length of 0
  }
  if (w3 == kStaleLength) return -1;
  const std::uint32_t negated = (std::uint32_t{w3} << 16) | Word(text, 5);
  return -static_cast<std::int64_t>(static_cast<std::int32_t>(negated));
}

inline void StoreLength(void* text, std::int64_t length) noexcept {
  if (!IsLong(text)) {
    SetWord(text, 3, static_cast<std::uint16_t>(length));
    return;
  }
  // Unsigned arithmetic: negating in 32 bits must not overflow.
  const std::uint32_t negated = 0u - static_cast<std::uint32_t>(length);
  SetWord(text, 5, static_cast<std::uint16_t>(negated & 0xFFFFu));
  SetWord(text, 3, static_cast<std::uint16_t>(negated >> 16));
}

// The capacity must keep the header's form (NeedsLongHeader).
inline void StoreCapacity(void* text, std::int64_t capacity) noexcept {
  if (NeedsLongHeader(capacity)) {
    const std::uint32_t negated = 0u - static_cast<std::uint32_t>(capacity);
    SetWord(text, 4, static_cast<std::uint16_t>(negated & 0xFFFFu));
    SetWord(text, 2, static_cast<std::uint16_t>(negated >> 16));
  } else {
    SetWord(text, 2, static_cast<std::uint16_t>(capacity));
  }
}

inline void MarkLengthStale(void* text) noexcept { SetWord(text, 3, kStaleLength); }

// Lays out a fresh header in a block: capacity set, length stale, W-1 zero.
// Returns the text pointer as a byte address.
inline unsigned char* InitBlock(unsigned char* block, std::int64_t capacity) noexcept {
  const bool isLong = NeedsLongHeader(capacity);
  unsigned char* text = block + HeaderBytes(isLong);
  SetWord(text, 1, 0);
  StoreCapacity(text, capacity);
  MarkLengthStale(text);
  return text;
}

}  // namespace VKStringHeader

#endif
