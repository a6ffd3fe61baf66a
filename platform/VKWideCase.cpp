// VKWideCase.cpp - case mapping and folding of UTF-16 text.
#include "platform/VKWideCase.h"

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf16.h"

namespace {

// The one step of every mapping here: the character at the cursor (a pair
// as its code point, any other unit as itself) through the case table,
// written back where it keeps its number of units. ASCII is mapped without
// the table, and a lone surrogate, which has no record, without the lookup.
template <bool kToUpper>
inline void MapChar(VKWChar*& cursor, const VKWChar* end) noexcept {
  const std::uint32_t unit = *cursor;
  if (unit < 0x80) {
    if constexpr (kToUpper) {
      if (unit - 0x61u <= 0x7Au - 0x61u) *cursor = static_cast<VKWChar>(unit - 0x20);
    } else {
      if (unit - 0x41u <= 0x5Au - 0x41u) *cursor = static_cast<VKWChar>(unit + 0x20);
    }
    ++cursor;
    return;
  }
  VKWChar* const start = cursor;
  const std::uint32_t value = Utf16ReadChar(cursor, end);
  if (Utf16IsSurrogate(value)) return;
  const std::uint32_t mapped = kToUpper ? UnicodeToUpper(value) : UnicodeToLower(value);
  if (mapped == value || !Utf16CanEncode(mapped) ||
      Utf16EncodedLength(mapped) != Utf16EncodedLength(value)) {
    return;
  }
  VKWChar* write = start;
  Utf16WriteChar(write, mapped);
}

template <bool kToUpper>
void MapRange(VKWChar* begin, const VKWChar* end) noexcept {
  for (VKWChar* p = begin; p < end;) MapChar<kToUpper>(p, end);
}

// A unit on its own is a text of one unit: a surrogate cannot pair there.
template <bool kToUpper>
VKWChar MapUnit(VKWChar unit) noexcept {
  VKWChar* p = &unit;
  MapChar<kToUpper>(p, p + 1);
  return unit;
}

template <bool kToUpper>
int MapInPlace(VKWChar* text, std::size_t size) noexcept {
  if (text == nullptr || size == 0) return kVKWideCaseInvalid;
  // Find the end first: a text without one inside the buffer is refused
  // before anything is written.
  std::size_t length = 0;
  while (text[length] != 0) {
    if (++length == size) return kVKWideCaseInvalid;
  }
  MapRange<kToUpper>(text, text + length);
  return 0;
}

}  // namespace

VKWChar VKWideToLowerUnit(VKWChar unit) noexcept { return MapUnit<false>(unit); }

VKWChar VKWideToUpperUnit(VKWChar unit) noexcept { return MapUnit<true>(unit); }

void VKWideToLowerChar(VKWChar*& cursor, const VKWChar* end) noexcept {
  MapChar<false>(cursor, end);
}

void VKWideToUpperChar(VKWChar*& cursor, const VKWChar* end) noexcept {
  MapChar<true>(cursor, end);
}

void VKWideToLowerRange(VKWChar* begin, const VKWChar* end) noexcept {
  MapRange<false>(begin, end);
}

void VKWideToUpperRange(VKWChar* begin, const VKWChar* end) noexcept { MapRange<true>(begin, end); }

VKWChar VKWideFoldUnit(VKWChar unit) noexcept { return VKWideFoldUnitAfter(0, unit); }

int VKWideToLower(VKWChar* text, std::size_t size) noexcept {
  return MapInPlace<false>(text, size);
}

int VKWideToUpper(VKWChar* text, std::size_t size) noexcept { return MapInPlace<true>(text, size); }

int VKWideCompareNoCaseN(const VKWChar* a, const VKWChar* b, std::size_t count) noexcept {
  if (a == nullptr || b == nullptr) return kVKWideCompareError;
  // Up to the first difference the units before agree folded, and a high
  // surrogate folds only from itself, so the unit before is a high one on
  // both sides or on neither, and then the same: one serves both.
  for (VKWChar before = 0; count != 0; before = *a, ++a, ++b, --count) {
    const int x = VKWideFoldUnitAfter(before, *a);
    const int y = VKWideFoldUnitAfter(before, *b);
    if (x != y || x == 0) return x - y;
  }
  return 0;
}

int VKWideCompareNoCase(const VKWChar* a, const VKWChar* b) noexcept {
  return VKWideCompareNoCaseN(a, b, static_cast<std::size_t>(-1));
}
