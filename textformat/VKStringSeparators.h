// VKStringSeparators.h - a separator after every group of characters.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textformat/VKSeparators.cpp.
#ifndef VK_TEXTFORMAT_VKSTRINGSEPARATORS_H
#define VK_TEXTFORMAT_VKSTRINGSEPARATORS_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringSeparators {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // separator after every groupSize characters (code points on the UTF-8
  // kinds) when more text follows, and after the last group too with
  // afterLast. A null or empty separator, or a groupSize below 1, leaves
  // the string unchanged.
  TString& InsertSeparators(int groupSize, const Unit* separator, bool afterLast);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGSEPARATORS_H
