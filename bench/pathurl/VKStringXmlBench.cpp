// VKStringXmlBench.cpp - XmlEscaped and DecodeEntities on 4 KiB and 1 MiB of
// text, beside libxml2 and hand-written std::string loops.
//
// The text is German-looking words with 2% umlauts (two-byte UTF-8) and 1%
// or 10% of its characters markup ('<', '>', '&', '"'), at fixed random
// places. Escaping: ours is XmlEscaped with the quotes escaped (the same
// four characters the peers replace); libxml2's xmlEncodeSpecialChars
// (which also turns CR into "&#13;"; the text holds none) builds a new
// buffer that is freed each time; the std::string escaper appends the runs
// between markup characters and the entity texts to a reserved string.
// Decoding: the input is the escaped text, and every iteration starts from
// a fresh copy of it, for us and for the peer. Ours decodes that copy in
// place; the std::string decoder appends the runs and the decoded
// characters to a reserved string. (libxml2 decodes references only inside
// a parser: its xmlStringDecodeEntities keeps counting entities across
// calls on one parser context and soon refuses with "entity reference
// loop", so it is no peer here.)
#include <benchmark/benchmark.h>
#include <libxml/entities.h>
#include <libxml/xmlmemory.h>

#include <cstdint>
#include <random>
#include <string>

#include "string/VKString.h"

namespace {

std::string XmlSource(std::size_t size, int markupPercent) {
  std::mt19937 random(4096 + markupPercent);
  std::bernoulli_distribution isMarkup(markupPercent / 100.0);
  std::bernoulli_distribution isUmlaut(0.02);
  const char* const markup[] = {"<", ">", "&", "\""};
  const char* const words[] = {"Zuordnung ", "Datei ", "Schema ", "Knoten ", "Wert "};
  std::string text;
  std::size_t word = 0;
  while (text.size() < size) {
    if (isMarkup(random)) {
      text += markup[random() % 4];
    } else if (isUmlaut(random)) {
      text += "\xC3\xBC";
    } else {
      const char* const w = words[word++ % 5];
      text += w[random() % std::char_traits<char>::length(w)];
    }
  }
  text.resize(size);
  if (static_cast<unsigned char>(text.back()) >= 0x80) text.back() = 'x';
  return text;
}

std::string StdEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* entity = nullptr;
    switch (text[i]) {
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '&':
        entity = "&amp;";
        break;
      case '"':
        entity = "&quot;";
        break;
      case '\'':
        entity = "&apos;";
        break;
      default:
        continue;
    }
    out.append(text, run, i - run);
    out += entity;
    run = i + 1;
  }
  out.append(text, run, std::string::npos);
  return out;
}

// The five entities and decimal or hexadecimal character references.
std::string StdDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t run = 0;
  for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
    const std::size_t end = text.find(';', at);
    if (end == std::string::npos) break;
    const std::string_view name(text.data() + at + 1, end - at - 1);
    std::uint32_t value = 0;
    if (name == "lt") {
      value = '<';
    } else if (name == "gt") {
      value = '>';
    } else if (name == "amp") {
      value = '&';
    } else if (name == "quot") {
      value = '"';
    } else if (name == "apos") {
      value = '\'';
    } else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      value = static_cast<std::uint32_t>(
          std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10));
    } else {
      continue;
    }
    out.append(text, run, at - run);
    char bytes[4];
    char* cursor = bytes;
    Utf8EncodeCodePoint(cursor, value);
    out.append(bytes, cursor);
    run = end + 1;
    at = end;
  }
  out.append(text, run, std::string::npos);
  return out;
}

void BM_XmlEscape(benchmark::State& state, std::size_t size, int markupPercent, int who) {
  const std::string source = XmlSource(size, markupPercent);
  for (auto _ : state) {
    switch (who) {
      case 0: {
        const VKUtf8String escaped = VKUtf8String::XmlEscaped(source.c_str(), true, nullptr);
        benchmark::DoNotOptimize(escaped.GetText());
        break;
      }
      case 1: {
        xmlChar* const escaped =
            xmlEncodeSpecialChars(nullptr, reinterpret_cast<const xmlChar*>(source.c_str()));
        benchmark::DoNotOptimize(escaped);
        xmlFree(escaped);
        break;
      }
      default: {
        const std::string escaped = StdEscape(source);
        benchmark::DoNotOptimize(escaped.data());
        break;
      }
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(size));
}

void BM_XmlDecode(benchmark::State& state, std::size_t size, int markupPercent, int who) {
  const std::string source = StdEscape(XmlSource(size, markupPercent));
  for (auto _ : state) {
    switch (who) {
      case 0: {
        VKUtf8String s(source.data(), static_cast<int>(source.size()));
        s.DecodeEntities(true, true);
        benchmark::DoNotOptimize(s.GetText());
        break;
      }
      default: {
        std::string s = source;
        s = StdDecode(s);
        benchmark::DoNotOptimize(s.data());
        break;
      }
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(source.size()));
}

constexpr std::size_t k4KiB = 4096;
constexpr std::size_t k1MiB = 1 << 20;

#define VK_XML_ESCAPE_CASES(NAME, SIZE, PCT)                                                    \
  BENCHMARK_CAPTURE(BM_XmlEscape, NAME##_vk, SIZE, PCT, 0)->Unit(benchmark::kMicrosecond);      \
  BENCHMARK_CAPTURE(BM_XmlEscape, NAME##_libxml2, SIZE, PCT, 1)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_XmlEscape, NAME##_std_string, SIZE, PCT, 2)->Unit(benchmark::kMicrosecond)
#define VK_XML_DECODE_CASES(NAME, SIZE, PCT)                                               \
  BENCHMARK_CAPTURE(BM_XmlDecode, NAME##_vk, SIZE, PCT, 0)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(BM_XmlDecode, NAME##_std_string, SIZE, PCT, 2)->Unit(benchmark::kMicrosecond)

VK_XML_ESCAPE_CASES(4KiB_1pct, k4KiB, 1);
VK_XML_ESCAPE_CASES(4KiB_10pct, k4KiB, 10);
VK_XML_ESCAPE_CASES(1MiB_1pct, k1MiB, 1);
VK_XML_ESCAPE_CASES(1MiB_10pct, k1MiB, 10);
VK_XML_DECODE_CASES(4KiB_1pct, k4KiB, 1);
VK_XML_DECODE_CASES(4KiB_10pct, k4KiB, 10);
VK_XML_DECODE_CASES(1MiB_1pct, k1MiB, 1);
VK_XML_DECODE_CASES(1MiB_10pct, k1MiB, 10);

}  // namespace
