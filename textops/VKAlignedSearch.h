// VKAlignedSearch.h - a text searched where it is whole characters.
//
// A unit search finds a pattern only on the character boundaries of the
// walk that every member takes (chardata/VKUtf8.h, chardata/VKUtf16.h),
// however malformed the text, unless the pattern can match inside a
// character (VKCanMatchInsideCharacters): in UTF-8 a pattern that begins
// with a continuation byte or ends in a lead cut short, in UTF-16 one that
// begins with a low surrogate or ends with a high one. There the members
// that cut a text at an occurrence would split a character; the text
// searches look for such a pattern here, so that an occurrence always
// begins and ends on character boundaries. Any other pattern goes to the
// unit search as it is, which costs it nothing.
//
// One pass of the prefix matcher (textops/VKPrefixMatcher.h) over the
// range, so the time stays linear in the range plus the pattern however
// many occurrences lie inside characters; without memory for its table,
// and for a pattern of one unit, which cannot overlap itself, the unit
// search again from past each one.
#ifndef VK_TEXTOPS_VKALIGNEDSEARCH_H
#define VK_TEXTOPS_VKALIGNEDSEARCH_H
#include <cstddef>
#include <cstdint>

#include "chardata/VKChar.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"

// Whether a unit search can find pattern[0, length), at least one unit,
// where it does not both begin and end on character boundaries.
[[nodiscard]] inline bool VKCanMatchInsideCharacters(const char* pattern,
                                                     std::size_t length) noexcept {
  return Utf8CanMatchInsideCharacters(pattern, length);
}
[[nodiscard]] inline bool VKCanMatchInsideCharacters(const VKWChar* pattern,
                                                     std::size_t length) noexcept {
  return Utf16CanMatchInsideCharacters(pattern, static_cast<std::int64_t>(length));
}

// Whether at, which lies in [begin, the text's end] (its terminator
// included), is a character boundary of the walk from begin.
[[nodiscard]] inline bool VKIsCharacterStart(const char* begin, const char* at) noexcept {
  return Utf8IsCharacterStart(begin, at);
}
[[nodiscard]] inline bool VKIsCharacterStart(const VKWChar* begin, const VKWChar* at) noexcept {
  return Utf16IsCharacterStart(begin, at);
}

// The first (or, backward, the last) occurrence of pattern[0, patternLength)
// that lies wholly in text[from, to) and begins and ends on character
// boundaries of the walk from text, the text's first unit; null when there
// is none. The pattern is at least one unit, and text[to] may be read (a
// unit of the text or its terminator). TUnit is char or VKWChar.
template <class TUnit>
[[nodiscard]] const TUnit* VKSearchAligned(const TUnit* text, std::size_t from, std::size_t to,
                                           const TUnit* pattern, std::size_t patternLength,
                                           bool backward) noexcept;
extern template const char* VKSearchAligned<char>(const char*, std::size_t, std::size_t,
                                                  const char*, std::size_t, bool) noexcept;
extern template const VKWChar* VKSearchAligned<VKWChar>(const VKWChar*, std::size_t, std::size_t,
                                                        const VKWChar*, std::size_t, bool) noexcept;

#endif  // VK_TEXTOPS_VKALIGNEDSEARCH_H
