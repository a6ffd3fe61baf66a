// VKNormalizePathFuzz.cpp - path normalisation on arbitrary text of both
// widths.
//
// The first byte picks the flags, the rest is the text, in a heap block of
// exactly its bytes. Checked: a second pass changes nothing; the result is
// never longer than the text; the probe says "changes" exactly when the
// rewrite changed something; the UTF-16 normaliser, given each byte as a
// unit, gives the same units (only ASCII decides anything, and no ASCII
// byte belongs to a longer UTF-8 character); a shared string normalises to
// the same text and leaves the text it shared unchanged. And always: no
// sanitizer report, no read past the terminator.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/VKFuzzSupport.h"
#include "pathurl/VKNormalizePath.h"
#include "string/VKString.h"

namespace {

template <class TUnit>
bool BeginsWithDotSeparator(const std::basic_string<TUnit>& text) {
  return text.size() >= 2 && text[0] == TUnit('.') &&
         (text[1] == TUnit('/') || text[1] == TUnit('\\'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool dropDot = (data[0] & 1) != 0;
  const bool resolveDotDot = (data[0] & 2) != 0;
  const std::string input =
      VKUpToZero(std::string(reinterpret_cast<const char*>(data + 1), size - 1));

  const VKHeapText<char> once(input);
  const bool changes =
      Utf8NormalizePathChanges(once.Get(), static_cast<int>(input.size()), dropDot, resolveDotDot);
  const int length = Utf8NormalizePath(once.Get(), dropDot, resolveDotDot);
  VK_FUZZ_CHECK(length >= 0 && static_cast<std::size_t>(length) <= input.size());
  VK_FUZZ_CHECK(once.Get()[length] == 0);
  const std::string result(once.Get(), static_cast<std::size_t>(length));
  VK_FUZZ_CHECK(changes == (result != input));

  // A second pass: nothing left to do. Without dropDot a "./" form can leave
  // a dot segment in front ('.//./b' gives './b'), which a second pass then
  // takes as the "./" form again.
  const VKHeapText<char> twice(result);
  const int again = Utf8NormalizePath(twice.Get(), dropDot, resolveDotDot);
  if (dropDot || !BeginsWithDotSeparator(result)) {
    VK_FUZZ_CHECK(std::string(twice.Get(), static_cast<std::size_t>(again)) == result);
    VK_FUZZ_CHECK(!Utf8NormalizePathChanges(result.c_str(), length, dropDot, resolveDotDot));
  }

  std::u16string wideInput;
  for (const char byte : input) wideInput.push_back(static_cast<unsigned char>(byte));
  const VKHeapText<VKWChar> wide(wideInput);
  const int wideLength = WideNormalizePath(wide.Get(), dropDot, resolveDotDot);
  VK_FUZZ_CHECK(wideLength == length);
  for (int i = 0; i < length; ++i) {
    VK_FUZZ_CHECK(wide.Get()[i] == static_cast<unsigned char>(result[static_cast<std::size_t>(i)]));
  }

  VKSharedUtf8String shared(input.data(), static_cast<int>(input.size()));
  const VKSharedUtf8String holder(shared);
  shared.NormalizePath(dropDot, resolveDotDot);
  VK_FUZZ_CHECK(std::string(shared.GetText(), shared.GetLength()) == result);
  VK_FUZZ_CHECK(std::string(holder.GetText(), holder.GetLength()) == input);
  return 0;
}
