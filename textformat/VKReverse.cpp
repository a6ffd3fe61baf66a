// VKReverse.cpp - reversing the characters of a range of a string's text.
//
// Each character of the range, as the walk of its width takes them from
// the range's start (chardata/VKUtf8.h, chardata/VKUtf16.h), is first
// turned back to front, and then the units of the whole range are swapped
// end for end: the characters stand in reverse order and each reads as
// before. On UTF-8 a malformed character keeps its bytes in order too; on
// UTF-16 a surrogate pair stays high, low, and a lone surrogate is a
// character of its own.
#include <algorithm>
#include <cstddef>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textformat/VKStringReverse.h"

namespace {

// Turns each character of [begin, end) back to front. A character that the
// range's end cuts short is cut there (a zero unit is one unit): nothing
// outside the range is touched.
template <class Unit>
void ReverseEachCharacter(Unit* begin, Unit* end) noexcept {
  for (Unit* p = begin; p < end;) {
    std::ptrdiff_t length;
    if constexpr (sizeof(Unit) == 1) {
      length = std::min<std::ptrdiff_t>(std::max(Utf8BoundedSequenceLength(p), 1), end - p);
    } else {
      length = Utf16CharLength(p, end);
    }
    std::reverse(p, p + length);
    p += length;
  }
}

}  // namespace

template <class TWidth, class TStorage>
typename VKStringReverse<TWidth, TStorage>::TString& VKStringReverse<TWidth, TStorage>::Reverse(
    int from, bool fromInBytes, int to, bool toInBytes) {
  TString& s = Self();
  if (fromInBytes != toInBytes) return s;
  const int length = s.GetLength();
  if (from < 0) from = 0;
  if (from > 0) from = s._ToUnits(s.GetText(), from, fromInBytes);
  if (from > length) return s;
  if (to < 0) return s;
  if (to > 0) to = std::min(s._ToUnits(s.GetText(), to, toInBytes), length);
  if (from >= to) return s;

  s._MakeWritable(length, TString::kWritableKeep);
  auto* const begin = s._Text() + from;
  auto* const end = s._Text() + to;
  ReverseEachCharacter(begin, end);
  std::reverse(begin, end);
  return s;
}

template <class TWidth, class TStorage>
typename VKStringReverse<TWidth, TStorage>::TString& VKStringReverse<TWidth, TStorage>::Reverse(
    int end, bool inBytes) {
  if constexpr (Kind::kIsWide) inBytes = false;
  return Reverse(0, inBytes, end, inBytes);
}

VK_INSTANTIATE_STRING_GROUP(VKStringReverse)
