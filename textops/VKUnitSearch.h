// VKUnitSearch.h - forward searches for a unit or a run of units.
//
// The kernels of the find family. They read exactly text[0, length) and
// nothing around it, so the sanitizers stay quiet. Bytes go to the C
// library's memchr where it is the fastest way; otherwise blocks of 16
// bytes are tested at once where SSE2 is there. A text search that meets
// too many false candidates for a long pattern finishes with the two-way
// algorithm, so its time stays linear in the text.
#ifndef VK_TEXTOPS_VKUNITSEARCH_H
#define VK_TEXTOPS_VKUNITSEARCH_H
#include <cstddef>
#include <cstring>

#include "chardata/VKChar.h"

// The first `unit` in text[0, length), or null. Bytes are the C library's
// memchr, inline so that no call stands in front of it.
[[nodiscard]] inline const char* VKSearchUnit(const char* text, std::size_t length,
                                              char unit) noexcept {
  return static_cast<const char*>(std::memchr(text, unit, length));
}
[[nodiscard]] const VKWChar* VKSearchUnit(const VKWChar* text, std::size_t length,
                                          VKWChar unit) noexcept;

// The first occurrence of pattern[0, patternLength) that lies wholly in
// text[0, length), or null. The pattern is at least one unit; TUnit is
// char or VKWChar.
template <class TUnit>
[[nodiscard]] const TUnit* VKSearchUnits(const TUnit* text, std::size_t length,
                                         const TUnit* pattern, std::size_t patternLength) noexcept;

extern template const char* VKSearchUnits<char>(const char*, std::size_t, const char*,
                                                std::size_t) noexcept;
extern template const VKWChar* VKSearchUnits<VKWChar>(const VKWChar*, std::size_t, const VKWChar*,
                                                      std::size_t) noexcept;

#endif  // VK_TEXTOPS_VKUNITSEARCH_H
