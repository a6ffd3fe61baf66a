// VKChar.h - the library's UTF-16 code unit.
//
// Every wide text in the library is UTF-16, one 16-bit unit per element,
// whatever width the platform gives its own wide character. All wide APIs
// spell the unit through this one alias so that no code picks up the
// platform's 32-bit wchar_t by accident.
#ifndef VK_CHARDATA_VKCHAR_H
#define VK_CHARDATA_VKCHAR_H

using VKWChar = char16_t;

static_assert(sizeof(VKWChar) == 2, "a UTF-16 unit is 16 bits");

#endif  // VK_CHARDATA_VKCHAR_H
