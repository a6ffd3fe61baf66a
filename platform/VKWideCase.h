// VKWideCase.h - case mapping and folding of UTF-16 text.
//
// Stands in for the C runtime's wide case functions (towlower, towupper,
// _wcsicmp, _wcsnicmp, _wcslwr_s, _wcsupr_s), which cannot take the
// library's 16-bit units and whose results would follow the process locale.
// Here every caller gets the same answer whatever the locale: 'A'-'Z' and
// 'a'-'z' map as ASCII, every other character by the simple lower (upper)
// mapping of the library's own case table (chardata/VKCaseMapping.h), the
// one the UTF-8 mappers use.
//
// A text is mapped a character at a time as the UTF-16 step takes them
// (chardata/VKUtf16.h): a surrogate pair as the code point it encodes, so
// that Deseret, Osage, Old Hungarian, Warang Citi and Adlam change case as
// on UTF-8, and any other unit as itself; a lone surrogate has no mapping
// and stays. A character keeps its number of units: a mapping that would
// take another number, or land on a surrogate, leaves the character as it
// was. No mapping of the table does either (the case table's test checks
// it), so mapping a text never changes its length in units or the position
// of any character.
//
// The no-case comparisons do not lower: they compare units by the simple
// case folding (UnicodeFold, chardata/VKCaseMapping.h), the one folding
// every member of the library that ignores case shares, so that 'ẞ'
// (U+1E9E) equals 'ß' and the Kelvin sign U+212A equals 'k' here as in the
// searches. A surrogate pair folds as the one code point it encodes
// (VKWideFoldUnitAfter), so the cased scripts beyond the BMP meet their
// other case too.
#ifndef VK_PLATFORM_VKWIDECASE_H
#define VK_PLATFORM_VKWIDECASE_H
#include <cstddef>
#include <cstdint>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKChar.h"
#include "chardata/VKUtf16.h"

// The mappings of one unit taken on its own (towlower and towupper): a
// surrogate, which is no character by itself, stays as it is.
[[nodiscard]] VKWChar VKWideToLowerUnit(VKWChar unit) noexcept;
[[nodiscard]] VKWChar VKWideToUpperUnit(VKWChar unit) noexcept;

// Maps the character at the cursor, which lies before end, in place and
// moves the cursor past it (Utf16ReadChar's step): a pair as its code point.
void VKWideToLowerChar(VKWChar*& cursor, const VKWChar* end) noexcept;
void VKWideToUpperChar(VKWChar*& cursor, const VKWChar* end) noexcept;

// Maps every character of [begin, end) in place; a zero unit is a
// character of its own, so a text with zeros inside is mapped whole.
void VKWideToLowerRange(VKWChar* begin, const VKWChar* end) noexcept;
void VKWideToUpperRange(VKWChar* begin, const VKWChar* end) noexcept;

// The simple case folding of one unit (UnicodeFold); a surrogate stays as
// it is. No unit of the BMP folds out of it or onto a surrogate.
[[nodiscard]] VKWChar VKWideFoldUnit(VKWChar unit) noexcept;

// The folding of `unit` as the unit right after `previous` in a text (0, or
// any unit that is no high surrogate, where it comes first): the one fold
// every UTF-16 member that ignores case applies to each unit it compares.
// A low surrogate after a high one is the low unit of the folded pair;
// every supplementary folding keeps its high surrogate (the case table's
// test checks it), so folding a text this way keeps its length in units
// and each unit's position, and the high unit folds to itself. Every other
// unit, a lone surrogate included, folds as VKWideFoldUnit does. Inline, so
// that the walks that fold every unit keep ASCII to two compares.
[[nodiscard]] inline VKWChar VKWideFoldUnitAfter(VKWChar previous, VKWChar unit) noexcept {
  if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? static_cast<VKWChar>(unit + 0x20) : unit;
  // The pair is rare: one range test on the unit before, then on the unit.
  if (Utf16IsHighSurrogate(previous) && Utf16IsLowSurrogate(unit)) {
    return Utf16LowSurrogate(UnicodeFold(Utf16CombineSurrogates(previous, unit)));
  }
  // A surrogate has no record, and every folding of the BMP stays in it off
  // the surrogates (the case table's test checks both).
  return static_cast<VKWChar>(UnicodeFold(unit));
}

// Result of the in-place mappers for a null text, a size of 0 or a text that
// has no terminator within `size` units (the C library's EINVAL); the text is
// then left as it was. 0 means done.
inline constexpr int kVKWideCaseInvalid = 22;

// Lower-cases or upper-cases the zero-terminated text in place, as the
// range forms do; `size` is the buffer's size in units, room for the
// terminator included.
int VKWideToLower(VKWChar* text, std::size_t size) noexcept;
int VKWideToUpper(VKWChar* text, std::size_t size) noexcept;

// Result of the no-case comparisons when either text is null; never 0.
inline constexpr int kVKWideCompareError = 0x7FFFFFFF;

// Compares two zero-terminated texts unit by unit after folding each unit
// as VKWideFoldUnitAfter does (a surrogate pair as its code point): below
// 0, 0 or above 0, as the first differing folded units compare as unsigned
// values (a prefix orders first). For ASCII, the Latin-1 letters and the
// umlauts the folding is the lower case, so such text orders as it does
// lowered.
int VKWideCompareNoCase(const VKWChar* a, const VKWChar* b) noexcept;
// The same over at most `count` units (_wcsnicmp); a count of 0 gives 0. A
// count that ends between the two units of a pair compares the high one.
int VKWideCompareNoCaseN(const VKWChar* a, const VKWChar* b, std::size_t count) noexcept;

#endif  // VK_PLATFORM_VKWIDECASE_H
