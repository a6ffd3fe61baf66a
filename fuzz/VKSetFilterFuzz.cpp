// VKSetFilterFuzz.cpp - Translate, RemoveChars, KeepOnly and RemoveSections
// on arbitrary text with arbitrary sets and delimiters, on all six kinds,
// against a model.
//
// The input: one byte of flags (width, units from byte pairs, noNesting,
// character form, null for empty texts), one escape byte, then up to three
// zero-separated texts: the text and two sets (from and to, or the opening
// and the closing delimiter). The UTF-16 runs read each text as one unit a
// byte, or as units of two bytes (surrogate pairs and lone surrogates
// drawn among them, VKDrawSurrogates). The model
// works on the characters of the model walks (VKModelUtf8Walk,
// VKModelUtf16Walk): a malformed
// character is U+FFFD and keeps its bytes, and a complete sequence that is
// not the shortest form matches nothing and is dropped by a rewrite once it
// has begun (Translate and RemoveChars begin at the first member). Every
// filter's output must be well-formed UTF-8 whenever its input is. A string
// that nothing changes must still share its block or borrow its text; a
// second holder and a borrowed text are never written. Every text lives in
// a heap block of exactly its units, so a read past a terminator shows.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"

namespace {

struct TArguments {
  bool noNesting;
  bool charForm;
  bool nullForEmpty;  // an empty set or delimiter text is passed as null
  unsigned char escape;
};

// One character of a text: its value, its units and whether a filter may
// match, keep and write it.
struct TChar {
  std::uint32_t value;
  std::size_t begin;
  std::size_t end;
  bool kept;
};

template <class TUnit>
std::vector<TChar> Decode(const std::basic_string<TUnit>& text) {
  std::vector<TChar> chars;
  if constexpr (sizeof(TUnit) == 1) {
    for (const VKModelChar& c : VKModelUtf8Walk(text.data(), text.size())) {
      chars.push_back({c.value, c.start, c.start + c.length, !c.nonShortest});
    }
  } else {
    for (const VKModelChar& c : VKModelUtf16Walk(text.data(), text.size())) {
      chars.push_back({c.value, c.start, c.start + c.length, true});
    }
  }
  return chars;
}

// A set's entries: the values of its characters (no text here holds a zero).
template <class TUnit>
std::vector<std::uint32_t> Values(const std::basic_string<TUnit>& text) {
  std::vector<std::uint32_t> values;
  for (const TChar& c : Decode(text)) values.push_back(c.value);
  return values;
}

template <class TUnit>
void AppendValue(std::basic_string<TUnit>& out, std::uint32_t value) {
  if constexpr (sizeof(TUnit) == 1) {
    char bytes[4];
    char* end = bytes;
    Utf8EncodeCodePoint(end, value);
    out.append(bytes, end);
  } else if (value > 0xFFFF) {
    out += static_cast<TUnit>(0xD800 + ((value - 0x10000) >> 10));
    out += static_cast<TUnit>(0xDC00 + ((value - 0x10000) & 0x3FF));
  } else {
    out += static_cast<TUnit>(value);
  }
}

// What a filter gives: the text, and whether it changed anything (a
// rewrite that happens to give the same text still counts).
template <class TUnit>
struct TModel {
  std::basic_string<TUnit> text;
  bool rewrites;
};

template <class TUnit>
TModel<TUnit> TranslateModel(const std::basic_string<TUnit>& text,
                             const std::vector<std::uint32_t>& from,
                             const std::vector<std::uint32_t>& to) {
  TModel<TUnit> m{{}, false};
  if (from.empty()) return {text, false};
  for (const TChar& c : Decode(text)) {
    // Only a member begins the rewrite: before the first one a sequence
    // the rewrite drops stays as it is.
    if (!c.kept) {
      if (!m.rewrites) m.text += text.substr(c.begin, c.end - c.begin);
      continue;
    }
    std::size_t i = 0;
    while (i < from.size() && from[i] != c.value) ++i;
    if (i == from.size()) {
      m.text += text.substr(c.begin, c.end - c.begin);
      continue;
    }
    m.rewrites = true;
    if (i < to.size()) {
      if constexpr (sizeof(TUnit) == 1) {
        if (!Utf8CanEncode(to[i])) continue;
      }
      AppendValue(m.text, to[i]);
    }
  }
  if (!m.rewrites) m.text = text;
  return m;
}

template <class TUnit>
TModel<TUnit> KeepOnlyModel(const std::basic_string<TUnit>& text,
                            const std::basic_string<TUnit>& setText) {
  if (text.empty()) return {text, false};
  if (setText.empty()) return {{}, true};
  const std::vector<std::uint32_t> entries = Values(setText);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
  std::vector<std::uint32_t> singles;
  for (std::size_t i = 0; i < entries.size();) {
    if (i + 3 < entries.size() && entries[i + 1] == '.' && entries[i + 2] == '.') {
      ranges.emplace_back(entries[i], entries[i + 3]);
      i += 4;
    } else {
      singles.push_back(entries[i++]);
    }
  }
  TModel<TUnit> m{{}, false};
  for (const TChar& c : Decode(text)) {
    bool stays = false;
    for (const auto& r : ranges) stays = stays || (r.first <= c.value && c.value <= r.second);
    for (const std::uint32_t s : singles) stays = stays || s == c.value;
    if (c.kept && stays) {
      m.text += text.substr(c.begin, c.end - c.begin);
    } else {
      m.rewrites = true;
    }
  }
  return m;
}

template <class TUnit>
TModel<TUnit> SectionsModel(const std::basic_string<TUnit>& text,
                            const std::vector<std::uint32_t>& open,
                            const std::vector<std::uint32_t>& close, std::uint32_t escape,
                            bool noNesting) {
  if (open.empty() || close.empty()) return {text, false};
  const bool equal = open == close;
  const std::vector<TChar> chars = Decode(text);
  const auto matches = [&](std::size_t i, const std::vector<std::uint32_t>& sequence) {
    if (i + sequence.size() > chars.size()) return false;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
      if (!chars[i + k].kept || chars[i + k].value != sequence[k]) return false;
    }
    return true;
  };
  TModel<TUnit> m{{}, true};
  const auto keep = [&](const TChar& c) {
    if (c.kept) m.text += text.substr(c.begin, c.end - c.begin);
  };
  long long depth = 0;
  for (std::size_t i = 0; i < chars.size();) {
    const TChar& c = chars[i];
    if (!c.kept) {
      ++i;
    } else if (escape != 0 && c.value == escape) {
      if (depth == 0) {
        keep(c);
        if (i + 1 < chars.size()) keep(chars[i + 1]);
      }
      i += 2;
    } else if (matches(i, open)) {
      if (equal) {
        depth = depth == 0 ? 1 : 0;
      } else if (!noNesting || depth == 0) {
        ++depth;
      }
      i += open.size();
    } else if (depth == 0) {
      keep(c);
      ++i;
    } else if (matches(i, close)) {
      --depth;
      i += close.size();
    } else {
      ++i;
    }
  }
  return m;
}

template <class TString, class TUnit>
std::basic_string<TUnit> TextOf(const TString& s) {
  VK_FUZZ_CHECK(s.GetText()[s.GetLength()] == 0);
  return std::basic_string<TUnit>(s.GetText(), s.GetLength());
}

// Runs one filter on the three kinds of the width and checks each against
// the model.
template <class TUnit, class TFilter>
void Check(const std::basic_string<TUnit>& text, const TModel<TUnit>& expected, TFilter filter) {
  using TOwned = std::conditional_t<sizeof(TUnit) == 1, VKUtf8String, VKWideString>;
  using TShared = std::conditional_t<sizeof(TUnit) == 1, VKSharedUtf8String, VKSharedWideString>;
  using TRef = std::conditional_t<sizeof(TUnit) == 1, VKUtf8StringRef, VKWideStringRef>;
  const auto size = static_cast<int>(text.size());

  TOwned owned(text.data(), size);
  filter(owned);
  VK_FUZZ_CHECK((TextOf<TOwned, TUnit>(owned)) == expected.text);
  if (!owned._IsNullText()) VK_FUZZ_CHECK(owned._Capacity() >= owned.GetLength());

  TShared shared(text.data(), size);
  const TShared holder = shared;
  filter(shared);
  VK_FUZZ_CHECK((TextOf<TShared, TUnit>(shared)) == expected.text);
  VK_FUZZ_CHECK((TextOf<TShared, TUnit>(holder)) == text);
  if (!text.empty()) {
    VK_FUZZ_CHECK((shared.GetText() == holder.GetText()) == !expected.rewrites);
    if (expected.rewrites && expected.text.empty()) VK_FUZZ_CHECK(shared._IsNullText());
  }

  const VKHeapText<TUnit> block(text);
  TRef ref;
  ref = block.Get();
  filter(ref);
  VK_FUZZ_CHECK((TextOf<TRef, TUnit>(ref)) == expected.text);
  VK_FUZZ_CHECK(std::basic_string<TUnit>(block.Get(), block.Size()) == text);
  if (!text.empty()) VK_FUZZ_CHECK(ref._OwnsText() == expected.rewrites);

  if constexpr (sizeof(TUnit) == 1) {
    const bool wellFormed = VKIsWellFormedUtf8(text.data(), text.size());
    const bool outWellFormed = VKIsWellFormedUtf8(expected.text.data(), expected.text.size());
    VK_FUZZ_CHECK(!wellFormed || outWellFormed);
  }
}

template <class TUnit>
void Run(const std::vector<std::basic_string<TUnit>>& texts, const TArguments& a) {
  using Char = std::conditional_t<sizeof(TUnit) == 1, std::uint32_t, TUnit>;
  const std::basic_string<TUnit>& text = texts[0];
  const VKHeapText<TUnit> first(texts[1]);
  const VKHeapText<TUnit> second(texts[2]);
  const auto arg = [&](const VKHeapText<TUnit>& t) -> const TUnit* {
    return a.nullForEmpty && t.Size() == 0 ? nullptr : t.Get();
  };
  const std::vector<std::uint32_t> firstValues = Values(texts[1]);
  const std::vector<std::uint32_t> secondValues = Values(texts[2]);
  // The character forms take a code point on UTF-8 and one unit on UTF-16,
  // where the first character of a set text that is a pair is passed cut
  // to a unit: a lone surrogate, which names only a lone one.
  const auto head = [](const std::vector<std::uint32_t>& values) {
    return values.empty() ? std::vector<std::uint32_t>{}
                          : std::vector<std::uint32_t>{static_cast<Char>(values[0])};
  };
  const Char firstChar = firstValues.empty() ? 0 : static_cast<Char>(firstValues[0]);
  const Char secondChar = secondValues.empty() ? 0 : static_cast<Char>(secondValues[0]);

  if (a.charForm) {
    Check(text, TranslateModel<TUnit>(text, head(firstValues), secondValues),
          [&](auto& s) { s.Translate(firstChar, arg(second)); });
    Check(text, TranslateModel<TUnit>(text, firstValues, head(secondValues)),
          [&](auto& s) { s.Translate(arg(first), secondChar); });
    Check(text, TranslateModel<TUnit>(text, head(firstValues), {}),
          [&](auto& s) { s.RemoveChars(firstChar); });
  } else {
    Check(text, TranslateModel<TUnit>(text, firstValues, secondValues),
          [&](auto& s) { s.Translate(arg(first), arg(second)); });
    Check(text, TranslateModel<TUnit>(text, firstValues, {}),
          [&](auto& s) { s.RemoveChars(arg(first)); });
  }
  Check(text, KeepOnlyModel<TUnit>(text, texts[1]), [&](auto& s) { s.KeepOnly(arg(first)); });
  if (a.charForm) {
    const auto escape = static_cast<Char>(a.escape);
    Check(text,
          SectionsModel<TUnit>(text, head(firstValues), head(secondValues), escape, a.noNesting),
          [&](auto& s) { s.RemoveSections(firstChar, secondChar, escape, a.noNesting); });
  } else {
    Check(text, SectionsModel<TUnit>(text, firstValues, secondValues, 0, a.noNesting),
          [&](auto& s) { s.RemoveSections(arg(first), arg(second), a.noNesting); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  TArguments a{};
  a.noNesting = (data[0] & 4) != 0;
  a.charForm = (data[0] & 8) != 0;
  a.nullForEmpty = (data[0] & 16) != 0;
  a.escape = data[1];
  std::vector<std::string> texts(3);
  std::size_t piece = 0;
  for (std::size_t i = 2; i < size; ++i) {
    if (data[i] == 0) {
      if (++piece == texts.size()) break;
    } else {
      texts[piece] += static_cast<char>(data[i]);
    }
  }
  // U+FFFD, U+FFFE, U+FFFF and U+10FFFF come often beside the malformed
  // bytes (VKDrawMarkers); no text holds a zero.
  if ((data[0] & 1) == 0) {
    for (std::string& text : texts) text = VKDrawMarkers(text, false);
    Run<char>(texts, a);
  } else {
    // A byte a unit, or two bytes a unit, with surrogate pairs and lone
    // surrogates drawn among them (VKDrawSurrogates).
    const bool pairs = (data[0] & 2) != 0;
    std::vector<std::u16string> wide;
    for (const std::string& text : texts) {
      std::u16string units;
      for (const char byte : text) units += static_cast<char16_t>(static_cast<unsigned char>(byte));
      wide.push_back(VKDrawMarkers(pairs ? VKDrawSurrogates(VKBytesToUnits(text)) : units, false));
    }
    Run<char16_t>(wide, a);
  }
  return 0;
}
