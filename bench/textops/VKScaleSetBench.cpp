// VKScaleSetBench.cpp - every member that takes a set, with sets of 10,
// 100, 1,000 and 10,000 characters (see bench/support/VKScaleCase.h) in a
// text of 10^6 units made only of the set's last member: each character of
// the text is looked up, and found only at the set's end by a walk of the
// set. The sets are CJK characters from U+4E00 on; the _ascii cases end
// the same set on an ASCII letter instead, the byte range that a plain
// byte search serves. The cost of building a set's index is counted once
// per call, inside the time.
//   vk_bench --benchmark_filter=Scale/.*_set
#include <string>
#include <utility>
#include <vector>

#include "bench/support/VKScaleCase.h"
#include "chardata/VKUtf8.h"
#include "pathurl/VKStringXml.h"
#include "textops/VKCharSet.h"
#include "textops/VKStringTokens.h"

namespace {

// m characters as UTF-8: CJK from `first` on, or m - 1 of them and then
// 'q' when asciiLast.
std::string SetOf(int m, char32_t first, bool asciiLast) {
  std::string set;
  for (int i = 0; i < m; ++i) {
    if (asciiLast && i == m - 1) {
      set += 'q';
      break;
    }
    const char32_t c = first + static_cast<char32_t>(i);
    set += static_cast<char>(0xE0 | (c >> 12));
    set += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    set += static_cast<char>(0x80 | (c & 0x3F));
  }
  return set;
}

// The set's last character (UTF-8).
std::string LastOf(const std::string& set) {
  return set.back() == 'q' ? std::string("q") : set.substr(set.size() - 3);
}

// The input of a case: the set and the text of its last member, both in
// S's units, and a second set of the same size (Translate's partners).
template <class S>
struct TSetInput {
  std::basic_string<typename S::Unit> set;
  std::basic_string<typename S::Unit> text;
  std::basic_string<typename S::Unit> partners;
};

template <class S>
TSetInput<S> MakeInput(int m, bool asciiLast) {
  const std::string set = SetOf(m, U'\u4E00', asciiLast);
  return {VKScaleUnits<S>(set), VKScaleText<S>(LastOf(set), kScaleText),
          VKScaleUnits<S>(SetOf(m, U'\u8000', false))};
}

// A query on a string of the text: ask(string, input).
template <class S, class TAsk>
void SetQuery(const std::string& name, bool asciiLast, TAsk ask) {
  VKScaleCase<S>(
      name + "_set_pattern", kScalePatternSizes,
      [asciiLast](int m) {
        TSetInput<S> input = MakeInput<S>(m, asciiLast);
        return std::make_pair(VKScaleString<S>(input.text), input);
      },
      [ask](const std::pair<S, TSetInput<S>>& input) {
        benchmark::DoNotOptimize(ask(input.first, input.second));
      });
}

// An edit of a fresh string of the text, made outside the time.
template <class S, class TEdit>
void SetEdit(const std::string& name, bool asciiLast, TEdit edit) {
  VKScaleTimedCase<S>(
      name + "_set_pattern", kScalePatternSizes,
      [asciiLast](int m) { return MakeInput<S>(m, asciiLast); },
      [](const TSetInput<S>& input) { return VKScaleString<S>(input.text); },
      [edit](S& s, const TSetInput<S>& input) {
        edit(s, input);
        benchmark::DoNotOptimize(s.GetText());
      });
}

template <class S>
void RegisterSets() {
  using Unit = typename S::Unit;
  using Input = TSetInput<S>;
  for (const bool ascii : {false, true}) {
    const std::string tag = ascii ? "_ascii" : "";
    SetQuery<S>("FindFirstNotOf" + tag, ascii,
                [](const S& s, const Input& in) { return s.FindFirstNotOfPtr(in.set.c_str()); });
    SetEdit<S>("TrimLeft" + tag, ascii, [](S& s, const Input& in) { s.TrimLeft(in.set.c_str()); });
    SetQuery<S>("EqualsIgnoring" + tag, ascii, [](const S& s, const Input& in) {
      static const Unit kEmpty[1] = {0};
      return s.EqualsIgnoring(kEmpty, in.set.c_str());
    });
    SetEdit<S>("KeepOnly" + tag, ascii, [](S& s, const Input& in) { s.KeepOnly(in.set.c_str()); });
  }
  SetQuery<S>("FindLastNotOf", false,
              [](const S& s, const Input& in) { return s.FindLastNotOfPtr(in.set.c_str()); });
  SetEdit<S>("TrimRight", false, [](S& s, const Input& in) { s.TrimRight(in.set.c_str()); });
  SetEdit<S>("Trim", false, [](S& s, const Input& in) { s.Trim(in.set.c_str()); });
  SetEdit<S>("ReplaceAnyOf", false,
             [](S& s, const Input& in) { s.ReplaceAnyOf(in.set.c_str(), static_cast<Unit>('-')); });
  SetEdit<S>("RemoveChars", false, [](S& s, const Input& in) { s.RemoveChars(in.set.c_str()); });
  SetEdit<S>("Translate", false,
             [](S& s, const Input& in) { s.Translate(in.set.c_str(), in.partners.c_str()); });
  SetEdit<S>("Squeeze", false, [](S& s, const Input& in) {
    s.Squeeze(in.set.c_str(), static_cast<Unit>(' '), nullptr);
  });
  // Quotes that the text is made of: each quote opens a stretch that its
  // next one closes.
  SetEdit<S>("Squeeze_quotes", false, [](S& s, const Input& in) {
    static const Unit kRuns[2] = {static_cast<Unit>(' '), 0};
    s.Squeeze(kRuns, static_cast<Unit>(' '), in.set.c_str());
  });
  // A token after the whole text of delimiters, skipped as empty ones.
  SetQuery<S>("Tokenize", false, [](const S& s, const Input& in) {
    int position = 0;
    bool reachedEnd = false;
    return s.Tokenize(in.set.c_str(), position, nullptr, true, 0, &reachedEnd).GetLength();
  });
  SetQuery<S>("Split", false, [](const S& s, const Input& in) {
    const VKCharSet<Unit> delimiters(in.set.c_str(), false);
    std::vector<std::conditional_t<S::kIsWide, VKWideString, VKUtf8String>> pieces;
    Split(s.GetText(), pieces, delimiters, false, true, false);
    return pieces.size();
  });
  SetQuery<S>("XmlEscaped", false, [](const S& s, const Input& in) {
    return S::XmlEscaped(s.GetText(), false, in.set.c_str()).GetLength();
  });
  // A word at every other character, between members: each candidate
  // looks up the member before it and the 'b' after it.
  VKScaleCase<S>(
      "FindWholeWord_delimiters_set_pattern", kScalePatternSizes,
      [](int m) {
        const std::string set = SetOf(m, U'\u4E00', false);
        return std::make_pair(VKScaleString<S>(VKScaleText<S>(LastOf(set) + "ab", kScaleText)),
                              VKScaleUnits<S>(set));
      },
      [](const std::pair<S, std::basic_string<Unit>>& input) {
        static const Unit kWord[2] = {static_cast<Unit>('a'), 0};
        benchmark::DoNotOptimize(input.first.FindWholeWord(kWord, input.second.c_str(), 0, false));
      });
  if constexpr (!S::kIsWide) {
    for (const bool ascii : {false, true}) {
      SetQuery<S>(
          std::string("Utf8Span") + (ascii ? "_ascii" : ""), ascii,
          [](const S& s, const Input& in) { return Utf8Span(s.GetText(), in.set.c_str()); });
    }
  }
}

const int kRegistered = (RegisterSets<VKUtf8String>(), RegisterSets<VKWideString>(), 0);

}  // namespace
