// VKStringXmlFuzz.cpp - XML escaping, reference decoding and HTML encoding
// on arbitrary text of both widths.
//
// The input picks the kind, the options and an extra set, then the text
// (bytes as UTF-8, or as UTF-16 units, in heap blocks of exactly their
// units; U+FFFD and the other values a walk might take for its own markers
// among them, and on UTF-16 surrogate pairs and lone halves). Checked: the
// escaped text holds no raw '<' or '>', and every '&' in it begins one of
// the references the escaper writes, and no numeric reference (XML or
// HTML) names a value that is no Unicode scalar value; decoding the escaped
// text gives back the text (whenever every character the extra set catches
// is a scalar value: on UTF-8 the text is well formed or the set is ASCII,
// on UTF-16 the set lists none of the text's lone surrogates); escaping in
// place gives what XmlEscaped gives and leaves a text that needs nothing
// where it was; decoding never lengthens a text; the HTML encoding holds no
// raw markup, and with line breaks as <BR> no CR or LF outside "<BR>" CR
// LF. And always: no sanitizer report, no read past a terminator.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "chardata/VKUtf16.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"

namespace {

template <class TUnit>
bool StartsWith(const std::basic_string<TUnit>& text, std::size_t at, const char* ascii) {
  for (std::size_t i = 0; ascii[i] != 0; ++i) {
    if (at + i >= text.size() || text[at + i] != static_cast<TUnit>(ascii[i])) return false;
  }
  return true;
}

// The length of the reference at `at` ('&' name ';' or '&#' digits ';'), or 0.
template <class TUnit>
std::size_t ReferenceAt(const std::basic_string<TUnit>& text, std::size_t at,
                        const char* const* names) {
  for (const char* const* name = names; *name != nullptr; ++name) {
    if (StartsWith(text, at, *name)) return std::char_traits<char>::length(*name);
  }
  if (!StartsWith(text, at, "&#")) return 0;
  std::size_t end = at + 2;
  std::uint32_t value = 0;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9' && value <= 0x10FFFF) {
    value = value * 10 + static_cast<std::uint32_t>(text[end++] - '0');
  }
  if (end == at + 2 || end >= text.size() || text[end] != ';') return 0;
  VK_FUZZ_CHECK(Utf16CanEncode(value));  // a Unicode scalar value
  return end + 1 - at;
}

// No raw markup: every '&' begins a reference, and none of `raw` appears.
template <class TUnit>
void CheckNoRawMarkup(const std::basic_string<TUnit>& text, const char* raw,
                      const char* const* names) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    for (const char* r = raw; *r != 0; ++r) VK_FUZZ_CHECK(text[at] != static_cast<TUnit>(*r));
    if (text[at] == '&') {
      const std::size_t length = ReferenceAt(text, at, names);
      VK_FUZZ_CHECK(length > 0);
      at += length - 1;
    }
  }
}

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

template <class TString>
TString MakeString(const VKHeapText<typename TString::Unit>& block,
                   const std::basic_string<typename TString::Unit>& text) {
  if constexpr (TString::kIsReference) {
    TString s;
    s = block.Get();
    return s;
  } else {
    return TString(text.data(), static_cast<int>(text.size()));
  }
}

constexpr const char* kXmlNames[] = {"&lt;", "&gt;", "&amp;", "&quot;", "&apos;", nullptr};
constexpr const char* kNoNames[] = {nullptr};

template <class TString>
void Run(unsigned options, const std::basic_string<typename TString::Unit>& set,
         const std::basic_string<typename TString::Unit>& units) {
  using Unit = typename TString::Unit;
  using TText = std::basic_string<Unit>;
  const bool escapeQuotes = (options & 1) != 0;
  const bool useSet = (options & 2) != 0;
  const bool numeric = (options & 4) != 0;
  const bool named = (options & 8) != 0;
  const bool lineBreaksAsBr = (options & 16) != 0;
  const VKHeapText<Unit> setBlock(set);
  const VKHeapText<Unit> textBlock(units);
  const TText text = VKUpToZero(units);
  const Unit* const extraSet = useSet ? setBlock.Get() : nullptr;

  // Escaping, and decoding back.
  TString escaped = TString::XmlEscaped(textBlock.Get(), escapeQuotes, extraSet);
  const TText escapedText = TextOf(escaped);
  CheckNoRawMarkup(escapedText, escapeQuotes ? "<>\"'" : "<>", kXmlNames);
  bool roundTrips = true;
  if constexpr (!TString::kIsWide) {
    bool asciiSet = true;
    for (const Unit u : VKUpToZero(set))
      asciiSet = asciiSet && static_cast<unsigned char>(u) < 0x80;
    roundTrips = !useSet || asciiSet || VKIsWellFormedUtf8(text.data(), text.size());
  } else if (useSet) {
    // Only a lone surrogate that the set lists as a lone surrogate is
    // caught and written as U+FFFD's reference; a pair in the set names
    // its code point.
    const TText setText = VKUpToZero(set);
    const auto setChars = VKModelUtf16Walk(setText.data(), setText.size());
    for (const VKModelChar& c : VKModelUtf16Walk(text.data(), text.size())) {
      if (!Utf16IsSurrogate(c.value)) continue;
      for (const VKModelChar& member : setChars) roundTrips = roundTrips && member.value != c.value;
    }
  }
  escaped.DecodeEntities(true, true);
  if (roundTrips) VK_FUZZ_CHECK(TextOf(escaped) == text);

  // In place: the same text; nothing to escape leaves the string where it was.
  TString s = MakeString<TString>(textBlock, text);
  const Unit* const before = s.GetText();
  s.XmlEscape(escapeQuotes, extraSet);
  VK_FUZZ_CHECK(TextOf(s) == escapedText);
  if (escapedText == text) VK_FUZZ_CHECK(s.GetText() == before);

  // Decoding the text itself: never longer, untouched without an '&'.
  TString decoded = MakeString<TString>(textBlock, text);
  const Unit* const decodedBefore = decoded.GetText();
  decoded.DecodeEntities(numeric, named);
  VK_FUZZ_CHECK(decoded.GetLength() <= static_cast<int>(text.size()));
  VK_FUZZ_CHECK(decoded.GetText()[decoded.GetLength()] == 0);
  if (text.find(Unit{'&'}) == TText::npos) {
    VK_FUZZ_CHECK(decoded.GetText() == decodedBefore && TextOf(decoded) == text);
  }

  // HTML: no raw markup; line breaks only as the break text when asked.
  TString html = MakeString<TString>(textBlock, text);
  html.HtmlEncode(lineBreaksAsBr);
  const TText htmlText = TextOf(html);
  VK_FUZZ_CHECK(TextOf(TString::HtmlEncoded(textBlock.Get(), lineBreaksAsBr)) == htmlText);
  // All of it printable ASCII but copied line breaks; names are letters.
  for (std::size_t at = 0; at < htmlText.size(); ++at) {
    const auto u =
        static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(htmlText[at]));
    const bool lineBreak = u == '\r' || u == '\n';
    VK_FUZZ_CHECK(((u >= 0x20 && u < 0x7F) || lineBreak) && !(lineBreaksAsBr && lineBreak));
    VK_FUZZ_CHECK(u != '"' && u != '>' && (u != '<' || StartsWith(htmlText, at, "<BR>\r\n")));
    if (u == '<') at += 5;
    if (u == '&') {
      std::size_t end = at + 1;
      const bool number = end < htmlText.size() && htmlText[end] == '#';
      if (number) ++end;
      const std::size_t first = end;
      while (end < htmlText.size() &&
             (number ? (htmlText[end] >= '0' && htmlText[end] <= '9')
                     : ((htmlText[end] | 0x20) >= 'a' && (htmlText[end] | 0x20) <= 'z'))) {
        ++end;
      }
      VK_FUZZ_CHECK(end > first && end < htmlText.size() && htmlText[end] == ';');
      if (number) VK_FUZZ_CHECK(ReferenceAt(htmlText, at, kNoNames) == end + 1 - at);
      at = end;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int kind = input.ConsumeIntegralInRange(0, 5);
  const unsigned options = input.ConsumeIntegral<std::uint8_t>();
  const std::string set = input.ConsumeRandomLengthString(8);
  const std::string bytes = input.ConsumeRandomLengthString(4096);
  // U+FFFD, U+FFFE, U+FFFF, U+10FFFF and a zero unit come often beside the
  // malformed bytes (VKDrawMarkers), in the text and in the extra set.
  const std::string narrowSet = VKDrawMarkers(set);
  const std::string narrowText = VKDrawMarkers(bytes);
  // On UTF-16 surrogate pairs, lone halves and a pair turned round come
  // often too (VKDrawSurrogates), in the text and in the set.
  const std::u16string wideSet = VKDrawMarkers(VKDrawSurrogates(VKBytesToUnits(set)));
  const std::u16string wideText = VKDrawMarkers(VKDrawSurrogates(VKBytesToUnits(bytes)));
  switch (kind) {
    case 0:
      Run<VKUtf8String>(options, narrowSet, narrowText);
      break;
    case 1:
      Run<VKSharedUtf8String>(options, narrowSet, narrowText);
      break;
    case 2:
      Run<VKUtf8StringRef>(options, narrowSet, narrowText);
      break;
    case 3:
      Run<VKWideString>(options, wideSet, wideText);
      break;
    case 4:
      Run<VKSharedWideString>(options, wideSet, wideText);
      break;
    default:
      Run<VKWideStringRef>(options, wideSet, wideText);
      break;
  }
  return 0;
}
