// VKPercentFuzz.cpp - percent encoding and decoding on arbitrary text of
// both widths and every kind.
//
// The input picks the kind and the mode; the rest is the text (bytes as
// UTF-8, or as UTF-16 units). Checked: the encoded text is ASCII, every '%'
// in it starts an escape of two upper-case digits, and decoding it gives
// the text back (UTF-16 text with its lone surrogates as U+FFFD, which is
// what its UTF-8 form carries); decoding the text itself agrees with a
// plain model of the escape rules run over its UTF-8 bytes; decoding valid
// UTF-8 in which no escape stands for a byte from 0x80 up leaves valid
// UTF-8; a text without '%' is not written at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"

namespace {

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The escape rules over bytes, one case at a time. highEscape: an escape
// stood for a byte from 0x80 up.
std::string ModelDecode(const std::string& bytes, bool& highEscape) {
  highEscape = false;
  std::string out;
  const std::size_t n = bytes.size();
  // A malformed escape takes the character after it along, whole.
  const auto character = [&bytes](std::size_t at) {
    const int length = Utf8BoundedSequenceLength(bytes.c_str() + at);
    return static_cast<std::size_t>(length > 0 ? length : 1);
  };
  std::size_t i = 0;
  while (i < n) {
    if (bytes[i] != '%') {
      out += bytes[i++];
      continue;
    }
    if (i + 1 == n) {
      out += '%';
      break;
    }
    if (bytes[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    const int high = HexDigit(bytes[i + 1]);
    if (high < 0) {
      i += 1 + character(i + 1);
      continue;
    }
    if (i + 2 == n) break;
    const int low = HexDigit(bytes[i + 2]);
    if (low < 0) {
      i += 2 + character(i + 2);
      continue;
    }
    const int value = high * 16 + low;
    if (value == 0) break;
    if (value >= 0x80) highEscape = true;
    out += static_cast<char>(value);
    i += 3;
  }
  return out;
}

std::u16string Utf16Of(const std::string& utf8) {
  VKWideString wide;
  if (!utf8.empty()) wide.ConvertFromUTF8String(utf8.data(), static_cast<int>(utf8.size()));
  return TextOf(wide);
}

std::string Utf8Of(const std::u16string& units) {
  return TextOf(VKUtf8String::ConvertToUTF8String(units.data(), static_cast<int>(units.size())));
}

template <class TString>
void Run(const VKHeapText<typename TString::Unit>& block, int mode) {
  using Unit = typename TString::Unit;
  using TText = std::basic_string<Unit>;
  const TText text(block.Get(), block.Size());
  const auto make = [&]() {
    TString s;
    if constexpr (TString::kIsReference) {
      s = block.Get();
    } else {
      s = TString(text.data(), static_cast<int>(text.size()));
    }
    return s;
  };
  // What the UTF-8 form of the text carries.
  std::string utf8;
  TText carried;
  if constexpr (TString::kIsWide) {
    utf8 = Utf8Of(text);
    carried = Utf16Of(utf8);
  } else {
    utf8 = text;
    carried = text;
  }

  TString encoded = make();
  encoded.PercentEncode(mode);
  const TText escapes = TextOf(encoded);
  for (std::size_t i = 0; i < escapes.size(); ++i) {
    VK_FUZZ_CHECK(escapes[i] > 0 && escapes[i] < 0x80);
    if (escapes[i] == Unit{'%'}) {
      VK_FUZZ_CHECK(i + 2 < escapes.size());
      for (const Unit digit : {escapes[i + 1], escapes[i + 2]}) {
        VK_FUZZ_CHECK((digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F'));
      }
    }
  }
  encoded.PercentDecode();
  VK_FUZZ_CHECK(TextOf(encoded) == carried);

  TString decoded = make();
  TString holder = decoded;
  const Unit* const before = decoded.GetText();
  decoded.PercentDecode();
  const TText result = TextOf(decoded);
  VK_FUZZ_CHECK(decoded.GetText()[decoded.GetLength()] == 0);
  if (text.find(Unit{'%'}) == TText::npos) {
    VK_FUZZ_CHECK(decoded.GetText() == before);
    VK_FUZZ_CHECK(result == text);
    return;
  }
  VK_FUZZ_CHECK(TextOf(holder) == text);
  bool highEscape = false;
  const std::string model = ModelDecode(utf8, highEscape);
  VK_FUZZ_CHECK(model.find('\0') == std::string::npos);
  if constexpr (TString::kIsWide) {
    VK_FUZZ_CHECK(result == Utf16Of(model));
  } else {
    VK_FUZZ_CHECK(result == model);
    if (!highEscape && VKIsWellFormedUtf8(text.data(), text.size())) {
      VK_FUZZ_CHECK(VKIsWellFormedUtf8(result.data(), result.size()));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int kind = input.ConsumeIntegralInRange(0, 5);
  const int mode = input.ConsumeIntegralInRange(-1, 3);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  if (kind < 3) {
    const VKHeapText<char> block(VKUpToZero(bytes));
    if (kind == 0) Run<VKUtf8String>(block, mode);
    if (kind == 1) Run<VKSharedUtf8String>(block, mode);
    if (kind == 2) Run<VKUtf8StringRef>(block, mode);
  } else {
    const VKHeapText<VKWChar> block(VKUpToZero(VKBytesToUnits(bytes)));
    if (kind == 3) Run<VKWideString>(block, mode);
    if (kind == 4) Run<VKSharedWideString>(block, mode);
    if (kind == 5) Run<VKWideStringRef>(block, mode);
  }
  return 0;
}
