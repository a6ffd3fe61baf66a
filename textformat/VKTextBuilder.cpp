// VKTextBuilder.cpp - the integer value of a text, as the builder's ToInt
// reads it.
#include "textformat/VKTextBuilder.h"

#include <cstdint>

#include "chardata/VKIntegerParse.h"

namespace {

// The white space that atoi passes over in the C locale. A wide unit counts
// only when its whole value is one of these.
template <class TChar>
bool IsCSpace(TChar c) noexcept {
  return c == TChar{' '} || (c >= TChar{'\t'} && c <= TChar{'\r'});
}

template <class TChar>
const TChar* SkipSpace(const TChar* text) noexcept {
  while (IsCSpace(*text)) ++text;
  return text;
}

}  // namespace

namespace vk_text_append {

// The project's parser in place of the runtime's: with no default it yields
// 0 for a text without digits, takes one sign, and saturates where atoi
// would overflow.
int TextToInt(const char* text) noexcept {
  std::int32_t value = 0;
  ParseInt32(SkipSpace(text), value, VKParseOptions{});
  return value;
}

int TextToInt(const VKWChar* text) noexcept {
  std::int32_t value = 0;
  ParseInt32W(SkipSpace(text), value, VKParseOptions{});
  return value;
}

}  // namespace vk_text_append
