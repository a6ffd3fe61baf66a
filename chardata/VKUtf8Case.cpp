// VKUtf8Case.cpp - the two UTF-8 case-mapping cores.
#include "chardata/VKUtf8Case.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"

namespace {

// Whether a mapped value takes the place of its source bytes. An unchanged
// value keeps them: decoding is not validation, and re-encoding would turn a
// malformed or overlong sequence into different bytes (C0 80 into a
// terminator). A value UTF-8 cannot carry keeps them too, instead of
// dropping out together with the bytes its lead swallowed.
bool Replaces(std::uint32_t decoded, std::uint32_t mapped) noexcept {
  return mapped != decoded && Utf8CanEncode(mapped);
}

// Writes the mapped text from text into out; out may be text itself when no
// value grows, as the write position then never passes the read position.
char* WriteMapped(const char* text, char* out, VKCodePointMapping mapping) noexcept {
  for (const char* read = text; *read != 0;) {
    const char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = mapping(decoded);
    if (Replaces(decoded, mapped)) {
      Utf8EncodeCodePoint(out, mapped);
    } else {
      const std::size_t length = static_cast<std::size_t>(read - start);
      std::memmove(out, start, length);
      out += length;
    }
  }
  *out = 0;
  return out;
}

}  // namespace

void Utf8MapSameLength(char* text, VKCodePointMapping mapping) noexcept {
  if (text == nullptr) return;
  for (char* read = text; *read != 0;) {
    char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = mapping(decoded);
    if (Replaces(decoded, mapped) && Utf8EncodedLength(mapped) == read - start) {
      Utf8EncodeCodePoint(start, mapped);
    }
  }
}

void Utf8ToLowerSameLength(char* text) noexcept { Utf8MapSameLength(text, UnicodeToLower); }

void Utf8ToUpperSameLength(char* text) noexcept { Utf8MapSameLength(text, UnicodeToUpper); }

std::uint32_t Utf8MapInBuffer(char* text, std::uint32_t size, VKCodePointMapping mapping) {
  if (text == nullptr || size == 0) return kUtf8MapInvalidArgument;

  // Measure in 64 bits: the mapped text can be half as long again as the
  // source, which a 32-bit total cannot hold for the largest texts.
  std::uint64_t total = 0;
  bool inPlace = true;
  for (const char* read = text; *read != 0;) {
    const char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = mapping(decoded);
    const auto sourceLength = static_cast<std::uint64_t>(read - start);
    if (Replaces(decoded, mapped)) {
      const auto mappedLength = static_cast<std::uint64_t>(Utf8EncodedLength(mapped));
      total += mappedLength;
      if (mappedLength > sourceLength) inPlace = false;
    } else {
      total += sourceLength;
    }
  }
  if (total >= size) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(total + 1 < kMax ? total + 1 : kMax);
  }

  if (inPlace) {
    WriteMapped(text, text, mapping);
  } else {
    const std::unique_ptr<char[]> mappedText(new char[total + 1]);
    WriteMapped(text, mappedText.get(), mapping);
    std::memcpy(text, mappedText.get(), total + 1);
  }
  return 0;
}

std::uint32_t Utf8ToLower(char* text, std::uint32_t size) { return Utf8MapInBuffer(text, size, UnicodeToLower); }

std::uint32_t Utf8ToUpper(char* text, std::uint32_t size) { return Utf8MapInBuffer(text, size, UnicodeToUpper); }
