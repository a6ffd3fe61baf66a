// VKPathFolding.h - the character compare of the path members that ignore
// case: PathsEqual (pathurl/VKStringPathChecks.h) and the relative-path walk
// (pathurl/VKStringRelativePath.h).
//
// Characters compare by the simple case folding every member that ignores
// case shares (UnicodeFold, chardata/VKCaseMapping.h). Two names that no
// one can read are not one directory: a malformed UTF-8 sequence reads as
// U+FFFD but matches only the same bytes, and on UTF-16 a lone surrogate
// matches only itself, while a surrogate pair folds as the character it
// encodes.
#ifndef VK_PATHURL_VKPATHFOLDING_H
#define VK_PATHURL_VKPATHFOLDING_H
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKChar.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "platform/VKWideCase.h"

namespace vk_path {

// Whether the characters at a and b are equal regardless of case; both
// cursors move past them. Each text ends in a zero inside its storage (a
// stored zero is a character of its own), which no lead byte takes.
inline bool FoldedCharactersEqual(const char*& a, const char* /*aEnd*/, const char*& b,
                                  const char* /*bEnd*/) noexcept {
  const char* const fromA = a;
  const char* const fromB = b;
  const std::uint32_t foldA = UnicodeFold(Utf8DecodeStored(a));
  const std::uint32_t foldB = UnicodeFold(Utf8DecodeStored(b));
  if (foldA != foldB) return false;
  if (foldA != kUtf8MalformedValue) return true;
  const auto length = static_cast<std::size_t>(a - fromA);
  return length == static_cast<std::size_t>(b - fromB) && std::memcmp(fromA, fromB, length) == 0;
}

// The folded character at the cursor of a UTF-16 text that ends at end;
// the cursor moves past it.
inline std::uint32_t FoldedWideCharacter(const VKWChar*& cursor, const VKWChar* end) noexcept {
  const VKWChar unit = *cursor++;
  if (Utf16IsHighSurrogate(unit) && cursor < end && Utf16IsLowSurrogate(*cursor)) {
    return UnicodeFold(Utf16CombineSurrogates(unit, *cursor++));
  }
  return VKWideFoldUnit(unit);
}

inline bool FoldedCharactersEqual(const VKWChar*& a, const VKWChar* aEnd, const VKWChar*& b,
                                  const VKWChar* bEnd) noexcept {
  return FoldedWideCharacter(a, aEnd) == FoldedWideCharacter(b, bEnd);
}

// Whether [a, aEnd) and [b, bEnd) hold the same characters regardless of
// case, both ending together.
template <class TUnit>
bool FoldedTextsEqual(const TUnit* a, const TUnit* aEnd, const TUnit* b,
                      const TUnit* bEnd) noexcept {
  while (a != aEnd && b != bEnd) {
    if (!FoldedCharactersEqual(a, aEnd, b, bEnd)) return false;
  }
  return a == aEnd && b == bEnd;
}

}  // namespace vk_path

#endif  // VK_PATHURL_VKPATHFOLDING_H
