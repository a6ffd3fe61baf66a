// VKStringCollapseSpaces.h - rewriting runs of spaces.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringCollapseSpaces.cpp.
#ifndef VK_TEXTOPS_VKSTRINGCOLLAPSESPACES_H
#define VK_TEXTOPS_VKSTRINGCOLLAPSESPACES_H

#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringCollapseSpaces {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Every space (U+0020 only) that another space directly follows becomes
  // replacement, inserted as it is; the last space of each run stays. The
  // default, a null or empty replacement, shrinks every run to one space.
  // When some space is followed by another the text is built anew in a
  // block of exactly its size, even when it comes out unchanged (a
  // replacement of one space); otherwise nothing is touched and a shared
  // string stays shared. A space is never part of a longer UTF-8
  // character, however malformed the text (chardata/VKUtf8.h), so every
  // space of the stored length counts. Never throws: running out of
  // memory, or a result longer than any string, ends the program.
  TString& CollapseDoubleSpaces(const Unit* replacement = nullptr) noexcept;

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGCOLLAPSESPACES_H
