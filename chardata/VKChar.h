// VKChar.h - the library's UTF-16 code unit.
//
// Every wide text of the library is UTF-16, whatever the platform's own
// wchar_t is, so one alias names the unit everywhere.
#ifndef VK_CHARDATA_VKCHAR_H
#define VK_CHARDATA_VKCHAR_H
using VKWChar = char16_t;
#endif
