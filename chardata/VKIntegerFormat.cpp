// VKIntegerFormat.cpp - the printers' rare steps: pads, fills and prefixes.
//
// Kept out of line so that the inline common path, digits and terminator,
// stays small at every call site.
#include "chardata/VKIntegerFormat.h"

namespace {

// Fills the cells that a minimum width leaves before digits already written, and places the sign
// or prefix among them. One template per layout serves both unit types, and the plain overloads at
// the end forward to it.
template <class TUnit>
void FillRange(TUnit* from, TUnit* to, TUnit unit) noexcept {
  while (from < to) *from++ = unit;
}

template <class TUnit>
void PadDecimalAt(TUnit* buffer, TUnit* first, TUnit pad, bool negative) noexcept {
  if (!negative) {
    // The fill starts at the buffer's first cell, so it also covers the '-' that FormatDecimal
    // wrote there in advance.
    FillRange(buffer, first, pad);
  } else if (pad == TUnit{' '}) {
    // For -5 at width 4, first is buffer + 3: the sign goes to cell 2 and spaces to cells 0 and 1,
    // which also removes the early '-'.
    first[-1] = TUnit{'-'};
    FillRange(buffer, first - 1, TUnit{' '});
  } else {
    buffer[0] = TUnit{'-'};
    FillRange(buffer + 1, first, pad);
  }
}

template <class TUnit>
void PlaceHexPrefixAt(TUnit* buffer, TUnit* first, const VKBasicHexFormat<TUnit>& format,
                      std::size_t prefixLength) noexcept {
  TUnit* prefixAt = buffer;
  if (static_cast<std::size_t>(first - buffer) > prefixLength) {
    if (format.fill == TUnit{' '}) {
      // With "0x", digits "1F" and width 6, first is buffer + 4, so the prefix moves to cell 2; a
      // '0' fill would instead take cells 2 and 3.
      prefixAt = first - prefixLength;
      FillRange(buffer, prefixAt, TUnit{' '});
    } else {
      FillRange(buffer + prefixLength, first, format.fill);
    }
  }
  // A null prefix has length 0, so it is never read here.
  for (std::size_t i = 0; i < prefixLength; ++i) prefixAt[i] = format.prefix[i];
}

}  // namespace

namespace vk_integer_format {

void PadDecimal(char* buffer, char* first, char pad, bool negative) noexcept {
  PadDecimalAt(buffer, first, pad, negative);
}

void PadDecimal(VKWChar* buffer, VKWChar* first, VKWChar pad, bool negative) noexcept {
  PadDecimalAt(buffer, first, pad, negative);
}

void PlaceHexPrefix(char* buffer, char* first, const VKHexFormat& format,
                    std::size_t prefixLength) noexcept {
  PlaceHexPrefixAt(buffer, first, format, prefixLength);
}

void PlaceHexPrefix(VKWChar* buffer, VKWChar* first, const VKHexFormatW& format,
                    std::size_t prefixLength) noexcept {
  PlaceHexPrefixAt(buffer, first, format, prefixLength);
}

}  // namespace vk_integer_format
