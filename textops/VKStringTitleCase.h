// VKStringTitleCase.h - title case in place.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringTitleCase.cpp.
#ifndef VK_TEXTOPS_VKSTRINGTITLECASE_H
#define VK_TEXTOPS_VKSTRINGTITLECASE_H

#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringTitleCase {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // Lower-cases the whole text (MakeLower(false)), then upper-cases the
  // first character of every word: a word is a maximal stretch of anything
  // but space, tab, CR and LF, so punctuation, hyphens, apostrophes and a
  // zero unit inside the stored length do not start one. The upper case is
  // the simple one (not a title-case form), from the library's case table:
  // on the UTF-8 kinds rewritten in place while each first letter keeps its
  // byte length and rebuilt once from the first that does not (dotless i to
  // 'I'); on the UTF-16 kinds in place, a character at a time as
  // platform/VKWideCase.h maps it (a surrogate pair as its code point, a
  // lone surrogate left as it is), which keeps the length. A malformed
  // first character reads as U+FFFD and keeps its bytes, and the rebuild
  // drops a complete sequence that is not the shortest form of its value
  // (an overlong). May throw while lower-casing or rebuilding; a failed
  // rebuild leaves the text lower-cased with the earlier first letters
  // upper-cased.
  TString& MakeTitleCase();

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGTITLECASE_H
