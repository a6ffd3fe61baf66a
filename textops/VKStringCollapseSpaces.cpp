// VKStringCollapseSpaces.cpp - rewriting runs of spaces.
#include "textops/VKStringCollapseSpaces.h"

#include <cstdint>
#include <cstring>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKCharIndex.h"

namespace {

// The units of the character at `at` (zero-terminated or not, never past
// end): one unit on the UTF-16 kinds; on the UTF-8 kinds the bytes its lead
// byte announces, cut short at a zero byte or the end.
inline std::int64_t CharUnits(const VKWChar*, std::int64_t, std::int64_t) noexcept { return 1; }
inline std::int64_t CharUnits(const char* text, std::int64_t at, std::int64_t end) noexcept {
  const int announced = Utf8SequenceLength(static_cast<unsigned char>(text[at]));
  std::int64_t units = 1;
  while (units < announced && at + units < end && text[at + units] != 0) ++units;
  return units;
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringCollapseSpaces<TWidth, TStorage>::CollapseDoubleSpaces(
    const Unit* replacement) noexcept -> TString& {
  TString& s = Self();
  static constexpr Unit kNothing[1] = {0};
  if (replacement == nullptr) replacement = kNothing;
  const std::int64_t length = s.GetLength();
  const Unit* const text = s.GetText();

  // The same walk counts and copies, so a space that a lead byte swallows
  // is part of its character in both.
  std::int64_t pairs = 0;
  for (std::int64_t at = 0; at < length;) {
    if (text[at] == ' ' && at + 1 < length && text[at + 1] == ' ') ++pairs;
    at += CharUnits(text, at, length);
  }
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
  for (std::int64_t at = 0; at < length;) {
    if (text[at] == ' ' && at + 1 < length && text[at + 1] == ' ') {
      std::memcpy(write, replacement, bytes(replacementLength));
      write += replacementLength;
      ++at;
      continue;
    }
    const std::int64_t units = CharUnits(text, at, length);
    std::memcpy(write, text + at, bytes(units));
    write += units;
    at += units;
  }
  built._SetStringEnd(write);
  s.MoveFrom(static_cast<typename Kind::Owned&&>(built));
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringCollapseSpaces)
