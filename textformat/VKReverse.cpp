// VKReverse.cpp - reversing the characters of a range of a string's text.
//
// The units of the range are swapped end for end, which on the UTF-8 kinds
// leaves each multi-byte character with its bytes backwards: a run of
// continuation bytes followed by its lead byte. A second walk turns each
// such run round again, so the characters stand in reverse order and each
// reads as before. The UTF-16 kinds make no such repair: a surrogate pair
// comes out as low surrogate, high surrogate.
#include <algorithm>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textformat/VKStringReverse.h"

namespace {

bool IsContinuation(char c) noexcept {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 && byte <= 0xBF;
}

// Puts each reversed sequence of [begin, end) back in order. A run whose
// lead byte would lie beyond the range is left as it is: nothing outside
// the range is touched.
void RepairSequences(char* begin, char* end) noexcept {
  for (char* p = begin; p < end; ++p) {
    if (!IsContinuation(*p)) continue;
    char* last = p;
    while (last + 1 < end && IsContinuation(last[1])) ++last;
    if (last + 1 >= end) return;
    std::reverse(p, last + 2);
    p = last + 1;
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
  std::reverse(begin, end);
  if constexpr (!Kind::kIsWide) RepairSequences(begin, end);
  return s;
}

template <class TWidth, class TStorage>
typename VKStringReverse<TWidth, TStorage>::TString& VKStringReverse<TWidth, TStorage>::Reverse(
    int end, bool inBytes) {
  if constexpr (Kind::kIsWide) inBytes = false;
  return Reverse(0, inBytes, end, inBytes);
}

VK_INSTANTIATE_STRING_GROUP(VKStringReverse)
