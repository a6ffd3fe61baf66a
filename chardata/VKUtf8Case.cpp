// VKUtf8Case.cpp - the two UTF-8 case-mapping cores.
//
// The cores are templates over the mapping so that the lower and upper forms
// map ASCII inline, exactly as UnicodeToLower and UnicodeToUpper do, instead
// of making an indirect call per byte of mostly-ASCII text.
#include "chardata/VKUtf8Case.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"

namespace {

struct TByPointer {
  VKCodePointMapping mapping;
  std::uint32_t operator()(std::uint32_t c) const { return mapping(c); }
};

struct TLower {
  std::uint32_t operator()(std::uint32_t c) const {
    if (c < 0x80) return c - 0x41 <= 0x5A - 0x41 ? c + 0x20 : c;
    return UnicodeToLower(c);
  }
};

struct TUpper {
  std::uint32_t operator()(std::uint32_t c) const {
    if (c < 0x80) return c - 0x61 <= 0x7A - 0x61 ? c - 0x20 : c;
    return UnicodeToUpper(c);
  }
};

// Whether a mapped value takes the place of its source bytes. An unchanged
// value keeps them: decoding is not validation, and re-encoding would turn a
// malformed or overlong sequence into different bytes (C0 80 into a
// terminator). A value UTF-8 cannot carry keeps them too, instead of
// dropping out together with the bytes its lead swallowed.
bool Replaces(std::uint32_t decoded, std::uint32_t mapped) noexcept {
  return mapped != decoded && Utf8CanEncode(mapped);
}

template <class TMap>
void MapSameLength(char* text, TMap map) noexcept {
  if (text == nullptr) return;
  for (char* read = text; *read != 0;) {
    char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = map(decoded);
    if (Replaces(decoded, mapped) && Utf8EncodedLength(mapped) == read - start) {
      Utf8EncodeCodePoint(start, mapped);
    }
  }
}

// Writes the mapped text from text into out and terminates it. out may be
// text itself when no value grows: the write position then never passes the
// read position, and kept bytes copied forward never overwrite unread ones.
template <class TMap>
void WriteMapped(const char* text, char* out, TMap map) noexcept {
  for (const char* read = text; *read != 0;) {
    const char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = map(decoded);
    if (Replaces(decoded, mapped)) {
      Utf8EncodeCodePoint(out, mapped);
    } else if (out == start) {
      out += read - start;  // in place and nothing has shrunk yet
    } else {
      while (start != read) *out++ = *start++;
    }
  }
  *out = 0;
}

template <class TMap>
std::uint32_t MapInBuffer(char* text, std::uint32_t size, TMap map) {
  if (text == nullptr || size == 0) return kUtf8MapInvalidArgument;

  // Measure in 64 bits: the mapped text can be half as long again as the
  // source, which a 32-bit total cannot hold for the largest texts.
  std::uint64_t total = 0;
  bool inPlace = true;
  for (const char* read = text; *read != 0;) {
    const char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = map(decoded);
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
    WriteMapped(text, text, map);
  } else {
    const std::unique_ptr<char[]> mappedText(new char[total + 1]);
    WriteMapped(text, mappedText.get(), map);
    std::memcpy(text, mappedText.get(), total + 1);
  }
  return 0;
}

}  // namespace

void Utf8MapSameLength(char* text, VKCodePointMapping mapping) noexcept {
  MapSameLength(text, TByPointer{mapping});
}

void Utf8ToLowerSameLength(char* text) noexcept { MapSameLength(text, TLower{}); }

void Utf8ToUpperSameLength(char* text) noexcept { MapSameLength(text, TUpper{}); }

std::uint32_t Utf8MapInBuffer(char* text, std::uint32_t size, VKCodePointMapping mapping) {
  return MapInBuffer(text, size, TByPointer{mapping});
}

std::uint32_t Utf8ToLower(char* text, std::uint32_t size) {
  return MapInBuffer(text, size, TLower{});
}

std::uint32_t Utf8ToUpper(char* text, std::uint32_t size) {
  return MapInBuffer(text, size, TUpper{});
}
