// VKStringNumberScan.h - reading a number from a string's text.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textformat/VKNumberScan.cpp, which reads through the scanners
// of textformat/VKNumberScan.h.
//
// A scan starts at a position (bytes on the UTF-8 kinds, units on the
// UTF-16 kinds), stored back after the last character taken; a position
// outside 0..length gives 0 and is left as it was. A decimal or group
// character of 0 means none. Integers wrap on overflow; a double is the one
// nearest to the number read, its exponent saturated.
#ifndef VK_TEXTFORMAT_VKSTRINGNUMBERSCAN_H
#define VK_TEXTFORMAT_VKSTRINGNUMBERSCAN_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringNumberScan {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  double ScanDouble(int* position, Unit decimalChar, Unit groupChar) const;
  double ScanDouble(Unit decimalChar, Unit groupChar) const;
  int ScanInt(int* position, Unit groupChar) const;
  int ScanInt(Unit groupChar) const;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGNUMBERSCAN_H
