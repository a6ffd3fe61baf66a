// VKUnitSearch.h - forward searches over zero-terminated text of known length.
//
// The find family reads its text as C text, up to the first zero, but it
// always knows the stored length too. These kernels use both: the length
// bounds every read (no block ever reads past the terminator, so the
// sanitizers stay quiet), and a zero met on the way ends the search as it
// would end strstr, strchr, wcsstr and wcschr. Blocks of 16 bytes are tested
// at once where SSE2 is there; a text search that meets too many false
// candidates for a long pattern finishes with the two-way algorithm, so its
// time stays linear in the text.
#ifndef VK_TEXTOPS_VKUNITSEARCH_H
#define VK_TEXTOPS_VKUNITSEARCH_H
#include <cstddef>

#include "chardata/VKChar.h"

// The first `unit` in text[0, length) before the first zero. A unit of 0
// gives that first zero, or text + length (the terminator) when there is
// none. TUnit is char or VKWChar.
template <class TUnit>
[[nodiscard]] const TUnit* VKSearchUnit(const TUnit* text, std::size_t length, TUnit unit) noexcept;

// The first occurrence of pattern[0, patternLength) that lies in
// text[0, length) and ends before its first zero, or null. The pattern is at
// least one unit and holds no zero.
template <class TUnit>
[[nodiscard]] const TUnit* VKSearchUnits(const TUnit* text, std::size_t length,
                                         const TUnit* pattern, std::size_t patternLength) noexcept;

extern template const char* VKSearchUnit<char>(const char*, std::size_t, char) noexcept;
extern template const VKWChar* VKSearchUnit<VKWChar>(const VKWChar*, std::size_t, VKWChar) noexcept;
extern template const char* VKSearchUnits<char>(const char*, std::size_t, const char*,
                                                std::size_t) noexcept;
extern template const VKWChar* VKSearchUnits<VKWChar>(const VKWChar*, std::size_t, const VKWChar*,
                                                      std::size_t) noexcept;

#endif  // VK_TEXTOPS_VKUNITSEARCH_H
