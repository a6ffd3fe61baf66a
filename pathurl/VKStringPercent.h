// VKStringPercent.h - percent encoding and decoding in place.
//
// A byte of a URL written as '%' and two hexadecimal digits. Both
// directions work on the bytes of UTF-8: the UTF-8 kinds on their own
// bytes, the UTF-16 kinds on the UTF-8 form of their text, so 'ü' is
// '%C3%BC' whatever the width. A group of members of the string kinds (see
// string/VKStringKind.h); bodied in pathurl/VKStringPercent.cpp.
//
// The encoder's modes differ in the URL delimiters they escape:
//   every mode  0x01-0x20, 0x7F-0xFF, '"', '%', '<', '>', '^', '`', '{',
//               '|', '}'
//   modes 1, 2  also '#', '$', '&', '+', ',', '/', ':', ';', '=', '?', '@'
//   mode 2      also '\'
// Letters, digits and ! ' ( ) * - . [ ] _ ~ are never escaped; any mode
// other than 1 or 2 acts as 0. Escapes are written in upper case.
//
// The decoder accepts digits in either case and never fails: '%%' is one
// '%', a '%' at the very end stays, and a malformed escape is dropped with
// the character that made it malformed, whole (a UTF-8 sequence is never
// split, so valid UTF-8 stays valid unless an escape itself decodes to a
// byte from 0x80 up). A decoded zero byte ends the text there: no zero
// byte is ever let into the stored length by decoding, so that a C text
// and the string agree on where the text ends.
//
// Neither direction touches storage that it does not change: a text
// without '%' (decoding) or without a byte to escape (encoding) stays
// shared or borrowed. Sizes are computed in 64 bits; a result beyond the
// largest length raises std::bad_array_new_length before anything changes.
#ifndef VK_PATHURL_VKSTRINGPERCENT_H
#define VK_PATHURL_VKSTRINGPERCENT_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringPercent {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Replaces every escape by the byte it stands for. The UTF-16 kinds
  // decode the UTF-8 form of their text and convert the result back, so
  // characters outside escapes survive (a lone surrogate comes back as
  // U+FFFD) and decoded bytes that are no UTF-8 become U+FFFD; they raise
  // "VKString::ConvertFromUTF8String failed!" should that conversion fail.
  TString& PercentDecode();
  // Replaces every byte of the mode's set by its escape, in a new block of
  // exactly the result's length. Zero bytes (units) inside the length are
  // copied as they are.
  TString& PercentEncode(int mode);

  // Internal steps

  // UTF-16 kinds: the text becomes its UTF-8 bytes, one byte value per unit
  // (a lone surrogate gives the three bytes of U+FFFD); an ASCII text is
  // left as it is. UTF-8 kinds: nothing.
  TString& _ToUtf8Units();

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGPERCENT_H
