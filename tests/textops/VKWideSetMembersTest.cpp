// VKWideSetMembersTest.cpp - the set-driven members of the UTF-16 kinds
// against a model of the UTF-16 character rule.
//
// The rule: a high surrogate followed by a low surrogate is one character,
// its code point; any other unit, a lone surrogate included, is a character
// of its own whose value is the unit. A set names the characters its text
// reads as, so a pair in a set names that code point and nothing else, and
// a lone surrogate names only a lone surrogate. The model decodes text and
// set with a decoder of its own, applies each member's meaning to the
// character values and encodes them again (a code point above U+FFFF as its
// pair, any other value as its unit). Texts and sets are drawn at random
// from pieces weighted toward surrogates: pairs, lone highs and lows, a
// pair turned round (low, then high) and a high at the end. Positions stay
// in units. A table of the issue's examples comes first.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chardata/VKCaseMapping.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKCharSet.h"
#include "textops/VKStringTokens.h"

namespace {

using Text = std::u16string;
using Values = std::vector<std::uint32_t>;

// One character of a text: its value and the units [begin, end) it takes.
struct TChar {
  std::uint32_t value;
  std::size_t begin;
  std::size_t end;
};

bool IsHigh(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::vector<TChar> Decode(const Text& text) {
  std::vector<TChar> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::uint32_t unit = text[i];
    if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
      chars.push_back({0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u), i, i + 2});
      i += 2;
    } else {
      chars.push_back({unit, i, i + 1});
      ++i;
    }
  }
  return chars;
}

Values ValuesOf(const Text& text) {
  Values values;
  for (const TChar& c : Decode(text)) values.push_back(c.value);
  return values;
}

void Append(Text& out, std::uint32_t value) {
  if (value > 0xFFFF) {
    out += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
  } else {
    out += static_cast<char16_t>(value);
  }
}

bool Holds(const Values& set, std::uint32_t c) {
  for (const std::uint32_t v : set) {
    if (v == c) return true;
  }
  return false;
}

// Whether the values at chars[at...] begin with sequence (folded alike when
// asked).
bool SequenceAt(const std::vector<TChar>& chars, std::size_t at, const Values& sequence,
                bool fold = false) {
  if (sequence.empty() || at + sequence.size() > chars.size()) return false;
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    const std::uint32_t c = chars[at + k].value;
    if ((fold ? UnicodeFold(c) : c) != (fold ? UnicodeFold(sequence[k]) : sequence[k]))
      return false;
  }
  return true;
}

// Pieces of random texts: ASCII (a cased letter among them), pairs (a cased
// Deseret one among them), lone highs, lone lows, a pair turned round. Two
// pieces side by side may make a pair of a high and a low: the decoder
// says what the text holds.
class TDraw {
 public:
  explicit TDraw(std::uint32_t seed) : m_random(seed) {}

  Text Piece() {
    static const Text kAscii[] = {u"a", u"b", u"A", u" ", u"x"};
    static const Text kPairs[] = {u"\U0001F600", u"\U0001F601", u"\U00010400", u"\U00010428"};
    static const Text kHighs[] = {Text{0xD83D}, Text{0xD801}};
    static const Text kLows[] = {Text{0xDE00}, Text{0xDE01}, Text{0xDC00}};
    const int kind = Below(20);
    if (kind < 6) return kAscii[Below(5)];
    if (kind < 11) return kPairs[Below(4)];
    if (kind < 14) return kHighs[Below(2)];
    if (kind < 17) return kLows[Below(3)];
    return Text{0xDE00, 0xD83D};  // turned round: two lone units
  }
  Text TextOf(int most) {
    Text out;
    const int pieces = Below(most + 1);
    for (int i = 0; i < pieces; ++i) out += Piece();
    if (Below(6) == 0) out += char16_t{0xD83D};  // a high last
    return out;
  }
  Text SetOf() {
    Text out = Piece();
    for (int i = Below(3); i > 0; --i) out += Piece();
    return out;
  }
  // A set past VKSetIndex::kShortSet units, so a member that asks it often
  // reads the index; one in four past the 254 entries a VKCharSet holds in
  // itself, so its entries spill to the heap.
  Text LongSetOf() {
    Text out;
    for (int i = Below(4) == 0 ? 300 : 20 + Below(20); i > 0; --i) out += Piece();
    return out;
  }
  int Below(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

 private:
  std::mt19937 m_random;
};

constexpr int kRounds = 1500;
// Rounds after those with a long text and a long set (TDraw::LongSetOf).
constexpr int kLongRounds = 60;

template <class TString>
class WideSetMembers : public TextOps<TString> {};
TYPED_TEST_SUITE(WideSetMembers, WideKinds);

// ---------------------------------------------------------------------------
// The issue's examples

TYPED_TEST(WideSetMembers, IssueExamples) {
  const Text text = u"a\U0001F600b\U0001F601c";  // 0061 D83D DE00 0062 D83D DE01 0063
  const Text smiley = u"\U0001F600";
  struct TEdit {
    const char* name;
    void (*edit)(TypeParam&, const Text&);
    Text expected;
  };
  const TEdit kEdits[] = {
      {"RemoveChars", [](TypeParam& s, const Text& set) { s.RemoveChars(set.c_str()); },
       u"ab\U0001F601c"},
      {"Translate", [](TypeParam& s, const Text& set) { s.Translate(set.c_str(), u"-"); },
       u"a-b\U0001F601c"},
      {"ReplaceAnyOf", [](TypeParam& s, const Text& set) { s.ReplaceAnyOf(set.c_str(), u'-'); },
       u"a-b\U0001F601c"},
      {"Squeeze", [](TypeParam& s, const Text& set) { s.Squeeze(set.c_str(), u'-', nullptr); },
       u"a-b\U0001F601c"},
      {"KeepOnly", [](TypeParam& s, const Text& set) { s.KeepOnly(set.c_str()); }, u"\U0001F600"},
      {"TrimLeft", [](TypeParam& s, const Text& set) { s.TrimLeft(set.c_str()); },
       u"a\U0001F600b\U0001F601c"},
  };
  for (const TEdit& c : kEdits) {
    SCOPED_TRACE(c.name);
    TypeParam s = this->MakeUnits(text);
    c.edit(s, smiley);
    EXPECT_EQ(this->TextOf(s), c.expected);
  }
  // A set of the other pair's halves names neither pair.
  const Text halves{0xDE01, 0xD83D};
  TypeParam s = this->MakeUnits(text);
  s.RemoveChars(halves.c_str());
  EXPECT_EQ(this->TextOf(s), text);
  TypeParam t = this->MakeUnits(u"\U0001F601x\U0001F600");
  t.TrimLeft(smiley.c_str());
  t.TrimRight(Text{0xDE00}.c_str());
  EXPECT_EQ(this->TextOf(t), u"\U0001F601x\U0001F600");
  t.Trim(u"\U0001F601\U0001F600");
  EXPECT_EQ(this->TextOf(t), u"x");

  // Tokenize cuts only at the pair the set names.
  const TypeParam tokens = this->MakeUnits(text);
  int position = 0;
  bool end = false;
  EXPECT_EQ(Text(tokens.Tokenize(smiley.c_str(), position, nullptr, false, 0, &end).GetText()),
            u"a");
  EXPECT_EQ(position, 3);
  EXPECT_EQ(Text(tokens.Tokenize(smiley.c_str(), position, nullptr, false, 0, &end).GetText()),
            u"b\U0001F601c");
  EXPECT_TRUE(end);

  const TypeParam found = this->MakeUnits(u"a\U0001F600b");
  EXPECT_EQ(found.FindFirstOf(u"\U0001F601"), -1);
  EXPECT_EQ(found.FindFirstOf(u"\U0001F600"), 1);
  EXPECT_EQ(found.FindFirstOf(Text{0xD83D}.c_str()), -1);
  EXPECT_EQ(found.FindLastOf(Text{0xDE00}.c_str()), -1);
  EXPECT_EQ(found.FindFirstNotOf(u"a\U0001F600"), 3);
  EXPECT_EQ(found.FindLastNotOf(u"b\U0001F600"), 0);
  EXPECT_EQ(found.FindLastOf(u"\U0001F600"), 1);

  // A whole word's delimiters are whole characters beside it.
  const TypeParam words = this->MakeUnits(u"x\U0001F600word\U0001F600");
  EXPECT_EQ(words.FindWholeWord(u"word", u"\U0001F600", 0, false), 3);
  EXPECT_EQ(words.FindWholeWord(u"word", u"\U0001F600", kVKToEnd, true), 3);
  EXPECT_EQ(words.FindWholeWord(u"word", Text{0xDE00, 0xD83D}.c_str(), 0, false), -1);
}

// Lone surrogates are named by themselves only, and a pair written as a
// partner is written whole.
TYPED_TEST(WideSetMembers, LoneSurrogatesAndGrowingPartners) {
  const Text text{'a', 0xD83D, 'b', 0xDE00, 0xD83D, 0xDE00, 0xDE00, 0xD83D};
  TypeParam s = this->MakeUnits(text);
  s.RemoveChars(Text{0xD83D}.c_str());
  EXPECT_EQ(this->TextOf(s), (Text{'a', 'b', 0xDE00, 0xD83D, 0xDE00, 0xDE00}));
  TypeParam t = this->MakeUnits(text);
  t.Translate(Text{0xDE00, 'a'}.c_str(), u"\U0001F602\U0001F603");
  EXPECT_EQ(this->TextOf(t),
            u"\U0001F603\xD83D"
            u"b\U0001F602\U0001F600\U0001F602\xD83D");
  TypeParam u = this->MakeUnits(text);
  u.ReplaceAnyOf(u"\U0001F600", u'-');
  EXPECT_EQ(this->TextOf(u), (Text{'a', 0xD83D, 'b', 0xDE00, '-', 0xDE00, 0xD83D}));
}

// ---------------------------------------------------------------------------
// The model, on random texts and sets

TYPED_TEST(WideSetMembers, FindsOfAndNotOfMatchTheModel) {
  TDraw draw(11);
  for (int round = 0; round < kRounds + kLongRounds; ++round) {
    const bool isLong = round >= kRounds;
    const Text text = draw.TextOf(isLong ? 60 : 8);
    const Text setText = isLong ? draw.LongSetOf() : draw.SetOf();
    SCOPED_TRACE(testing::Message()
                 << testing::PrintToString(text) << " set " << testing::PrintToString(setText));
    const TypeParam s = this->MakeUnits(text);
    const Values set = ValuesOf(setText);
    // Forwards from every start, backwards from every end: the range given
    // is the text, a pair its edge cuts reads as a lone unit.
    for (std::size_t start = 0; start <= text.size(); ++start) {
      int of = -1;
      int notOf = -1;
      for (const TChar& c : Decode(text.substr(start))) {
        if (of < 0 && Holds(set, c.value)) of = static_cast<int>(start + c.begin);
        if (notOf < 0 && !Holds(set, c.value)) notOf = static_cast<int>(start + c.begin);
      }
      EXPECT_EQ(s.FindFirstOf(setText.c_str(), static_cast<int>(start)), of) << start;
      EXPECT_EQ(s.FindFirstNotOf(setText.c_str(), static_cast<int>(start)), notOf) << start;
      int lastOf = -1;
      int lastNotOf = -1;
      for (const TChar& c : Decode(text.substr(0, start))) {
        if (Holds(set, c.value)) lastOf = static_cast<int>(c.begin);
        if (!Holds(set, c.value)) lastNotOf = static_cast<int>(c.begin);
      }
      EXPECT_EQ(s.FindLastOf(setText.c_str(), static_cast<int>(start)), lastOf) << start;
      EXPECT_EQ(s.FindLastNotOf(setText.c_str(), static_cast<int>(start)), lastNotOf) << start;
    }
  }
}

TYPED_TEST(WideSetMembers, FiltersMatchTheModel) {
  TDraw draw(12);
  for (int round = 0; round < kRounds + kLongRounds; ++round) {
    const bool isLong = round >= kRounds;
    const Text text = draw.TextOf(isLong ? 60 : 8);
    const Text setText = isLong ? draw.LongSetOf() : draw.SetOf();
    const Text toText = draw.Below(4) == 0 ? Text() : isLong ? draw.LongSetOf() : draw.SetOf();
    const char16_t replacement = draw.Piece()[0];
    SCOPED_TRACE(testing::Message()
                 << testing::PrintToString(text) << " set " << testing::PrintToString(setText)
                 << " to " << testing::PrintToString(toText));
    const Values set = ValuesOf(setText);
    const Values to = ValuesOf(toText);
    Text removed;
    Text kept;
    Text translated;
    Text replaced;
    for (const TChar& c : Decode(text)) {
      const Text units = text.substr(c.begin, c.end - c.begin);
      std::size_t at = 0;
      while (at < set.size() && set[at] != c.value) ++at;
      const bool member = at < set.size();
      removed += member ? Text() : units;
      kept += member ? units : Text();
      if (!member) {
        translated += units;
      } else if (at < to.size()) {
        Append(translated, to[at]);
      }
      replaced += member ? Text(1, replacement) : units;
    }
    TypeParam s = this->MakeUnits(text);
    s.RemoveChars(setText.c_str());
    EXPECT_EQ(this->TextOf(s), removed);
    TypeParam k = this->MakeUnits(text);
    k.KeepOnly(setText.c_str());  // the pieces hold no '.': no ranges
    EXPECT_EQ(this->TextOf(k), kept);
    TypeParam t = this->MakeUnits(text);
    t.Translate(setText.c_str(), toText.c_str());
    EXPECT_EQ(this->TextOf(t), translated);
    TypeParam r = this->MakeUnits(text);
    r.ReplaceAnyOf(setText.c_str(), replacement);
    EXPECT_EQ(this->TextOf(r), replaced);
  }
}

TYPED_TEST(WideSetMembers, SqueezeAndTrimsMatchTheModel) {
  TDraw draw(13);
  for (int round = 0; round < kRounds + kLongRounds; ++round) {
    const bool isLong = round >= kRounds;
    const Text text = draw.TextOf(isLong ? 60 : 10);
    const Text runText = isLong ? draw.LongSetOf() : draw.SetOf();
    const Text quoteText = draw.Below(3) == 0 ? draw.Piece() : Text();
    SCOPED_TRACE(testing::Message()
                 << testing::PrintToString(text) << " runs " << testing::PrintToString(runText)
                 << " quotes " << testing::PrintToString(quoteText));
    const Values runs = ValuesOf(runText);
    const Values quotes = ValuesOf(quoteText);
    const std::vector<TChar> chars = Decode(text);
    const auto units = [&](const TChar& c) { return text.substr(c.begin, c.end - c.begin); };
    for (const bool trimEnds : {false, true}) {
      Text out;
      for (std::size_t i = 0; i < chars.size();) {
        const std::uint32_t c = chars[i].value;
        if (Holds(quotes, c)) {
          out += units(chars[i++]);
          while (i < chars.size()) {
            const std::uint32_t d = chars[i].value;
            out += units(chars[i++]);
            if (d == c) break;
          }
        } else if (Holds(runs, c)) {
          while (i < chars.size() && Holds(runs, chars[i].value) &&
                 !Holds(quotes, chars[i].value)) {
            ++i;
          }
          if (trimEnds && i == chars.size()) break;
          if (!(trimEnds && out.empty())) out += u'_';
        } else {
          out += units(chars[i++]);
        }
      }
      TypeParam s = this->MakeUnits(text);
      const char16_t* const q = quoteText.empty() ? nullptr : quoteText.c_str();
      if (trimEnds) {
        s.SqueezeAndTrim(runText.c_str(), u'_', q);
      } else {
        s.Squeeze(runText.c_str(), u'_', q);
      }
      EXPECT_EQ(this->TextOf(s), out) << "trim " << trimEnds;
    }

    std::size_t left = 0;
    while (left < chars.size() && Holds(runs, chars[left].value)) ++left;
    std::size_t right = chars.size();
    while (right > 0 && Holds(runs, chars[right - 1].value)) --right;
    const auto slice = [&](std::size_t from, std::size_t to) {
      if (from >= to) return Text();
      return text.substr(chars[from].begin, chars[to - 1].end - chars[from].begin);
    };
    TypeParam l = this->MakeUnits(text);
    l.TrimLeft(runText.c_str());
    EXPECT_EQ(this->TextOf(l), slice(left, chars.size()));
    TypeParam r = this->MakeUnits(text);
    r.TrimRight(runText.c_str());
    EXPECT_EQ(this->TextOf(r), slice(0, right));
    TypeParam b = this->MakeUnits(text);
    b.Trim(runText.c_str());
    EXPECT_EQ(this->TextOf(b), slice(left, right));
    if (runText.size() == 1) {
      TypeParam one = this->MakeUnits(text);
      one.Trim(runText[0]);
      EXPECT_EQ(this->TextOf(one), slice(left, right));
    }

    // Equal once the set's characters are gone from both: the characters
    // that stay compare one by one, so a pair never equals its two halves
    // left lone apart.
    const auto keptValues = [&](const Text& t) {
      Values values;
      for (const TChar& c : Decode(t)) {
        if (!Holds(runs, c.value)) values.push_back(c.value);
      }
      return values;
    };
    const Text other = draw.Below(2) == 0 ? draw.TextOf(10) : text;
    Text kept;
    for (const TChar& c : chars) kept += Holds(runs, c.value) ? Text() : units(c);
    for (const Text& t : {other, kept}) {
      EXPECT_EQ(this->MakeUnits(text).EqualsIgnoring(t.c_str(), runText.c_str()),
                keptValues(text) == keptValues(t))
          << testing::PrintToString(t);
    }
  }
}

// The cuts of a set or a sequence, as tokens and the units after each cut.
struct TCuts {
  std::vector<Text> tokens;
  std::vector<int> positions;
};

TCuts CutModel(const Text& text, const Values& set, bool sequence, const Values& quotes) {
  const std::vector<TChar> chars = Decode(text);
  TCuts cuts;
  std::size_t tokenStart = 0;
  for (std::size_t i = 0; i < chars.size();) {
    const std::uint32_t c = chars[i].value;
    if (Holds(quotes, c)) {
      ++i;
      while (i < chars.size()) {
        if (chars[i++].value == c) break;
      }
      continue;
    }
    const std::size_t length = sequence ? set.size() : 1;
    if (sequence ? SequenceAt(chars, i, set) : Holds(set, c)) {
      cuts.tokens.push_back(text.substr(tokenStart, chars[i].begin - tokenStart));
      tokenStart = chars[i + length - 1].end;
      cuts.positions.push_back(static_cast<int>(tokenStart));
      i += length;
    } else {
      ++i;
    }
  }
  cuts.tokens.push_back(text.substr(tokenStart));
  cuts.positions.push_back(static_cast<int>(text.size()));
  return cuts;
}

TYPED_TEST(WideSetMembers, TokenizeAndSplitMatchTheCutModel) {
  TDraw draw(14);
  for (int round = 0; round < kRounds + kLongRounds; ++round) {
    const bool isLong = round >= kRounds;
    const Text text = draw.TextOf(isLong ? 60 : 10);
    const Text setText = isLong ? draw.LongSetOf() : draw.SetOf();
    const Text quoteText = draw.Below(3) == 0 ? draw.Piece() : Text();
    SCOPED_TRACE(testing::Message()
                 << testing::PrintToString(text) << " set " << testing::PrintToString(setText)
                 << " quotes " << testing::PrintToString(quoteText));
    const Values set = ValuesOf(setText);
    const Values quotes = ValuesOf(quoteText);
    const TypeParam s = this->MakeUnits(text);
    for (const bool sequence : {false, true}) {
      const TCuts model = CutModel(text, set, sequence, quotes);
      TCuts got;
      int position = 0;
      bool end = false;
      while (!end && got.tokens.size() <= model.tokens.size()) {
        const char16_t* const q = quoteText.empty() ? nullptr : quoteText.c_str();
        const auto token = sequence
                               ? s.TokenizeSequence(setText.c_str(), position, q, false, 0, &end)
                               : s.Tokenize(setText.c_str(), position, q, false, 0, &end);
        got.tokens.emplace_back(token.GetText(), token.GetLength());
        got.positions.push_back(position);
      }
      EXPECT_EQ(got.tokens, model.tokens) << "sequence " << sequence;
      EXPECT_EQ(got.positions, model.positions) << "sequence " << sequence;
    }
    const TCuts model = CutModel(text, set, false, Values());
    std::vector<VKWideString> pieces;
    Split(text.c_str(), pieces, VKCharSet<VKWChar>(setText.c_str(), false), false, false, false);
    std::vector<Text> got;
    for (const VKWideString& piece : pieces) got.emplace_back(piece.GetText(), piece.GetLength());
    EXPECT_EQ(got, model.tokens);
    if (set.size() == 1) {
      // One delimiter given as a unit: a surrogate unit cuts only where it
      // stands alone.
      const TCuts unitModel = CutModel(text, ValuesOf(Text(1, setText[0])), false, Values());
      int position = 0;
      bool end = false;
      std::vector<Text> tokens;
      while (!end && tokens.size() <= unitModel.tokens.size()) {
        tokens.push_back(s.Tokenize(setText[0], position, nullptr, false, 0, &end).GetText());
      }
      EXPECT_EQ(tokens, unitModel.tokens);
    }
  }
}

// Sections between sequences, the closing delimiter and the no-case search:
// sequences of characters, matched only where whole characters stand.
TYPED_TEST(WideSetMembers, SequencesMatchTheModel) {
  TDraw draw(15);
  for (int round = 0; round < kRounds; ++round) {
    const Text text = draw.TextOf(12);
    const Text openText = draw.Below(2) == 0 ? draw.Piece() : draw.SetOf();
    const Text closeText = draw.Below(4) == 0 ? openText : draw.Piece();
    SCOPED_TRACE(testing::Message()
                 << testing::PrintToString(text) << " open " << testing::PrintToString(openText)
                 << " close " << testing::PrintToString(closeText));
    const Values open = ValuesOf(openText);
    const Values close = ValuesOf(closeText);
    const std::vector<TChar> chars = Decode(text);
    const bool equal = open == close;
    for (const bool noNesting : {false, true}) {
      Text kept;
      int closing = -1;
      int depth = 0;
      for (std::size_t i = 0; i < chars.size();) {
        const int before = depth;
        if (SequenceAt(chars, i, open)) {
          if (equal) {
            depth = depth == 0 ? 1 : 0;
          } else if (!noNesting || depth == 0) {
            ++depth;
          }
          if (closing < 0 && before > 0 && depth == 0) closing = static_cast<int>(chars[i].begin);
          i += open.size();
        } else if (depth > 0 && SequenceAt(chars, i, close)) {
          if (--depth == 0 && closing < 0) closing = static_cast<int>(chars[i].begin);
          i += close.size();
        } else {
          if (depth == 0) kept += text.substr(chars[i].begin, chars[i].end - chars[i].begin);
          ++i;
        }
      }
      TypeParam s = this->MakeUnits(text);
      EXPECT_EQ(s.FindClosingDelimiter(openText.c_str(), closeText.c_str(), noNesting, 0, 0),
                closing)
          << "no nesting " << noNesting;
      s.RemoveSections(openText.c_str(), closeText.c_str(), noNesting);
      EXPECT_EQ(this->TextOf(s), kept) << "no nesting " << noNesting;
    }

    // The no-case search: each character folded as its code point.
    int found = -1;
    for (std::size_t i = 0; i < chars.size() && found < 0; ++i) {
      if (SequenceAt(chars, i, open, true)) found = static_cast<int>(chars[i].begin);
    }
    EXPECT_EQ(this->MakeUnits(text).FindNoCase(openText.c_str()), found);
  }
}

}  // namespace
