// VKStringTrim.h - removing characters from either end of a string.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringTrim.cpp, with the skip functions that find
// where the leading characters end.
//
// Three forms each: a set of characters given as text (null or empty
// removes nothing), the four blanks (space, tab, CR, LF, nothing else), and
// one character (0 removes nothing). The set and one-character forms
// compare whole characters: code points on the UTF-8 kinds; on the UTF-16
// kinds characters by the step of chardata/VKUtf16.h, a surrogate pair as
// its code point and any other unit (a lone surrogate too) as its value,
// so a pair in the set removes that code point only, a lone surrogate in
// the set or as the character only a lone surrogate, and a pair is removed
// whole or kept whole. The blanks form compares bytes or units. Comparison
// is exact: no case folding.
//
// Nothing is written when nothing is removed: a shared string stays shared,
// a borrowed text borrowed. Storage the string owned alone keeps its
// capacity.
#ifndef VK_TEXTOPS_VKSTRINGTRIM_H
#define VK_TEXTOPS_VKSTRINGTRIM_H
#include <cstdint>

#include "chardata/VKChar.h"
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringTrim {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  TString& TrimLeft(const Unit* set);
  TString& TrimLeft();
  TString& TrimLeft(std::uint32_t codePoint) requires(!Kind::kIsWide);
  TString& TrimLeft(Unit unit) requires(Kind::kIsWide);
  TString& TrimRight(const Unit* set);
  TString& TrimRight();
  TString& TrimRight(std::uint32_t codePoint) requires(!Kind::kIsWide);
  TString& TrimRight(Unit unit) requires(Kind::kIsWide);
  // TrimLeft, then TrimRight with the same operand, the operand read as it
  // was before either: both ends are found before the first write, so a set
  // inside the string's own text does not move under the second step.
  TString& Trim(const Unit* set);
  TString& Trim();
  TString& Trim(std::uint32_t codePoint) requires(!Kind::kIsWide);
  TString& Trim(Unit unit) requires(Kind::kIsWide);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

// The first character of the string's text that is not skipped, or its
// terminator when every character is (for an empty text, the text itself).
// One function per width serves the three kinds of that width.
template <class TStorage>
const char* Utf8SkipSet(const VKString<TUtf8, TStorage>& text, const char* set) noexcept;
template <class TStorage>
const char* Utf8SkipBlanks(const VKString<TUtf8, TStorage>& text) noexcept;
template <class TStorage>
const char* Utf8SkipChar(const VKString<TUtf8, TStorage>& text, std::uint32_t codePoint) noexcept;
template <class TStorage>
const VKWChar* WideSkipSet(const VKString<TUtf16, TStorage>& text, const VKWChar* set) noexcept;
template <class TStorage>
const VKWChar* WideSkipBlanks(const VKString<TUtf16, TStorage>& text) noexcept;
template <class TStorage>
const VKWChar* WideSkipChar(const VKString<TUtf16, TStorage>& text, VKWChar unit) noexcept;

#endif  // VK_TEXTOPS_VKSTRINGTRIM_H
