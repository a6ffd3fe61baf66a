// VKQuotedPrintableFuzz.cpp - quoted-printable encoding of arbitrary text.
//
// The bytes are taken as Latin-1 text (one unit a byte) and, two at a time,
// as UTF-16 units, once as they are and once with surrogate pairs and lone
// halves drawn often (VKDrawSurrogates). The encoding must be well formed: only tab, CR LF and
// printable ASCII; every '=' starts a soft break or two upper-case
// hexadecimal digits; no line longer than 76 units before its break, none
// ending in a blank before it, none starting with a literal '.'. Decoded, it
// gives back the text up to its first zero, with each lone CR become CR LF
// and each character above U+00FF become one '?' (a surrogate pair is one
// character, a lone surrogate one of its own).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"

namespace {

int HexValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

// Checks the form and decodes.
std::u16string CheckAndDecode(const std::u16string& encoded) {
  std::u16string decoded;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char16_t unit = encoded[i];
    VK_FUZZ_CHECK(unit == u'\t' || unit == u'\r' || unit == u'\n' ||
                  (unit >= 0x20 && unit <= 0x7E));
    if (i == lineStart) VK_FUZZ_CHECK(unit != u'.');
    if (unit == u'\r') {
      VK_FUZZ_CHECK(i + 1 < encoded.size() && encoded[i + 1] == u'\n');
      VK_FUZZ_CHECK(i - lineStart <= 76);
      if (i > lineStart) VK_FUZZ_CHECK(encoded[i - 1] != u' ' && encoded[i - 1] != u'\t');
      decoded += u"\r\n";
      lineStart = ++i + 1;
    } else if (unit == u'\n') {
      VK_FUZZ_CHECK(false);  // an LF only ever follows a CR
    } else if (unit == u'=') {
      VK_FUZZ_CHECK(i + 2 < encoded.size());
      if (encoded[i + 1] == u'\r') {
        VK_FUZZ_CHECK(encoded[i + 2] == u'\n');
        VK_FUZZ_CHECK(i + 1 - lineStart <= 76);
        i += 2;
        lineStart = i + 1;
      } else {
        const int high = HexValue(encoded[i + 1]);
        const int low = HexValue(encoded[i + 2]);
        VK_FUZZ_CHECK(high >= 0 && low >= 0);
        decoded += static_cast<char16_t>(high * 16 + low);
        i += 2;
      }
    } else {
      decoded += unit;
    }
  }
  VK_FUZZ_CHECK(encoded.size() - lineStart <= 76);
  return decoded;
}

// What the decoding must give back.
std::u16string Expected(const std::u16string& text) {
  std::u16string expected;
  for (std::size_t i = 0; i < text.size() && text[i] != 0; ++i) {
    const char16_t unit = text[i];
    if (unit > 0xFF) {
      expected += u'?';
      const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() &&
                        text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
      if (pair) ++i;
    } else if (unit == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')) {
      expected += u"\r\n";
    } else {
      expected += unit;
    }
  }
  return expected;
}

void Check(const std::u16string& text) {
  VKWideString s(text.data(), static_cast<int>(text.size()));
  s.EncodeQuotedPrintable();
  const std::u16string encoded(s.GetText(), static_cast<std::size_t>(s.GetLength()));
  VK_FUZZ_CHECK(CheckAndDecode(encoded) == Expected(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::u16string latin1;
  for (const char byte : bytes) latin1 += static_cast<char16_t>(static_cast<unsigned char>(byte));
  Check(latin1);
  Check(VKBytesToUnits(bytes));
  // Surrogate pairs, lone halves and a pair turned round, which random
  // units seldom spell (VKDrawSurrogates).
  Check(VKDrawSurrogates(VKBytesToUnits(bytes)));
  return 0;
}
