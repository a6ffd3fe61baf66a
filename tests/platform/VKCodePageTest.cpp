// VKCodePageTest.cpp - the code-page conversion between UTF-8 and UTF-16:
// its contract (measuring, counts, failures), the replacement of ill-formed
// input, and agreement with a plain model and with its own measure on random texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chardata/VKCpuFeatures.h"
#include "platform/VKCodePage.h"
#include "tests/platform/VKRandomText.h"
#include "tests/platform/VKReferenceUtf.h"

namespace {

constexpr VKWChar kGuardUnit = 0xABCD;
constexpr char kGuardByte = '\x5A';

// Measures, then converts into a buffer of exactly the measured size with
// guard units behind it; checks that the conversion writes what it measured
// and nothing beyond.
std::u16string ToUtf16(const std::string& bytes) {
  if (bytes.empty()) return {};
  const auto count = static_cast<std::int32_t>(bytes.size());
  const std::int32_t units = VKUtf8ToUtf16(bytes.data(), count, nullptr, 0);
  std::vector<VKWChar> buffer(static_cast<std::size_t>(units) + 40, kGuardUnit);
  EXPECT_EQ(VKUtf8ToUtf16(bytes.data(), count, buffer.data(), units), units);
  for (std::size_t i = static_cast<std::size_t>(units); i < buffer.size(); ++i) {
    EXPECT_EQ(buffer[i], kGuardUnit) << "written beyond the buffer at " << i;
  }
  return std::u16string(buffer.data(), static_cast<std::size_t>(units));
}

std::string ToUtf8(const std::u16string& units) {
  if (units.empty()) return {};
  const auto count = static_cast<std::int32_t>(units.size());
  const std::int32_t bytes = VKUtf16ToUtf8(units.data(), count, nullptr, 0);
  std::vector<char> buffer(static_cast<std::size_t>(bytes) + 40, kGuardByte);
  EXPECT_EQ(VKUtf16ToUtf8(units.data(), count, buffer.data(), bytes), bytes);
  for (std::size_t i = static_cast<std::size_t>(bytes); i < buffer.size(); ++i) {
    EXPECT_EQ(buffer[i], kGuardByte) << "written beyond the buffer at " << i;
  }
  return std::string(buffer.data(), static_cast<std::size_t>(bytes));
}

std::string Hex(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    char piece[4];
    std::snprintf(piece, sizeof piece, "%02X ", static_cast<unsigned char>(c));
    out += piece;
  }
  return out;
}

TEST(CodePage, FailuresReportZero) {
  VKWChar units[8];
  char bytes[8];
  EXPECT_EQ(VKUtf8ToUtf16(nullptr, 3, units, 8), 0);
  EXPECT_EQ(VKUtf8ToUtf16("abc", 0, units, 8), 0);
  EXPECT_EQ(VKUtf8ToUtf16("abc", -2, units, 8), 0);
  EXPECT_EQ(VKUtf8ToUtf16("abc", 3, units, -1), 0);
  EXPECT_EQ(VKUtf8ToUtf16("abc", 3, nullptr, 8), 0);
  EXPECT_EQ(VKUtf8ToUtf16("abc", 3, units, 2), 0);  // does not fit
  const VKWChar text[] = u"abc";
  EXPECT_EQ(VKUtf16ToUtf8(nullptr, 3, bytes, 8), 0);
  EXPECT_EQ(VKUtf16ToUtf8(text, 0, bytes, 8), 0);
  EXPECT_EQ(VKUtf16ToUtf8(text, -2, bytes, 8), 0);
  EXPECT_EQ(VKUtf16ToUtf8(text, 3, bytes, -1), 0);
  EXPECT_EQ(VKUtf16ToUtf8(text, 3, nullptr, 8), 0);
  EXPECT_EQ(VKUtf16ToUtf8(u"\u00E9", 1, bytes, 1), 0);  // half a sequence does not fit
}

TEST(CodePage, CountsAndTerminators) {
  // -1 converts the terminator too and counts it; a count reads past zeros.
  VKWChar units[8] = {};
  EXPECT_EQ(VKUtf8ToUtf16("ab", -1, nullptr, 0), 3);
  EXPECT_EQ(VKUtf8ToUtf16("ab", -1, units, 3), 3);
  EXPECT_EQ(std::u16string(units, 3), std::u16string(u"ab\0", 3));
  EXPECT_EQ(VKUtf8ToUtf16("a\0b", 3, units, 8), 3);
  EXPECT_EQ(std::u16string(units, 3), std::u16string(u"a\0b", 3));
  EXPECT_EQ(VKUtf8ToUtf16("\xC3\xBC", 1, units, 8), 1);  // the count cuts the sequence
  EXPECT_EQ(units[0], 0xFFFD);

  char bytes[8] = {};
  EXPECT_EQ(VKUtf16ToUtf8(u"\u00E9", -1, nullptr, 0), 3);
  EXPECT_EQ(VKUtf16ToUtf8(u"\u00E9", -1, bytes, 3), 3);
  EXPECT_EQ(std::string(bytes, 3), std::string("\xC3\xA9\0", 3));
  EXPECT_EQ(VKUtf16ToUtf8(u"a\0b", 3, bytes, 8), 3);
  EXPECT_EQ(std::string(bytes, 3), std::string("a\0b", 3));
  // A pair whose second unit lies beyond the count is a lone surrogate.
  EXPECT_EQ(VKUtf16ToUtf8(u"\U0001F600", 1, bytes, 8), 3);
  EXPECT_EQ(std::string(bytes, 3), "\xEF\xBF\xBD");
}

struct TUtf8Case {
  const char* bytes;
  std::u16string units;
};

TEST(CodePage, Utf8ToUtf16) {
  // clang-format off
  const TUtf8Case cases[] = {
      // Well-formed, every length class and the bounds of each.
      {"Gr\xC3\xBC" "e", u"Gr\u00FCe"},
      {"\x7F\xC2\x80\xDF\xBF", u"\u007F\u0080\u07FF"},
      {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", u"\u0800\uD7FF\uE000\uFFFF"},
      {"\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0001F600\U0010FFFF"},
      // Ill-formed: one U+FFFD per maximal subpart.
      {"\xC0\x80", u"\uFFFD\uFFFD"},                      // overlong zero
      {"\xC1\xBF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong, three bytes
      {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong, four bytes
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate D800
      {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate DFFF
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF5\xF6\xF7\xFE\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\x80\xBF" "a", u"\uFFFD\uFFFDa"},                  // stray continuation bytes
      {"\xE3\x81", u"\uFFFD"},                             // cut short by the end
      {"\xE3\x81" "a", u"\uFFFDa"},                         // cut short by ASCII
      {"\xF0\x9F\x98", u"\uFFFD"},
      {"\xF0\x9F\x98" "\xC3\xBC", u"\uFFFD\u00FC"},
      {"\xC3" "\xE3\x81\x82", u"\uFFFD\u3042"},
      {"a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d",
       u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
  };
  // clang-format on
  for (const TUtf8Case& c : cases) {
    SCOPED_TRACE(Hex(c.bytes));
    EXPECT_EQ(ToUtf16(c.bytes), c.units);
  }
}

struct TUtf16Case {
  std::u16string units;
  const char* bytes;
};

TEST(CodePage, Utf16ToUtf8) {
  const TUtf16Case cases[] = {
      {u"A\u00E9", "A\xC3\xA9"},
      {u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
      {u"\U00010000\U0001F600\U0010FFFF", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
      // A surrogate pairs only as high then low; the unit after a lone one stays.
      {std::u16string{0xD800, u'A'}, "\xEF\xBF\xBD\x41"},
      {std::u16string{u'A', 0xD800}, "A\xEF\xBF\xBD"},
      {std::u16string{0xDC00, 0xD800}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {std::u16string{0xD800, 0xD800, 0xDC00}, "\xEF\xBF\xBD\xF0\x90\x80\x80"},
      {std::u16string{0xDFFF, 0xDBFF}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const TUtf16Case& c : cases) {
    SCOPED_TRACE(Hex(c.bytes));
    EXPECT_EQ(Hex(ToUtf8(c.units)), Hex(c.bytes));
  }
}

TEST(CodePage, EveryBufferSizeUpToTheMeasure) {
  // Block stores near the end of a short buffer must neither overrun it nor
  // be taken for success.
  TRandomText random(7);
  for (int round = 0; round < 20; ++round) {
    const std::string bytes = random.ValidUtf8(random.Pick(1, 40));
    const auto count = static_cast<std::int32_t>(bytes.size());
    const std::int32_t units = VKUtf8ToUtf16(bytes.data(), count, nullptr, 0);
    for (std::int32_t size = 1; size <= units; ++size) {
      std::vector<VKWChar> buffer(static_cast<std::size_t>(size) + 40, kGuardUnit);
      EXPECT_EQ(VKUtf8ToUtf16(bytes.data(), count, buffer.data(), size), size == units ? units : 0);
      EXPECT_EQ(buffer[static_cast<std::size_t>(size)], kGuardUnit);
    }
    const std::u16string wide = random.ValidUtf16(random.Pick(1, 40));
    const auto unitCount = static_cast<std::int32_t>(wide.size());
    const std::int32_t needed = VKUtf16ToUtf8(wide.data(), unitCount, nullptr, 0);
    for (std::int32_t size = 1; size <= needed; ++size) {
      std::vector<char> buffer(static_cast<std::size_t>(size) + 40, kGuardByte);
      EXPECT_EQ(VKUtf16ToUtf8(wide.data(), unitCount, buffer.data(), size),
                size == needed ? needed : 0);
      EXPECT_EQ(buffer[static_cast<std::size_t>(size)], kGuardByte);
    }
  }
}

TEST(CodePage, IllFormedPiecesAtEveryOffsetOfARun) {
  // The block paths stop at the piece wherever it falls, in the middle of a
  // character too, and the careful path takes over from there.
  const std::string runs[] = {std::string(48, 'a'),
                              std::string(24, 'x') + "\xC3\xA4\xC3\xB6\xC3\x9F",
                              [] {
                                std::string cjk;
                                for (char32_t c = 0x4E00; c < 0x4E00 + 40; ++c) AppendUtf8(cjk, c);
                                return cjk;
                              }(),
                              "\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82\xF0\x9F\x98\x83"};
  const char* const pieces[] = {"\x80",     "\xC0", "\xE0\x80", "\xED\xA0\x80",
                                "\xF4\x90", "\xFF", "A"};
  for (const std::string& run : runs) {
    const std::string text = run + run;
    for (const char* piece : pieces) {
      for (std::size_t at = 0; at <= text.size(); ++at) {
        const std::string salted = text.substr(0, at) + piece + text.substr(at);
        ASSERT_EQ(ToUtf16(salted), ReferenceToUtf16(salted)) << Hex(salted);
      }
    }
  }
  std::u16string cjk;
  for (char16_t c = 0x4E00; c < 0x4E00 + 40; ++c) cjk += c;
  const char16_t units[] = {0xD800, 0xDC00, u'a', 0xE9};
  for (const char16_t unit : units) {
    for (std::size_t at = 0; at <= cjk.size(); ++at) {
      const std::u16string salted = cjk.substr(0, at) + unit + cjk.substr(at);
      ASSERT_EQ(ToUtf8(salted), ReferenceToUtf8(salted)) << at;
    }
  }
}

TEST(CodePage, CharactersAcrossTheEndOfA64ByteBlock) {
  // ASCII lead-ins of every length put each character of the rest at every
  // offset of a 64-byte block: cut by its end, as its 32nd and 33rd
  // character, as the text's last bytes (the text cut at 64 bytes too); an
  // ill-formed piece or a four-byte character there; in a buffer one unit
  // short. Under every loop this processor runs, the answers set as if it
  // lacked the wider sets.
  std::string cjk;
  std::string german;
  std::string mixed;
  for (char32_t i = 0; i < 40; ++i) {
    AppendUtf8(cjk, 0x4E00 + i);
    AppendUtf8(german, 0xE4);
    if (i % 2 == 0) mixed += 'a';
    AppendUtf8(mixed, i % 3 == 0 ? 0xE9 : 0x3000 + i);
  }
  const char* const pieces[] = {
      "",    "\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xB0\x80", "\xE4\xB8", "\xF0\x9F\x98\x80",
      "\xF8"};
  const unsigned detected = vk_cpu_features::Ask();
  const unsigned forms[] = {detected, detected & ~unsigned{kVKCpuAvx512Vbmi2},
                            vk_cpu_features::kKnown};
  for (const unsigned form : forms) {
    vk_cpu_features::g_answers.store(form);
    for (const std::string* rest : {&cjk, &german, &mixed}) {
      for (const char* piece : pieces) {
        for (std::size_t lead = 0; lead <= 70; ++lead) {
          const std::string whole = std::string(lead, 'a') + piece + *rest;
          for (const std::string& text : {whole, whole.substr(0, 64)}) {
            const std::u16string units = ToUtf16(text);
            ASSERT_EQ(units, ReferenceToUtf16(text)) << form << ": " << Hex(text);
            std::vector<VKWChar> buffer(units.size(), kGuardUnit);
            ASSERT_EQ(VKUtf8ToUtf16(text.data(), static_cast<std::int32_t>(text.size()),
                                    buffer.data(), static_cast<std::int32_t>(units.size()) - 1),
                      0);
            ASSERT_EQ(buffer.back(), kGuardUnit) << form << ": " << Hex(text);
          }
        }
      }
    }
  }
  vk_cpu_features::g_answers.store(detected);
}

TEST(CodePage, EveryAlignmentOfGermanText) {
  // Umlauts at every offset of a block, one to three in a block, a lead byte
  // as a block's last byte; starting inside a character too.
  const std::string german =
      "GR\xC3\x9C\xC3\x9F"
      "E aus M\xC3\xBCnchen: \xC3\x84pfel, \xC3\x96l und "
      "S\xC3\xBC\xC3\x9Fwaren werden gepr\xC3\xBC"
      "ft, bevor die Lieferung das Lager verl\xC3\xA4sst.";
  for (std::size_t from = 0; from < 40; ++from) {
    const std::string text = german.substr(from);
    ASSERT_EQ(ToUtf16(text), ReferenceToUtf16(text)) << from;
    std::u16string wide = ReferenceToUtf16(text);
    ASSERT_EQ(ToUtf8(wide), ReferenceToUtf8(wide)) << from;
  }
}

TEST(CodePage, AgreesWithTheModelOnRandomTexts) {
  // Valid and ill-formed input, lengths across many SIMD blocks; ToUtf16 and
  // ToUtf8 also check that measuring and converting agree.
  TRandomText random(2024);
  for (int round = 0; round < 400; ++round) {
    const std::string valid = random.ValidUtf8(random.Pick(1, 300));
    EXPECT_EQ(ToUtf16(valid), ReferenceToUtf16(valid)) << Hex(valid);
    const std::string any = random.AnyUtf8(random.Pick(1, 60));
    EXPECT_EQ(ToUtf16(any), ReferenceToUtf16(any)) << Hex(any);
    const std::u16string wide = random.ValidUtf16(random.Pick(1, 300));
    EXPECT_EQ(ToUtf8(wide), ReferenceToUtf8(wide));
    const std::u16string anyWide = random.AnyUtf16(random.Pick(1, 60));
    EXPECT_EQ(ToUtf8(anyWide), ReferenceToUtf8(anyWide));
    // Well-formed text survives the round trip.
    EXPECT_EQ(ToUtf8(ToUtf16(valid)), valid);
  }
}

}  // namespace
