// VKHtmlEntityNames.h - the HTML character entity names of code points 0-255.
//
// The HTML encoder names the double quote, '&', '<', '>' and the Latin-1
// letters U+00C0-U+00FF by their HTML 4 names; the multiplication and the
// division sign, and everything else, have none and get numeric references.
// A record maps each code point below 256 to its name in one indexed read.
//
// The encoder's two tables (kVKHtmlEntityNames<char>, <VKWChar>) are
// constant data, built at compile time by the same constructor a caller
// may run, so they exist before any call and are never written.
#ifndef VK_PATHURL_VKHTMLENTITYNAMES_H
#define VK_PATHURL_VKHTMLENTITYNAMES_H
#include <array>
#include <cstdint>
#include <type_traits>

#include "chardata/VKChar.h"

// One named code point; names are at most six letters.
struct TVKHtmlEntity {
  std::uint8_t codePoint;
  char name[7];
};

// The 66 names, in code-point order.
inline constexpr TVKHtmlEntity kVKHtmlEntityList[] = {
    {0x22, "quot"},   {0x26, "amp"},    {0x3C, "lt"},     {0x3E, "gt"},     {0xC0, "Agrave"},
    {0xC1, "Aacute"}, {0xC2, "Acirc"},  {0xC3, "Atilde"}, {0xC4, "Auml"},   {0xC5, "Aring"},
    {0xC6, "AElig"},  {0xC7, "Ccedil"}, {0xC8, "Egrave"}, {0xC9, "Eacute"}, {0xCA, "Ecirc"},
    {0xCB, "Euml"},   {0xCC, "Igrave"}, {0xCD, "Iacute"}, {0xCE, "Icirc"},  {0xCF, "Iuml"},
    {0xD0, "ETH"},    {0xD1, "Ntilde"}, {0xD2, "Ograve"}, {0xD3, "Oacute"}, {0xD4, "Ocirc"},
    {0xD5, "Otilde"}, {0xD6, "Ouml"},   {0xD8, "Oslash"}, {0xD9, "Ugrave"}, {0xDA, "Uacute"},
    {0xDB, "Ucirc"},  {0xDC, "Uuml"},   {0xDD, "Yacute"}, {0xDE, "THORN"},  {0xDF, "szlig"},
    {0xE0, "agrave"}, {0xE1, "aacute"}, {0xE2, "acirc"},  {0xE3, "atilde"}, {0xE4, "auml"},
    {0xE5, "aring"},  {0xE6, "aelig"},  {0xE7, "ccedil"}, {0xE8, "egrave"}, {0xE9, "eacute"},
    {0xEA, "ecirc"},  {0xEB, "euml"},   {0xEC, "igrave"}, {0xED, "iacute"}, {0xEE, "icirc"},
    {0xEF, "iuml"},   {0xF0, "eth"},    {0xF1, "ntilde"}, {0xF2, "ograve"}, {0xF3, "oacute"},
    {0xF4, "ocirc"},  {0xF5, "otilde"}, {0xF6, "ouml"},   {0xF8, "oslash"}, {0xF9, "ugrave"},
    {0xFA, "uacute"}, {0xFB, "ucirc"},  {0xFC, "uuml"},   {0xFD, "yacute"}, {0xFE, "thorn"},
    {0xFF, "yuml"},
};
inline constexpr int kVKHtmlEntityCount = static_cast<int>(std::size(kVKHtmlEntityList));
static_assert(kVKHtmlEntityCount == 66);

// The names as UTF-16 text, widened at compile time from the list above.
inline constexpr auto kVKHtmlEntityWideNames = [] {
  std::array<std::array<VKWChar, 7>, kVKHtmlEntityCount> names{};
  for (int i = 0; i < kVKHtmlEntityCount; ++i) {
    for (int j = 0; j < 7; ++j) names[i][j] = static_cast<VKWChar>(kVKHtmlEntityList[i].name[j]);
  }
  return names;
}();

// TChar is char for the UTF-8 kinds, VKWChar for the UTF-16 kinds.
template <class TChar>
struct VKHtmlEntityNames {
  static_assert(std::is_same_v<TChar, char> || std::is_same_v<TChar, VKWChar>);

  // Every entry null, then the 66 names set.
  constexpr VKHtmlEntityNames() noexcept : names{} {
    for (int i = 0; i < kVKHtmlEntityCount; ++i) {
      if constexpr (std::is_same_v<TChar, char>) {
        names[kVKHtmlEntityList[i].codePoint] = kVKHtmlEntityList[i].name;
      } else {
        names[kVKHtmlEntityList[i].codePoint] = kVKHtmlEntityWideNames[i].data();
      }
    }
  }

  // By code point; null where the code point has no name.
  const TChar* names[256];
};

// The tables the encoder reads.
template <class TChar>
inline constexpr VKHtmlEntityNames<TChar> kVKHtmlEntityNames{};

#endif  // VK_PATHURL_VKHTMLENTITYNAMES_H
