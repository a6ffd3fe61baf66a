// VKScaleConvertBench.cpp - UTF-8 to UTF-16 and back, and case mapping, at
// three sizes (see bench/support/VKScaleCase.h), on German text with an
// umlaut or sharp s every few characters and on text of four-byte
// characters (surrogate pairs in UTF-16).
//   vk_bench --benchmark_filter=Scale/
#include <string>

#include "bench/support/VKScaleCase.h"

namespace {

constexpr const char* kGerman =
    "Stra\xC3\x9F"
    "e \xC3\x9C"
    "ber \xC3\x84pfel ";
constexpr const char* kAstral = "\xF0\x9F\x98\x80\xF0\x90\x90\x80";

void RegisterConversions() {
  for (const char* text : {kGerman, kAstral}) {
    const std::string input = text == kGerman ? "german" : "astral";
    VKScaleCase<VKWideString>(
        "ConvertFromUTF8String_" + input, kScaleTextSizes,
        [text](int size) { return VKScaleRepeat(std::string(text), size); },
        [](const std::string& utf8) {
          VKWideString s;
          s.ConvertFromUTF8String(utf8.data(), static_cast<int>(utf8.size()));
          benchmark::DoNotOptimize(s.GetText());
        });
    VKScaleQuery<VKWideString>(
        "ConvertToUTF8String_" + input, kScaleTextSizes,
        [text](int size) { return VKScaleText<VKWideString>(text, size); },
        [](const VKWideString& s) { return s.ConvertToUTF8String(); });
  }
}

template <class S>
void RegisterCase() {
  auto german = [](int size) { return VKScaleText<S>(kGerman, size); };
  VKScaleEdit<S>("MakeUpper_german", german, [](S& s) { s.MakeUpper(false); });
  VKScaleEdit<S>("MakeLower_german", german, [](S& s) { s.MakeLower(false); });
  VKScaleEdit<S>("MakeUpper_quick_german", german, [](S& s) { s.MakeUpper(true); });
}

const int kRegistered =
    (RegisterConversions(), RegisterCase<VKUtf8String>(), RegisterCase<VKWideString>(), 0);

}  // namespace
