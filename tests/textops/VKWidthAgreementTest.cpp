// VKWidthAgreementTest.cpp - the UTF-16 kinds agree with the UTF-8 kinds on
// well-formed text, member by member, and keep UTF-16 text well-formed.
//
// Each row of the table runs one member on a UTF-8 string and on a string
// of a UTF-16 kind with the same arguments (sets, patterns and characters
// converted, positions given as characters and turned into code points or
// units) and records what the member gives: the string's text afterwards,
// the strings it returns, and the positions it returns as the characters
// before them, so that bytes and units compare. On random well-formed text
// drawn from ASCII, Latin-1, letters of the Basic Multilingual Plane,
// supplementary characters (emoji, the cased Deseret, Osage, Old Hungarian,
// Warang Citi and Adlam letters) and markup, the UTF-16 record converted to
// UTF-8 is the UTF-8 record. On random units weighted toward surrogates
// (pairs, lone highs and lows, pairs turned round, a high last) no row makes
// a well-formed text ill-formed, and a lone surrogate comes out only where
// the text or an argument held one of that value.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "chardata/VKUtf16.h"
#include "pathurl/VKStringHtml.h"
#include "pathurl/VKStringXml.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKCharSet.h"

namespace {

std::u16string Wide(const std::string& utf8) {
  VKWideString wide;
  wide.ConvertFromUTF8String(utf8.data(), static_cast<int>(utf8.size()));
  return std::u16string(wide.GetText(), static_cast<std::size_t>(wide.GetLength()));
}
std::string Narrow(const std::u16string& units) {
  const VKUtf8String utf8 =
      VKWideString::ConvertToUTF8String(units.data(), static_cast<int>(units.size()));
  return std::string(utf8.GetText(), static_cast<std::size_t>(utf8.GetLength()));
}

// A text argument in both widths.
struct TArg {
  std::string utf8;
  std::u16string units;
  template <class S>
  const typename S::Unit* For(const S&) const {
    if constexpr (S::kIsWide) {
      return units.c_str();
    } else {
      return utf8.c_str();
    }
  }
};
TArg FromUtf8(std::string utf8) { return {utf8, Wide(utf8)}; }
TArg FromUnits(std::u16string units) { return {Narrow(units), units}; }

// A character argument: a code point on the UTF-8 kinds, the unit on the
// UTF-16 kinds (which take a unit), so only BMP values are drawn for it.
struct TCharArg {
  std::uint32_t value;
  template <class S>
  typename S::Char For(const S&) const {
    return static_cast<typename S::Char>(value);
  }
  // The finds take an int on the UTF-8 kinds.
  template <class S>
  std::conditional_t<S::kIsWide, VKWChar, int> ForFind(const S&) const {
    return static_cast<std::conditional_t<S::kIsWide, VKWChar, int>>(value);
  }
};

// A position given in characters: code points on the UTF-8 kinds, the
// unit where that character begins on the UTF-16 kinds (past the end: the
// length plus the rest). Negative values and kVKToEnd pass unchanged.
struct TPosArg {
  int chars;
  template <class S>
  int For(const S& s) const {
    if constexpr (!S::kIsWide) {
      return chars;
    } else {
      if (chars < 0 || chars == kVKToEnd) return chars;
      const VKWChar* cursor = s.GetText();
      const VKWChar* const end = cursor + s.GetLength();
      int taken = 0;
      for (; taken < chars && cursor < end; ++taken) Utf16ReadChar(cursor, end);
      return static_cast<int>(cursor - s.GetText()) + (chars - taken);
    }
  }
};

// What a row gives, in the kind's units: texts, and numbers (positions as
// the characters before them, counts, flags).
template <class S>
struct TRecord {
  using Unit = typename S::Unit;
  std::vector<std::basic_string<Unit>> texts;
  std::vector<long long> numbers;

  template <class TText>
  void Text(const TText& s) {
    texts.emplace_back(s.GetText(), static_cast<std::size_t>(s.GetLength()));
  }
  void Number(long long value) { numbers.push_back(value); }
  // A position in s's text: code points on the UTF-8 kinds, bytes there
  // with inBytes, units on the UTF-16 kinds. Recorded as the characters
  // before it; one inside a character as -1000 less that.
  void Position(const S& s, int position, bool inBytes = false) {
    if (position < 0 || (!S::kIsWide && !inBytes)) {
      numbers.push_back(position);
      return;
    }
    const Unit* const text = s.GetText();
    const int length = s.GetLength();
    long long before = 0;
    for (int i = 0; i < position && i < length; ++i) before += IsStart(text, length, i);
    if (position > length) before += position - length;
    const bool inside = position < length && !IsStart(text, length, position);
    numbers.push_back(inside ? -1000 - before : before);
  }

 private:
  static bool IsStart(const Unit* text, int length, int i) {
    if constexpr (S::kIsWide) {
      return Utf16IsWholeCharacters(text, text + length, text + i, 0);
    } else {
      return (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    }
  }
};

struct TCase {
  TArg text, set, set2, quotes, pattern, replacement, separator, other, fillText;
  TCharArg ch, ch2;
  TPosArg start, end;
  int fillValue, count, group;
  char ascii;  // a replacement both widths take as one unit
  bool flag, flag2;
};

template <class S>
using OwnedOf = std::conditional_t<S::kIsWide, VKWideString, VKUtf8String>;

template <class F>
struct TRow {
  const char* name;
  F run;  // (string, case, record): runs the member and records its answers
};
template <class F>
TRow(const char*, F) -> TRow<F>;

// Every tokenizer form, called until it reaches the end.
template <class S, class TCall>
void Tokens(const S& s, TRecord<S>& r, TCall call) {
  int position = 0;
  bool reachedEnd = false;
  for (int i = 0; i < 64 && !reachedEnd; ++i) {
    r.Text(call(position, &reachedEnd));
    r.Position(s, position, true);
  }
  r.Number(reachedEnd);
}

// The members: set members, single characters, text search, the producing
// members, the case mappings, the escapers and the entity decoder.
const auto kRows = std::make_tuple(
    // Sets.
    TRow{"FindFirstOf",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.FindFirstOf(c.set.For(s), c.start.For(s)));
         }},
    TRow{"FindFirstNotOf",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.FindFirstNotOf(c.set.For(s), c.start.For(s)));
         }},
    TRow{"FindLastOf",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.FindLastOf(c.set.For(s), c.end.For(s)));
         }},
    TRow{"FindLastNotOf",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.FindLastNotOf(c.set.For(s), c.end.For(s)));
         }},
    TRow{"KeepOnly", [](auto& s, const TCase& c, auto&) { s.KeepOnly(c.set.For(s)); }},
    TRow{"RemoveChars(set)", [](auto& s, const TCase& c, auto&) { s.RemoveChars(c.set.For(s)); }},
    TRow{"Translate", [](auto& s, const TCase& c,
                         auto&) { s.Translate(c.set.For(s), c.set2.For(s)); }},
    TRow{"ReplaceAnyOf",
         [](auto& s, const TCase& c, auto&) {
           s.ReplaceAnyOf(c.set.For(s), static_cast<typename std::decay_t<decltype(s)>::Unit>(
                                            c.ascii));
         }},
    TRow{"Squeeze",
         [](auto& s, const TCase& c, auto&) {
           s.Squeeze(c.set.For(s), static_cast<typename std::decay_t<decltype(s)>::Unit>(c.ascii),
                     c.quotes.For(s));
         }},
    TRow{"SqueezeAndTrim",
         [](auto& s, const TCase& c, auto&) {
           s.SqueezeAndTrim(c.set.For(s),
                            static_cast<typename std::decay_t<decltype(s)>::Unit>(c.ascii),
                            c.quotes.For(s));
         }},
    TRow{"TrimLeft(set)", [](auto& s, const TCase& c, auto&) { s.TrimLeft(c.set.For(s)); }},
    TRow{"TrimRight(set)", [](auto& s, const TCase& c, auto&) { s.TrimRight(c.set.For(s)); }},
    TRow{"Trim(set)", [](auto& s, const TCase& c, auto&) { s.Trim(c.set.For(s)); }},
    TRow{"Tokenize(set)",
         [](auto& s, const TCase& c, auto& r) {
           Tokens(s, r, [&](int& position, bool* reachedEnd) {
             return s.Tokenize(c.set.For(s), position, c.quotes.For(s), c.flag, 0, reachedEnd);
           });
         }},
    TRow{"Split",
         [](auto& s, const TCase& c, auto& r) {
           using S = std::decay_t<decltype(s)>;
           std::vector<OwnedOf<S>> pieces;
           const VKCharSet<typename S::Unit> delimiters(c.set.For(s), false);
           Split(s.GetText(), pieces, delimiters, c.flag, c.flag2, false);
           for (const auto& piece : pieces) r.Text(piece);
         }},
    TRow{"EqualsIgnoring",
         [](auto& s, const TCase& c, auto& r) {
           r.Number(s.EqualsIgnoring(c.other.For(s), c.set.For(s)));
         }},
    // Single characters.
    TRow{"ReplaceChar",
         [](auto& s, const TCase& c, auto&) { s.ReplaceChar(c.ch.For(s), c.ch2.For(s)); }},
    TRow{"RemoveChars(char)", [](auto& s, const TCase& c, auto&) { s.RemoveChars(c.ch.For(s)); }},
    TRow{"Trim(char)", [](auto& s, const TCase& c, auto&) { s.Trim(c.ch.For(s)); }},
    TRow{"Find(char)",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.Find(c.ch.ForFind(s), c.start.For(s)));
         }},
    TRow{"ReverseFind(char)",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.ReverseFind(c.ch.ForFind(s), c.end.For(s)));
         }},
    TRow{"Count(char)",
         [](auto& s, const TCase& c, auto& r) { r.Number(s.Count(c.ch.For(s), c.start.For(s))); }},
    TRow{"Tokenize(char)",
         [](auto& s, const TCase& c, auto& r) {
           Tokens(s, r, [&](int& position, bool* reachedEnd) {
             return s.Tokenize(c.ch.For(s), position, c.quotes.For(s), c.flag, 0, reachedEnd);
           });
         }},
    // Text search.
    TRow{"Find(text)",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.Find(c.pattern.For(s), c.start.For(s)));
         }},
    TRow{"ReverseFind(text)",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s, s.ReverseFind(c.pattern.For(s), c.end.For(s)));
         }},
    TRow{"Replace",
         [](auto& s, const TCase& c, auto&) {
           s.Replace(c.pattern.For(s), c.replacement.For(s), c.count);
         }},
    TRow{"TokenizeSequence",
         [](auto& s, const TCase& c, auto& r) {
           Tokens(s, r, [&](int& position, bool* reachedEnd) {
             return s.TokenizeSequence(c.pattern.For(s), position, c.quotes.For(s), c.flag, 0,
                                       reachedEnd);
           });
         }},
    TRow{"FindWholeWord",
         [](auto& s, const TCase& c, auto& r) {
           r.Position(s,
                      s.FindWholeWord(c.pattern.For(s), c.set.For(s),
                                      (c.flag ? c.end : c.start).For(s), c.flag),
                      true);
         }},
    // Producing members.
    TRow{"Reverse(all)", [](auto& s, const TCase&, auto&) { s.Reverse(kVKToEnd, false); }},
    TRow{"Reverse(range)",
         [](auto& s, const TCase& c, auto&) {
           s.Reverse(c.start.For(s), false, c.end.For(s), false);
         }},
    TRow{"InsertSeparators",
         [](auto& s, const TCase& c, auto&) {
           s.InsertSeparators(c.group, c.separator.For(s), c.flag);
         }},
    TRow{"Fill(code point)",
         [](auto& s, const TCase& c, auto&) { s.Fill(c.fillValue, c.count, c.start.For(s)); }},
    TRow{"Fill(text)",
         [](auto& s, const TCase& c, auto&) { s.Fill(c.fillText.For(s), c.count, c.start.For(s)); }},
    // Case mappings.
    TRow{"MakeUpper", [](auto& s, const TCase&, auto&) { s.MakeUpper(false); }},
    TRow{"MakeLower", [](auto& s, const TCase&, auto&) { s.MakeLower(false); }},
    TRow{"MakeTitleCase", [](auto& s, const TCase&, auto&) { s.MakeTitleCase(); }},
    // Escapers and the entity decoder.
    TRow{"XmlEscape",
         [](auto& s, const TCase& c, auto&) { s.XmlEscape(c.flag, c.set.For(s)); }},
    TRow{"XmlEscaped",
         [](auto& s, const TCase& c, auto& r) {
           r.Text(std::decay_t<decltype(s)>::XmlEscaped(s.GetText(), c.flag, c.set.For(s)));
         }},
    TRow{"HtmlEncode", [](auto& s, const TCase& c, auto&) { s.HtmlEncode(c.flag); }},
    TRow{"HtmlEncoded",
         [](auto& s, const TCase& c, auto& r) {
           r.Text(std::decay_t<decltype(s)>::HtmlEncoded(s.GetText(), c.flag));
         }},
    TRow{"DecodeEntities",
         [](auto& s, const TCase& c, auto&) { s.DecodeEntities(c.flag || !c.flag2, c.flag2); }});

// The characters of well-formed text, drawn from these pools.
constexpr const char* kAscii[] = {"a", "b", "c", "x", "i", "A", "Z", "0", "7", " ", ",", ".", "-"};
constexpr const char* kLatin1[] = {"é", "ß", "ÿ", "Ä", "ö", "µ", "×", "\u00A0"};
constexpr const char* kBmp[] = {"ω",  "Σ", "ς", "ж", "Ж",      "ẞ",      "\u212A",
                                "中", "İ", "ǅ", "ﬀ", "\uFFFD", "\uE000", "\uFFFF"};
constexpr const char* kSupplementary[] = {
    "\U0001F600", "\U0001F601", "\U0001F64F", "\U0001D538", "\U00010400", "\U00010428",
    "\U000104B0", "\U000104D8", "\U0001E900", "\U0001E922", "\U00010C80", "\U00010CC0",
    "\U000118A0", "\U000118C0", "\U00010000", "\U0010FFFF", "\U0001F1E6"};
constexpr const char* kMarkupChars[] = {"<", ">", "&", "\"", "'", ";", "#", "\t", "\n", "\r"};
constexpr const char* kReferences[] = {"&lt;",       "&amp;",    "&quot;",      "&apos;",
                                       "&#65;",      "&#xE9;",   "&#x1F600;",   "&#128512;",
                                       "&#x10428;",  "&#xD800;", "&#56832;",    "&#x10FFFF;",
                                       "&#x110000;", "&#0;",     "&#99999999;", "\r\n"};

template <std::size_t N>
std::string Pick(std::mt19937& random, const char* const (&pool)[N]) {
  return pool[random() % N];
}

// One character of the pools; BMP only when it is to be a character
// argument of the UTF-16 kinds.
std::string RandomChar(std::mt19937& random, bool bmpOnly) {
  switch (random() % (bmpOnly ? 4 : 5)) {
    case 0:
      return Pick(random, kAscii);
    case 1:
      return Pick(random, kLatin1);
    case 2:
      return Pick(random, kBmp);
    case 3:
      return Pick(random, kMarkupChars);
    default:
      return Pick(random, kSupplementary);
  }
}

// The characters of a well-formed UTF-8 text, each as its bytes.
std::vector<std::string> CharsOf(const std::string& utf8) {
  std::vector<std::string> chars;
  for (const char byte : utf8) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 || chars.empty()) {
      chars.emplace_back();
    }
    chars.back() += byte;
  }
  return chars;
}
std::uint32_t CodePointOf(const std::string& utf8char) {
  const std::u16string units = Wide(utf8char);
  const VKWChar* cursor = units.data();
  return Utf16ReadChar(cursor, units.data() + units.size());
}

// Random well-formed text: characters of the pools and references.
std::string RandomText(std::mt19937& random, int maxPieces) {
  std::string text;
  const int pieces = static_cast<int>(random() % static_cast<unsigned>(maxPieces + 1));
  for (int i = 0; i < pieces; ++i) {
    text += random() % 6 == 0 ? Pick(random, kReferences) : RandomChar(random, false);
  }
  return text;
}

// A set of a few characters, half of them taken from the text.
std::string RandomSet(std::mt19937& random, const std::vector<std::string>& textChars) {
  std::string set;
  const int size = static_cast<int>(random() % 5);
  for (int i = 0; i < size; ++i) {
    set += !textChars.empty() && random() % 2 == 0 ? textChars[random() % textChars.size()]
                                                   : RandomChar(random, false);
  }
  return set;
}

std::uint32_t RandomBmpChar(std::mt19937& random, const std::vector<std::string>& textChars) {
  for (int tries = 0; tries < 4 && !textChars.empty(); ++tries) {
    const std::uint32_t value = CodePointOf(textChars[random() % textChars.size()]);
    if (value <= 0xFFFF) return value;
  }
  return CodePointOf(RandomChar(random, true));
}

// The arguments of every row for one text; characters and sets drawn from
// the text's characters and the pools, positions in characters.
TCase RandomCase(std::mt19937& random, TArg text, const std::vector<std::string>& textChars) {
  TCase c;
  c.text = std::move(text);
  c.set = FromUtf8(RandomSet(random, textChars));
  c.set2 = FromUtf8(RandomSet(random, textChars));
  c.quotes = FromUtf8(random() % 3 == 0 ? RandomSet(random, textChars) : std::string());
  // A pattern: a stretch of the text's characters, or a few of the pools.
  std::string pattern;
  if (!textChars.empty() && random() % 3 != 0) {
    const std::size_t first = random() % textChars.size();
    const std::size_t length = 1 + random() % 3;
    for (std::size_t i = first; i < first + length && i < textChars.size(); ++i) {
      pattern += textChars[i];
    }
  } else {
    pattern = RandomSet(random, textChars);
  }
  c.pattern = FromUtf8(pattern);
  c.replacement = FromUtf8(RandomSet(random, textChars));
  c.separator = FromUtf8(RandomSet(random, {}));
  // Another text: this one with a few of the set's characters put in or
  // some of its characters left out.
  std::string other;
  const std::vector<std::string> setChars = CharsOf(c.set.utf8);
  for (const std::string& ch : textChars) {
    if (random() % 5 != 0) other += ch;
    if (!setChars.empty() && random() % 4 == 0) other += setChars[random() % setChars.size()];
  }
  c.other = FromUtf8(other);
  c.fillText = FromUtf8(RandomSet(random, textChars));
  c.ch = {RandomBmpChar(random, textChars)};
  c.ch2 = {random() % 8 == 0 ? 0 : RandomBmpChar(random, textChars)};
  const int chars = static_cast<int>(textChars.size());
  // Positions lie in the text or at its end (a start sometimes before it):
  // past the end the widths read an index each their own way.
  c.start = {static_cast<int>(random() % (chars + 1u)) - (random() % 9 == 0)};
  c.end = {random() % 5 == 0 ? kVKToEnd : static_cast<int>(random() % (chars + 1u))};
  static constexpr int kFillValues[] = {0x41,   0xE9,   0xFFFD,   0x10041, 0x1F600, 0x10FFFF,
                                        0xD800, 0xDFFF, 0x110000, -1,      0,       0x10428};
  c.fillValue = kFillValues[random() % std::size(kFillValues)];
  c.count = static_cast<int>(random() % 4);
  c.group = static_cast<int>(random() % 4);
  c.ascii = "_ x*"[random() % 4];
  c.flag = random() % 2 == 0;
  c.flag2 = random() % 2 == 0;
  return c;
}

std::string Shown(const std::u16string& units) {
  std::string shown;
  for (const VKWChar unit : units) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X ", static_cast<unsigned>(unit));
    shown += hex;
  }
  return shown;
}

template <class TString>
class WidthAgreement : public TextOps<TString> {
 protected:
  // Runs a row on both widths and says how they differ ("" when not).
  template <class TRowT>
  std::string Differ(const TRowT& row, const TCase& c) {
    VKUtf8String narrow(c.text.utf8.data(), static_cast<int>(c.text.utf8.size()));
    TRecord<VKUtf8String> narrowRecord;
    row.run(narrow, c, narrowRecord);
    narrowRecord.Text(narrow);

    TString wide = this->MakeUnits(c.text.units);
    TRecord<TString> wideRecord;
    row.run(wide, c, wideRecord);
    wideRecord.Text(wide);

    std::vector<std::string> converted;
    for (const std::u16string& text : wideRecord.texts) converted.push_back(Narrow(text));
    if (converted == narrowRecord.texts && wideRecord.numbers == narrowRecord.numbers) return "";
    std::string why = "UTF-8 gives";
    for (const std::string& text : narrowRecord.texts) why += " [" + text + "]";
    for (const long long n : narrowRecord.numbers) why += " " + std::to_string(n);
    why += "; UTF-16 gives";
    for (const std::u16string& text : wideRecord.texts) why += " [" + Shown(text) + "]";
    for (const long long n : wideRecord.numbers) why += " " + std::to_string(n);
    return why;
  }

  // Runs a row on the UTF-16 kind and says which lone surrogate it wrote
  // that neither the text nor an argument held ("" when none).
  template <class TRowT>
  std::string NewLoneSurrogates(const TRowT& row, const TCase& c) {
    TString wide = this->MakeUnits(c.text.units);
    TRecord<TString> record;
    row.run(wide, c, record);
    record.Text(wide);

    std::set<VKWChar> held;
    for (const TArg* arg : {&c.text, &c.set, &c.set2, &c.quotes, &c.pattern, &c.replacement,
                            &c.separator, &c.other, &c.fillText}) {
      AddLone(arg->units, held);
    }
    for (const std::uint32_t value : {c.ch.value, c.ch2.value}) {
      if (Utf16IsSurrogate(value)) held.insert(static_cast<VKWChar>(value));
    }
    for (const std::u16string& text : record.texts) {
      if (Utf16IsWellFormed(text.data(), static_cast<std::int64_t>(text.size()))) continue;
      std::set<VKWChar> written;
      AddLone(text, written);
      for (const VKWChar unit : written) {
        if (held.count(unit) == 0) return Shown(text);
      }
    }
    return "";
  }

 private:
  static void AddLone(const std::u16string& units, std::set<VKWChar>& lone) {
    const VKWChar* cursor = units.data();
    const VKWChar* const end = cursor + units.size();
    while (cursor < end) {
      const std::uint32_t value = Utf16ReadChar(cursor, end);
      if (Utf16IsSurrogate(value)) lone.insert(static_cast<VKWChar>(value));
    }
  }
};
TYPED_TEST_SUITE(WidthAgreement, WideKinds);

// Counts a row's failing cases and shows the first of them.
struct TTally {
  int failures = 0;
  std::string first;
  void Note(const std::string& why, const TCase& c) {
    if (why.empty()) return;
    if (failures++ == 0) {
      first = "text [" + Shown(c.text.units) + "] set [" + Shown(c.set.units) + "] set2 [" +
              Shown(c.set2.units) + "] quotes [" + Shown(c.quotes.units) + "] pattern [" +
              Shown(c.pattern.units) + "] replacement [" + Shown(c.replacement.units) +
              "] separator [" + Shown(c.separator.units) + "] fill [" + Shown(c.fillText.units) +
              "] ch " + std::to_string(c.ch.value) + " ch2 " + std::to_string(c.ch2.value) +
              " start " + std::to_string(c.start.chars) + " end " + std::to_string(c.end.chars) +
              " fillValue " + std::to_string(c.fillValue) + " count " + std::to_string(c.count) +
              " group " + std::to_string(c.group) + " flags " + std::to_string(c.flag) +
              std::to_string(c.flag2) + ": " + why;
    }
  }
};

// Runs check (row, case) -> "" or why it fails over every case of every
// row; one failure a row, with its count and first case.
template <class TCheck>
void ForEachRow(const std::vector<TCase>& cases, TCheck check) {
  std::apply(
      [&](const auto&... row) {
        (
            [&] {
              TTally tally;
              for (const TCase& c : cases) tally.Note(check(row, c), c);
              EXPECT_EQ(tally.failures, 0) << row.name << " fails " << tally.failures << " of "
                                           << cases.size() << " cases; the first: " << tally.first;
            }(),
            ...);
      },
      kRows);
}

TYPED_TEST(WidthAgreement, EveryMemberGivesWhatTheUtf8KindGivesOnWellFormedText) {
  std::mt19937 random(8);
  std::vector<TCase> cases;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = RandomText(random, 14);
    cases.push_back(RandomCase(random, FromUtf8(text), CharsOf(text)));
  }
  ForEachRow(cases, [this](const auto& row, const TCase& c) { return this->Differ(row, c); });
}

// Units most of which are surrogates: pairs, lone highs and lows, pairs
// turned round, a high last; pool characters between.
std::u16string SurrogateHeavyUnits(std::mt19937& random, int maxPieces) {
  static constexpr VKWChar kHighs[] = {0xD83D, 0xD801, 0xD800, 0xDBFF};
  static constexpr VKWChar kLows[] = {0xDE00, 0xDE01, 0xDC00, 0xDFFF, 0xDC28};
  std::u16string units;
  const int pieces = static_cast<int>(random() % static_cast<unsigned>(maxPieces + 1));
  for (int i = 0; i < pieces; ++i) {
    const VKWChar high = kHighs[random() % std::size(kHighs)];
    const VKWChar low = kLows[random() % std::size(kLows)];
    switch (random() % 6) {
      case 0:
        units += {high, low};
        break;
      case 1:
        units += high;
        break;
      case 2:
        units += low;
        break;
      case 3:
        units += {low, high};
        break;
      default:
        units += Wide(RandomChar(random, false));
        break;
    }
  }
  if (random() % 4 == 0) units += kHighs[random() % std::size(kHighs)];
  return units;
}

// The characters of a unit text, each as its units.
std::vector<std::u16string> UnitCharsOf(const std::u16string& units) {
  std::vector<std::u16string> chars;
  const VKWChar* cursor = units.data();
  const VKWChar* const end = cursor + units.size();
  while (cursor < end) {
    const VKWChar* const start = cursor;
    Utf16ReadChar(cursor, end);
    chars.emplace_back(start, cursor);
  }
  return chars;
}

TYPED_TEST(WidthAgreement, NoMemberWritesALoneSurrogateThatWasNotThere) {
  std::mt19937 random(16);
  std::vector<TCase> cases;
  for (int i = 0; i < 3000; ++i) {
    const std::u16string units = SurrogateHeavyUnits(random, 10);
    const std::vector<std::u16string> unitChars = UnitCharsOf(units);
    TCase c = RandomCase(random, FromUnits(units), {});
    // Sets, patterns and characters from the text's own characters, lone
    // surrogates and stretches that cut a pair included.
    const auto unitSet = [&] {
      std::u16string set;
      for (int n = static_cast<int>(random() % 4); n > 0 && !unitChars.empty(); --n) {
        set += unitChars[random() % unitChars.size()];
      }
      if (random() % 3 == 0) set += SurrogateHeavyUnits(random, 2);
      return FromUnits(set);
    };
    c.set = unitSet();
    c.set2 = unitSet();
    c.other = unitSet();
    c.fillText = unitSet();
    if (!units.empty()) {
      const std::size_t first = random() % units.size();
      c.pattern = FromUnits(units.substr(first, 1 + random() % 3));
    }
    static constexpr std::uint32_t kLone[] = {0xD83D, 0xDE00, 0xDE01, 0xD801, 0xDC28};
    if (random() % 2 == 0) c.ch = {kLone[random() % std::size(kLone)]};
    c.start = {static_cast<int>(random() % (unitChars.size() + 1))};
    c.end = {static_cast<int>(random() % (unitChars.size() + 1))};
    cases.push_back(std::move(c));
  }
  ForEachRow(cases, [this](const auto& row, const TCase& c) {
    const std::string written = this->NewLoneSurrogates(row, c);
    return written.empty() ? written : "writes [" + written + "]";
  });
}

}  // namespace
