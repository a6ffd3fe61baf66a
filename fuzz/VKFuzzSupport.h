// VKFuzzSupport.h - what every fuzz target needs: checks that hold in every
// build type, texts in exactly-sized heap blocks, and a strict UTF-8 test.
//
// A text handed to a primitive lives in a block of exactly its units and a
// terminator, so that AddressSanitizer reports a read one unit past it.
#ifndef VK_FUZZ_VKFUZZSUPPORT_H
#define VK_FUZZ_VKFUZZSUPPORT_H
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chardata/VKChar.h"

// Fails the input (as a crash, which libFuzzer saves) when cond is false.
// Not assert: the targets build with NDEBUG.
#define VK_FUZZ_CHECK(cond)                                                         \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

// A copy of units in a heap block of exactly units.size() + 1, the last a zero.
template <class TUnit>
class VKHeapText {
 public:
  explicit VKHeapText(const std::basic_string<TUnit>& units)
      : m_size(units.size()), m_block(new TUnit[units.size() + 1]) {
    if (!units.empty()) std::memcpy(m_block.get(), units.data(), units.size() * sizeof(TUnit));
    m_block[m_size] = 0;
  }
  TUnit* Get() const noexcept { return m_block.get(); }
  std::size_t Size() const noexcept { return m_size; }
  TUnit* End() const noexcept { return m_block.get() + m_size; }

 private:
  std::size_t m_size;
  std::unique_ptr<TUnit[]> m_block;
};

// The units before the first zero: what a primitive sees of a C text.
template <class TUnit>
std::basic_string<TUnit> VKUpToZero(const std::basic_string<TUnit>& units) {
  return units.substr(0, units.find(TUnit{0}));
}

// Bytes as UTF-16 units, two bytes (low first) a unit; an odd last byte is dropped.
inline std::u16string VKBytesToUnits(const std::string& bytes) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<VKWChar>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return units;
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
inline bool VKIsWellFormedUtf8(const char* text, std::size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto* end = p + size;
  while (p < end) {
    const unsigned lead = *p;
    int length = 0;
    unsigned low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (end - p < length) return false;
    for (int i = 1; i < length; ++i) {
      const unsigned byte = p[i];
      if (i == 1 ? (byte < low || byte > high) : (byte < 0x80 || byte > 0xBF)) return false;
    }
    p += length;
  }
  return true;
}

#endif
