// VKStringXml.cpp - making text safe for XML, and reading XML references back.
//
// One escape core and one decoder per width, shared by the three kinds of
// that width. The escaper classifies ASCII through a table of 256 actions
// and copies the runs between replacements whole; only where the extra set
// lists non-ASCII characters does it read the characters at or above 0x80
// (UTF-8 with the bounded step, so such a character never takes an ASCII
// byte with it; UTF-16 with the character step, so a pair is one
// character). An ASCII unit is therefore always classified as itself, as a
// character-by-character walk would classify it.
#include "pathurl/VKStringXml.h"

#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chardata/VKSetIndex.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "pathurl/VKMarkupWriter.h"
#include "string/VKString.h"
#include "textops/VKUnitSearch.h"

namespace {

// What the escaper does with a character.
enum TXmlAction : std::uint8_t {
  kKeep,     // copied as it is
  kZero,     // the terminator, or a zero inside a counted text (kept)
  kLess,     // "&lt;"
  kGreater,  // "&gt;"
  kAmp,      // "&amp;"
  kQuote,    // "&quot;"
  kApos,     // "&apos;"
  kNumeric,  // "&#N;"
  kHigh,     // at or above 0x80: replaced when the extra set lists it
};

using TXmlActions = std::array<std::uint8_t, 256>;

constexpr TXmlActions MakeActions(bool escapeQuotes) {
  TXmlActions actions{};
  actions[0] = kZero;
  for (int c = 1; c < 0x20; ++c) actions[c] = kNumeric;
  actions['\t'] = actions['\n'] = actions['\r'] = kKeep;
  actions['<'] = kLess;
  actions['>'] = kGreater;
  actions['&'] = kAmp;
  if (escapeQuotes) {
    actions['"'] = kQuote;
    actions['\''] = kApos;
  }
  return actions;
}
constexpr TXmlActions kActions[2] = {MakeActions(false), MakeActions(true)};

// The replacement texts, by action, padded so that each is copied whole in
// one fixed-size move.
constexpr const char* kEntityNames[] = {"", "", "&lt;", "&gt;", "&amp;", "&quot;", "&apos;"};
constexpr std::uint8_t kEntityLengths[] = {0, 0, 4, 4, 5, 6, 6};
template <class Unit>
constexpr auto MakeEntityTexts() {
  std::array<std::array<Unit, 8>, 7> texts{};
  for (int a = 0; a < 7; ++a) {
    for (int i = 0; kEntityNames[a][i] != 0; ++i)
      texts[a][i] = static_cast<Unit>(kEntityNames[a][i]);
  }
  return texts;
}
template <class Unit>
constexpr auto kEntityTexts = MakeEntityTexts<Unit>();

// The next character of a zero-terminated set or text, by the walk of its
// width: UTF-8 with the bounded step, UTF-16 with the character step (a
// pair is its code point, a lone surrogate its unit). The cursor moves past
// it.
std::uint32_t ReadChar(const char*& cursor) noexcept { return Utf8DecodeNext(cursor); }
std::uint32_t ReadChar(const VKWChar*& cursor) noexcept { return Utf16ReadChar(cursor); }
// The same in text [cursor, end), where *end is the terminator and a zero
// may stand before it: no UTF-8 lead takes a zero, and the UTF-16 step
// reads no unit at or past end.
std::uint32_t ReadChar(const char*& cursor, const char* /*end*/) noexcept {
  return Utf8DecodeNext(cursor);
}
std::uint32_t ReadChar(const VKWChar*& cursor, const VKWChar* end) noexcept {
  return Utf16ReadChar(cursor, end);
}

// Whether the extra set lists the character, read by the same walk.
template <class Unit>
bool SetHolds(const Unit* set, std::uint32_t value) noexcept {
  while (*set != 0) {
    if (ReadChar(set) == value) return true;
  }
  return false;
}

// The set index of the extra set's characters, read by the same walk.
template <class Unit>
bool BuildSetIndex(VKSetIndex& index, const Unit* set) noexcept {
  if (!index.Reserve(std::char_traits<Unit>::length(set))) return false;
  while (*set != 0) index.Add(ReadChar(set));
  index.Finish();
  return true;
}

// The extra set's lookup for the characters of 0x80 and up: SetHolds while
// the set is short, the set index once it is long and asked often
// (chardata/VKSetIndex.h). A null set is empty.
template <class Unit>
auto ExtraSetLookup(const Unit* set) noexcept {
  static constexpr Unit kEmpty[1] = {0};
  if (set == nullptr) set = kEmpty;
  auto walk = [set](std::uint32_t c) noexcept -> std::int64_t { return SetHolds(set, c) ? 0 : -1; };
  auto build = [set](VKSetIndex& index) noexcept { return BuildSetIndex(index, set); };
  return VKSetLookup<decltype(walk), decltype(build)>(VKIsLongSet(set), walk, build);
}

// The actions for these options: the shared table, or a local one with the
// extra set's characters added. Quotes stay as escapeQuotes says, and
// characters with an action of their own keep it. Returns the table.
template <class Unit>
const TXmlActions& Rules(TXmlActions& local, bool escapeQuotes, const Unit* extraSet) noexcept {
  const TXmlActions& shared = kActions[escapeQuotes ? 1 : 0];
  if (extraSet == nullptr || extraSet[0] == 0) return shared;
  local = shared;
  for (const Unit* p = extraSet; *p != 0; ++p) {
    const auto unit = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(*p));
    if (unit >= 0x80) {
      for (std::uint32_t c = 0x80; c < 0x100; ++c) local[c] = kHigh;
    } else if (local[unit] == kKeep && unit != '"' && unit != '\'') {
      local[unit] = kNumeric;
    }
  }
  return local;
}

// The escape core over text[0, end), where *end is the terminator; a zero
// before it is kept as it is. Until the first replacement nothing is
// written; from then on the unchanged characters are copied as they are
// scanned, into room made at each replacement for the rest of the input.
template <class TOwnedText>
bool EscapeCore(const typename TOwnedText::Unit* text, const typename TOwnedText::Unit* end,
                TOwnedText& out, bool escapeQuotes, const typename TOwnedText::Unit* extraSet) {
  using Unit = typename TOwnedText::Unit;
  using TWriter = VKMarkupWriter<TOwnedText>;
  TXmlActions local;
  const TXmlActions& actions = Rules(local, escapeQuotes, extraSet);
  const auto actionOf = [&actions](Unit unit) {
    if constexpr (TOwnedText::kIsWide) {
      return unit < 0x80 ? actions[unit] : actions[0x80];
    } else {
      return actions[static_cast<unsigned char>(unit)];
    }
  };
  const auto extra = ExtraSetLookup(extraSet);
  TWriter writer(out);
  Unit* at = nullptr;  // the write cursor, once the output is started
  const Unit* p = text;
  for (;;) {
    std::uint8_t action;
    if (at == nullptr) {
      while ((action = actionOf(*p)) == kKeep) ++p;
    } else {
      while ((action = actionOf(*p)) == kKeep) *at++ = *p++;
    }
    const Unit* next = p + 1;
    std::uint32_t value = static_cast<std::make_unsigned_t<Unit>>(*p);
    if (action == kZero || action == kHigh) {
      if (action == kZero) {
        if (p == end) break;
      } else {
        next = p;
        value = ReadChar(next, end);
        action = extra.Contains(value) ? kNumeric : kKeep;
      }
      if (action == kKeep || action == kZero) {
        if (at != nullptr) TWriter::Put(at, p, next - p);
        p = next;
        continue;
      }
    }
    const std::int64_t room = (end - next) + TWriter::kReplacementRoom;
    if (at == nullptr) {
      at = writer.Start((p - text) + room);
      TWriter::Put(at, text, p - text);
    } else {
      at = writer.Room(at, room);
    }
    if (action == kNumeric) {
      TWriter::PutNumericReference(at, value);
    } else {
      std::memcpy(at, kEntityTexts<Unit>[action].data(), sizeof(kEntityTexts<Unit>[action]));
      at += kEntityLengths[action];
    }
    p = next;
  }
  if (at == nullptr) return false;
  writer.Finish(at);
  return true;
}

// Past U+10FFFF every value reads as this one, however many digits follow.
constexpr std::uint32_t kSaturatedValue = 0x110000;

template <class Unit>
bool ParseCharacterReference(const Unit*& cursor, std::uint32_t& value) noexcept {
  const Unit* p = cursor;
  if (p[0] != '#' || p[1] == 0) return false;
  ++p;
  const bool hex = *p == 'x';
  if (hex) ++p;
  if (*p == ';') return false;  // no digits
  std::uint32_t accumulated = 0;
  for (;; ++p) {
    const std::uint32_t c = static_cast<std::make_unsigned_t<Unit>>(*p);
    std::uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c == ';') {
      break;
    } else {
      return false;  // any other character, the terminator included
    }
    accumulated = accumulated * (hex ? 16 : 10) + digit;
    if (accumulated > 0x10FFFF) accumulated = kSaturatedValue;
  }
  cursor = p + 1;
  value = accumulated == 0 ? '?' : accumulated;
  return true;
}

template <class Unit>
bool ParseNamedEntity(const Unit*& cursor, std::uint32_t& value) noexcept {
  // The rest of each name after its first letter, with the ';'.
  const auto rest = [&cursor, &value](const char* tail, char named) {
    // Stops at the first difference, so the terminator is never passed.
    int i = 0;
    while (tail[i] != 0 && cursor[i + 1] == static_cast<Unit>(tail[i])) ++i;
    if (tail[i] != 0) return false;
    cursor += i + 1;
    value = static_cast<std::uint32_t>(named);
    return true;
  };
  switch (cursor[0]) {
    case 'a':
      return rest("mp;", '&') || rest("pos;", '\'');
    case 'g':
      return rest("t;", '>');
    case 'l':
      return rest("t;", '<');
    case 'q':
      return rest("uot;", '"');
    default:
      return false;
  }
}

// Writes a decoded value in the width's encoding (past U+FFFF: four bytes,
// or a surrogate pair); a value that is no Unicode scalar value (a
// surrogate, beyond U+10FFFF) writes nothing, so its reference goes.
template <class Unit>
void WriteValue(Unit*& write, std::uint32_t value) noexcept {
  if (!Utf16CanEncode(value)) return;
  if constexpr (sizeof(Unit) == 1) {
    Utf8EncodeCodePoint(write, value);
  } else {
    Utf16EncodeCodePoint(write, value);
  }
}

// Copies text from read to write, both moving, up to the next '&' or end.
// write never passes read, so a block is stored whole only where it cannot
// reach input still unread: without an '&' in it, or once the cursors lie
// a block apart.
template <class Unit>
void CopyUpToAmp(Unit*& write, const Unit*& read, const Unit* end) noexcept {
#if defined(__SSE2__)
  constexpr std::ptrdiff_t kBlock = 16 / sizeof(Unit);
  const __m128i amp = sizeof(Unit) == 1 ? _mm_set1_epi8('&') : _mm_set1_epi16('&');
  while (end - read >= kBlock) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(read));
    const __m128i hits =
        sizeof(Unit) == 1 ? _mm_cmpeq_epi8(block, amp) : _mm_cmpeq_epi16(block, amp);
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (mask == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(write), block);
      read += kBlock;
      write += kBlock;
      continue;
    }
    const std::ptrdiff_t before = __builtin_ctz(mask) / static_cast<int>(sizeof(Unit));
    if (read - write >= kBlock) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(write), block);
      write += before;
    } else {
      for (std::ptrdiff_t i = 0; i < before; ++i) *write++ = read[i];
    }
    read += before;
    return;
  }
#endif
  while (read < end && *read != '&') *write++ = *read++;
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringXml<TWidth, TStorage>::XmlEscape(bool escapeQuotes, const Unit* extraSet) -> TString& {
  TString& s = Self();
  TOwnedText built;
  const Unit* const text = s.GetText();
  if (!EscapeCore(text, text + s.GetLength(), built, escapeQuotes, extraSet)) return s;
  s.MoveFrom(std::move(built));
  return s;
}

template <class TWidth, class TStorage>
auto VKStringXml<TWidth, TStorage>::XmlEscaped(const Unit* text, bool escapeQuotes,
                                               const Unit* extraSet) -> TString {
  static constexpr Unit kEmpty[1] = {0};
  const Unit* const source = text == nullptr ? kEmpty : text;
  const int length = VKCheckedTextLength(source);
  TOwnedText built;
  TString result;
  if (EscapeCore(source, source + length, built, escapeQuotes, extraSet)) {
    result.MoveFrom(std::move(built));
  } else if constexpr (Kind::kIsReference) {
    result = text;  // borrows; null gives the owned empty text
  } else {
    result = TString(source, length);
  }
  return result;
}

template <class TWidth, class TStorage>
bool VKStringXml<TWidth, TStorage>::_XmlEscape(const Unit* text, TOwnedText& out, bool escapeQuotes,
                                               const Unit* extraSet) {
  if (text == nullptr) return false;
  return EscapeCore(text, text + VKCheckedTextLength(text), out, escapeQuotes, extraSet);
}

template <class TWidth, class TStorage>
auto VKStringXml<TWidth, TStorage>::DecodeEntities(bool numeric, bool named) -> TString& {
  TString& s = Self();
  const int length = s.GetLength();
  // '&' is ASCII: it never lies inside a character, however malformed.
  const Unit* const first = VKSearchUnit(s.GetText(), static_cast<std::size_t>(length), '&');
  if (first == nullptr || (!numeric && !named)) return s;
  const std::ptrdiff_t firstAt = first - s.GetText();
  s._MakeWritable();
  Unit* const text = s._Text();
  const Unit* const end = text + length;
  // The write cursor never passes the read cursor: the parsers read text
  // that is still as it was.
  Unit* write = text + firstAt;
  const Unit* read = write;
  while (read < end) {
    ++read;  // past the '&'
    std::uint32_t value = 0;
    const Unit* cursor = read;
    // Only a character reference begins with '#', and no entity name does.
    if (*read == '#' ? numeric && ParseCharacterReference(cursor, value)
                     : named && ParseNamedEntity(cursor, value)) {
      WriteValue(write, value);
      read = cursor;
    } else {
      *write++ = '&';
    }
    CopyUpToAmp(write, read, end);
  }
  s._SetStringEnd(write);
  return s;
}

template <class TWidth, class TStorage>
bool VKStringXml<TWidth, TStorage>::_ParseCharacterReference(const Unit*& cursor,
                                                             std::uint32_t& value) noexcept {
  return ParseCharacterReference(cursor, value);
}

template <class TWidth, class TStorage>
bool VKStringXml<TWidth, TStorage>::_ParseNamedEntity(const Unit*& cursor,
                                                      std::uint32_t& value) noexcept {
  return ParseNamedEntity(cursor, value);
}

VK_INSTANTIATE_STRING_GROUP(VKStringXml)
