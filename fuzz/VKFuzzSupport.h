// VKFuzzSupport.h - what every fuzz target needs: checks that hold in every
// build type, texts in exactly-sized heap blocks, a strict UTF-8 test, the
// models of the UTF-8 walk and of the UTF-16 character step, and the draws
// of marker values and of surrogates.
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

// One character of UTF-8 text as every member walks it (chardata/VKUtf8.h),
// written out from the rule itself so that the models do not lean on the
// code they check. A byte below 0xC0 is a character of its own (ASCII, a
// zero unit, a stray continuation byte); a lead C0-FF takes the
// continuation bytes right after it, at most 1, 2 or 3 for C0-DF, E0-EF and
// F0-FF. A character that is not a complete shortest form (a stray byte, a
// lead cut short, a lead F8-FF, an overlong) reads as U+FFFD; surrogates and
// values beyond U+10FFFF read as they are. nonShortest marks a complete
// sequence of a lead C0-F7 that is overlong, a surrogate or beyond
// U+10FFFF: the rewriters drop it.
struct VKModelChar {
  std::size_t start;
  std::size_t length;
  std::uint32_t value;
  bool nonShortest;
};

// The characters of bytes[0, size), zeros included.
inline std::vector<VKModelChar> VKModelUtf8Walk(const char* bytes, std::size_t size) {
  std::vector<VKModelChar> chars;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes);
  for (std::size_t at = 0; at < size;) {
    const unsigned lead = p[at];
    if (lead < 0xC0) {
      chars.push_back({at, 1, lead < 0x80 ? lead : 0xFFFDu, false});
      ++at;
      continue;
    }
    const std::size_t announced = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t length = 1;
    while (length < announced && at + length < size && (p[at + length] & 0xC0) == 0x80) ++length;
    std::uint32_t value = 0xFFFD;
    bool nonShortest = false;
    if (length == announced && lead < 0xF8) {
      std::uint32_t v = lead & (0x3Fu >> (length - 1));
      for (std::size_t i = 1; i < length; ++i) v = v << 6 | (p[at + i] & 0x3Fu);
      const std::uint32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
      if (v >= shortest) value = v;
      nonShortest = v < shortest || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF);
    }
    chars.push_back({at, length, value, nonShortest});
    at += length;
  }
  return chars;
}

// The characters of UTF-16 units[0, size) as every member that decides by
// characters walks them (the character step of chardata/VKUtf16.h), written
// out from the rule: a high surrogate D800-DBFF right before a low one
// DC00-DFFF is one character, its code point; every other unit, a lone
// surrogate and a zero included, is a character of its own whose value is
// the unit. nonShortest is never set.
inline std::vector<VKModelChar> VKModelUtf16Walk(const char16_t* units, std::size_t size) {
  std::vector<VKModelChar> chars;
  for (std::size_t at = 0; at < size;) {
    const std::uint32_t unit = units[at];
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < size && units[at + 1] >= 0xDC00 &&
        units[at + 1] <= 0xDFFF) {
      chars.push_back(
          {at, 2, 0x10000 + ((unit - 0xD800) << 10) + (units[at + 1] - 0xDC00u), false});
      at += 2;
    } else {
      chars.push_back({at, 1, unit, false});
      ++at;
    }
  }
  return chars;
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

// The characters whose values a walk might take for markers of its own, drawn
// by the targets as ordinary input beside malformed bytes: U+FFFD (also what
// a malformed character reads as), U+FFFE, U+FFFF, U+10FFFF and a zero unit.
// Random bytes seldom spell them, so a short form stands for each: in UTF-8
// text the byte FE followed by a byte 1-5, in UTF-16 text the unit FE
// followed by a unit 1-5, or one unit FE01-FE05 (from byte pairs). Every
// other byte or unit stays as it is, FE among them. withZero false leaves
// the zero unit out (a target whose texts hold none), and the form stays.
inline constexpr std::uint32_t kVKMarkerChars[] = {0xFFFD, 0xFFFE, 0xFFFF, 0x10FFFF, 0};

inline std::string VKDrawMarkers(const std::string& bytes, bool withZero = true) {
  static constexpr const char* kForms[] = {"\xEF\xBF\xBD", "\xEF\xBF\xBE", "\xEF\xBF\xBF",
                                           "\xF4\x8F\xBF\xBF"};
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const unsigned pick = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (byte != 0xFE || pick < 1 || pick > 5 || (pick == 5 && !withZero)) {
      out += bytes[i];
      continue;
    }
    if (pick == 5) {
      out += '\0';
    } else {
      out += kForms[pick - 1];
    }
    ++i;
  }
  return out;
}

inline std::u16string VKDrawMarkers(const std::u16string& units, bool withZero = true) {
  std::u16string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    unsigned pick = 0;
    if (units[i] >= 0xFE01 && units[i] <= 0xFE05) {
      pick = units[i] - 0xFE00u;
    } else if (units[i] == 0xFE && i + 1 < units.size() && units[i + 1] >= 1 && units[i + 1] <= 5) {
      pick = units[++i];
    }
    if (pick == 5 && !withZero) {
      // The form stays.
      if (units[i] == 5) out += units[i - 1];
      out += units[i];
      continue;
    }
    const std::uint32_t c = pick == 0 ? units[i] : kVKMarkerChars[pick - 1];
    if (c > 0xFFFF) {
      out += static_cast<char16_t>(0xD7C0 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// Surrogates in UTF-16 text: random units hold lone ones often (one in 32)
// but seldom a pair, and seldom two of the same values. These eight
// stretches stand in for them: the pairs of U+1F600 and U+1F601 (one high
// surrogate, two lows), of U+10400 and U+10428 (a cased Deseret letter and
// its small form) and of U+10FFFF, a lone high, a lone low, and a pair
// turned round.
inline const char16_t* VKSurrogateForm(unsigned pick) {
  static constexpr const char16_t* kForms[] = {u"\xD83D\xDE00", u"\xD83D\xDE01", u"\xD801\xDC00",
                                               u"\xD801\xDC28", u"\xDBFF\xDFFF", u"\xD83D",
                                               u"\xDE00",       u"\xDE00\xD83D"};
  return kForms[pick & 7];
}
// Every high surrogate unit D800-DBFF of the units becomes the stretch its
// low three bits pick. Lows and every other unit stay as they are, so a
// random low after a lone high makes other pairs.
inline std::u16string VKDrawSurrogates(const std::u16string& units) {
  std::u16string out;
  for (const char16_t unit : units) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      out += VKSurrogateForm(unit);
    } else {
      out += unit;
    }
  }
  return out;
}

#endif
