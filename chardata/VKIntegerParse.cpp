// VKIntegerParse.cpp - the parsers' rare step: the default of a text without digits.
#include "chardata/VKIntegerParse.h"

namespace vk_integer_parse {

std::uint64_t ClampedDefault(const VKParseOptions& options, std::int64_t minimum,
                             std::uint64_t maximum) noexcept {
  if (options.defaultKind > 0) {
    const auto value = static_cast<std::uint64_t>(options.defaultValue);
    return value > maximum ? maximum : value;
  }
  if (options.defaultKind < 0) {
    const std::int64_t value = options.defaultValue;
    if (value < minimum) return static_cast<std::uint64_t>(minimum);
    if (value > 0 && static_cast<std::uint64_t>(value) > maximum) return maximum;
    return static_cast<std::uint64_t>(value);
  }
  return 0;
}

}  // namespace vk_integer_parse
