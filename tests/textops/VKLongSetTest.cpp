// VKLongSetTest.cpp - the set-driven members on long sets, which they look
// up through the set index, against a model of plain std::set lookups.
//
// The sets hold ASCII, Latin-1, CJK and supplementary characters in no
// order, some twice; the texts are long runs of the set's last member with
// members and non-members between them, so every member asks far more than
// the walked lookups and the answer comes from the index. On the UTF-8
// kinds a character is a code point; on the UTF-16 kinds a high surrogate
// followed by a low one is one character, its code point, and any other
// unit a character of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "chardata/VKUtf8.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKCharSet.h"
#include "textops/VKStringTokens.h"

namespace {

std::string Utf8Of(const std::vector<char32_t>& codePoints) {
  std::string out;
  for (const char32_t c : codePoints) {
    char bytes[4];
    char* end = bytes;
    Utf8EncodeCodePoint(end, c);
    out.append(bytes, end);
  }
  return out;
}

// n distinct code points of every range, mixed by a fixed stride, with a
// few repeated, ending on last.
std::vector<char32_t> LongSetCodePoints(std::size_t n, char32_t last) {
  std::vector<char32_t> pool;
  for (char32_t c = 'A'; c <= 'Z'; ++c) pool.push_back(c);
  for (char32_t c = 0xC0; c <= 0xFF; ++c) pool.push_back(c);
  for (char32_t c = 0x4E00; pool.size() < n * 3 / 4; ++c) pool.push_back(c);
  for (char32_t c = 0x1F600; pool.size() < n; ++c) pool.push_back(c);
  std::vector<char32_t> set;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const char32_t c = pool[(i * 7919) % pool.size()];
    if (c != last) set.push_back(c);
    if (i % 97 == 0) set.push_back(c);  // a duplicate
  }
  set.push_back(last);
  return set;
}

template <class TString>
class LongSets : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using Text = std::basic_string<Unit>;

  // The characters of a text of the kind: values and where each begins.
  struct TChars {
    std::vector<std::uint32_t> values;
    std::vector<std::size_t> begins;
    std::vector<std::size_t> ends;
  };
  static TChars CharsOf(const Text& text) {
    TChars chars;
    for (std::size_t at = 0; at < text.size();) {
      chars.begins.push_back(at);
      if constexpr (TString::kIsWide) {
        const std::uint32_t unit = text[at++];
        if (unit >= 0xD800 && unit <= 0xDBFF && at < text.size() && text[at] >= 0xDC00 &&
            text[at] <= 0xDFFF) {
          chars.values.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[at++] - 0xDC00u));
        } else {
          chars.values.push_back(unit);
        }
      } else {
        const char* p = text.c_str() + at;
        chars.values.push_back(Utf8DecodeNext(p));
        at = static_cast<std::size_t>(p - text.c_str());
      }
      chars.ends.push_back(at);
    }
    return chars;
  }
  static std::set<std::uint32_t> Members(const Text& setText) {
    const TChars chars = CharsOf(setText);
    return {chars.values.begin(), chars.values.end()};
  }
  // The units of the characters [from, to) of text.
  static Text Slice(const Text& text, const TChars& chars, std::size_t from, std::size_t to) {
    if (from >= to) return Text();
    return text.substr(chars.begins[from], chars.ends[to - 1] - chars.begins[from]);
  }

  // A set of n characters (CJK last, or ASCII last) and a text of its last
  // member with characters mixed in: `inside` members, then `outside`
  // non-members, every `every` characters.
  void SetUp() override {
    m_set = this->T(Utf8Of(LongSetCodePoints(2000, U'\u9FA0')));
    m_asciiSet = this->T(Utf8Of(LongSetCodePoints(2000, U'q')));
    m_members = Members(m_set);
    m_asciiMembers = Members(m_asciiSet);
  }
  Text RunOf(const char* last, const char* inside, const char* outside, int count) {
    std::string utf8;
    for (int i = 0; i < count; ++i) {
      utf8 += last;
      if (i % 50 == 25) utf8 += inside;
      if (i % 70 == 35) utf8 += outside;
    }
    return this->T(utf8);
  }
  Text CjkText() {
    return RunOf("\xE9\xBE\xA0", "A\xC3\x80\xF0\x9F\x98\x81", "a\xE3\x81\x82", 6000);
  }
  Text AsciiText() { return RunOf("q", "Z\xE4\xB8\x81", "z\xC2\xA9", 6000); }
  // The CJK text with its first and last characters non-members, so that
  // a scan from either end walks the whole run before it stops.
  Text FencedCjkText() { return this->T("a") + CjkText() + this->T("b"); }

  Text m_set;
  Text m_asciiSet;
  std::set<std::uint32_t> m_members;
  std::set<std::uint32_t> m_asciiMembers;
};
TYPED_TEST_SUITE(LongSets, AllKinds);

TYPED_TEST(LongSets, FindsOfAndNotOfMatchTheModel) {
  using Text = typename TestFixture::Text;
  struct TCase {
    Text text;
    const Text* set;
    const std::set<std::uint32_t>* members;
  };
  const TCase cases[] = {
      {this->FencedCjkText(), &this->m_set, &this->m_members},
      {this->CjkText(), &this->m_set, &this->m_members},
      {this->AsciiText(), &this->m_asciiSet, &this->m_asciiMembers},
      {this->T("a") + this->AsciiText() + this->T("\xC2\xA9"), &this->m_asciiSet,
       &this->m_asciiMembers},
  };
  for (const TCase& c : cases) {
    const TypeParam s = this->MakeUnits(c.text);
    const auto chars = TestFixture::CharsOf(c.text);
    const auto offsetOf = [&](const typename TypeParam::Unit* hit) {
      return hit == nullptr ? -1 : static_cast<long>(hit - s.GetText());
    };
    const auto model = [&](bool in, bool last) {
      const std::size_t n = chars.values.size();
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = last ? n - 1 - k : k;
        if ((c.members->count(chars.values[i]) != 0) == in)
          return static_cast<long>(chars.begins[i]);
      }
      return -1L;
    };
    EXPECT_EQ(offsetOf(s.FindFirstOfPtr(c.set->c_str())), model(true, false));
    EXPECT_EQ(offsetOf(s.FindFirstNotOfPtr(c.set->c_str())), model(false, false));
    EXPECT_EQ(offsetOf(s.FindLastOfPtr(c.set->c_str())), model(true, true));
    EXPECT_EQ(offsetOf(s.FindLastNotOfPtr(c.set->c_str())), model(false, true));
  }
}

TYPED_TEST(LongSets, TrimsAndEqualsIgnoringMatchTheModel) {
  using Text = typename TestFixture::Text;
  const Text texts[] = {this->CjkText(), this->FencedCjkText(),
                        this->T("\xE9\xBE\xA0x") + this->CjkText() + this->T("y\xE9\xBE\xA0")};
  for (const Text& text : texts) {
    const auto chars = TestFixture::CharsOf(text);
    const auto in = [&](std::size_t i) { return this->m_members.count(chars.values[i]) != 0; };
    std::size_t left = 0;
    while (left < chars.values.size() && in(left)) ++left;
    const std::size_t n = chars.values.size();
    std::size_t trailing = n;  // where the trailing run of members starts
    while (trailing > 0 && in(trailing - 1)) --trailing;
    const std::size_t right = std::max(left, trailing);
    const Text* set = &this->m_set;

    TypeParam s = this->MakeUnits(text);
    s.TrimLeft(set->c_str());
    EXPECT_EQ(TestFixture::TextOf(s), TestFixture::Slice(text, chars, left, n));
    s = this->MakeUnits(text);
    s.TrimRight(set->c_str());
    EXPECT_EQ(TestFixture::TextOf(s), TestFixture::Slice(text, chars, 0, trailing));
    s = this->MakeUnits(text);
    s.Trim(set->c_str());
    EXPECT_EQ(TestFixture::TextOf(s), TestFixture::Slice(text, chars, left, right));

    // The kept characters in order, and the same text with the members
    // dropped and others put in: equal, and unequal once one kept one
    // differs.
    Text kept;
    for (std::size_t i = 0; i < n; ++i) {
      if (!in(i)) kept += TestFixture::Slice(text, chars, i, i + 1);
    }
    const TypeParam t = this->MakeUnits(text);
    EXPECT_TRUE(t.EqualsIgnoring(kept.c_str(), set->c_str()));
    Text interleaved = *set + kept + *set;
    EXPECT_TRUE(t.EqualsIgnoring(interleaved.c_str(), set->c_str()));
    const Text longer = kept + this->T("#");
    EXPECT_FALSE(t.EqualsIgnoring(longer.c_str(), set->c_str()));
  }
}

TYPED_TEST(LongSets, FiltersMatchTheModel) {
  using Text = typename TestFixture::Text;
  using Unit = typename TestFixture::Unit;
  const Text texts[] = {this->CjkText(), this->AsciiText()};
  const Text* sets[] = {&this->m_set, &this->m_asciiSet};
  for (int which = 0; which < 2; ++which) {
    const Text& text = texts[which];
    const Text& set = *sets[which];
    const auto& members = which == 0 ? this->m_members : this->m_asciiMembers;
    const auto chars = TestFixture::CharsOf(text);
    Text replaced, removed, keptOnly;
    for (std::size_t i = 0; i < chars.values.size(); ++i) {
      const bool in = members.count(chars.values[i]) != 0;
      const Text piece = TestFixture::Slice(text, chars, i, i + 1);
      replaced += in ? Text(1, Unit{'#'}) : piece;
      (in ? keptOnly : removed) += piece;
    }
    TypeParam s = this->MakeUnits(text);
    s.ReplaceAnyOf(set.c_str(), Unit{'#'});
    EXPECT_EQ(TestFixture::TextOf(s), replaced);
    s = this->MakeUnits(text);
    s.RemoveChars(set.c_str());
    EXPECT_EQ(TestFixture::TextOf(s), removed);
    s = this->MakeUnits(text);
    s.KeepOnly(set.c_str());
    EXPECT_EQ(TestFixture::TextOf(s), keptOnly);
  }
}

TYPED_TEST(LongSets, KeepOnlyWithManyRangesMatchesTheModel) {
  using Text = typename TestFixture::Text;
  // 400 ranges of CJK and Latin-1 (some empty: the first above the last),
  // then 100 single characters.
  std::vector<std::pair<char32_t, char32_t>> ranges;
  std::string utf8;
  for (int i = 0; i < 400; ++i) {
    const char32_t first = (i % 3 == 0 ? 0x4E00 : 0x100) + static_cast<char32_t>((i * 37) % 900);
    const char32_t last = i % 11 == 0 ? first - 1 : first + static_cast<char32_t>(i % 5);
    ranges.emplace_back(first, last);
    utf8 += Utf8Of({first}) + ".." + Utf8Of({last});
  }
  std::vector<char32_t> singles;
  for (char32_t c = 0x3040; c < 0x3040 + 100; ++c) singles.push_back(c);
  utf8 += Utf8Of(singles);
  const Text set = this->T(utf8);
  std::string textUtf8;
  for (char32_t c = 0x100; c < 0x100 + 1000; ++c) textUtf8 += Utf8Of({c, 0x4E00 + (c % 950)});
  textUtf8 += Utf8Of(singles) + "ab";
  const Text text = this->T(textUtf8);
  const auto chars = TestFixture::CharsOf(text);
  Text expected;
  for (std::size_t i = 0; i < chars.values.size(); ++i) {
    const std::uint32_t c = chars.values[i];
    bool in = std::find(singles.begin(), singles.end(), c) != singles.end();
    for (const auto& r : ranges) in = in || (r.first <= c && c <= r.second);
    if (in) expected += TestFixture::Slice(text, chars, i, i + 1);
  }
  TypeParam s = this->MakeUnits(text);
  s.KeepOnly(set.c_str());
  EXPECT_EQ(TestFixture::TextOf(s), expected);
}

TYPED_TEST(LongSets, TranslateMatchesThePartnerModel) {
  using Text = typename TestFixture::Text;
  // The to-set is shorter than the from-set: members past its end are
  // dropped; a member that stands twice takes the partner of its first place.
  const Text& from = this->m_set;
  const auto fromChars = TestFixture::CharsOf(from);
  std::vector<char32_t> toCodePoints;
  for (char32_t c = 0x3041; toCodePoints.size() < fromChars.values.size() * 2 / 3; ++c)
    toCodePoints.push_back(c % 7 == 0 ? U'x' : c);
  const Text to = this->T(Utf8Of(toCodePoints));
  const auto toChars = TestFixture::CharsOf(to);
  const Text texts[] = {this->CjkText(), this->T(Utf8Of(LongSetCodePoints(2000, U'\u9FA0')))};
  for (const Text& text : texts) {
    const auto chars = TestFixture::CharsOf(text);
    Text expected;
    for (std::size_t i = 0; i < chars.values.size(); ++i) {
      const auto at = std::find(fromChars.values.begin(), fromChars.values.end(), chars.values[i]);
      if (at == fromChars.values.end()) {
        expected += TestFixture::Slice(text, chars, i, i + 1);
        continue;
      }
      const auto position = static_cast<std::size_t>(at - fromChars.values.begin());
      if (position < toChars.values.size())
        expected += TestFixture::Slice(to, toChars, position, position + 1);
    }
    TypeParam s = this->MakeUnits(text);
    s.Translate(from.c_str(), to.c_str());
    EXPECT_EQ(TestFixture::TextOf(s), expected);
  }
}

TYPED_TEST(LongSets, SqueezeMatchesTheRunModel) {
  using Text = typename TestFixture::Text;
  using Unit = typename TestFixture::Unit;
  // Runs of the long set; quotes from a second long set of Hiragana.
  std::vector<char32_t> quoteCodePoints;
  for (char32_t c = 0x3041; c < 0x3041 + 40; ++c) quoteCodePoints.push_back(c);
  const Text quotes = this->T(Utf8Of(quoteCodePoints));
  const auto quoteMembers = TestFixture::Members(quotes);
  std::string utf8;
  for (int i = 0; i < 3000; ++i) {
    utf8 += "\xE9\xBE\xA0\xE9\xBE\xA0";
    utf8 += i % 9 == 0 ? "\xE3\x81\x82\xE9\xBE\xA0x\xE3\x81\x82" : "ab";  // a quoted run
  }
  const Text text = this->T(utf8);
  const auto chars = TestFixture::CharsOf(text);
  Text expected;
  const std::size_t n = chars.values.size();
  for (std::size_t i = 0; i < n;) {
    const std::uint32_t c = chars.values[i];
    if (quoteMembers.count(c) != 0) {
      std::size_t j = i + 1;
      while (j < n && chars.values[j] != c) ++j;
      j = std::min(j + 1, n);
      expected += TestFixture::Slice(text, chars, i, j);
      i = j;
    } else if (this->m_members.count(c) != 0) {
      while (i < n && this->m_members.count(chars.values[i]) != 0 &&
             quoteMembers.count(chars.values[i]) == 0)
        ++i;
      expected += Unit{'-'};
    } else {
      expected += TestFixture::Slice(text, chars, i, i + 1);
      ++i;
    }
  }
  TypeParam s = this->MakeUnits(text);
  s.Squeeze(this->m_set.c_str(), Unit{'-'}, quotes.c_str());
  EXPECT_EQ(TestFixture::TextOf(s), expected);
}

TYPED_TEST(LongSets, TokenizeAndSplitMatchTheCutModel) {
  using Text = typename TestFixture::Text;
  using Unit = typename TestFixture::Unit;
  // Tokens of 40 non-members each, cut by a member; some hold a quoted
  // stretch (a second long set) with a member inside.
  std::vector<char32_t> quoteCodePoints;
  for (char32_t c = 0x3041; c < 0x3041 + 40; ++c) quoteCodePoints.push_back(c);
  const Text quotes = this->T(Utf8Of(quoteCodePoints));
  std::string utf8;
  for (int i = 0; i < 400; ++i) {
    if (i != 0) utf8 += i % 2 == 0 ? "\xE9\xBE\xA0" : "\xF0\x9F\x98\x80";
    for (int j = 0; j < 40; ++j) utf8 += static_cast<char>('a' + (i + j) % 26);
    if (i % 5 == 0)
      utf8 +=
          "\xE3\x81\x83"
          "A\xE9\xBE\xA0"
          "\xE3\x81\x83";
  }
  const Text text = this->T(utf8);
  const auto chars = TestFixture::CharsOf(text);
  const auto quoteMembers = TestFixture::Members(quotes);
  std::vector<Text> tokens(1);
  std::vector<Text> pieces(1);
  for (std::size_t i = 0; i < chars.values.size(); ++i) {
    const std::uint32_t c = chars.values[i];
    const bool member = this->m_members.count(c) != 0;
    if (member)
      pieces.emplace_back();
    else
      pieces.back() += TestFixture::Slice(text, chars, i, i + 1);
    if (quoteMembers.count(c) != 0) {
      std::size_t j = i + 1;
      while (j < chars.values.size() && chars.values[j] != c) ++j;
      tokens.back() += TestFixture::Slice(text, chars, i, std::min(j + 1, chars.values.size()));
      for (std::size_t k = i + 1; k <= j && k < chars.values.size(); ++k) {
        if (this->m_members.count(chars.values[k]) != 0)
          pieces.emplace_back();
        else
          pieces.back() += TestFixture::Slice(text, chars, k, k + 1);
      }
      i = j;
      continue;
    }
    if (member)
      tokens.emplace_back();
    else
      tokens.back() += TestFixture::Slice(text, chars, i, i + 1);
  }

  const TypeParam s = this->MakeUnits(text);
  std::vector<Text> got;
  int position = 0;
  bool reachedEnd = false;
  while (!reachedEnd && got.size() <= tokens.size()) {
    got.push_back(TestFixture::TextOf(
        s.Tokenize(this->m_set.c_str(), position, quotes.c_str(), false, 0, &reachedEnd)));
  }
  EXPECT_EQ(got, tokens);

  const VKCharSet<Unit> delimiters(this->m_set.c_str(), false);
  std::vector<std::conditional_t<TypeParam::kIsWide, VKWideString, VKUtf8String>> split;
  Split(text.c_str(), split, delimiters, false, false, false);
  std::vector<Text> splitTexts;
  for (const auto& piece : split) splitTexts.emplace_back(piece.GetText(), piece.GetLength());
  EXPECT_EQ(splitTexts, pieces);
}

TYPED_TEST(LongSets, FindWholeWordWithLongDelimitersMatchesTheModel) {
  using Text = typename TestFixture::Text;
  // "ab" at every few characters, touched by non-members, and once by the
  // set's last member on both sides.
  std::string utf8;
  for (int i = 0; i < 3000; ++i)
    utf8 += i % 2 == 0 ? "xab"
                       : "\xE3\x81\x82"
                         "ab";
  utf8 +=
      "\xE9\xBE\xA0"
      "ab"
      "\xE9\xBE\xA0";
  for (int i = 0; i < 3000; ++i) utf8 += "abx";
  const Text text = this->T(utf8);
  const Text word = this->T("ab");
  const auto chars = TestFixture::CharsOf(text);
  const auto standsAlone = [&](std::size_t at) {
    const auto i = static_cast<std::size_t>(
        std::find(chars.begins.begin(), chars.begins.end(), at) - chars.begins.begin());
    const bool before = i == 0 || this->m_members.count(chars.values[i - 1]) != 0;
    const bool after =
        i + 2 >= chars.values.size() || this->m_members.count(chars.values[i + 2]) != 0;
    return before && after;
  };
  long forward = -1, backward = -1;
  for (std::size_t at = text.find(word); at != Text::npos; at = text.find(word, at + 1)) {
    if (!standsAlone(at)) continue;
    if (forward < 0) forward = static_cast<long>(at);
    backward = static_cast<long>(at);
  }
  ASSERT_GE(forward, 0);
  const TypeParam s = this->MakeUnits(text);
  EXPECT_EQ(s.FindWholeWord(word.c_str(), this->m_set.c_str(), 0, false), forward);
  EXPECT_EQ(s.FindWholeWord(word.c_str(), this->m_set.c_str(), kVKToEnd, true), backward);
}

}  // namespace
