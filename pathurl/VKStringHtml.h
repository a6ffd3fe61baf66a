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
// malformed character reads as U+FFFD); a code point past U+FFFF gives one
// reference. The UTF-16 kinds read units: each half of a surrogate pair
// gets a reference of its own.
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
