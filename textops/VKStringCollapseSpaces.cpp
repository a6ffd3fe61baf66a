// VKStringCollapseSpaces.cpp - rewriting runs of spaces.
#include "textops/VKStringCollapseSpaces.h"

#include <cstdint>
#include <cstring>

#include "string/VKString.h"
#include "textops/VKCharIndex.h"

template <class TWidth, class TStorage>
auto VKStringCollapseSpaces<TWidth, TStorage>::CollapseDoubleSpaces(
    const Unit* replacement) noexcept -> TString& {
  TString& s = Self();
  static constexpr Unit kNothing[1] = {0};
  if (replacement == nullptr) replacement = kNothing;
  const std::int64_t length = s.GetLength();
  const Unit* const text = s.GetText();

  // A space is always a character of its own (no lead byte takes an ASCII
  // byte), so the pairs are found unit by unit on both widths.
  std::int64_t pairs = 0;
  for (std::int64_t at = 0; at + 1 < length; ++at) pairs += text[at] == ' ' && text[at + 1] == ' ';
  if (pairs == 0) return s;

  const std::int64_t replacementLength = TWidth::CountUnits(replacement);
  const std::int64_t newLength = length + pairs * (replacementLength - 1);
  if (newLength > kVKToEnd) VKThrowBadArrayLength();
  // The old text stays alive until the new one is moved in, so a
  // replacement that points into it is read intact.
  typename Kind::Owned built;
  built._AllocateStorage(newLength);
  Unit* write = built._Text();
  const auto bytes = [](std::int64_t units) {
    return static_cast<std::size_t>(units) * sizeof(Unit);
  };
  std::int64_t copied = 0;
  for (std::int64_t at = 0; at + 1 < length; ++at) {
    if (text[at] != ' ' || text[at + 1] != ' ') continue;
    std::memcpy(write, text + copied, bytes(at - copied));
    write += at - copied;
    std::memcpy(write, replacement, bytes(replacementLength));
    write += replacementLength;
    copied = at + 1;
  }
  std::memcpy(write, text + copied, bytes(length - copied));
  write += length - copied;
  built._SetStringEnd(write);
  s.MoveFrom(static_cast<typename Kind::Owned&&>(built));
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringCollapseSpaces)
