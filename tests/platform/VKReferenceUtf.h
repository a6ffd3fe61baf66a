// VKReferenceUtf.h - UTF-8 <-> UTF-16 one character at a time, the model the
// conversion loops are checked against.
//
// Well-formed input converts as the encodings define it. Ill-formed input is
// replaced the way the block loops promise: each maximal subpart - a lead
// byte with the continuation bytes it can still take, or a byte that begins
// nothing - by one U+FFFD, and an unpaired surrogate unit by U+FFFD too.
// Written for plainness, not speed.
#ifndef VK_TESTS_PLATFORM_VKREFERENCEUTF_H
#define VK_TESTS_PLATFORM_VKREFERENCEUTF_H
#include <cstddef>
#include <string>

inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

inline void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

inline std::u16string ReferenceToUtf16(const std::string& text) {
  std::u16string out;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      out += static_cast<char16_t>(lead);
      continue;
    }
    // How many continuation bytes follow the lead, and the range the first
    // of them must lie in (the others lie in 80..BF): what excludes overlong
    // forms, surrogates and values above U+10FFFF.
    int more = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
      value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      value = lead & 0x0Fu;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      value = lead & 0x07u;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      out += u'\uFFFD';  // a stray continuation byte, C0, C1 or F5..FF
      continue;
    }
    int taken = 0;
    for (; taken < more && i < n; ++taken) {
      const auto next = static_cast<unsigned char>(text[i]);
      if (next < low || next > high) break;
      value = value << 6 | (next & 0x3Fu);
      ++i;
      low = 0x80;
      high = 0xBF;
    }
    if (taken < more) {
      out += u'\uFFFD';  // the byte that broke the sequence begins the next one
    } else {
      AppendUtf16(out, value);
    }
  }
  return out;
}

inline std::string ReferenceToUtf8(const std::u16string& units) {
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

#endif  // VK_TESTS_PLATFORM_VKREFERENCEUTF_H
