// VKStringConvertBench.cpp - UTF-8 to UTF-16 and back, beside ICU.
//
//   vk_bench --benchmark_filter=Convert
// Three texts (ASCII, German, CJK), each as 64 bytes and 64 KiB of UTF-8;
// the UTF-16 direction converts the same texts. Bytes processed are UTF-8
// bytes in both directions. The peers:
//   icu        u_strFromUTF8 / u_strToUTF8 into a buffer large enough: one pass;
//   vk         the code-page conversion into a buffer large enough: one pass;
//   vk_string  the string members: ConvertFromUTF8String into a VKWideString
//              whose storage is reused (one pass, as the text fits), and
//              ConvertToUTF8String, which measures, allocates exactly and
//              converts a new VKUtf8String each time;
//   vk_string_new  ConvertFromUTF8String into a new VKWideString each time:
//              measure, exact allocation, convert.
#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/VKCodePage.h"
#include "string/VKString.h"

namespace {

// Selects the paragraph that Paragraph returns. The three differ in bytes per character: one for
// ASCII, one or two for German, and mostly three for CJK, so a conversion meets a different mix of
// sequence lengths in each.
enum TText { kAscii, kGerman, kCjk };
// Selects the switch branch in both benchmark functions. kVkStringNew differs from kVkString only
// in the UTF-8 to UTF-16 direction; the other direction runs one branch for both.
enum TPeer { kIcu, kVk, kVkString, kVkStringNew };

std::string Paragraph(TText text) {
  switch (text) {
    case kAscii:
      return "The mapping reads each source record, converts its fields to the target "
             "schema and writes the result; errors are reported with the line number. ";
    case kGerman:
      // The literal is split wherever a letter that is also a hex digit follows an escape: a \x
      // escape takes in as many hex digits as it finds, so "\x9F" directly followed by "e" would
      // be read as one longer number. "\xBChrt" needs no split, as h is no hex digit.
      return "Die Stra\xC3\x9F"
             "e f\xC3\xBChrt \xC3\xBC"
             "ber die Br\xC3\xBC"
             "cke nach \xC3\x96sterreich. "
             "GR\xC3\x9C\xC3\x9F"
             "E AUS M\xC3\x9CNCHEN: \xC3\x84pfel, \xC3\x96l und S\xC3\xBC\xC3\x9Fwaren "
             "werden gepr\xC3\xBC"
             "ft, bevor die Lieferung das Lager verl\xC3\xA4sst. ";
    case kCjk:
      // Chinese prose with its own punctuation and the odd Latin word.
      return "\xE7\xBB\x9F\xE4\xB8\x80\xE7\xA0\x81\xEF\xBC\x88Unicode\xEF\xBC\x89"
             "\xE6\x98\xAF\xE8\xAE\xA1\xE7\xAE\x97\xE6\x9C\xBA\xE7\xA7\x91\xE5\xAD\xA6"
             "\xE9\xA2\x86\xE5\x9F\x9F\xE9\x87\x8C\xE7\x9A\x84\xE4\xB8\x80\xE9\xA1\xB9"
             "\xE4\xB8\x9A\xE7\x95\x8C\xE6\xA0\x87\xE5\x87\x86\xEF\xBC\x8C\xE5\xAE\x83"
             "\xE6\x95\xB4\xE7\x90\x86\xE3\x80\x81\xE7\xBC\x96\xE7\xA0\x81\xE4\xBA\x86"
             "\xE4\xB8\x96\xE7\x95\x8C\xE4\xB8\x8A\xE5\xA4\xA7\xE9\x83\xA8\xE5\x88\x86"
             "\xE7\x9A\x84\xE6\x96\x87\xE5\xAD\x97\xE7\xB3\xBB\xE7\xBB\x9F\xE3\x80\x82";
  }
  return {};
}

// The paragraph repeated to at most `bytes` bytes, whole characters only.
std::string Utf8Text(TText text, std::size_t bytes) {
  // Must not be empty, since the loop takes its index modulo the paragraph's size.
  const std::string paragraph = Paragraph(text);
  std::string out;
  // The index wraps at the end of the paragraph, so the text repeats until the next character no
  // longer fits. That check is the only way out of the loop.
  for (std::size_t i = 0;; i = (i + 1) % paragraph.size()) {
    const auto lead = static_cast<unsigned char>(paragraph[i]);
    // The lead byte alone gives the sequence length: 0xC3 gives 2, 0xE7 gives 3. This holds only
    // while i stands on a lead byte; a continuation byte such as 0x9F would count as the start of
    // a two-byte character.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Checked before appending, so the result may fall short of the limit but never ends inside a
    // character. For CJK at 64 bytes, the first 22 bytes run to the closing parenthesis and
    // fourteen three-byte characters fill the other 42.
    if (out.size() + length > bytes) return out;
    out.append(paragraph, i, length);
    // Together with the loop's own step this moves i by the whole character: the sharp s at index
    // 8 of the German text takes i to 9, and the step then to 10, the next lead byte.
    i += length - 1;
  }
}

std::u16string Utf16Text(TText text, std::size_t bytes) {
  const std::string utf8 = Utf8Text(text, bytes);
  // One unit per UTF-8 byte is always enough: sequences of one to three bytes become one unit, and
  // four bytes become two. The resize then cuts the string to the count the conversion returned;
  // 64 bytes of CJK leave 26 units.
  std::u16string out(utf8.size(), u'\0');
  out.resize(
      static_cast<std::size_t>(VKUtf8ToUtf16(utf8.data(), static_cast<std::int32_t>(utf8.size()),
                                             out.data(), static_cast<std::int32_t>(out.size()))));
  return out;
}

void BM_ConvertUtf8ToUtf16(benchmark::State& state, TText text, TPeer peer) {
  const std::string source = Utf8Text(text, static_cast<std::size_t>(state.range(0)));
  const auto length = static_cast<std::int32_t>(source.size());
  std::vector<VKWChar> buffer(source.size() + 1);
  const auto room = static_cast<std::int32_t>(buffer.size());
  // Lives outside the loop so that its storage carries over between iterations, whereas the
  // kVkStringNew branch constructs and destroys its string inside the timed loop.
  VKWideString target;
  for (auto _ : state) {
    switch (peer) {
      case kIcu: {
        std::int32_t units = 0;
        // Set anew for each call, because ICU functions return at once when handed a status that
        // already holds a failure.
        UErrorCode error = U_ZERO_ERROR;
        u_strFromUTF8(buffer.data(), room, &units, source.data(), length, &error);
        benchmark::DoNotOptimize(units);
        break;
      }
      case kVk:
        benchmark::DoNotOptimize(VKUtf8ToUtf16(source.data(), length, buffer.data(), room));
        break;
      case kVkString:
        target.ConvertFromUTF8String(source.data(), length);
        benchmark::DoNotOptimize(target.GetText());
        break;
      case kVkStringNew: {
        VKWideString fresh;
        fresh.ConvertFromUTF8String(source.data(), length);
        benchmark::DoNotOptimize(fresh.GetText());
        break;
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * length);
}

void BM_ConvertUtf16ToUtf8(benchmark::State& state, TText text, TPeer peer) {
  const std::u16string source = Utf16Text(text, static_cast<std::size_t>(state.range(0)));
  const auto length = static_cast<std::int32_t>(source.size());
  // A UTF-16 unit needs at most three UTF-8 bytes; a surrogate pair takes four for its two units.
  // The extra byte leaves room for a terminator.
  std::vector<char> buffer(source.size() * 3 + 1);
  const auto room = static_cast<std::int32_t>(buffer.size());
  // Declared outside the loop because the byte count is needed after it: length counts UTF-16
  // units here, and 26 units of CJK stand for 64 bytes.
  std::int32_t utf8Bytes = 0;
  for (auto _ : state) {
    switch (peer) {
      case kIcu: {
        UErrorCode error = U_ZERO_ERROR;
        u_strToUTF8(buffer.data(), room, &utf8Bytes, source.data(), length, &error);
        break;
      }
      case kVk:
        utf8Bytes = VKUtf16ToUtf8(source.data(), length, buffer.data(), room);
        break;
      case kVkString:
      case kVkStringNew: {
        const VKUtf8String result = VKUtf8String::ConvertToUTF8String(source.data(), length);
        utf8Bytes = result.GetLength();
        benchmark::DoNotOptimize(result.GetText());
        break;
      }
    }
    benchmark::DoNotOptimize(utf8Bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * utf8Bytes);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, ascii_icu, kAscii, kIcu)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, ascii_vk, kAscii, kVk)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, ascii_vk_string, kAscii, kVkString)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, ascii_vk_string_new, kAscii, kVkStringNew)
    ->Arg(64)
    ->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, german_icu, kGerman, kIcu)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, german_vk, kGerman, kVk)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, german_vk_string, kGerman, kVkString)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, german_vk_string_new, kGerman, kVkStringNew)
    ->Arg(64)
    ->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, cjk_icu, kCjk, kIcu)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, cjk_vk, kCjk, kVk)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, cjk_vk_string, kCjk, kVkString)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf8ToUtf16, cjk_vk_string_new, kCjk, kVkStringNew)
    ->Arg(64)
    ->Arg(65536);

// This direction registers no vk_string_new cases, as ConvertToUTF8String builds a new string on
// every call anyway. The arguments are still UTF-8 sizes, which Utf16Text converts before the
// timed loop.
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, ascii_icu, kAscii, kIcu)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, ascii_vk, kAscii, kVk)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, ascii_vk_string, kAscii, kVkString)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, german_icu, kGerman, kIcu)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, german_vk, kGerman, kVk)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, german_vk_string, kGerman, kVkString)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, cjk_icu, kCjk, kIcu)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, cjk_vk, kCjk, kVk)->Arg(64)->Arg(65536);
BENCHMARK_CAPTURE(BM_ConvertUtf16ToUtf8, cjk_vk_string, kCjk, kVkString)->Arg(64)->Arg(65536);
