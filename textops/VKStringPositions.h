// VKStringPositions.h - positions and counts in the caller's unit.
//
// The argument checks that every text operation reads a position with, and
// the position record. A group of members of the string kinds (see
// string/VKStringKind.h); bodied in textops/VKStringPositions.cpp.
//
// Positions on the UTF-8 kinds count code points unless their VKCharIndex
// says bytes; the UTF-16 kinds count units. Internally every operation
// works in bytes or units: _NormalizeIndex turns a position into one.
#ifndef VK_TEXTOPS_VKSTRINGPOSITIONS_H
#define VK_TEXTOPS_VKSTRINGPOSITIONS_H
#include <cstdint>

#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

struct VKStringPos;

template <class TWidth, class TStorage>
class VKStringPositions {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // The record of this string and value (textops/VKStringPos.h).
  VKStringPos GetStringPos(std::int32_t value) const noexcept;

  // Internal steps

  // Turns pos into a byte (unit) offset: a negative index becomes 0 and
  // gives resultIfNegative; 0 gives true at once; a code-point index
  // (kVKToEnd excepted) becomes the bytes of that many code points of the
  // stored text (a zero inside it is one), the walk stopping at its end; an
  // offset above `length` (the string's own
  // length when negative) gives false, or with clampToLength becomes the
  // length. Whenever the result is true the index lies in 0..length.
  bool _NormalizeIndex(VKCharIndex& pos, bool resultIfNegative, bool clampToLength,
                       int length) const noexcept;
  // The same for the searches and comparisons, which read the whole stored
  // text: a code-point index walks on past a zero inside it, counting the
  // zero as one code point, as the index of a hit counts it; an index past
  // the last code point lies past the length (so it gives false unless
  // clamped), as a byte index there does.
  bool _NormalizeStoredIndex(VKCharIndex& pos, bool resultIfNegative, bool clampToLength,
                             int length) const noexcept;
  // Whether pos, converted as _NormalizeIndex converts it, lies within the
  // capacity; a negative index never does. Owned and shared kinds.
  bool _IndexFitsCapacity(VKCharIndex& pos) const noexcept requires(!Kind::kIsReference);

  // A position's index in bytes or units, converted from code points on the
  // UTF-8 kinds as _NormalizeIndex converts them (kVKToEnd and negative
  // values stay); no clamping beyond the walk's stop at the end.
  int _ToByteIndex(VKCharIndex pos) const noexcept;
  // The same over the whole stored text, as _NormalizeStoredIndex walks it;
  // kVKToEnd for a code-point index past the last code point.
  int _ToStoredByteIndex(VKCharIndex pos) const noexcept;

 private:
  int _ToBytes(VKCharIndex pos, bool storedText) const noexcept;
  bool _Normalize(VKCharIndex& pos, bool resultIfNegative, bool clampToLength, int length,
                  bool storedText) const noexcept;

  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGPOSITIONS_H
