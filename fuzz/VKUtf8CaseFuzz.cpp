// VKUtf8CaseFuzz.cpp - the UTF-8 case mappers on arbitrary bytes, in a
// buffer of every size from the text's own to the mapped text's.
//
// The buffer core either maps (0, the mapped text and a terminator in the
// buffer) or gives the size it needs and leaves the text untouched; the size
// it names must be enough, and one byte less must not. Every buffer is a
// heap block of exactly its size, so a write or read past it is reported.
// Well-formed text stays well-formed, and the same-length core keeps every
// sequence where it was. The lower and upper mappers give exactly what the
// general cores give with UnicodeToLower and UnicodeToUpper.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf8.h"
#include "chardata/VKUtf8Case.h"
#include "fuzz/VKFuzzSupport.h"

namespace {

// A mapping made from the input: every value XORed with a mask, so that it
// reaches surrogates, values beyond U+10FFFF and lengths the case tables do
// not. It never gives 0, which no case mapping does: a zero byte written
// into the text would end it early.
std::uint32_t g_mask = 0;
std::uint32_t XorMapping(std::uint32_t c) { return (c ^ g_mask) != 0 ? c ^ g_mask : c; }
std::uint32_t Identity(std::uint32_t c) { return c; }

// Where the characters start, as the mappers walk the text: with the
// bounded step, so no lead byte takes an ASCII byte after it.
std::vector<std::int32_t> SequenceStarts(const char* text) {
  std::vector<std::int32_t> starts;
  for (const char* p = text; *p != 0; p += Utf8BoundedSequenceLength(p))
    starts.push_back(static_cast<std::int32_t>(p - text));
  return starts;
}

// A heap block of exactly size bytes holding text and its terminator; the
// bytes after the terminator are not zero, so that nothing relies on them.
std::unique_ptr<char[]> Buffer(const std::string& text, std::size_t size) {
  std::unique_ptr<char[]> block(new char[size]);
  std::memset(block.get(), 0x5A, size);
  std::memcpy(block.get(), text.c_str(), text.size() + 1);
  return block;
}

template <class TMap>
void CheckInBuffer(const std::string& text, TMap map) {
  const std::size_t length = text.size();
  const bool wellFormed = VKIsWellFormedUtf8(text.data(), length);

  // The text's own size first: it fits, or says what it needs.
  auto own = Buffer(text, length + 1);
  const std::uint32_t first = map(own.get(), static_cast<std::uint32_t>(length + 1));
  std::string mapped;
  if (first == 0) {
    mapped = own.get();
    VK_FUZZ_CHECK(mapped.size() <= length);
  } else {
    VK_FUZZ_CHECK(first > length + 1);
    VK_FUZZ_CHECK(std::memcmp(own.get(), text.c_str(), length + 1) == 0);
    auto room = Buffer(text, first);
    VK_FUZZ_CHECK(map(room.get(), first) == 0);
    mapped = room.get();
    VK_FUZZ_CHECK(mapped.size() + 1 == first);
  }
  if (wellFormed) VK_FUZZ_CHECK(VKIsWellFormedUtf8(mapped.data(), mapped.size()));

  // Every size from the text's to two beyond the mapped text's.
  const std::size_t needed = mapped.size() + 1;
  for (std::size_t size = length + 1; size <= needed + 2; ++size) {
    auto buffer = Buffer(text, size);
    const std::uint32_t result = map(buffer.get(), static_cast<std::uint32_t>(size));
    if (size >= needed) {
      VK_FUZZ_CHECK(result == 0);
      VK_FUZZ_CHECK(std::memcmp(buffer.get(), mapped.c_str(), needed) == 0);
    } else {
      VK_FUZZ_CHECK(result == needed);
      VK_FUZZ_CHECK(std::memcmp(buffer.get(), text.c_str(), length + 1) == 0);
    }
  }
}

void CheckSameLength(const std::string& text, void (*map)(char*)) {
  const VKHeapText<char> copy(text);
  map(copy.Get());
  VK_FUZZ_CHECK(std::strlen(copy.Get()) == text.size());
  VK_FUZZ_CHECK(SequenceStarts(copy.Get()) == SequenceStarts(text.c_str()));
  if (VKIsWellFormedUtf8(text.data(), text.size())) {
    VK_FUZZ_CHECK(VKIsWellFormedUtf8(copy.Get(), copy.Size()));
  }
}

// The case mapper against the general core with the same mapping, in every
// size from the text's own to two past the mapped text's, and around the
// size from which the mapper maps in one pass.
void CheckAgainstGeneral(const std::string& text, std::uint32_t (*map)(char*, std::uint32_t),
                         void (*mapSameLength)(char*), VKCodePointMapping mapping) {
  const std::size_t length = text.size();
  auto probe = Buffer(text, length + 1);
  const std::uint32_t first =
      Utf8MapInBuffer(probe.get(), static_cast<std::uint32_t>(length + 1), mapping);
  const std::size_t needed = first == 0 ? length + 1 : first;
  std::vector<std::size_t> sizes;
  for (std::size_t size = length + 1; size <= needed + 2; ++size) sizes.push_back(size);
  const std::size_t onePass = length + length / 2 + 1;
  for (std::size_t size = onePass - 1; size <= onePass + 1; ++size) {
    if (size > needed + 2) sizes.push_back(size);
  }
  for (const std::size_t size : sizes) {
    auto expected = Buffer(text, size);
    auto got = Buffer(text, size);
    const auto bound = static_cast<std::uint32_t>(size);
    VK_FUZZ_CHECK(map(got.get(), bound) == Utf8MapInBuffer(expected.get(), bound, mapping));
    VK_FUZZ_CHECK(std::strcmp(got.get(), expected.get()) == 0);
  }
  const VKHeapText<char> expected(text);
  const VKHeapText<char> got(text);
  Utf8MapSameLength(expected.Get(), mapping);
  mapSameLength(got.Get());
  VK_FUZZ_CHECK(std::strcmp(got.Get(), expected.Get()) == 0);
}

std::uint32_t LowerWithMapping(char* text, std::uint32_t size) {
  return Utf8MapInBuffer(text, size, &XorMapping);
}
void SameLengthXor(char* text) { Utf8MapSameLength(text, &XorMapping); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  g_mask = input.ConsumeIntegral<std::uint32_t>();
  // Every size is tried, so the text is kept short.
  const std::string text = VKUpToZero(input.ConsumeRandomLengthString(512));

  VK_FUZZ_CHECK(Utf8ToLower(nullptr, 10) == kUtf8MapInvalidArgument);
  auto untouched = Buffer(text, text.size() + 1);
  VK_FUZZ_CHECK(Utf8ToUpper(untouched.get(), 0) == kUtf8MapInvalidArgument);
  VK_FUZZ_CHECK(std::memcmp(untouched.get(), text.c_str(), text.size() + 1) == 0);

  CheckInBuffer(text, &Utf8ToLower);
  CheckInBuffer(text, &Utf8ToUpper);
  CheckInBuffer(text, &LowerWithMapping);
  CheckSameLength(text, &Utf8ToLowerSameLength);
  CheckSameLength(text, &Utf8ToUpperSameLength);
  CheckSameLength(text, &SameLengthXor);
  CheckAgainstGeneral(text, &Utf8ToLower, &Utf8ToLowerSameLength, &UnicodeToLower);
  CheckAgainstGeneral(text, &Utf8ToUpper, &Utf8ToUpperSameLength, &UnicodeToUpper);

  // A mapping that changes nothing leaves every byte, malformed or not.
  auto same = Buffer(text, text.size() + 1);
  VK_FUZZ_CHECK(
      Utf8MapInBuffer(same.get(), static_cast<std::uint32_t>(text.size() + 1), &Identity) == 0);
  VK_FUZZ_CHECK(std::memcmp(same.get(), text.c_str(), text.size() + 1) == 0);
  return 0;
}
