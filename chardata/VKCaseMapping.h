// VKCaseMapping.h - the simple case-mapping table and one-code-point case maps.
//
// One constant table of Unicode 9.0.0 simple (one-to-one) case mappings,
// generated into VKCaseTable.cpp by tools/gen_case_table.py. Records are
// strictly ascending by code point, so a lookup is a binary search; ASCII is
// mapped without touching the table at all.
#ifndef VK_CHARDATA_VKCASEMAPPING_H
#define VK_CHARDATA_VKCASEMAPPING_H
#include <cstddef>
#include <cstdint>

// One code point's case data. A field without a mapping holds the code point
// itself; an alternate slot without a code point holds 0, and the second slot
// is 0 whenever the first is.
struct VKCaseMapping {
  std::uint32_t codePoint;      // sort key, at most one record per code point
  std::uint32_t upper;          // simple uppercase mapping
  std::uint32_t lower;          // simple lowercase mapping
  std::uint32_t fold;           // simple case folding (CaseFolding C and S)
  std::uint32_t alternates[2];  // further case-equivalent code points, ascending
};

inline constexpr std::size_t kUnicodeCaseTableSize = 2622;

// Every code point whose simple uppercase, lowercase or folding is not itself,
// and every code point that has an alternate (only U+00DF, with U+1E9E,
// besides those). Never written.
extern const VKCaseMapping UnicodeCaseTable[kUnicodeCaseTableSize];

// The record of codePoint, or null when it has none. Any 32-bit value may be
// looked up, also one beyond U+10FFFF.
[[nodiscard]] const VKCaseMapping* UnicodeCaseLookup(std::uint32_t codePoint) noexcept;

// The simple lowercase and uppercase of one code point; a value without a
// record maps to itself. Plain functions, so they can be handed on as a
// per-code-point mapping (see Utf8MapInBuffer).
[[nodiscard]] std::uint32_t UnicodeToLower(std::uint32_t codePoint) noexcept;
[[nodiscard]] std::uint32_t UnicodeToUpper(std::uint32_t codePoint) noexcept;

// The simple case folding of one code point (CaseFolding statuses C and S):
// the one value every member that ignores case compares, on either width.
// Two code points are equal regardless of case exactly when their foldings
// are equal, so 'ẞ' (U+1E9E) and 'ß', the Kelvin sign U+212A and 'k', the
// long s U+017F and 's', final and medial sigma all meet. A value without
// a folding (one beyond U+10FFFF too) folds to itself. For ASCII, the Latin-1 letters and the
// umlauts the folding is the lower case, and wherever a letter's upper and lower mappings are each
// other's inverse a comparison by folding equates what one by lower case
// does.
[[nodiscard]] std::uint32_t UnicodeFold(std::uint32_t codePoint) noexcept;

#endif  // VK_CHARDATA_VKCASEMAPPING_H
