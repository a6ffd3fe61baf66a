// VKSeparators.cpp - a separator after every group of characters.
//
// The separated text is built once into a fresh owned string sized by an
// upper bound, then replaces the old text: a code point takes at least one
// byte, so n / groupSize + 1 separators are never exceeded, also where the
// UTF-8 kinds count code points. The bound is computed in 64 bits; one no
// string can hold throws before the string is touched.
#include <cstdint>
#include <cstring>
#include <utility>

#include "chardata/VKUtf8.h"
#include "textformat/VKMemberBodies.h"

VK_TF_MEMBER
VK_TF_STRING& VK_TF_STRING::InsertSeparators(int groupSize, const Unit* separator, bool afterLast) {
  // A group of no characters has no place to end; the bound would divide by it.
  if (groupSize < 1 || separator == nullptr || *separator == 0) return *this;
  const int length = GetLength();
  if (length == 0) return *this;
  const std::int64_t separatorLength = VKCheckedTextLength(separator);
  const std::int64_t bound = (std::int64_t{length} / groupSize + 1) * separatorLength + length;
  if (bound > kToEnd) VKThrowBadArrayLength();

  using TOwnedString = VKString<TWidth, TOwned>;
  TOwnedString fresh(static_cast<int>(bound), true, false);
  Unit* out = fresh._Text();
  const Unit* in = this->m_text;
  // The whole stored length: a zero unit inside it is one character.
  const Unit* const end = in + length;
  const auto putSeparator = [&out, separator, separatorLength] {
    std::memcpy(out, separator, static_cast<std::size_t>(separatorLength) * sizeof(Unit));
    out += separatorLength;
  };
  int inGroup = 0;
  while (in < end) {
    if constexpr (kIsWide) {
      *out++ = *in++;
    } else if (*in == 0) {
      *out++ = *in++;
    } else {
      Utf8CopyChar(out, in);
    }
    if (++inGroup == groupSize && in < end) {
      putSeparator();
      inGroup = 0;
    }
  }
  if (afterLast && inGroup > 0) putSeparator();
  fresh._SetStringEnd(out);
  MoveFrom(std::move(fresh));
  return *this;
}

#define VK_TF_SEPARATORS(KIND) template KIND& KIND::InsertSeparators(int, const KIND::Unit*, bool);
VK_TF_FOR_EACH_KIND(VK_TF_SEPARATORS)
#undef VK_TF_SEPARATORS
