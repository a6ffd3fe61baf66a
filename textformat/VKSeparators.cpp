// VKSeparators.cpp - a separator after every group of characters.
//
// The separated text is built once into a fresh owned string sized by an
// upper bound, then replaces the old text: a character takes at least one
// unit, so n / groupSize + 1 separators are never exceeded, also where the
// kinds count characters of several units. The bound is computed in 64
// bits; one no string can hold throws before the string is touched.
#include <cstdint>
#include <cstring>
#include <utility>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textformat/VKStringSeparators.h"

template <class TWidth, class TStorage>
typename VKStringSeparators<TWidth, TStorage>::TString&
VKStringSeparators<TWidth, TStorage>::InsertSeparators(int groupSize, const Unit* separator,
                                                       bool afterLast) {
  TString& s = Self();
  // A group of no characters has no place to end; the bound would divide by it.
  if (groupSize < 1 || separator == nullptr || *separator == 0) return s;
  const int length = s.GetLength();
  if (length == 0) return s;
  const std::int64_t separatorLength = VKCheckedTextLength(separator);
  const std::int64_t bound = (std::int64_t{length} / groupSize + 1) * separatorLength + length;
  if (bound > TString::kToEnd) VKThrowBadArrayLength();

  using TOwnedString = VKString<TWidth, TOwned>;
  TOwnedString fresh(static_cast<int>(bound), true, false);
  Unit* out = fresh._Text();
  const Unit* in = s.GetText();
  // The whole stored length: a zero unit inside it is one character.
  const Unit* const end = in + length;
  const auto putSeparator = [&out, separator, separatorLength] {
    std::memcpy(out, separator, static_cast<std::size_t>(separatorLength) * sizeof(Unit));
    out += separatorLength;
  };
  int inGroup = 0;
  while (in < end) {
    if constexpr (Kind::kIsWide) {
      // A surrogate pair is one character: no separator comes between.
      const int units = Utf16CharLength(in, end);
      for (int i = 0; i < units; ++i) *out++ = *in++;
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
  s.MoveFrom(std::move(fresh));
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringSeparators)
