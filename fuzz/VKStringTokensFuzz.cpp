// VKStringTokensFuzz.cpp - tokenizing, splitting and the text around an
// occurrence, on arbitrary text of both widths.
//
// The input picks the mode and options, a delimiter text, a quote text and
// the text itself (bytes as UTF-8, or as UTF-16 units with surrogate pairs
// and lone surrogates drawn among them, in heap blocks of exactly their
// units). Checked: the tokens of a loop, each joined with the
// delimiter that ended it, give back the text; passing over tokens or
// empty tokens returns a stretch of the text that lies where the scan ran;
// Split without trimming gives the tokens of the any-of loop; the text
// before an occurrence, the occurrence and the text after it give back the
// text. Every token begins and ends on a character start of the model
// walk (VKModelUtf8Walk, VKModelUtf16Walk), so no delimiter is found
// inside a character. And always: no sanitizer report, no read past a terminator.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"

namespace {

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

template <class TString>
void Run(FuzzedDataProvider& input, const std::basic_string<typename TString::Unit>& delimiters,
         const std::basic_string<typename TString::Unit>& quotes,
         const std::basic_string<typename TString::Unit>& units) {
  using Unit = typename TString::Unit;
  using TText = std::basic_string<Unit>;
  using TChar = std::conditional_t<TString::kIsWide, Unit, std::uint32_t>;
  const int mode = input.ConsumeIntegralInRange(0, 2);  // any-of, one character, sequence
  const bool skipEmpty = input.ConsumeBool();
  const int skipCount = input.ConsumeIntegralInRange(-1, 3);

  const VKHeapText<Unit> delimiterBlock(delimiters);
  const VKHeapText<Unit> quoteBlock(quotes);
  const VKHeapText<Unit> textBlock(units);
  const TText text = VKUpToZero(units);
  TString s;
  if constexpr (TString::kIsReference) {
    s = textBlock.Get();
  } else {
    s = TString(text.data(), static_cast<int>(text.size()));
  }
  // The first character of the delimiter text, decoded on UTF-8.
  TChar delimiter = 0;
  if constexpr (TString::kIsWide) {
    delimiter = delimiterBlock.Get()[0];
  } else {
    const char* first = delimiterBlock.Get();
    delimiter = Utf8DecodeNext(first);
  }
  // Per unit offset, the length included: whether a character of the model
  // walk starts there (on UTF-16 every unit but the low one of a pair).
  std::vector<bool> isStart(text.size() + 1, false);
  std::vector<VKModelChar> chars;
  if constexpr (TString::kIsWide) {
    chars = VKModelUtf16Walk(text.data(), text.size());
  } else {
    chars = VKModelUtf8Walk(text.data(), text.size());
  }
  for (const VKModelChar& c : chars) isStart[c.start] = true;
  isStart[text.size()] = true;

  const auto next = [&](int& position, bool* reached, bool skip, int count) {
    switch (mode) {
      case 0:
        return s.Tokenize(delimiterBlock.Get(), position, quoteBlock.Get(), skip, count, reached);
      case 1:
        return s.Tokenize(delimiter, position, quoteBlock.Get(), skip, count, reached);
      default:
        return s.TokenizeSequence(delimiterBlock.Get(), position, quoteBlock.Get(), skip, count,
                                  reached);
    }
  };

  // The plain loop: every token starts where the last delimiter ended and
  // is followed by a delimiter of at least one unit, or by the end.
  std::vector<TText> tokens;
  TText joined;
  int position = 0;
  for (bool reached = false; !reached;) {
    const int start = position;
    const TText token = TextOf(next(position, &reached, false, 0));
    VK_FUZZ_CHECK(position >= start + static_cast<int>(token.size()));
    VK_FUZZ_CHECK(text.compare(start, token.size(), token) == 0);
    VK_FUZZ_CHECK(reached ? position == static_cast<int>(text.size())
                          : position > start + static_cast<int>(token.size()));
    VK_FUZZ_CHECK(isStart[start + token.size()] && isStart[static_cast<std::size_t>(position)]);
    joined += token;
    joined.append(text, start + token.size(), position - start - token.size());
    tokens.push_back(token);
  }
  VK_FUZZ_CHECK(joined == text);

  // With options: each token is a stretch of what the call scanned.
  position = 0;
  for (bool reached = false; !reached;) {
    const int start = position;
    const TText token = TextOf(next(position, &reached, skipEmpty, skipCount));
    VK_FUZZ_CHECK(position >= start && position <= static_cast<int>(text.size()));
    const std::size_t at = text.find(token, start);
    VK_FUZZ_CHECK(at != TText::npos && at + token.size() <= static_cast<std::size_t>(position));
    if (!reached) VK_FUZZ_CHECK(position > start);
  }

  // Split at the same set without quotes cuts where the any-of loop does.
  if (mode == 0) {
    using TPiece = VKString<std::conditional_t<TString::kIsWide, TUtf16, TUtf8>, TOwned>;
    const VKCharSet<Unit> set(delimiterBlock.Get(), false);
    std::vector<TPiece> pieces;
    Split(textBlock.Get(), pieces, set, false, false, false);
    std::vector<TText> plain;
    position = 0;
    for (bool reached = false; !reached;) {
      plain.push_back(
          TextOf(s.Tokenize(delimiterBlock.Get(), position, nullptr, false, 0, &reached)));
    }
    VK_FUZZ_CHECK(pieces.size() == plain.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) VK_FUZZ_CHECK(TextOf(pieces[i]) == plain[i]);
    Split(textBlock.Get(), pieces, set, true, true, true);
  }

  // Before, occurrence and after give back the text.
  const auto around = [&](const TText& before, const Unit* afterAt, const TText& after) {
    if (afterAt == nullptr) return;
    const std::size_t end = static_cast<std::size_t>(afterAt - s.GetText());
    VK_FUZZ_CHECK(end <= text.size() && end >= before.size());
    VK_FUZZ_CHECK(text.compare(0, before.size(), before) == 0);
    VK_FUZZ_CHECK(after == text.substr(end));
  };
  around(TextOf(s.BeforeFirst(delimiterBlock.Get(), nullptr)),
         s.AfterFirstPtr(delimiterBlock.Get(), nullptr),
         TextOf(s.AfterFirst(delimiterBlock.Get(), nullptr)));
  around(TextOf(s.BeforeLast(delimiterBlock.Get(), nullptr)),
         s.AfterLastPtr(delimiterBlock.Get(), nullptr),
         TextOf(s.AfterLast(delimiterBlock.Get(), nullptr)));
  around(TextOf(s.BeforeFirst(delimiter, nullptr)), s.AfterFirstPtr(delimiter, nullptr),
         TextOf(s.AfterFirst(delimiter, nullptr)));
  around(TextOf(s.BeforeLast(delimiter, nullptr)), s.AfterLastPtr(delimiter, nullptr),
         TextOf(s.AfterLast(delimiter, nullptr)));
}

// Bytes as UTF-8 or as units; U+FFFD, U+FFFE, U+FFFF, U+10FFFF and a zero
// unit come often beside the malformed bytes (VKDrawMarkers), and on UTF-16
// surrogate pairs and lone surrogates beside arbitrary units
// (VKDrawSurrogates).
template <class TUnit>
std::basic_string<TUnit> Take(FuzzedDataProvider& input, std::size_t most) {
  const std::string bytes = input.ConsumeRandomLengthString(most);
  if constexpr (std::is_same_v<TUnit, char>) {
    return VKDrawMarkers(bytes);
  } else {
    return VKDrawMarkers(VKDrawSurrogates(VKBytesToUnits(bytes)));
  }
}

template <class TString>
void RunKind(FuzzedDataProvider& input) {
  using Unit = typename TString::Unit;
  const auto delimiters = VKUpToZero(Take<Unit>(input, 8));
  const auto quotes = VKUpToZero(Take<Unit>(input, 4));
  const auto text = Take<Unit>(input, 1 << 12);
  Run<TString>(input, delimiters, quotes, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
      RunKind<VKUtf8String>(input);
      break;
    case 1:
      RunKind<VKSharedUtf8String>(input);
      break;
    case 2:
      RunKind<VKUtf8StringRef>(input);
      break;
    case 3:
      RunKind<VKWideString>(input);
      break;
    case 4:
      RunKind<VKSharedWideString>(input);
      break;
    default:
      RunKind<VKWideStringRef>(input);
      break;
  }
  return 0;
}
