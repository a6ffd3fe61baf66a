// VKStringHtml.h - text as HTML: named and numeric character references.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in pathurl/VKStringHtml.cpp. The double quote, '&', '<', '>' and
// the Latin-1 letters get their names (pathurl/VKHtmlEntityNames.h); every
// other character outside printable ASCII (U+0020-U+007E) gets a decimal
// numeric reference: controls, tab included, U+007F, U+0080-U+00BF, U+00D7,
// U+00F7 and everything past U+00FF. The apostrophe is never replaced. A
// line break (CR LF, a CR alone, an LF) is copied, or with lineBreaksAsBr
// written as "<BR>" CR LF.
//
// The UTF-8 kinds read code points with the bounded step of
// chardata/VKUtf8.h, so no ASCII byte is lost to a malformed lead byte (a
// malformed character reads as U+FFFD); the UTF-16 kinds read characters
// with the character step of chardata/VKUtf16.h, a surrogate pair as its
// code point. Either way a code point past U+FFFF gives one reference
// ("&#128512;"). No reference names a value that is no Unicode scalar
// value: a lone surrogate, and UTF-8 bytes that spell a surrogate
// (ED A0 80) or a value past U+10FFFF (F4 90 80 80), give "&#65533;" as a
// malformed character does.
//
// The result is always built afresh in storage of its own, and replaces
// the target's text only once it is complete: running out of memory leaves
// the target as it was.
#ifndef VK_PATHURL_VKSTRINGHTML_H
#define VK_PATHURL_VKSTRINGHTML_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringHtml {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // The string's text, encoded.
  TString& HtmlEncode(bool lineBreaksAsBr);
  // text (null reads as empty) encoded, as a new string of the kind.
  static TString HtmlEncoded(const Unit* text, bool lineBreaksAsBr);

  // Internal steps

  // out's text becomes the encoding of text (null reads as empty); text may
  // be out's own text.
  static void _HtmlEncode(TString& out, const Unit* text, bool lineBreaksAsBr);
};

#endif  // VK_PATHURL_VKSTRINGHTML_H
