// VKStringHtml.cpp - text as HTML: named and numeric character references.
//
// One encoder per width, shared by the three kinds of that width. ASCII is
// classified through a table of 256 actions and the runs of printable
// characters between references are copied whole; characters at or above
// 0x80 are read one at a time (UTF-8 with the bounded step, UTF-16 with the
// character step), and the writer turns a value that is no scalar value
// into U+FFFD's reference.
#include "pathurl/VKStringHtml.h"

#include <array>
#include <utility>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "pathurl/VKHtmlEntityNames.h"
#include "pathurl/VKMarkupWriter.h"
#include "string/VKString.h"

namespace {

// What the encoder does with a character.
enum THtmlAction : std::uint8_t {
  kKeep,     // printable ASCII, and line breaks that are copied
  kZero,     // the terminator, or a zero inside a counted text
  kNamed,    // '&', the name and ';'
  kNumeric,  // "&#N;"
  kCR,       // a line break written as "<BR>" CR LF: CR, or CR LF
  kLF,       // the same for LF
  kHigh,     // at or above 0x80
};

using THtmlActions = std::array<std::uint8_t, 256>;

constexpr THtmlActions MakeActions(bool lineBreaksAsBr) {
  THtmlActions actions{};
  for (int c = 1; c < 0x20; ++c) actions[c] = kNumeric;
  actions[0x7F] = kNumeric;
  for (int c = 0x80; c < 0x100; ++c) actions[c] = kHigh;
  actions[0] = kZero;
  actions['"'] = actions['&'] = actions['<'] = actions['>'] = kNamed;
  actions['\r'] = lineBreaksAsBr ? kCR : kKeep;
  actions['\n'] = lineBreaksAsBr ? kLF : kKeep;
  return actions;
}
constexpr THtmlActions kActions[2] = {MakeActions(false), MakeActions(true)};

// The encoding of text[0, end), where *end is the terminator, into out.
// Printable characters are copied as they are scanned, into room made at
// each reference for the rest of the input.
template <class TOwnedText>
void EncodeCore(const typename TOwnedText::Unit* text, const typename TOwnedText::Unit* end,
                TOwnedText& out, bool lineBreaksAsBr) {
  using Unit = typename TOwnedText::Unit;
  using TWriter = VKMarkupWriter<TOwnedText>;
  if (text == end) return;  // the shared empty text stays
  const THtmlActions& actions = kActions[lineBreaksAsBr ? 1 : 0];
  const VKHtmlEntityNames<Unit>& names = kVKHtmlEntityNames<Unit>;
  static constexpr Unit kBreak[] = {'<', 'B', 'R', '>', '\r', '\n'};
  TWriter writer(out);
  Unit* at = writer.Start((end - text) + TWriter::kReplacementRoom);
  const Unit* p = text;
  for (;;) {
    std::uint8_t action;
    if constexpr (TOwnedText::kIsWide) {
      while ((action = *p < 0x80 ? actions[*p] : std::uint8_t{kHigh}) == kKeep) *at++ = *p++;
    } else {
      while ((action = actions[static_cast<unsigned char>(*p)]) == kKeep) *at++ = *p++;
    }
    if (action == kZero && p == end) break;
    std::uint32_t value = static_cast<std::make_unsigned_t<Unit>>(*p);
    ++p;
    switch (action) {
      case kCR:
        if (*p == '\n') ++p;
        TWriter::Put(at, kBreak, 6);
        break;
      case kLF:
        TWriter::Put(at, kBreak, 6);
        break;
      case kHigh:
        --p;
        if constexpr (TOwnedText::kIsWide) {
          value = Utf16ReadChar(p, end);
        } else {
          value = Utf8DecodeNext(p);
        }
        if (value < 256 && names.names[value] != nullptr) {
          TWriter::PutNamedReference(at, names.names[value]);
        } else {
          TWriter::PutNumericReference(at, value);
        }
        break;
      case kNamed:
        TWriter::PutNamedReference(at, names.names[value]);
        break;
      default:  // kNumeric, and a zero inside the text
        TWriter::PutNumericReference(at, value);
        break;
    }
    at = writer.Room(at, (end - p) + TWriter::kReplacementRoom);
  }
  writer.Finish(at);
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringHtml<TWidth, TStorage>::HtmlEncode(bool lineBreaksAsBr) -> TString& {
  TString& s = static_cast<TString&>(*this);
  typename Kind::Owned built;
  const Unit* const text = s.GetText();
  EncodeCore(text, text + s.GetLength(), built, lineBreaksAsBr);
  s.MoveFrom(std::move(built));
  return s;
}

template <class TWidth, class TStorage>
auto VKStringHtml<TWidth, TStorage>::HtmlEncoded(const Unit* text, bool lineBreaksAsBr) -> TString {
  TString result;
  _HtmlEncode(result, text, lineBreaksAsBr);
  return result;
}

template <class TWidth, class TStorage>
void VKStringHtml<TWidth, TStorage>::_HtmlEncode(TString& out, const Unit* text,
                                                 bool lineBreaksAsBr) {
  static constexpr Unit kEmpty[1] = {0};
  if (text == nullptr) text = kEmpty;
  typename Kind::Owned built;
  EncodeCore(text, text + VKCheckedTextLength(text), built, lineBreaksAsBr);
  out.MoveFrom(std::move(built));
}

VK_INSTANTIATE_STRING_GROUP(VKStringHtml)
