// VKMoveUnits.h - copying a run of units as memmove does, a short run inline.
//
// The builders and the edits copy many short pieces (a word, the stretch
// between two dense hits), where the call to the C library would cost more
// than the copy: up to 32 bytes are two overlapping words, both loaded
// before either is stored, so an overlap reads as a copy.
#ifndef VK_CHARDATA_VKMOVEUNITS_H
#define VK_CHARDATA_VKMOVEUNITS_H
#include <cstddef>
#include <cstdint>
#include <cstring>

template <class Unit>
inline void VKMoveUnits(Unit* to, const Unit* from, std::size_t count) noexcept {
  const std::size_t bytes = count * sizeof(Unit);
  auto* const out = reinterpret_cast<unsigned char*>(to);
  const auto* const in = reinterpret_cast<const unsigned char*>(from);
  const auto pair = [out, in, bytes](auto word) {
    decltype(word) first;
    decltype(word) last;
    std::memcpy(&first, in, sizeof word);
    std::memcpy(&last, in + bytes - sizeof word, sizeof word);
    std::memcpy(out, &first, sizeof word);
    std::memcpy(out + bytes - sizeof word, &last, sizeof word);
  };
  struct TBytes16 {
    std::uint64_t words[2];
  };
  if (bytes >= 8) {
    if (bytes <= 16) return pair(std::uint64_t{});
    if (bytes <= 32) return pair(TBytes16{});
    std::memmove(to, from, bytes);
  } else if (bytes >= 4) {
    pair(std::uint32_t{});
  } else if (bytes >= 2) {
    pair(std::uint16_t{});
  } else if (bytes == 1) {
    *out = *in;
  }
}

#endif  // VK_CHARDATA_VKMOVEUNITS_H
