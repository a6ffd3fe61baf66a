// VKStringRegexBench.cpp - FindRegex on subjects of 10^4, 10^5 and 10^6
// units, UTF-8 and UTF-16, beside std::regex_search with its default
// options and RE2, each compiling the pattern on every call as ours does.
//
// The families: a literal at the end of German prose; a class run,
// [0-9]+-[0-9]+, in prose full of numbers with its one match at the end;
// .*x on one line without an x; a*b on a^n; (a|b)*c on (ab)^n; a{2,50}b
// on a^n; \bword\b in German prose with the word at the end. The standard
// search tries each start with its backtracking executor, whose time grows
// with the square of the subject on .*x, a*b and (a|b)*c (about 5 s a call
// at 10^4 units) and whose recursion then grows with the subject until it
// overflows the stack: it runs there at 10^4 units only, once, and on
// a{2,50}b up to 10^5 (stdLargest). Ours and the standard search give the
// match's byte offset, as RE2 does. RE2 searches UTF-8 only: on the UTF-16
// cases it gets the same text in UTF-8, made before the timing. The
// standard search gets the UTF-16 text widened to wchar_t before the
// timing too; our member reads the UTF-16 units in place.
//   vk_bench --benchmark_filter=Regex/
#include <benchmark/benchmark.h>
#include <re2/re2.h>

#include <regex>
#include <string>

#include "string/VKSequenceMask.h"
#include "string/VKString.h"
#include "textops/VKStringRegex.h"

namespace {

enum TFamily { kLiteral, kClassRun, kDotStar, kStarB, kAltStar, kBounded, kWordBoundary };

struct TFamilyCase {
  const char* pattern;
  long stdLargest;  // the largest subject the standard search runs on
};

constexpr TFamilyCase kFamilies[] = {
    {"Zuordnungsdatei", 1000000},
    {"[0-9]+-[0-9]+", 1000000},
    {".*x", 10000},
    {"a*b", 10000},
    {"(a|b)*c", 10000},
    {"a{2,50}b", 100000},
    {"\\bword\\b", 1000000},
};

// A family whose standard search stops short of this size takes seconds
// a call at the largest size it runs.
constexpr long kSlowestFamily = 100000;

// German prose, umlauts and sharp s included, without an x and without a
// line break.
const std::string& Prose() {
  static const std::string kProse =
      "Im Fr\xC3\xBChjahr bl\xC3\xBChen die Wiesen am Flu\xC3\x9F"
      "ufer, und die B\xC3\xA4uerinnen tragen K\xC3\xB6rbe voller Eier "
      "zum Markt. W\xC3\xA4hrend der Regen f\xC3\xA4llt, sitzen die G\xC3\xA4ste "
      "in der Stube, trinken hei\xC3\x9F"
      "en Tee und erz\xC3\xA4hlen von fr\xC3\xBCheren Zeiten. ";
  return kProse;
}

// The repeated piece and the end of each family's subject.
void Pieces(TFamily family, std::string& piece, std::string& last) {
  switch (family) {
    case kLiteral:
      piece = Prose();
      last = "Zuordnungsdatei";
      return;
    case kClassRun:
      piece =
          "Lieferung 4711 vom 12.03.2024 \xC3\xBC"
          "ber 99 Kisten, Kunde 0815. ";
      last = "2024-0815";
      return;
    case kDotStar:
      piece = Prose();
      last = "";
      return;
    case kStarB:
    case kBounded:
      piece = "a";
      last = "";
      return;
    case kAltStar:
      piece = "ab";
      last = "";
      return;
    case kWordBoundary:
      piece = Prose();
      last = " word";
      return;
  }
}

std::u16string Widen(const std::string& utf8) {
  VKWideString wide;
  wide.ConvertFromUTF8String(utf8.c_str(), static_cast<int>(utf8.size()));
  return std::u16string(wide.GetText(), wide.GetLength());
}

std::string Narrow(const std::u16string& units) {
  const VKUtf8String utf8 =
      VKWideString::ConvertToUTF8String(units.c_str(), static_cast<int>(units.size()));
  return std::string(utf8.GetText(), utf8.GetLength());
}

// `size` bytes of UTF-8, the piece repeated up to a character boundary
// and padded with spaces, then the end.
std::string Utf8Subject(TFamily family, std::size_t size) {
  std::string piece;
  std::string last;
  Pieces(family, piece, last);
  std::string text;
  while (text.size() + last.size() < size) text += piece;
  text.resize(size - last.size());
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80) != 0) text.pop_back();
  while (text.size() + last.size() < size) text += piece.size() == 1 ? piece : " ";
  return text + last;
}

// `size` UTF-16 units, made the same way.
std::u16string Utf16Subject(TFamily family, std::size_t size) {
  std::string piece;
  std::string last;
  Pieces(family, piece, last);
  const std::u16string widePiece = Widen(piece);
  const std::u16string wideLast = Widen(last);
  std::u16string text;
  while (text.size() + wideLast.size() < size) text += widePiece;
  text.resize(size - wideLast.size());
  return text + wideLast;
}

void Finish(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RegexVk(benchmark::State& state, TFamily family) {
  const std::string text = Utf8Subject(family, static_cast<std::size_t>(state.range(0)));
  const VKUtf8String s(text.c_str(), static_cast<int>(text.size()));
  VKSequenceMask<char> mask;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&s);
    benchmark::DoNotOptimize(s.FindRegex(kFamilies[family].pattern, {0, true}, mask));
  }
  Finish(state);
}

void BM_RegexWideVk(benchmark::State& state, TFamily family) {
  const std::u16string text = Utf16Subject(family, static_cast<std::size_t>(state.range(0)));
  const std::u16string pattern = Widen(kFamilies[family].pattern);
  const VKWideString s(text.c_str(), static_cast<int>(text.size()));
  VKSequenceMask<VKWChar> mask;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&s);
    benchmark::DoNotOptimize(s.FindRegex(pattern.c_str(), 0, mask));
  }
  Finish(state);
}

template <class Char>
void SearchStd(benchmark::State& state, const std::basic_string<Char>& text,
               const std::basic_string<Char>& pattern) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    const std::basic_regex<Char> regex(pattern);
    std::match_results<typename std::basic_string<Char>::const_iterator> match;
    benchmark::DoNotOptimize(
        std::regex_search(text.begin(), text.end(), match, regex) ? match.position(0) : -1);
  }
  Finish(state);
}

void BM_RegexStd(benchmark::State& state, TFamily family) {
  SearchStd(state, Utf8Subject(family, static_cast<std::size_t>(state.range(0))),
            std::string(kFamilies[family].pattern));
}

void BM_RegexWideStd(benchmark::State& state, TFamily family) {
  const std::u16string units = Utf16Subject(family, static_cast<std::size_t>(state.range(0)));
  const std::u16string pattern = Widen(kFamilies[family].pattern);
  SearchStd(state, std::wstring(units.begin(), units.end()),
            std::wstring(pattern.begin(), pattern.end()));
}

void SearchRe2(benchmark::State& state, const std::string& text, const char* pattern) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    const RE2 regex(pattern);
    re2::StringPiece match;
    benchmark::DoNotOptimize(regex.Match(text, 0, text.size(), RE2::UNANCHORED, &match, 1)
                                 ? match.data() - text.data()
                                 : -1);
  }
  Finish(state);
}

void BM_RegexRe2(benchmark::State& state, TFamily family) {
  SearchRe2(state, Utf8Subject(family, static_cast<std::size_t>(state.range(0))),
            kFamilies[family].pattern);
}

void BM_RegexWideRe2(benchmark::State& state, TFamily family) {
  SearchRe2(state, Narrow(Utf16Subject(family, static_cast<std::size_t>(state.range(0)))),
            kFamilies[family].pattern);
}

void Register(TFamily family, const char* name) {
  const std::string base = std::string("Regex/") + name;
  const auto add = [&](const std::string& caseName, void (*run)(benchmark::State&, TFamily),
                       long largest) {
    auto* b = benchmark::RegisterBenchmark(caseName.c_str(), run, family);
    for (long size = 10000; size <= largest; size *= 10) b->Arg(size);
    // Where one call of the standard search takes seconds, one run of one
    // call is all the table needs.
    if (largest < kSlowestFamily) b->Repetitions(1);
  };
  add(base + "_utf8/vk", BM_RegexVk, 1000000);
  add(base + "_utf8/std_regex", BM_RegexStd, kFamilies[family].stdLargest);
  add(base + "_utf8/re2", BM_RegexRe2, 1000000);
  add(base + "_utf16/vk", BM_RegexWideVk, 1000000);
  add(base + "_utf16/std_regex", BM_RegexWideStd, kFamilies[family].stdLargest);
  add(base + "_utf16/re2", BM_RegexWideRe2, 1000000);
}

[[maybe_unused]] const bool kRegistered = [] {
  Register(kLiteral, "literal");
  Register(kClassRun, "class_run");
  Register(kDotStar, "dot_star_x");
  Register(kStarB, "a_star_b");
  Register(kAltStar, "alt_star_c");
  Register(kBounded, "bounded");
  Register(kWordBoundary, "word_boundary");
  return true;
}();

}  // namespace
