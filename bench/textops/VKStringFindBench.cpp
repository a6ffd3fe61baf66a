// VKStringFindBench.cpp - finding a word and a character in German text of
// 64 B, 4 KiB and 1 MiB, beside std::string_view::find and
// std::u16string_view::find on the same text, and ICU's
// UnicodeString::indexOf for UTF-16; and, on the same text, the members
// that ignore case: FindNoCase of the word standing in capitals at the
// end, and Equals ignoring case against the text in capitals, which
// compares every character.
//
// The word (and the character) stand only at the very end, so every search
// reads the whole text. Each round hides the text from the optimiser, so no
// peer's search is hoisted out of the loop. The size is the UTF-8 text's; the UTF-16 cases
// search the same text converted.
//   vk_bench --benchmark_filter=Find/
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "string/VKString.h"
#include "textops/VKStringFind.h"

#ifdef VK_BENCH_HAVE_ICU
#include <unicode/unistr.h>
#endif

namespace {

constexpr const char* kWord = "Zuordnungsdatei";
constexpr char kCharacter = '#';

// Mostly ASCII with umlauts and sharp s, as German prose is, cut to
// `size` bytes on a character boundary with `last` at its very end.
std::string GermanText(std::size_t size, std::string_view last) {
  const std::string paragraph =
      "Die Stra\xC3\x9F"
      "e f\xC3\xBChrt \xC3\xBC"
      "ber die Br\xC3\xBC"
      "cke nach \xC3\x96sterreich. "
      "Gr\xC3\xBC\xC3\x9F"
      "e aus M\xC3\xBCnchen: \xC3\x84pfel, \xC3\x96l und S\xC3\xBC\xC3\x9Fwaren "
      "werden gepr\xC3\xBC"
      "ft, bevor die Lieferung das Lager verl\xC3\xA4sst. "
      "Das Ma\xC3\x9F der Dinge ist nicht \xC3\xBC"
      "berall gleich; Gr\xC3\xB6\xC3\x9F"
      "e z\xC3\xA4hlt. ";
  std::string text;
  while (text.size() + last.size() < size) text += paragraph;
  text.resize(size - last.size());
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
    text.pop_back();
  }
  if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
  while (text.size() + last.size() < size) text += ' ';
  return text + std::string(last);
}

std::u16string Widen(const std::string& utf8) {
  VKWideString wide;
  wide.ConvertFromUTF8String(utf8.c_str(), static_cast<int>(utf8.size()));
  return std::u16string(wide.GetText(), wide.GetLength());
}

enum TWhat { kWord_, kChar_ };

std::string Text(benchmark::State& state, TWhat what) {
  const auto size = static_cast<std::size_t>(state.range(0));
  return GermanText(size, what == kWord_ ? std::string_view(kWord) : std::string_view("#"));
}

void BM_FindVk(benchmark::State& state, TWhat what) {
  const std::string text = Text(state, what);
  const VKUtf8String s(text.c_str(), static_cast<int>(text.size()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(&s);
    benchmark::DoNotOptimize(what == kWord_ ? s.FindPtr(kWord) : s.FindPtr(int{kCharacter}));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_FindStd(benchmark::State& state, TWhat what) {
  const std::string text = Text(state, what);
  std::string_view view(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(view);
    benchmark::DoNotOptimize(what == kWord_ ? view.find(kWord) : view.find(kCharacter));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_FindWideVk(benchmark::State& state, TWhat what) {
  const std::u16string text = Widen(Text(state, what));
  const std::u16string word = Widen(kWord);
  const VKWideString s(text.c_str(), static_cast<int>(text.size()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(&s);
    benchmark::DoNotOptimize(what == kWord_ ? s.FindPtr(word.c_str())
                                            : s.FindPtr(static_cast<VKWChar>(kCharacter)));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_FindWideStd(benchmark::State& state, TWhat what) {
  const std::u16string text = Widen(Text(state, what));
  const std::u16string word = Widen(kWord);
  std::u16string_view view(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(view);
    benchmark::DoNotOptimize(what == kWord_ ? view.find(word)
                                            : view.find(static_cast<char16_t>(kCharacter)));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The text in the kind's units, and the same text with the word (or the
// whole text) in capitals.
template <class S>
S KindText(const std::string& utf8) {
  if constexpr (S::kIsWide) {
    const std::u16string wide = Widen(utf8);
    return S(wide.c_str(), static_cast<int>(wide.size()));
  } else {
    return S(utf8.c_str(), static_cast<int>(utf8.size()));
  }
}

template <class S>
std::pair<S, S> NoCaseInputs(benchmark::State& state, bool wholeText) {
  const std::string text = GermanText(static_cast<std::size_t>(state.range(0)), kWord);
  S capitals = KindText<S>(wholeText ? text : std::string(kWord));
  capitals.MakeUpper(true);
  return {KindText<S>(text), capitals};
}

template <class S>
void BM_FindNoCaseVk(benchmark::State& state) {
  auto [text, word] = NoCaseInputs<S>(state, false);
  text.Truncate(VKCharIndex(text.GetLength() - word.GetLength(), true));
  text += word;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&text);
    benchmark::DoNotOptimize(text.FindNoCasePtr(word.GetText()));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

template <class S>
void BM_EqualsNoCaseVk(benchmark::State& state) {
  const auto [text, capitals] = NoCaseInputs<S>(state, true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(&text);
    benchmark::DoNotOptimize(text.Equals(capitals.GetText(), false));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

#ifdef VK_BENCH_HAVE_ICU
void BM_FindWideIcu(benchmark::State& state, TWhat what) {
  const std::u16string text = Widen(Text(state, what));
  const std::u16string word = Widen(kWord);
  const icu::UnicodeString s(text.data(), static_cast<std::int32_t>(text.size()));
  const icu::UnicodeString pattern(word.data(), static_cast<std::int32_t>(word.size()));
  for (auto _ : state) {
    benchmark::DoNotOptimize(&s);
    benchmark::DoNotOptimize(what == kWord_ ? s.indexOf(pattern)
                                            : s.indexOf(static_cast<char16_t>(kCharacter)));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
#endif

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(64)->Arg(4096)->Arg(1 << 20); }

}  // namespace

BENCHMARK_CAPTURE(BM_FindVk, word, kWord_)->Name("Find/utf8_word/vk")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindStd, word, kWord_)->Name("Find/utf8_word/std_string_view")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindVk, char, kChar_)->Name("Find/utf8_char/vk")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindStd, char, kChar_)->Name("Find/utf8_char/std_string_view")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWideVk, word, kWord_)->Name("Find/utf16_word/vk")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWideStd, word, kWord_)
    ->Name("Find/utf16_word/std_u16string_view")
    ->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWideVk, char, kChar_)->Name("Find/utf16_char/vk")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWideStd, char, kChar_)
    ->Name("Find/utf16_char/std_u16string_view")
    ->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_FindNoCaseVk, VKUtf8String)->Name("FindNoCase/utf8_word/vk")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_FindNoCaseVk, VKWideString)->Name("FindNoCase/utf16_word/vk")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EqualsNoCaseVk, VKUtf8String)->Name("EqualsNoCase/utf8/vk")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_EqualsNoCaseVk, VKWideString)->Name("EqualsNoCase/utf16/vk")->Apply(Sizes);
#ifdef VK_BENCH_HAVE_ICU
BENCHMARK_CAPTURE(BM_FindWideIcu, word, kWord_)->Name("Find/utf16_word/icu_indexOf")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FindWideIcu, char, kChar_)->Name("Find/utf16_char/icu_indexOf")->Apply(Sizes);
#endif
