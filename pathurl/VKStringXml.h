// VKStringXml.h - making text safe for XML, and reading XML references back.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in pathurl/VKStringXml.cpp. Nothing here knows XML structure: no
// tags, comments, CDATA sections or entity declarations, and of the named
// entities only the five predefined ones (lt, gt, amp, quot, apos).
//
// Escaping is lazy: the text is scanned read-only, and a result is built
// only from the first character that needs a replacement, so a text that
// needs none is neither copied nor unshared, and a reference kind's
// XmlEscaped borrows its argument. Decoding works in place in one pass
// (no decoded character is longer than the reference that names it) and
// writes only when the text holds an '&'.
//
// UTF-8 text is walked with the bounded step of chardata/VKUtf8.h: an ASCII
// byte is always a character of its own, so no '<', '>' or '&' can hide
// behind a malformed lead byte, and a zero decoded from an overlong form
// reads as U+FFFD. UTF-16 text is walked with the character step of
// chardata/VKUtf16.h: a surrogate pair is one character, its code point,
// and a lone surrogate a character of its own whose value is the unit.
// Characters that stay are copied as their input units, whatever they are.
// No numeric reference written names a value that is no Unicode scalar
// value: where the character escaped is a surrogate or beyond U+10FFFF (a
// lone surrogate, or UTF-8 bytes that spell one), "&#65533;" stands.
#ifndef VK_PATHURL_VKSTRINGXML_H
#define VK_PATHURL_VKSTRINGXML_H
#include <cstdint>

#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringXml {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  using TOwnedText = typename Kind::Owned;

 public:
  // Escapes the text in place: '<', '>' and '&' become "&lt;", "&gt;" and
  // "&amp;"; with escapeQuotes the double quote and the apostrophe become
  // "&quot;" and "&apos;" (without it they stay, whatever extraSet says);
  // U+0001-U+0008, U+000B, U+000C and U+000E-U+001F become numeric
  // references ("&#1;"); any other character becomes one when extraSet (a
  // zero-terminated text of the kind's width; null: none) lists it, read by
  // the same walk as the text: a pair in the set names its code point and
  // nothing else, a lone surrogate only a lone surrogate of that value. A
  // text that needs nothing is left as it is: shared stays shared, borrowed
  // stays borrowed.
  // The result is built aside, so running out of memory leaves the string.
  TString& XmlEscape(bool escapeQuotes, const Unit* extraSet);
  // text (null reads as empty) escaped the same way, as a new string. A
  // text that needs nothing is copied exactly; a reference kind borrows it
  // (the caller keeps it alive and unchanged while the result is used).
  static TString XmlEscaped(const Unit* text, bool escapeQuotes, const Unit* extraSet);

  // Replaces character references ("&#60;", "&#x3C;"; numeric) and the five
  // predefined entity references ("&lt;"; named) by their characters, in
  // one pass: what was decoded is not decoded again ("&amp;lt;" gives
  // "&lt;"). A reference that does not parse stays as written. A zero value
  // gives '?'. Values accumulate saturating, so digits past U+10FFFF never
  // wrap into a small character. A value past U+FFFF becomes four bytes on
  // the UTF-8 kinds and a surrogate pair on the UTF-16 kinds; on both, a
  // reference to a value that is no Unicode scalar value (a surrogate, one
  // past U+10FFFF) is removed, so two references to the halves of a pair
  // give no pair.
  TString& DecodeEntities(bool numeric, bool named);
  TString& DecodeCharacterReferences() { return DecodeEntities(true, false); }
  TString& DecodeNamedEntities() { return DecodeEntities(false, true); }

  // Internal steps

  // Escapes the zero-terminated text (null reads as empty) and appends the
  // result to out's text: true when a character needed a replacement;
  // false leaves out untouched.
  static bool _XmlEscape(const Unit* text, TOwnedText& out, bool escapeQuotes,
                         const Unit* extraSet);
  // With the cursor just after an '&': a character reference ('#', decimal
  // digits or 'x' and hexadecimal digits, then ';'). On success the cursor
  // moves past the ';' and value is the code point (0x110000 for any value
  // past U+10FFFF, '?' for 0); on failure nothing moves.
  static bool _ParseCharacterReference(const Unit*& cursor, std::uint32_t& value) noexcept;
  // The same for the names amp, apos, gt, lt and quot, then ';', matched
  // exactly and case-sensitively; value is the character named.
  static bool _ParseNamedEntity(const Unit*& cursor, std::uint32_t& value) noexcept;

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGXML_H
