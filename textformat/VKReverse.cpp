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
#include "textformat/VKMemberBodies.h"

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
  std::reverse(begin, end);
  if constexpr (!kIsWide) RepairSequences(begin, end);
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
