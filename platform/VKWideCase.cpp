// VKWideCase.cpp - case mapping and folding of UTF-16 text, one unit at a time.
#include "platform/VKWideCase.h"

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf16.h"

namespace {

constexpr bool IsSurrogate(std::uint32_t c) noexcept { return c >= 0xD800 && c <= 0xDFFF; }

// One unit through the case table; a result that one UTF-16 unit cannot
// stand for on its own leaves the unit as it was.
template <bool kToUpper>
VKWChar MapUnit(VKWChar unit) noexcept {
  if (unit < 0x80) {
    if constexpr (!kToUpper) {
      return unit >= u'A' && unit <= u'Z' ? static_cast<VKWChar>(unit + 0x20) : unit;
    } else {
      return unit >= u'a' && unit <= u'z' ? static_cast<VKWChar>(unit - 0x20) : unit;
    }
  }
  if (IsSurrogate(unit)) return unit;
  const std::uint32_t mapped = kToUpper ? UnicodeToUpper(unit) : UnicodeToLower(unit);
  if (mapped > 0xFFFF || IsSurrogate(mapped)) return unit;
  return static_cast<VKWChar>(mapped);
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
  for (std::size_t i = 0; i < length; ++i) text[i] = MapUnit<kToUpper>(text[i]);
  return 0;
}

}  // namespace

VKWChar VKWideToLowerUnit(VKWChar unit) noexcept { return MapUnit<false>(unit); }

VKWChar VKWideToUpperUnit(VKWChar unit) noexcept { return MapUnit<true>(unit); }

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
