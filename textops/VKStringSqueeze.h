// VKStringSqueeze.h - runs of set characters squeezed to one character.
//
// A group of members of the string kinds (see string/VKStringKind.h); bodied
// in textops/VKStringSqueeze.cpp. Every run of characters from a set
// becomes one replacement character, while stretches between quote
// characters pass through unchanged; the trimming form drops a run at the
// very start or end instead. The text is rewritten in place: the output is
// never longer than the input, so no storage beyond the text is needed and
// the capacity never changes.
//
// On the UTF-8 kinds characters are read by the bounded step of
// chardata/VKUtf8.h: a malformed character (a stray continuation byte, a
// lead cut short) reads as U+FFFD and keeps its bytes, and a complete
// sequence that is not the shortest UTF-8 form of a value UTF-8 can carry
// (surrogates, values beyond U+10FFFF, overlong forms, an encoded zero
// among them) disappears, also inside quoted stretches, so the result never
// holds a character that the text did not spell out. The UTF-16 kinds read
// by the character step of chardata/VKUtf16.h: a surrogate pair is one
// character, its code point, and a lone surrogate a character whose value
// is its unit; every character that stays keeps its units, so a pair is
// never taken apart.
#ifndef VK_TEXTOPS_VKSTRINGSQUEEZE_H
#define VK_TEXTOPS_VKSTRINGSQUEEZE_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringSqueeze {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Replaces every run of characters of runSet by one replacement; a
  // stretch that opens with a character of quotes is copied unchanged up to
  // and including the next equal character (or the end). A character in
  // both sets acts as a quote: a run stops before it, so that it opens its
  // stretch ("x \"a  b\"" squeezed by " \"" with the quote \" gives
  // x_"a  b"); membership is exact, by code point on the UTF-8 kinds and
  // by character on the UTF-16 kinds (a pair in a set names its code point
  // only, a lone surrogate only a lone surrogate; a run of pairs becomes
  // one replacement unit). null or empty texts hold
  // no characters. The replacement is one ASCII byte on the UTF-8 kinds (0
  // and bytes 0x80-0xFF become a space) and one unit on the UTF-16 kinds (0
  // becomes a space). The whole stored length is read: a zero unit inside
  // it is a character that no set holds, and it is kept. A set text may
  // lie in the text being squeezed: it is read before the rewrite.
  //
  // The storage is made writable only when something changes: a text that
  // is already squeezed leaves a shared string shared and a borrowed text
  // borrowed. A shared string with further holders takes a block of its own
  // of the same capacity, or gives up its share for the empty text when
  // nothing is left; a borrowed text is copied into storage of exactly its
  // length. May throw std::bad_alloc from that copy or from a set of 255
  // characters or more.
  TString& Squeeze(const Unit* runSet, Unit replacement, const Unit* quotes);
  // As Squeeze, but a run at the start of the text is dropped and one that
  // reaches the end ends the text.
  TString& SqueezeAndTrim(const Unit* runSet, Unit replacement, const Unit* quotes);

  // Internal steps

  // The rewrite behind both, on a caller's zero-terminated text: rewrites
  // it in place, writes the terminator and returns the new length in bytes
  // or units; a null text gives 0. A set text that lies inside text is
  // read into the set before the rewrite moves it.
  static int _Squeeze(Unit* text, const Unit* runSet, Unit replacement, const Unit* quotes,
                      bool trimEnds);

 private:
  TString& _SqueezeString(const Unit* runSet, Unit replacement, const Unit* quotes, bool trimEnds);
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGSQUEEZE_H
