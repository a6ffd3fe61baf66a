// VKStringReplace.h - replacing texts, characters and set members in place.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringReplace.cpp. Every member edits the string it is
// called on and returns it; none reports a count.
//
// Matching in Replace is exact (bytes on the UTF-8 kinds, units on the
// UTF-16 kinds) over the whole stored length of both texts; an occurrence
// begins and ends on character boundaries, as Find has it, so no character
// is split. ReplaceChar compares code points on the UTF-8 kinds and single
// units on the UTF-16 kinds; ReplaceAnyOf compares code points on the UTF-8
// kinds and characters by the step of chardata/VKUtf16.h on the UTF-16
// kinds (a surrogate pair as its code point, a lone surrogate as its unit).
//
// Nothing is written, unshared or copied out of a borrowed text until a hit
// is known. Text that differs in length is rewritten in one pass: the hits
// are counted first, the result's room is taken once at its final length,
// and every stretch between hits is written once. A result that grows is
// written into a new block of exactly its length, unless the string's own
// block has the room already and the hits are few enough to note (then in
// place, from the end); one that shrinks is written in place where the
// string owns its text alone.
#ifndef VK_TEXTOPS_VKSTRINGREPLACE_H
#define VK_TEXTOPS_VKSTRINGREPLACE_H
#include <cstdint>
#include <type_traits>

#include "string/VKStringKind.h"

template <class CharT>
class VKStringConcat;

template <class TWidth, class TStorage>
class VKStringReplace {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  using TOwnedText = VKString<TWidth, TOwned>;
  using TSharedText = VKString<TWidth, TShared>;
  using TConcat = VKStringConcat<Unit>;

 public:
  // Replaces occurrences of find, taken from the left and never
  // overlapping, by replacement; text a replacement produced is never
  // searched again. maxCount 0 means no limit, a negative one replaces
  // nothing. An empty find changes nothing; a null or empty replacement
  // deletes. Operands are the owned and shared kinds of the same width (by
  // their whole stored length, a zero inside included), a concatenation
  // expression (rendered first; that may throw), or a zero-terminated text
  // (null reads as empty). An operand inside this
  // string's own storage is read from a copy.
  TString& Replace(const TOwnedText& find, const TOwnedText& replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TOwnedText& find, const TSharedText& replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TOwnedText& find, const TConcat& replacement, int maxCount) {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TOwnedText& find, const Unit* replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TSharedText& find, const TOwnedText& replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TSharedText& find, const TSharedText& replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TSharedText& find, const TConcat& replacement, int maxCount) {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TSharedText& find, const Unit* replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TConcat& find, const TOwnedText& replacement, int maxCount) {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TConcat& find, const TSharedText& replacement, int maxCount) {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const TConcat& find, const TConcat& replacement, int maxCount) {
    const TOperand measuredFind = _Measure(find);
    return _ReplaceWith(measuredFind, _Measure(replacement), maxCount);
  }
  TString& Replace(const TConcat& find, const Unit* replacement, int maxCount) {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const Unit* find, const TOwnedText& replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const Unit* find, const TSharedText& replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const Unit* find, const TConcat& replacement, int maxCount) {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }
  TString& Replace(const Unit* find, const Unit* replacement, int maxCount) noexcept {
    return _ReplaceWith(_Measure(find), _Measure(replacement), maxCount);
  }

  // Every occurrence of oldChar becomes newChar. UTF-8 kinds: code points;
  // a newChar that UTF-8 cannot carry deletes every oldChar, which is then
  // an edit of other length and never throws (running out of memory ends
  // the program). ASCII to ASCII is a byte loop in place that may throw
  // while unsharing. UTF-16 kinds: single units that are characters of
  // their own: a surrogate oldChar replaces only a lone one, never a half of
  // a pair; newChar is written as the unit it is. newChar 0, oldChar 0 and
  // (UTF-8) an oldChar UTF-8 cannot carry change nothing.
  TString& ReplaceChar(std::uint32_t oldChar, std::uint32_t newChar) requires(!Kind::kIsWide);
  TString& ReplaceChar(Unit oldChar, Unit newChar) requires(Kind::kIsWide);

  // Every character that belongs to set becomes replacement. UTF-8 kinds:
  // membership by decoded code point (never 0), and only an ASCII
  // replacement 1-127 is used; the text is rewritten in place and shrinks
  // where a multi-byte member became one byte. A malformed character reads
  // as U+FFFD and keeps its bytes unless that is a member; from the first
  // member on, a sequence that is not the shortest form of its value
  // (textops/VKSetRewrite.h: an overlong, a surrogate) is dropped, and no
  // such sequence is a member. UTF-16 kinds: membership by character (a
  // pair in the set names its code point only, a lone surrogate only a lone
  // surrogate), and each member, a pair too, becomes the one replacement
  // unit, so the text shrinks by a unit for each pair replaced; every other
  // character keeps its units. A null or empty set, and a replacement of 0,
  // change nothing.
  TString& ReplaceAnyOf(const Unit* set, Unit replacement);

  // Internal steps

  // The core of Replace over counted texts: findLength and
  // replacementLength are bytes (UTF-8) or units (UTF-16), zeros included.
  // A null find, a findLength of 0 or less or a negative replacementLength
  // changes nothing; a null replacement is the empty text. A result longer
  // than any string raises std::bad_array_new_length before anything is
  // written, which here ends the program.
  TString& _Replace(const Unit* find, int findLength, const Unit* replacement,
                    int replacementLength, int maxCount) noexcept;

 private:
  struct TOperand {
    const Unit* text;
    int length;
  };
  static TOperand _Measure(const TOwnedText& s) noexcept { return {s.GetText(), s.GetLength()}; }
  static TOperand _Measure(const TSharedText& s) noexcept { return {s.GetText(), s.GetLength()}; }
  static TOperand _Measure(const TConcat& expression);
  static TOperand _Measure(const Unit* text);
  TString& _ReplaceWith(TOperand find, TOperand replacement, int maxCount) noexcept {
    return _Replace(find.text, find.length, replacement.text, replacement.length, maxCount);
  }
  // Whether the text can be rewritten where it lies, with room for `room`.
  bool _WritableInPlace(std::int64_t room) const noexcept;

  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGREPLACE_H
