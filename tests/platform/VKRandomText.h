// VKRandomText.h - random UTF-8 and UTF-16 texts for the conversion tests.
//
// Texts come in runs of one length class (ASCII, two-, three- or four-byte
// characters), so that runs start and end at every offset of a SIMD block;
// the "any" forms salt them with ill-formed pieces. Seeded: a failure
// repeats. The encoders are the tests' own model's, independent of the
// code under test.
#ifndef VK_TESTS_PLATFORM_VKRANDOMTEXT_H
#define VK_TESTS_PLATFORM_VKRANDOMTEXT_H
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/platform/VKReferenceUtf.h"

class TRandomText {
 public:
  explicit TRandomText(std::uint32_t seed) : m_engine(seed) {}

  // Valid code points (no zero), in runs of one length class.
  std::vector<char32_t> CodePoints(int count) {
    std::vector<char32_t> out;
    while (static_cast<int>(out.size()) < count) {
      const int kind = Pick(0, 3);
      for (int run = Pick(1, 24); run > 0 && static_cast<int>(out.size()) < count; --run) {
        out.push_back(CodePoint(kind));
      }
    }
    return out;
  }
  std::string ValidUtf8(int count) {
    std::string out;
    for (const char32_t c : CodePoints(count)) AppendUtf8(out, c);
    return out;
  }
  std::u16string ValidUtf16(int count) {
    std::u16string out;
    for (const char32_t c : CodePoints(count)) AppendUtf16(out, c);
    return out;
  }

  // Valid runs mixed with overlongs, encoded surrogates, values beyond
  // U+10FFFF, cut-short sequences, stray continuation bytes and bytes that
  // start nothing.
  std::string AnyUtf8(int pieces) {
    static const char* const kBad[] = {"\x80",
                                       "\xBF",
                                       "\xC0",
                                       "\xC1",
                                       "\xC2",
                                       "\xDF",
                                       "\xE0",
                                       "\xED",
                                       "\xEF",
                                       "\xF0",
                                       "\xF4",
                                       "\xF5",
                                       "\xF8",
                                       "\xFF",
                                       "\xC0\xAF",
                                       "\xE0\x80\xAF",
                                       "\xE0\x9F\xBF",
                                       "\xF0\x80\x80\xAF",
                                       "\xF0\x8F\xBF\xBF",
                                       "\xED\xA0\x80",
                                       "\xED\xBF\xBF",
                                       "\xF4\x90\x80\x80",
                                       "\xF7\xBF\xBF\xBF",
                                       "\xE3\x81",
                                       "\xF0\x9F\x98",
                                       "\xF1\x80"};
    std::string out;
    for (int i = 0; i < pieces; ++i) {
      if (Pick(0, 9) < 3) {
        out += kBad[Pick(0, static_cast<int>(std::size(kBad)) - 1)];
      } else {
        out += ValidUtf8(Pick(1, 12));
      }
    }
    return out;
  }

  // Valid runs mixed with lone and reversed surrogates.
  std::u16string AnyUtf16(int pieces) {
    std::u16string out;
    for (int i = 0; i < pieces; ++i) {
      switch (Pick(0, 9)) {
        case 0:
          out += static_cast<char16_t>(Pick(0xD800, 0xDBFF));
          break;
        case 1:
          out += static_cast<char16_t>(Pick(0xDC00, 0xDFFF));
          break;
        case 2:
          out += static_cast<char16_t>(Pick(0xDC00, 0xDFFF));
          out += static_cast<char16_t>(Pick(0xD800, 0xDBFF));
          break;
        default:
          out += ValidUtf16(Pick(1, 12));
          break;
      }
    }
    return out;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

 private:
  char32_t CodePoint(int kind) {
    switch (kind) {
      case 0:
        return static_cast<char32_t>(Pick(1, 0x7F));
      case 1:
        return static_cast<char32_t>(Pick(0x80, 0x7FF));
      case 2: {
        const int c = Pick(0x800, 0xFFFF - 0x800);
        return static_cast<char32_t>(c < 0xD800 ? c : c + 0x800);  // no surrogates
      }
      default:
        return static_cast<char32_t>(Pick(0x10000, 0x10FFFF));
    }
  }

  std::mt19937 m_engine;
};

#endif
