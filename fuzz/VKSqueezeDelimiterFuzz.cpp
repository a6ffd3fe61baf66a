// VKSqueezeDelimiterFuzz.cpp - Squeeze and FindClosingDelimiter on arbitrary
// text with arbitrary sets and delimiters, both widths, against a model.
//
// The input: five bytes of arguments (flags: width, trim, noNesting,
// inBytes, character form, null for empty texts; replacement; escape;
// start; depth), then up to five zero-separated texts: the text, the run set, the
// quotes, the opening and the closing delimiter. The UTF-16 run reads the
// same texts decoded (every decoded value below 0x10000 one unit, lone
// surrogates included, larger ones a pair). The model follows the rules on
// the characters of the model walks (VKModelUtf8Walk, VKModelUtf16Walk): a malformed character is
// U+FFFD and keeps its bytes, a complete sequence that is not the shortest form is never written
// back and named by no squeeze set, a 0 is never a member, delimiter or escape. Every text lives in
// a heap block of exactly its units, and the string kinds hold exact blocks too, so a read past a
// terminator is reported.
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"

namespace {

struct TArguments {
  bool trim;
  bool noNesting;
  bool inBytes;
  bool charForm;
  bool nullForEmpty;  // an empty set or delimiter text is passed as null
  unsigned char replacement;
  unsigned char escape;
  int start;
  int depth;
};

// One character of a text: its value, where its units lie and whether it
// may be written back.
struct TChar {
  std::uint32_t value;
  std::size_t begin;
  std::size_t end;
  bool writable;
};

// The characters from units offset from on (a walk that begins there).
template <class TUnit>
std::vector<TChar> Decode(const std::basic_string<TUnit>& text, std::size_t from = 0) {
  std::vector<TChar> chars;
  if constexpr (sizeof(TUnit) == 1) {
    for (const VKModelChar& c : VKModelUtf8Walk(text.data() + from, text.size() - from)) {
      chars.push_back({c.value, from + c.start, from + c.start + c.length, !c.nonShortest});
    }
  } else {
    for (const VKModelChar& c : VKModelUtf16Walk(text.data() + from, text.size() - from)) {
      chars.push_back({c.value, from + c.start, from + c.start + c.length, true});
    }
  }
  return chars;
}

template <class TUnit>
std::vector<std::uint32_t> Values(const std::basic_string<TUnit>& text) {
  std::vector<std::uint32_t> values;
  for (const TChar& c : Decode(text)) {
    if (c.value != 0) values.push_back(c.value);
  }
  return values;
}

std::u16string Widen(const std::string& utf8) {
  std::u16string out;
  for (const TChar& c : Decode(utf8)) {
    if (c.value == 0) continue;
    if (c.value < 0x10000) {
      out += static_cast<char16_t>(c.value);
    } else {
      const std::uint32_t v = (c.value - 0x10000) & 0xFFFFF;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

template <class TUnit>
std::basic_string<TUnit> SqueezeModel(const std::basic_string<TUnit>& text,
                                      const std::basic_string<TUnit>& runText,
                                      const std::basic_string<TUnit>& quoteText, TUnit replacement,
                                      bool trim) {
  const std::vector<std::uint32_t> runValues = Values(runText);
  const std::vector<std::uint32_t> quoteValues = Values(quoteText);
  const std::set<std::uint32_t> runs(runValues.begin(), runValues.end());
  const std::set<std::uint32_t> quotes(quoteValues.begin(), quoteValues.end());
  if constexpr (sizeof(TUnit) == 1) {
    const auto byte = static_cast<unsigned char>(replacement);
    if (byte == 0 || byte >= 0x80) replacement = ' ';
  } else {
    if (replacement == 0) replacement = u' ';
  }
  const std::vector<TChar> chars = Decode(text);
  std::basic_string<TUnit> out;
  const auto keep = [&](const TChar& c) {
    if (c.writable) out += text.substr(c.begin, c.end - c.begin);
  };
  for (std::size_t i = 0; i < chars.size();) {
    const TChar& c = chars[i++];
    // A character that is never written back is named by no set.
    if (!c.writable) continue;
    if (c.value != 0 && quotes.count(c.value) != 0) {
      keep(c);
      while (i < chars.size()) {
        const TChar& d = chars[i++];
        keep(d);
        if (d.value == c.value && d.writable) break;
      }
    } else if (c.value != 0 && runs.count(c.value) != 0) {
      // The run stops before a quote, which opens its stretch next, and
      // before a character that is never written back.
      while (i < chars.size() && chars[i].writable && chars[i].value != 0 &&
             runs.count(chars[i].value) != 0 && quotes.count(chars[i].value) == 0) {
        ++i;
      }
      if (trim && i == chars.size()) break;
      if (trim && out.empty()) continue;
      out += replacement;
    } else {
      keep(c);
    }
  }
  return out;
}

// The unit offset of the hit, or -1.
template <class TUnit>
long long DelimiterModel(const std::basic_string<TUnit>& text, std::size_t from,
                         const std::vector<std::uint32_t>& open,
                         const std::vector<std::uint32_t>& close, std::uint32_t escape,
                         bool noNesting, int depth) {
  if (open.empty() || close.empty()) return -1;
  const bool equal = open == close;
  long long level = noNesting && depth > 1 ? 1 : depth < 0 ? 0 : depth;
  const std::vector<TChar> chars = Decode(text, from);
  const auto matches = [&](std::size_t i, const std::vector<std::uint32_t>& sequence) {
    if (i + sequence.size() > chars.size()) return false;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
      if (chars[i + k].value != sequence[k]) return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < chars.size();) {
    const std::uint32_t c = chars[i].value;
    const long long before = level;
    if (escape != 0 && c == escape) {
      i += 2;
    } else if (matches(i, open)) {
      if (equal) {
        level = level == 0 ? 1 : 0;
      } else if (!noNesting || level == 0) {
        if (level < INT_MAX) ++level;
      }
      if (before > 0 && level == 0) return static_cast<long long>(chars[i].begin);
      i += open.size();
    } else if (level > 0 && matches(i, close)) {
      if (--level == 0) return static_cast<long long>(chars[i].begin);
      i += close.size();
    } else {
      ++i;
    }
  }
  return -1;
}

template <class TUnit>
void Run(const std::vector<std::basic_string<TUnit>>& texts, const TArguments& a) {
  using TString = std::conditional_t<sizeof(TUnit) == 1, VKUtf8String, VKWideString>;
  using TShared = std::conditional_t<sizeof(TUnit) == 1, VKSharedUtf8String, VKSharedWideString>;
  using Char = typename TString::Char;
  const std::basic_string<TUnit>& text = texts[0];
  const VKHeapText<TUnit> runSet(texts[1]);
  const VKHeapText<TUnit> quotes(texts[2]);
  const VKHeapText<TUnit> open(texts[3]);
  const VKHeapText<TUnit> close(texts[4]);
  const auto replacement = static_cast<TUnit>(a.replacement);
  const auto arg = [&](const VKHeapText<TUnit>& t) -> const TUnit* {
    return a.nullForEmpty && t.Size() == 0 ? nullptr : t.Get();
  };

  // Squeeze: the owned kind, the core on a caller's block, and a shared
  // string with a second holder that must keep the old text.
  const std::basic_string<TUnit> expected =
      SqueezeModel<TUnit>(text, texts[1], texts[2], replacement, a.trim);
  TString owned(text.data(), static_cast<int>(text.size()));
  a.trim ? owned.SqueezeAndTrim(arg(runSet), replacement, arg(quotes))
         : owned.Squeeze(arg(runSet), replacement, arg(quotes));
  VK_FUZZ_CHECK(std::basic_string<TUnit>(owned.GetText(), owned.GetLength()) == expected);
  VK_FUZZ_CHECK(owned.GetText()[owned.GetLength()] == 0);
  const VKHeapText<TUnit> block(text);
  const int length = TString::_Squeeze(block.Get(), arg(runSet), replacement, arg(quotes), a.trim);
  VK_FUZZ_CHECK(length == static_cast<int>(expected.size()));
  VK_FUZZ_CHECK(std::basic_string<TUnit>(block.Get()) == expected);
  TShared shared(text.data(), static_cast<int>(text.size()));
  const TShared holder = shared;
  a.trim ? shared.SqueezeAndTrim(arg(runSet), replacement, arg(quotes))
         : shared.Squeeze(arg(runSet), replacement, arg(quotes));
  VK_FUZZ_CHECK(std::basic_string<TUnit>(shared.GetText(), shared.GetLength()) == expected);
  VK_FUZZ_CHECK(std::basic_string<TUnit>(holder.GetText(), holder.GetLength()) == text);
  VK_FUZZ_CHECK((shared.GetText() == holder.GetText()) == (expected == text));
  VK_FUZZ_CHECK(expected.size() <= text.size());

  // FindClosingDelimiter, on a string whose text lies in an exact block.
  const TString s(text.data(), static_cast<int>(text.size()));
  std::vector<std::uint32_t> openSequence;
  std::vector<std::uint32_t> closeSequence;
  std::uint32_t escape = 0;
  int result;
  if (a.charForm) {
    const std::vector<std::uint32_t> first = Values(texts[3]);
    const std::vector<std::uint32_t> second = Values(texts[4]);
    const Char openChar = first.empty() ? 0 : static_cast<Char>(first[0]);
    const Char closeChar = second.empty() ? 0 : static_cast<Char>(second[0]);
    if (openChar != 0) openSequence.push_back(openChar);
    if (closeChar != 0) closeSequence.push_back(closeChar);
    escape = a.escape;
    result = s.FindClosingDelimiter(openChar, closeChar, static_cast<Char>(escape), a.noNesting,
                                    {a.start, a.inBytes}, a.depth);
  } else {
    openSequence = Values(texts[3]);
    closeSequence = Values(texts[4]);
    result =
        s.FindClosingDelimiter(arg(open), arg(close), a.noNesting, {a.start, a.inBytes}, a.depth);
  }
  long long from = a.start < 0 ? 0 : a.start;
  if constexpr (sizeof(TUnit) == 1) {
    if (a.start > 0 && !a.inBytes && a.start != INT_MAX)
      from = Utf8ByteOffset(text.c_str(), a.start);
  }
  long long hit = -1;
  if (from <= static_cast<long long>(text.size())) {
    hit = DelimiterModel<TUnit>(text, static_cast<std::size_t>(from), openSequence, closeSequence,
                                escape, a.noNesting, a.depth);
  }
  long long expectedIndex = hit;
  if constexpr (sizeof(TUnit) == 1) {
    if (hit >= 0 && !a.inBytes) {
      expectedIndex = Utf8CountCodePointsBetween(s.GetText(), s.GetText() + hit);
    }
  }
  VK_FUZZ_CHECK(result == expectedIndex);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  TArguments a{};
  a.trim = (data[0] & 2) != 0;
  a.noNesting = (data[0] & 4) != 0;
  a.inBytes = (data[0] & 8) != 0;
  a.charForm = (data[0] & 16) != 0;
  a.nullForEmpty = (data[0] & 32) != 0;
  a.replacement = data[1];
  a.escape = data[2];
  const auto signedByte = [](std::uint8_t b) {
    return static_cast<int>(static_cast<std::int8_t>(b));
  };
  a.start = data[3] == 0x7F ? INT_MAX : signedByte(data[3]);
  a.depth = data[4] == 0x7F ? INT_MAX : data[4] == 0x80 ? INT_MIN : signedByte(data[4]);

  std::vector<std::string> texts(5);
  std::size_t piece = 0;
  for (std::size_t i = 5; i < size; ++i) {
    if (data[i] == 0) {
      if (++piece == texts.size()) break;
    } else {
      texts[piece] += static_cast<char>(data[i]);
    }
  }
  // U+FFFD, U+FFFE, U+FFFF and U+10FFFF come often beside the malformed
  // bytes (VKDrawMarkers); no text holds a zero.
  for (std::string& text : texts) text = VKDrawMarkers(text, false);
  if ((data[0] & 1) == 0) {
    Run<char>(texts, a);
  } else {
    std::vector<std::u16string> wide;
    for (const std::string& text : texts) wide.push_back(Widen(text));
    Run<char16_t>(wide, a);
  }
  return 0;
}
