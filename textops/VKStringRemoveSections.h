// VKStringRemoveSections.h - removing the sections between opening and
// closing delimiters, in place.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringRemoveSections.cpp. Every section from an
// opening sequence to its closing sequence goes, both delimiters included:
// block comments between "/*" and "*/", parenthesised asides, quoted
// passages between equal delimiters.
#ifndef VK_TEXTOPS_VKSTRINGREMOVESECTIONS_H
#define VK_TEXTOPS_VKSTRINGREMOVESECTIONS_H
#include "string/VKStringKind.h"

template <class TUnit>
class VKCharSet;

template <class TWidth, class TStorage>
class VKStringRemoveSections {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  using Char = typename Kind::Char;

 public:
  // Removes every section that runs from open to its matching close. Each
  // delimiter is a sequence of one or more characters, compared exactly
  // (code points on the UTF-8 kinds; on the UTF-16 kinds characters by the
  // step of chardata/VKUtf16.h, a surrogate pair as its code point and a
  // lone surrogate as its unit, so no delimiter matches half a pair and a
  // character is kept or removed whole; a surrogate escape or delimiter of
  // the character form names only a lone surrogate). Sections
  // nest; with noNesting an opening sequence inside a section is removed
  // with it and the first closing sequence ends the section. When open and
  // close are the same sequence, each occurrence toggles between outside
  // and inside. A closing sequence outside every section stays, and a
  // section still open at the end runs to the end.
  //
  // At each character the escape is tested first (character form only; 0
  // is none), then the opening sequence, then the closing one. Outside a
  // section an escape stays together with the character after it; inside
  // one both are removed. Either way that character is never read as a
  // delimiter or an escape.
  //
  // A null or empty delimiter text, or the character 0, leaves the string
  // unchanged. Otherwise the string always takes storage of its own before
  // the scan (a shared block is unshared and a borrowed text copied), even
  // when nothing is removed; may throw std::bad_alloc there, the string
  // then being unchanged. On the UTF-8 kinds a sequence that is not the
  // shortest form of its value (textops/VKSetRewrite.h) is no delimiter or
  // escape and is dropped, and a malformed character reads as U+FFFD and
  // outside sections keeps its bytes; zero units inside the stored length
  // stay outside sections.
  TString& RemoveSections(const Unit* open, const Unit* close, bool noNesting);
  TString& RemoveSections(Char open, Char close, Char escape, bool noNesting);

  // Internal steps

  // The rewrite behind both forms, over delimiter sets built without case
  // folding.
  TString& _RemoveSections(const VKCharSet<Unit>& open, const VKCharSet<Unit>& close, Char escape,
                           bool noNesting);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGREMOVESECTIONS_H
