// VKReverse.cpp - reversing the characters of a range of a string's text.
//
// On the UTF-8 kinds each character of the range, as the walk of
// chardata/VKUtf8.h takes them from the range's start, is first turned
// back to front, and then the units of the whole range are swapped end for
// end: the characters stand in reverse order and each reads as before,
// malformed ones included. The UTF-16 kinds reverse units alone: a
// surrogate pair comes out as low surrogate, high surrogate.
#include <algorithm>
#include <cstddef>

#include "chardata/VKUtf8.h"
#include "textformat/VKMemberBodies.h"

namespace {

// Turns each character of [begin, end) back to front. A character that the
// range's end cuts short is cut there (a zero unit is one unit): nothing
// outside the range is touched.
void ReverseEachCharacter(char* begin, char* end) noexcept {
  for (char* p = begin; p < end;) {
    const std::ptrdiff_t length =
        std::min<std::ptrdiff_t>(std::max(Utf8BoundedSequenceLength(p), 1), end - p);
    std::reverse(p, p + length);
    p += length;
  }
}

}  // namespace

VK_TF_MEMBER
VK_TF_STRING& VK_TF_STRING::Reverse(int from, bool fromInBytes, int to, bool toInBytes) {
  if (fromInBytes != toInBytes) return *this;
  const int length = GetLength();
  if (from < 0) from = 0;
  if (from > 0) from = _ToUnits(this->m_text, from, fromInBytes);
  if (from > length) return *this;
  if (to < 0) return *this;
  if (to > 0) to = std::min(_ToUnits(this->m_text, to, toInBytes), length);
  if (from >= to) return *this;

  _MakeWritable(length, kWritableKeep);
  Unit* const begin = this->m_text + from;
  Unit* const end = this->m_text + to;
  if constexpr (!kIsWide) ReverseEachCharacter(begin, end);
  std::reverse(begin, end);
  return *this;
}

VK_TF_MEMBER
VK_TF_STRING& VK_TF_STRING::Reverse(int end, bool inBytes) {
  if constexpr (kIsWide) inBytes = false;
  return Reverse(0, inBytes, end, inBytes);
}

#define VK_TF_REVERSE(KIND)                           \
  template KIND& KIND::Reverse(int, bool, int, bool); \
  template KIND& KIND::Reverse(int, bool);
VK_TF_FOR_EACH_KIND(VK_TF_REVERSE)
#undef VK_TF_REVERSE
