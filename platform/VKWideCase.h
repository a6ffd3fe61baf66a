// VKWideCase.h - the C runtime's case mapping, applied to UTF-16 text.
//
// The library's UTF-16 text is not the platform's wchar_t, so the runtime's
// wide-string case functions cannot take it directly. These do the same work
// on VKWChar text through the runtime's own character mapping (towlower and
// towupper), so the result follows the current LC_CTYPE locale: in the
// default "C" locale only 'A'-'Z' and 'a'-'z' move; in a Unicode locale such
// as C.UTF-8 every character the runtime knows does. The library's own case
// table is deliberately not used here: callers that want it map UTF-8.
//
// Each unit is mapped on its own and must stay one unit, so the length never
// changes: surrogates are left alone (supplementary characters are never
// mapped), and so is a unit whose mapping would leave the BMP or land on a
// surrogate.
#ifndef VK_PLATFORM_VKWIDECASE_H
#define VK_PLATFORM_VKWIDECASE_H
#include <cstddef>

#include "chardata/VKChar.h"

// Result of the in-place mappers for a null text, a size of 0 or a text that
// has no terminator within `size` units (the C library's EINVAL); the text is
// then left as it was. 0 means done.
inline constexpr int kVKWideCaseInvalid = 22;

// Lower-cases or upper-cases the text in place; `size` is the buffer's size
// in units, room for the terminator included.
int VKWideToLower(VKWChar* text, std::size_t size) noexcept;
int VKWideToUpper(VKWChar* text, std::size_t size) noexcept;

// Result of VKWideCompareNoCase when either text is null; never 0.
inline constexpr int kVKWideCompareError = 0x7FFFFFFF;

// Compares two zero-terminated texts unit by unit after lower-casing each
// unit as VKWideToLower does: below 0, 0 or above 0, as the first differing
// lowered units compare as unsigned values (a prefix orders first).
int VKWideCompareNoCase(const VKWChar* a, const VKWChar* b) noexcept;

#endif  // VK_PLATFORM_VKWIDECASE_H
