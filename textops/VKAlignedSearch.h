// VKAlignedSearch.h - a UTF-8 text searched where it is whole characters.
//
// A byte search finds a well-formed pattern only on the character starts
// of the walk that every member takes (chardata/VKUtf8.h), however
// malformed the text. A pattern that begins with a continuation byte, or
// ends in a lead cut short (Utf8CanMatchInsideCharacters), can also match
// inside a character, where the members that cut a text at an occurrence
// would split one; the text searches look for such a pattern here, so
// that an occurrence always begins and ends on character starts.
//
// One pass of the prefix matcher (textops/VKPrefixMatcher.h) over the
// range, so the time stays linear in the range plus the pattern however
// many occurrences lie inside characters; without memory for its table,
// the unit search again from past each one.
#ifndef VK_TEXTOPS_VKALIGNEDSEARCH_H
#define VK_TEXTOPS_VKALIGNEDSEARCH_H
#include <cstddef>

// The first (or, backward, the last) occurrence of pattern[0, patternLength)
// that lies wholly in text[from, to) and begins and ends on character
// starts of the walk from text, the text's first byte; null when there is
// none. The pattern is at least one byte.
[[nodiscard]] const char* VKSearchAlignedUtf8(const char* text, std::size_t from, std::size_t to,
                                              const char* pattern, std::size_t patternLength,
                                              bool backward) noexcept;

#endif  // VK_TEXTOPS_VKALIGNEDSEARCH_H
