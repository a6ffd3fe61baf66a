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
  // separator after every groupSize characters when more text follows, and
  // after the last group too with afterLast. The characters are those of
  // the width's walk over the whole stored length: on the UTF-8 kinds code
  // points (a malformed sequence is one), on the UTF-16 kinds a surrogate
  // pair is one and any other unit, a lone surrogate too, is one, so no
  // separator splits a pair; a zero unit is one on either. A null or empty
  // separator, or a groupSize below 1, leaves the string unchanged. The
  // groups count from the start: "1234567" with 3 and "." gives
  // "123.456.7". Thousands count from the end, which the reversed digits
  // give in one line (digits only; a sign goes on after):
  //   s.Reverse(kVKToEnd, true).InsertSeparators(3, ".", false).Reverse(kVKToEnd, true);
  // turns "1234567" into "1.234.567".
  TString& InsertSeparators(int groupSize, const Unit* separator, bool afterLast);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGSEPARATORS_H
