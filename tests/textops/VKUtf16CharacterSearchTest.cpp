// VKUtf16CharacterSearchTest.cpp - the searches of the UTF-16 kinds find
// whole characters only: a surrogate pair is one character, any other
// unit one of its own.
//
// A model written from that rule alone: the text is cut into characters by
// a decoder of its own here, each answer is computed on those character
// boundaries and given in units. Random texts weighted toward surrogates
// (pairs, lone highs and lows, a pair turned round, a high last), patterns
// cut from the text at any unit and drawn at random, on the three UTF-16
// kinds: the text searches both ways, Replace, FindWholeWord, FindNoCase,
// and the one-unit finds, Count, ReplaceChar and EndsWith. Then the UTF-8
// kind on the same well-formed text: every call gives, converted, what
// the UTF-16 kind gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "chardata/VKCaseMapping.h"
#include "tests/platform/VKReferenceUtf.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

bool IsHigh(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The character starts of the text, and its end: a high unit takes the low
// unit right after it, every other unit stands alone.
std::vector<bool> Boundaries(const std::u16string& text) {
  std::vector<bool> boundary(text.size() + 1, false);
  for (std::size_t i = 0; i < text.size();) {
    boundary[i] = true;
    i += IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]) ? 2 : 1;
  }
  boundary[text.size()] = true;
  return boundary;
}

// The character values, each at its first unit.
std::vector<std::uint32_t> Values(const std::u16string& text) {
  std::vector<std::uint32_t> values(text.size(), 0);
  const std::vector<bool> boundary = Boundaries(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!boundary[i]) continue;
    values[i] =
        boundary[i + 1] ? text[i] : 0x10000 + ((text[i] - 0xD800u) << 10) + (text[i + 1] - 0xDC00u);
  }
  return values;
}

// The units of the characters; a surrogate value is written as its unit.
std::u16string Encode(const std::vector<std::uint32_t>& chars) {
  std::u16string out;
  for (const std::uint32_t c : chars) AppendUtf16(out, c);
  return out;
}

// Every character folded; a lone surrogate stays as it is.
std::u16string Folded(const std::u16string& text) {
  const std::vector<bool> boundary = Boundaries(text);
  const std::vector<std::uint32_t> values = Values(text);
  std::vector<std::uint32_t> chars;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (boundary[i]) chars.push_back(UnicodeFold(values[i]));
  }
  return Encode(chars);
}

// The model's searches. A start below 0 reads as 0; past the length
// nothing is found. An end below 0 finds nothing; past the length it is the
// length.
struct TModel {
  std::u16string text;
  std::vector<bool> boundary = Boundaries(text);
  std::vector<std::uint32_t> values = Values(text);

  int Size() const { return static_cast<int>(text.size()); }
  bool MatchAt(const std::u16string& pattern, int at) const {
    return text.compare(static_cast<std::size_t>(at), pattern.size(), pattern) == 0 &&
           boundary[static_cast<std::size_t>(at)] && boundary[at + pattern.size()];
  }
  // Whether the unit at `at` is a character of its own equal to unit.
  bool CharAt(char16_t unit, int at) const {
    const auto i = static_cast<std::size_t>(at);
    return text[i] == unit && boundary[i] && boundary[i + 1];
  }
  int Find(const std::u16string& pattern, int start) const {
    start = std::max(start, 0);
    const int m = static_cast<int>(pattern.size());
    for (int at = start; at + m <= Size(); ++at) {
      if (MatchAt(pattern, at)) return at;
    }
    return -1;
  }
  int ReverseFind(const std::u16string& pattern, int end) const {
    if (end < 0) return -1;
    end = std::min(end, Size());
    for (int at = end - static_cast<int>(pattern.size()); at >= 0; --at) {
      if (MatchAt(pattern, at)) return at;
    }
    return -1;
  }
  int FindChar(char16_t unit, int start) const {
    for (int at = std::max(start, 0); at < Size(); ++at) {
      if (CharAt(unit, at)) return at;
    }
    return -1;
  }
  int ReverseFindChar(char16_t unit, int end) const {
    if (end < 0) return -1;
    for (int at = std::min(end, Size()) - 1; at >= 0; --at) {
      if (CharAt(unit, at)) return at;
    }
    return -1;
  }
  int Count(char16_t unit, int start) const {
    int count = 0;
    for (int at = std::max(start, 0); at < Size(); ++at) count += CharAt(unit, at);
    return count;
  }
  std::u16string ReplaceChar(char16_t from, char16_t to) const {
    std::u16string out = text;
    for (int at = 0; at < Size(); ++at) {
      if (CharAt(from, at)) out[static_cast<std::size_t>(at)] = to;
    }
    return out;
  }
  std::u16string Replace(const std::u16string& find, const std::u16string& by, int maxCount) const {
    if (maxCount < 0) return text;
    std::u16string out;
    int read = 0;
    for (int done = 0; maxCount == 0 || done < maxCount; ++done) {
      const int at = Find(find, read);
      if (at < 0) break;
      out += text.substr(static_cast<std::size_t>(read), static_cast<std::size_t>(at - read));
      out += by;
      read = at + static_cast<int>(find.size());
    }
    return out + text.substr(static_cast<std::size_t>(read));
  }
  // The delimiters are single units here: the character beside the word is
  // read whole, and is a delimiter when its value is one of them.
  bool StandsAlone(const std::u16string& word, int at, const std::u16string& delimiters) const {
    const auto isDelimiter = [&](std::uint32_t c) {
      return c <= 0xFFFF && delimiters.find(static_cast<char16_t>(c)) != std::u16string::npos;
    };
    if (at > 0) {
      int before = at - 1;
      while (!boundary[static_cast<std::size_t>(before)]) --before;
      if (!isDelimiter(values[static_cast<std::size_t>(before)])) return false;
    }
    const auto after = static_cast<std::size_t>(at) + word.size();
    return after >= text.size() || isDelimiter(values[after]);
  }
  int FindWholeWord(const std::u16string& word, const std::u16string& delimiters, int start,
                    bool reverse) const {
    const int m = static_cast<int>(word.size());
    if (reverse) {
      if (start < 0) return -1;
      for (int at = std::min(start, Size()) - m; at >= 0; --at) {
        if (MatchAt(word, at) && StandsAlone(word, at, delimiters)) return at;
      }
      return -1;
    }
    for (int at = std::max(start, 0); at + m <= Size(); ++at) {
      if (MatchAt(word, at) && StandsAlone(word, at, delimiters)) return at;
    }
    return -1;
  }
  bool EndsWithChar(char16_t unit) const { return Size() > 0 && CharAt(unit, Size() - 1); }
};

// The units the random texts are made of, weighted toward surrogates: whole
// pairs (U+1F600, and Deseret U+10400 and U+10428, which fold to each
// other), lone highs and lows, a pair turned round, and ASCII with the
// delimiters of the whole-word tests.
const std::vector<std::u16string>& Pieces() {
  static const std::vector<std::u16string> kPieces = {
      u"a",
      u"A",
      u"b",
      u" ",
      u",",
      u"\xD83D\xDE00",
      u"\xD801\xDC00",
      u"\xD801\xDC28",
      u"\xD83D",
      u"\xDE00",
      u"\xD801",
      u"\xDC28",
      u"\xDE00\xD83D",
      u"\xDC00",
      u"\xD83D\xDE01",
  };
  return kPieces;
}

std::u16string RandomText(std::mt19937& random, int pieces) {
  std::uniform_int_distribution<std::size_t> pick(0, Pieces().size() - 1);
  std::u16string text;
  for (int i = 0; i < pieces; ++i) text += Pieces()[pick(random)];
  // Now and then a high unit last, with nothing to pair it.
  if (random() % 5 == 0) text += u'\xD83D';
  return text;
}

// A pattern: units cut from the text at any unit, or a short random text.
std::u16string RandomPattern(std::mt19937& random, const std::u16string& text, std::size_t most) {
  if (!text.empty() && random() % 3 != 0) {
    const std::size_t at = random() % text.size();
    const std::size_t length = 1 + random() % std::min(most, text.size() - at);
    return text.substr(at, length);
  }
  std::u16string pattern = RandomText(random, 1 + static_cast<int>(random() % 3));
  return pattern.substr(0, std::min(pattern.size(), most));
}

char16_t RandomUnit(std::mt19937& random, const std::u16string& text) {
  static constexpr char16_t kUnits[] = {u'a', u',', 0xD83D, 0xDE00, 0xD801, 0xDC00, 0xDC28};
  if (!text.empty() && random() % 2 == 0) return text[random() % text.size()];
  return kUnits[random() % std::size(kUnits)];
}

template <class TString>
class Utf16CharacterSearch : public TextOps<TString> {};
TYPED_TEST_SUITE(Utf16CharacterSearch, WideKinds);

// The edges of the rule, each once: a half of a pair is not found, a lone
// surrogate is, and a pattern of whole characters is found wherever it is.
TYPED_TEST(Utf16CharacterSearch, HalvesOfAPairAreNoCharacters) {
  const TypeParam pair = this->MakeUnits(u"\xD83D\xDE00");
  EXPECT_EQ(pair.Find(VKWChar{0xD83D}), -1);
  EXPECT_EQ(pair.Find(VKWChar{0xDE00}), -1);
  EXPECT_EQ(pair.ReverseFind(VKWChar{0xD83D}), -1);
  EXPECT_EQ(pair.Count(VKWChar{0xDE00}), 0);
  EXPECT_EQ(pair.Find(u"\xD83D"), -1);
  EXPECT_EQ(pair.Find(u"\xDE00"), -1);
  EXPECT_EQ(pair.ReverseFind(u"\xD83D"), -1);
  EXPECT_EQ(pair.FindNoCase(u"\xD83D"), -1);
  EXPECT_EQ(pair.FindNoCase(u"\xDE00"), -1);
  EXPECT_FALSE(pair.EndsWith(VKWChar{0xDE00}));
  EXPECT_EQ(pair.Find(u"\xD83D\xDE00"), 0);
  // Cut by the end: the pair is still one character of the text.
  EXPECT_EQ(pair.ReverseFind(VKWChar{0xD83D}, 1), -1);
  EXPECT_EQ(pair.ReverseFind(u"\xD83D", 1), -1);

  const TypeParam lone = this->MakeUnits(u"x\xD83Dy\xDE00");
  EXPECT_EQ(lone.Find(VKWChar{0xD83D}), 1);
  EXPECT_EQ(lone.Find(u"\xD83D"), 1);
  EXPECT_EQ(lone.ReverseFind(VKWChar{0xDE00}), 3);
  EXPECT_EQ(lone.Count(VKWChar{0xDE00}), 1);
  EXPECT_EQ(lone.FindNoCase(u"X\xD83D"), 0);
  EXPECT_TRUE(lone.EndsWith(VKWChar{0xDE00}));

  // A pattern that is whole characters matches wherever it is found, and
  // the lone units of a pair turned round are characters of their own.
  const TypeParam turned = this->MakeUnits(u"\xDE00\xD83D\xDE00\xD83D");
  EXPECT_EQ(turned.Find(VKWChar{0xDE00}), 0);
  EXPECT_EQ(turned.ReverseFind(VKWChar{0xD83D}), 3);
  EXPECT_EQ(turned.Find(u"\xDE00\xD83D"), -1);  // its high is the pair's
  EXPECT_EQ(turned.Find(u"\xD83D\xDE00"), 1);
  EXPECT_EQ(turned.Count(VKWChar{0xD83D}), 1);

  TypeParam edited = this->MakeUnits(u"\xD83D\xDE00\xD83D!");
  edited.Replace(u"\xD83D", u"?", 0);
  EXPECT_EQ(this->TextOf(edited), std::u16string(u"\xD83D\xDE00?!"));
  edited.ReplaceChar(VKWChar{0xDE00}, u'-');
  EXPECT_EQ(this->TextOf(edited), std::u16string(u"\xD83D\xDE00?!"));
}

// A ReplaceChar that writes a surrogate decides every unit on the text as
// it was: a lone low after a lone high it wrote is not taken for half of a
// pair, and one it wrote before a lone low is not read as a pair's high.
TYPED_TEST(Utf16CharacterSearch, ReplaceCharDecidesOnTheTextAsItWas) {
  TypeParam lows = this->MakeUnits(u"\xDC00\xDC00\xDC00");
  lows.ReplaceChar(VKWChar{0xDC00}, VKWChar{0xD800});
  EXPECT_EQ(this->TextOf(lows), std::u16string(u"\xD800\xD800\xD800"));
  TypeParam highs = this->MakeUnits(u"\xD800\xD800\xDC00");
  highs.ReplaceChar(VKWChar{0xD800}, VKWChar{0xDC00});
  EXPECT_EQ(this->TextOf(highs), std::u16string(u"\xDC00\xD800\xDC00"));
}

TYPED_TEST(Utf16CharacterSearch, AgreesWithTheModel) {
  std::mt19937 random(20261218);
  // A low before a high: two lone surrogates, each a delimiter, which
  // neither half of a pair is.
  const std::u16string delimiters = u" ,\xDE00\xD83D";
  for (int trial = 0; trial < 4000; ++trial) {
    // Mostly short texts; now and then long ones with long patterns, for
    // the prefix matchers.
    const bool isLong = trial % 10 == 0;
    const TModel model{RandomText(random, isLong ? 40 + trial % 40 : static_cast<int>(trial % 12))};
    const std::u16string& text = model.text;
    const TypeParam s = this->MakeUnits(text);
    const int n = model.Size();
    for (int round = 0; round < 4; ++round) {
      const std::u16string pattern = RandomPattern(random, text, isLong ? 24 : 6);
      const char16_t* const p = pattern.c_str();
      const int start = static_cast<int>(random() % static_cast<unsigned>(n + 3)) - 1;
      SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(text) << " pattern "
                                      << testing::PrintToString(pattern) << " at " << start);
      EXPECT_EQ(s.Find(p), model.Find(pattern, 0));
      EXPECT_EQ(s.Find(p, start), model.Find(pattern, start));
      EXPECT_EQ(s.Find(VKWideString(p, static_cast<int>(pattern.size()))), model.Find(pattern, 0));
      EXPECT_EQ(s.ReverseFind(p), model.ReverseFind(pattern, n));
      EXPECT_EQ(s.ReverseFind(p, start), model.ReverseFind(pattern, start));
      EXPECT_EQ(s.FindNoCase(p, start), TModel{Folded(text)}.Find(Folded(pattern), start));
      EXPECT_EQ(s.FindWholeWord(p, delimiters.c_str(), start, false),
                model.FindWholeWord(pattern, delimiters, start, false));
      EXPECT_EQ(s.FindWholeWord(p, delimiters.c_str(), start, true),
                model.FindWholeWord(pattern, delimiters, start, true));
      const int first = model.Find(pattern, 0);
      EXPECT_EQ(this->TextOf(s.AfterFirst(p, u"-")),
                first < 0 ? u"-" : text.substr(static_cast<std::size_t>(first) + pattern.size()));

      const std::u16string by = RandomPattern(random, text, 3);
      const int maxCount = static_cast<int>(random() % 4);
      TypeParam replaced = this->MakeUnits(text);
      replaced.Replace(p, by.c_str(), maxCount);
      EXPECT_EQ(this->TextOf(replaced), model.Replace(pattern, by, maxCount))
          << "by " << testing::PrintToString(by);

      const char16_t unit = RandomUnit(random, text);
      SCOPED_TRACE(testing::Message() << "unit " << std::hex << static_cast<int>(unit));
      EXPECT_EQ(s.Find(unit, start), model.FindChar(unit, start));
      EXPECT_EQ(s.ReverseFind(unit, start), model.ReverseFindChar(unit, start));
      EXPECT_EQ(s.ReverseFind(unit), model.ReverseFindChar(unit, n));
      EXPECT_EQ(s.Count(unit, start), model.Count(unit, start));
      EXPECT_EQ(WideCountChar(text.c_str(), unit), model.Count(unit, 0));
      EXPECT_EQ(s.EndsWith(unit), model.EndsWithChar(unit));
      const int firstChar = model.FindChar(unit, 0);
      EXPECT_EQ(this->TextOf(s.BeforeFirst(unit, u"-")),
                firstChar < 0 ? u"-" : text.substr(0, static_cast<std::size_t>(firstChar)));
      const char16_t to = RandomUnit(random, text);
      TypeParam changed = this->MakeUnits(text);
      changed.ReplaceChar(unit, to);
      EXPECT_EQ(this->TextOf(changed), model.ReplaceChar(unit, to));
    }
  }
}

// The UTF-8 side of a well-formed UTF-16 text.
std::string Utf8Of(const std::u16string& text) {
  const std::vector<bool> boundary = Boundaries(text);
  const std::vector<std::uint32_t> values = Values(text);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (boundary[i]) AppendUtf8(out, values[i]);
  }
  return out;
}

// Where a unit position of the text lies among its characters (code
// points) and its UTF-8 bytes; -1 stays -1.
int CharIndexOf(const std::u16string& text, int units) {
  if (units < 0) return -1;
  const std::vector<bool> boundary = Boundaries(text);
  return static_cast<int>(std::count(boundary.begin(), boundary.begin() + units, true));
}
int ByteIndexOf(const std::u16string& text, int units) {
  if (units < 0) return -1;
  return static_cast<int>(Utf8Of(text.substr(0, static_cast<std::size_t>(units))).size());
}

// On well-formed text the widths agree: every search gives the same
// occurrence (in code points, or bytes for FindWholeWord) and every edit
// the same text, converted.
TYPED_TEST(Utf16CharacterSearch, AgreesWithUtf8OnWellFormedText) {
  static constexpr std::uint32_t kChars[] = {u'a',    u'A',    u' ',    u',',    0xE4,
                                             0xDF,    0x1E9E,  0x20AC,  0xFFFD,  0x1F600,
                                             0x1F601, 0x10400, 0x10428, 0x1E900, 0x1E922};
  std::mt19937 random(18122026);
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<std::uint32_t> chars(trial % 14);
    for (std::uint32_t& c : chars) c = kChars[random() % std::size(kChars)];
    const std::u16string text = Encode(chars);
    const std::string bytes = Utf8Of(text);
    const TypeParam wide = this->MakeUnits(text);
    const VKUtf8String narrow(bytes.data(), static_cast<int>(bytes.size()));
    const int count = static_cast<int>(chars.size());
    for (int round = 0; round < 4; ++round) {
      // Whole characters of the text, or at random.
      std::vector<std::uint32_t> patternChars;
      if (count > 0 && random() % 3 != 0) {
        const std::size_t at = random() % chars.size();
        const std::size_t length = 1 + random() % std::min<std::size_t>(3, chars.size() - at);
        patternChars.assign(chars.begin() + static_cast<std::ptrdiff_t>(at),
                            chars.begin() + static_cast<std::ptrdiff_t>(at + length));
      } else {
        patternChars.assign(1 + random() % 2, kChars[random() % std::size(kChars)]);
      }
      const std::u16string pattern = Encode(patternChars);
      const std::string pattern8 = Utf8Of(pattern);
      const int startChar = static_cast<int>(random() % static_cast<unsigned>(count + 1));
      const int start = static_cast<int>(Encode({chars.begin(), chars.begin() + startChar}).size());
      SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(text) << " pattern "
                                      << testing::PrintToString(pattern) << " at " << startChar);
      EXPECT_EQ(CharIndexOf(text, wide.Find(pattern.c_str(), start)),
                narrow.Find(pattern8.c_str(), startChar));
      EXPECT_EQ(CharIndexOf(text, wide.ReverseFind(pattern.c_str(), start)),
                narrow.ReverseFind(pattern8.c_str(), startChar));
      EXPECT_EQ(CharIndexOf(text, wide.FindNoCase(pattern.c_str(), start)),
                narrow.FindNoCase(pattern8.c_str(), startChar));
      for (const bool reverse : {false, true}) {
        EXPECT_EQ(ByteIndexOf(text, wide.FindWholeWord(pattern.c_str(), start, reverse)),
                  narrow.FindWholeWord(pattern8.c_str(), startChar, reverse));
      }
      EXPECT_EQ(Utf8Of(this->TextOf(wide.AfterLast(pattern.c_str(), u"-"))),
                std::string(narrow.AfterLast(pattern8.c_str(), "-").GetText()));

      const std::u16string by = Encode({kChars[random() % std::size(kChars)]});
      TypeParam wideReplaced = this->MakeUnits(text);
      VKUtf8String narrowReplaced = narrow;
      const int maxCount = static_cast<int>(random() % 3);
      wideReplaced.Replace(pattern.c_str(), by.c_str(), maxCount);
      narrowReplaced.Replace(pattern8.c_str(), Utf8Of(by).c_str(), maxCount);
      EXPECT_EQ(Utf8Of(this->TextOf(wideReplaced)),
                std::string(narrowReplaced.GetText(), narrowReplaced.GetLength()));

      // The one-unit members take the characters a unit can hold.
      const std::uint32_t c = patternChars[0] <= 0xFFFF ? patternChars[0] : u'a';
      const auto unit = static_cast<VKWChar>(c);
      EXPECT_EQ(CharIndexOf(text, wide.Find(unit, start)),
                narrow.Find(static_cast<int>(c), startChar));
      EXPECT_EQ(CharIndexOf(text, wide.ReverseFind(unit, start)),
                narrow.ReverseFind(static_cast<int>(c), startChar));
      EXPECT_EQ(wide.Count(unit, start), narrow.Count(c, startChar));
      EXPECT_EQ(wide.EndsWith(unit), narrow.EndsWith(c));
      TypeParam wideChanged = this->MakeUnits(text);
      VKUtf8String narrowChanged = narrow;
      wideChanged.ReplaceChar(unit, u'\xE9');
      narrowChanged.ReplaceChar(c, 0xE9u);
      EXPECT_EQ(Utf8Of(this->TextOf(wideChanged)),
                std::string(narrowChanged.GetText(), narrowChanged.GetLength()));
    }
  }
}

}  // namespace
