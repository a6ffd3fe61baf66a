// VKStringPercentBench.cpp - PercentEncode and PercentDecode on path-like
// text, beside libcurl's curl_easy_escape and curl_easy_unescape.
//
// The text is names of letters, digits, '.', '-' and '_', with a tenth of
// its bytes ones that every encoder escapes: '/', ':', ' ', '%' and the two
// bytes of 'ü'. curl escapes everything but letters, digits and "-._~",
// which on this text is exactly what mode 2 escapes, so both encoders
// write the same bytes (checked before the runs); decoding reads that
// encoded text. Both sides read the caller's text and return the result
// in storage of their own: a VKUtf8StringRef borrows the input, encoding
// allocates its result once and decoding copies the borrowed text once,
// as curl allocates each result.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "string/VKString.h"

#ifdef VK_BENCH_HAVE_CURL
#include <curl/curl.h>
#endif

namespace {

std::string PathText(std::size_t bytes) {
  static constexpr char kPlain[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ0123456789.-_";
  static constexpr const char* kEscaped[] = {"/", ":", " ", "%", "\xC3\xBC"};
  std::string text;
  text.reserve(bytes + 2);
  std::uint32_t state = 3900;
  while (text.size() < bytes) {
    state = state * 1103515245u + 12345u;
    const std::uint32_t draw = state >> 8;
    if (draw % 100 < 9) {
      // ü counts two escaped bytes: 9% of draws give a tenth of the bytes.
      text += kEscaped[(draw / 100) % 5];
    } else {
      text += kPlain[(draw / 100) % (sizeof kPlain - 1)];
    }
  }
  text.resize(bytes);
  return text;
}

std::string Encoded(const std::string& text) {
  VKUtf8StringRef s;
  s = text.c_str();
  s.PercentEncode(2);
  return std::string(s.GetText(), static_cast<std::size_t>(s.GetLength()));
}

void BM_EncodeVK(benchmark::State& state) {
  const std::string text = PathText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    VKUtf8StringRef s;
    s = text.c_str();
    s.PercentEncode(2);
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeVK)->Name("PercentEncode/utf8/vk")->Arg(4 << 10)->Arg(1 << 20);

void BM_EncodeWideVK(benchmark::State& state) {
  const std::string text = PathText(static_cast<std::size_t>(state.range(0)));
  VKWideString wide;
  wide.ConvertFromUTF8String(text.c_str(), static_cast<int>(text.size()));
  for (auto _ : state) {
    VKWideStringRef s;
    s = wide.GetText();
    s.PercentEncode(2);
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeWideVK)->Name("PercentEncode/utf16/vk")->Arg(4 << 10)->Arg(1 << 20);

void BM_DecodeVK(benchmark::State& state) {
  const std::string encoded = Encoded(PathText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    VKUtf8StringRef s;
    s = encoded.c_str();
    s.PercentDecode();
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(encoded.size()));
}
BENCHMARK(BM_DecodeVK)->Name("PercentDecode/utf8/vk")->Arg(4 << 10)->Arg(1 << 20);

void BM_DecodeWideVK(benchmark::State& state) {
  const std::string encoded = Encoded(PathText(static_cast<std::size_t>(state.range(0))));
  VKWideString wide;
  wide.ConvertFromUTF8String(encoded.c_str(), static_cast<int>(encoded.size()));
  for (auto _ : state) {
    VKWideStringRef s;
    s = wide.GetText();
    s.PercentDecode();
    benchmark::DoNotOptimize(s.GetText());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(encoded.size()));
}
BENCHMARK(BM_DecodeWideVK)->Name("PercentDecode/utf16/vk")->Arg(4 << 10)->Arg(1 << 20);

#ifdef VK_BENCH_HAVE_CURL
void BM_EncodeCurl(benchmark::State& state) {
  const std::string text = PathText(static_cast<std::size_t>(state.range(0)));
  CURL* const curl = curl_easy_init();
  char* const check = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
  if (check == nullptr || Encoded(text) != check) state.SkipWithError("not the same encoding");
  curl_free(check);
  for (auto _ : state) {
    char* const out = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
    benchmark::DoNotOptimize(out);
    curl_free(out);
  }
  curl_easy_cleanup(curl);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeCurl)->Name("PercentEncode/utf8/curl_easy_escape")->Arg(4 << 10)->Arg(1 << 20);

void BM_DecodeCurl(benchmark::State& state) {
  const std::string text = PathText(static_cast<std::size_t>(state.range(0)));
  const std::string encoded = Encoded(text);
  CURL* const curl = curl_easy_init();
  int length = 0;
  char* const check =
      curl_easy_unescape(curl, encoded.c_str(), static_cast<int>(encoded.size()), &length);
  if (check == nullptr || std::string(check, static_cast<std::size_t>(length)) != text)
    state.SkipWithError("not the same decoding");
  curl_free(check);
  for (auto _ : state) {
    char* const out =
        curl_easy_unescape(curl, encoded.c_str(), static_cast<int>(encoded.size()), &length);
    benchmark::DoNotOptimize(out);
    curl_free(out);
  }
  curl_easy_cleanup(curl);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(encoded.size()));
}
BENCHMARK(BM_DecodeCurl)->Name("PercentDecode/utf8/curl_easy_unescape")->Arg(4 << 10)->Arg(1 << 20);
#endif

}  // namespace
