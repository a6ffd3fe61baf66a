// VKUtf8ToUtf16Fuzz.cpp - conversion between UTF-8 and UTF-16 from arbitrary bytes.
//
// The bytes are taken as UTF-8 and, two at a time, as UTF-16 units. For each
// direction: measuring gives exactly what converting writes into a buffer of
// that size (ill-formed input too), the output is well formed, well-formed
// input survives the round trip, and the string members agree with the
// platform functions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "chardata/VKUtf16.h"
#include "fuzz/VKFuzzSupport.h"
#include "platform/VKCodePage.h"
#include "string/VKString.h"

namespace {

void Utf8Direction(const std::string& bytes) {
  const VKHeapText<char> text(bytes);
  const auto n = static_cast<std::int32_t>(bytes.size());
  if (n == 0) return;
  const std::int32_t needed = VKUtf8ToUtf16(text.Get(), n, nullptr, 0);
  VK_FUZZ_CHECK(needed > 0 && needed <= n);
  const VKHeapText<VKWChar> out(std::u16string(static_cast<std::size_t>(needed), u'\0'));
  VK_FUZZ_CHECK(VKUtf8ToUtf16(text.Get(), n, out.Get(), needed) == needed);
  VK_FUZZ_CHECK(Utf16IsWellFormed(out.Get(), needed));
  if (needed > 1) {
    // Too small a buffer fails; its content is then unspecified, so it is not `out`.
    const VKHeapText<VKWChar> small(std::u16string(static_cast<std::size_t>(needed - 1), u'\0'));
    VK_FUZZ_CHECK(VKUtf8ToUtf16(text.Get(), n, small.Get(), needed - 1) == 0);
  }
  if (VKIsWellFormedUtf8(text.Get(), bytes.size())) {
    const std::int32_t back = VKUtf16ToUtf8(out.Get(), needed, nullptr, 0);
    VK_FUZZ_CHECK(back == n);
    const VKHeapText<char> again(std::string(static_cast<std::size_t>(back), '\0'));
    VK_FUZZ_CHECK(VKUtf16ToUtf8(out.Get(), needed, again.Get(), back) == back);
    VK_FUZZ_CHECK(std::string(again.Get(), static_cast<std::size_t>(back)) == bytes);
  }
  // The string members convert the same units, straight into their storage.
  VKWideString wide;
  wide.ConvertFromUTF8String(VKUtf8View{text.Get(), n});
  VK_FUZZ_CHECK(wide.GetLength() == needed);
  VK_FUZZ_CHECK(std::u16string(wide.GetText(), static_cast<std::size_t>(needed)) ==
                std::u16string(out.Get(), static_cast<std::size_t>(needed)));
  VKSharedWideString shared;
  shared.ConvertFromUTF8String(text.Get(), -1);  // up to the first zero byte
  VKWideStringRef reference;
  reference.ConvertFromUTF8String(text.Get(), n);
  VK_FUZZ_CHECK(reference.GetLength() == needed);
}

void Utf16Direction(const std::string& bytes) {
  const std::u16string units = VKBytesToUnits(bytes);
  if (units.empty()) return;
  const VKHeapText<VKWChar> text(units);
  const auto n = static_cast<std::int32_t>(units.size());
  const std::int32_t needed = VKUtf16ToUtf8(text.Get(), n, nullptr, 0);
  VK_FUZZ_CHECK(needed >= n && needed <= 3 * n);
  const VKHeapText<char> out(std::string(static_cast<std::size_t>(needed), '\0'));
  VK_FUZZ_CHECK(VKUtf16ToUtf8(text.Get(), n, out.Get(), needed) == needed);
  VK_FUZZ_CHECK(VKIsWellFormedUtf8(out.Get(), static_cast<std::size_t>(needed)));
  if (Utf16IsWellFormed(text.Get(), static_cast<std::int64_t>(units.size()))) {
    const std::int32_t back = VKUtf8ToUtf16(out.Get(), needed, nullptr, 0);
    VK_FUZZ_CHECK(back == n);
    const VKHeapText<VKWChar> again(std::u16string(static_cast<std::size_t>(back), u'\0'));
    VK_FUZZ_CHECK(VKUtf8ToUtf16(out.Get(), needed, again.Get(), back) == back);
    VK_FUZZ_CHECK(std::u16string(again.Get(), static_cast<std::size_t>(back)) == units);
  }
  const VKUtf8String counted = VKWideString::ConvertToUTF8String(text.Get(), n);
  VK_FUZZ_CHECK(counted.GetLength() == needed);
  VK_FUZZ_CHECK(std::string(counted.GetText(), static_cast<std::size_t>(needed)) ==
                std::string(out.Get(), static_cast<std::size_t>(needed)));
  const VKWideString wide(text.Get(), n);
  const VKUtf8String upToZero = wide.ConvertToUTF8String();  // up to the first zero unit
  VK_FUZZ_CHECK(upToZero.GetLength() <= needed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Utf8Direction(bytes);
  Utf16Direction(bytes);
  return 0;
}
