// VKStringAffixes.h - prefix and suffix tests, exact or ignoring case.
//
// A group of members of the string kinds (see string/VKStringKind.h),
// bodied in textops/VKStringAffixes.cpp, and the free cores on plain texts
// that the path operations use too. Nothing here changes a string. A null
// or empty prefix or suffix never matches. The members read the whole stored
// text, as the searches do (textops/VKStringFind.h): a start position
// counts a zero inside it as one code point, and the suffix tests end at
// the stored end.
//
// Ignoring case folds one code point (UTF-8) or one unit (UTF-16) on each
// side by the simple case folding every member that ignores case shares
// (UnicodeFold, chardata/VKCaseMapping.h), never by the process locale; a
// UTF-16 unit folds after the unit before it (VKWideFoldUnitAfter,
// platform/VKWideCase.h), so a surrogate pair folds as its code point.
// Folding may change a character's UTF-8 length, so a suffix may match in
// more or fewer bytes than its own: "k" ends with the Kelvin sign U+212A
// (three bytes) ignoring case, as Equals ignoring case calls the two equal.
#ifndef VK_TEXTOPS_VKSTRINGAFFIXES_H
#define VK_TEXTOPS_VKSTRINGAFFIXES_H
#include <cstdint>
#include <type_traits>

#include "chardata/VKChar.h"
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

// Whether text (null reads as "") begins with prefix.
[[nodiscard]] bool Utf8StartsWith(const char* text, const char* prefix, bool ignoreCase) noexcept;
[[nodiscard]] bool WideStartsWith(const VKWChar* text, const VKWChar* prefix,
                                  bool ignoreCase) noexcept;
// Whether the text of `length` bytes (units) ends with the suffix of
// `suffixLength`. The backward walks never leave either text.
[[nodiscard]] bool Utf8EndsWith(const char* text, int length, const char* suffix, int suffixLength,
                                bool ignoreCase) noexcept;
[[nodiscard]] bool WideEndsWith(const VKWChar* text, int length, const VKWChar* suffix,
                                int suffixLength, bool ignoreCase) noexcept;
// Whether the text of `length` ends with the character; an empty text never
// does. A UTF-16 unit must be the last character by itself: a text that
// ends in a pair ends with neither of its halves.
[[nodiscard]] bool Utf8EndsWithChar(const char* text, int length, std::uint32_t codePoint) noexcept;
[[nodiscard]] bool WideEndsWithChar(const VKWChar* text, int length, VKWChar unit) noexcept;

template <class TWidth, class TStorage>
class VKStringAffixes {
  using Kind = VKStringKind<TWidth, TStorage>;
  using Char = typename Kind::Char;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  using Owned = typename Kind::Owned;

 public:
  // Whether the text from start begins with prefix. A negative start, or
  // one past the length, gives false; a start equal to the length tests the
  // empty rest.
  [[nodiscard]] bool StartsWith(const Unit* prefix, VKCharIndex start = 0) const noexcept;
  [[nodiscard]] bool StartsWithNoCase(const Unit* prefix, VKCharIndex start = 0) const noexcept;
  [[nodiscard]] bool StartsWith(const Unit* prefix, VKCharIndex start,
                                bool ignoreCase) const noexcept;
  // UTF-16 kinds: from the start, ignoring case.
  [[nodiscard]] bool WideStartsWithNoCase(const Unit* prefix) const noexcept
      requires(Kind::kIsWide);

  // The suffix string is always the owned kind of the string's width.
  [[nodiscard]] bool EndsWith(const Owned& suffix) const noexcept;
  [[nodiscard]] bool EndsWith(const Unit* suffix) const noexcept;
  [[nodiscard]] bool EndsWith(const Unit* suffix, int suffixLength) const noexcept;
  [[nodiscard]] bool EndsWith(Char character) const noexcept;
  [[nodiscard]] bool EndsWithNoCase(const Owned& suffix) const noexcept;
  [[nodiscard]] bool EndsWithNoCase(const Unit* suffix) const noexcept;
  [[nodiscard]] bool EndsWithNoCase(const Unit* suffix, int suffixLength) const noexcept;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGAFFIXES_H
