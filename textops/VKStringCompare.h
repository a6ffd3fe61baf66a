// VKStringCompare.h - equality with and without case, equality ignoring a
// set, counting a character, and the blank tests.
//
// A group of members of the string kinds (see string/VKStringKind.h),
// bodied in textops/VKStringCompare.cpp, and the free functions on plain
// zero-terminated texts that the members and the path operations share.
// Everything here only reads, and a null text reads as the empty text. The
// free functions read C text up to its terminator; the members read the
// string's whole stored text, as the searches do (textops/VKStringFind.h).
// A zero inside it is a character that no text holds: Count passes it, and
// a string holding one equals no text, exactly, ignoring case or ignoring a
// set.
//
// Ignoring case folds one code point (UTF-8) or one unit (UTF-16) at a
// time by the simple case folding every member that ignores case shares
// (UnicodeFold, chardata/VKCaseMapping.h), never by the process locale: 'ẞ'
// equals 'ß', the Kelvin sign equals 'k', but a folding that changes the
// number of characters never matches ('ß' is not 'SS'). A UTF-16 unit
// folds after the unit before it (VKWideFoldUnitAfter,
// platform/VKWideCase.h): a surrogate pair as its code point, a lone
// surrogate as itself.
#ifndef VK_TEXTOPS_VKSTRINGCOMPARE_H
#define VK_TEXTOPS_VKSTRINGCOMPARE_H
#include <cstdint>
#include <type_traits>

#include "chardata/VKChar.h"
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

// Occurrences of the code point (unit) in the text; 0 is never counted. A
// surrogate unit counts only where it stands alone, never as a half of a
// pair.
[[nodiscard]] int Utf8CountChar(const char* text, std::uint32_t codePoint) noexcept;
[[nodiscard]] int WideCountChar(const VKWChar* text, VKWChar unit) noexcept;
// Whether the text holds only blanks (space, tab, CR, LF); the empty text
// does. The whitespace tests also take U+00A0 (no-break space).
[[nodiscard]] bool Utf8IsBlank(const char* text) noexcept;
[[nodiscard]] bool WideIsBlank(const VKWChar* text) noexcept;
[[nodiscard]] bool Utf8IsWhitespace(const char* text) noexcept;
[[nodiscard]] bool WideIsWhitespace(const VKWChar* text) noexcept;

template <class TWidth, class TStorage>
class VKStringCompare {
  using Kind = VKStringKind<TWidth, TStorage>;
  using Char = typename Kind::Char;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  // What Count and the character forms take: a code point on the UTF-8
  // kinds, one unit on the UTF-16 kinds.

 public:
  // Whether the string's text equals other: unit by unit, or with
  // caseSensitive clear code point by code point (unit by unit) folded.
  [[nodiscard]] bool Equals(const Unit* other, bool caseSensitive) const noexcept;
  [[nodiscard]] static bool Equals(const Unit* a, const Unit* b, bool caseSensitive) noexcept;

  // Whether the texts are equal once every character of ignoreSet is
  // dropped from both; the rest compares exactly. A null or empty set makes
  // this plain exact equality. On the UTF-16 kinds texts and set are read
  // by the character step of chardata/VKUtf16.h: a surrogate pair in the
  // set drops that code point only, a lone surrogate only a lone one, and
  // a pair is dropped or kept whole.
  [[nodiscard]] bool EqualsIgnoring(const Unit* other, const Unit* ignoreSet) const noexcept;

  // Occurrences of the character from start to the end: a negative start
  // counts from 0, a start past the length counts nothing. On the UTF-16
  // kinds a surrogate counts only where it is a character of its own in the
  // whole text.
  [[nodiscard]] int Count(Char character, VKCharIndex start = 0) const noexcept;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGCOMPARE_H
