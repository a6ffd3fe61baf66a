// VKWideCase.cpp - the C runtime's case mapping, applied to UTF-16 text.
#include "platform/VKWideCase.h"

#include <cwctype>

namespace {

bool IsSurrogate(std::wint_t c) noexcept { return c >= 0xD800 && c <= 0xDFFF; }

// One unit through the runtime's mapping; a result that one UTF-16 unit
// cannot stand for on its own leaves the unit as it was.
template <std::wint_t (*Map)(std::wint_t)>
VKWChar MapUnit(VKWChar unit) noexcept {
  const std::wint_t c = unit;
  if (IsSurrogate(c)) return unit;
  const std::wint_t mapped = Map(c);
  if (mapped > 0xFFFF || IsSurrogate(mapped)) return unit;
  return static_cast<VKWChar>(mapped);
}

std::wint_t Lower(std::wint_t c) noexcept { return std::towlower(c); }
std::wint_t Upper(std::wint_t c) noexcept { return std::towupper(c); }

template <std::wint_t (*Map)(std::wint_t)>
int MapInPlace(VKWChar* text, std::size_t size) noexcept {
  if (text == nullptr || size == 0) return kVKWideCaseInvalid;
  // Find the end first: a text without one inside the buffer is refused
  // before anything is written.
  std::size_t length = 0;
  while (text[length] != 0) {
    if (++length == size) return kVKWideCaseInvalid;
  }
  for (std::size_t i = 0; i < length; ++i) text[i] = MapUnit<Map>(text[i]);
  return 0;
}

}  // namespace

int VKWideToLower(VKWChar* text, std::size_t size) noexcept {
  return MapInPlace<&Lower>(text, size);
}

int VKWideToUpper(VKWChar* text, std::size_t size) noexcept {
  return MapInPlace<&Upper>(text, size);
}

int VKWideCompareNoCase(const VKWChar* a, const VKWChar* b) noexcept {
  if (a == nullptr || b == nullptr) return kVKWideCompareError;
  for (;; ++a, ++b) {
    const int x = MapUnit<&Lower>(*a);
    const int y = MapUnit<&Lower>(*b);
    if (x != y || x == 0) return x - y;
  }
}
