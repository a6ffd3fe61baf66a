// VKWideAscii.h - ASCII letter case of UTF-16 text in place.
//
// The quick case mode of the UTF-16 string kinds: only 'A'-'Z' and 'a'-'z'
// move, every other unit stays, so the length never changes and no table is
// read.
#ifndef VK_CHARDATA_VKWIDEASCII_H
#define VK_CHARDATA_VKWIDEASCII_H
#include "chardata/VKChar.h"

// Map the text up to its zero unit; a null text is left alone.
void WideAsciiToLower(VKWChar* text) noexcept;
void WideAsciiToUpper(VKWChar* text) noexcept;

#endif  // VK_CHARDATA_VKWIDEASCII_H
