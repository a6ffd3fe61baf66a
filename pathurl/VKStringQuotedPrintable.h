// VKStringQuotedPrintable.h - quoted-printable encoding of UTF-16 text.
//
// A group of members of the string kinds (see string/VKStringKind.h),
// bodied in pathurl/VKStringQuotedPrintable.cpp; it exists for
// VKWideString only. The units U+0000..U+00FF stand for the octets of
// Latin-1; a character above U+00FF has no octet there and becomes one '?':
// a surrogate pair is one character (chardata/VKUtf16.h), a lone surrogate
// one of its own.
#ifndef VK_PATHURL_VKSTRINGQUOTEDPRINTABLE_H
#define VK_PATHURL_VKSTRINGQUOTEDPRINTABLE_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringQuotedPrintable {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // Encodes the text (up to its first zero unit) in place:
  //   - tab and the printable ASCII characters stand for themselves, but for
  //     '=' and a '.' that starts a line, which are written "=XX" (two
  //     upper-case hexadecimal digits), as is every other unit up to U+00FF;
  //   - CR LF and a lone CR become the line break CR LF; a lone LF is "=0A";
  //   - a space or tab right before a line break is written "=20" or "=09",
  //     so that no output line ends in white space; at the very end of the
  //     text, with no break after it, it stays as it is;
  //   - once a line holds 70 units or more, the piece written next ends it
  //     with a soft break "=" CR LF, so no line is longer than 76 units
  //     before its break.
  // On failure (no memory) the string is unchanged.
  TString& EncodeQuotedPrintable() requires(Kind::kIsWide&& Kind::kIsOwned);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGQUOTEDPRINTABLE_H
