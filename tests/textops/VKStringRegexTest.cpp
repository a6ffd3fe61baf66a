// VKStringRegexTest.cpp - searching and fully matching by regular expression.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <regex>
#include <string>
#include <type_traits>

#include "string/VKSequenceMask.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringRegex.h"

namespace {

template <class TString>
class Regex : public TextOps<TString> {
 protected:
  using Mask = VKSequenceMask<typename TString::Unit>;
};
TYPED_TEST_SUITE(Regex, AllKinds);

TYPED_TEST(Regex, SearchFromAStart) {
  struct TCase {
    const char* text;
    const char* pattern;
    int start;
    bool inBytes;
    int utf8;  // the index on the UTF-8 kinds
    int wide;  // on the UTF-16 kinds
  };
  constexpr TCase kCases[] = {
      {"a\xC3\xA4"
       "bb",
       "b+", 0, false, 2, 2},
      {"a\xC3\xA4"
       "bb",
       "b+", 0, true, 3, 2},           // bytes with inBytes
      {"abab", "ab", 2, false, 2, 2},  // not the one before the start
      {"abab", "ab", -5, false, 0, 0},
      {"abc", "x*", 0, false, 0, 0},
      {"abc", "x*", 3, false, 3, 3},  // the empty rest at the end
      {"abc", "x", 3, false, -1, -1},
      {"abc", "c", 4, true, -1, -1},  // past the length
      {"abc", "c", INT_MAX, false, -1, -1},
      {"a\xC3\xA9"
       "c",
       "x*", 9, false, -1, -1},       // a code-point start past the end
      {"abc", "^b", 1, false, 1, 1},  // the start is the subject's beginning
      {"abc", "(", 0, false, -1, -1},
      {"abc", "", 0, false, -1, -1},
      {"aXbX", "(b)X", 0, false, 2, 2},
      {"abba", "(b)\\1", 0, false, 1, 1},  // back-references
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.text << " / " << c.pattern << " @" << c.start << (c.inBytes ? " bytes" : ""));
    TypeParam s = this->Make(c.text);
    typename TestFixture::Mask mask;
    const auto pattern = this->T(c.pattern);
    const VKCharIndex start{c.start, c.inBytes};
    const int expected = TypeParam::kIsWide ? c.wide : c.utf8;
    EXPECT_EQ(s.FindRegex(pattern.c_str(), start, mask), expected);
    const auto* hit = s.FindRegexPtr(pattern.c_str(), start, mask);
    if (expected < 0) {
      EXPECT_EQ(hit, nullptr);
    } else {
      EXPECT_NE(hit, nullptr);
    }
  }
  TypeParam s = this->Make("abc");
  typename TestFixture::Mask mask;
  EXPECT_EQ(s.FindRegex(nullptr, 0, mask), -1);
  EXPECT_EQ(s.FindRegexPtr(nullptr, 0, mask), nullptr);
}

TYPED_TEST(Regex, PointerIntoTheOwnText) {
  TypeParam s = this->Make(
      "a\xC3\xA4"
      "bb");
  typename TestFixture::Mask mask;
  const auto* hit = s.FindRegexPtr(this->T("b+").c_str(), 0, mask);
  EXPECT_EQ(hit, s.GetText() + (TypeParam::kIsWide ? 2 : 3));
}

TYPED_TEST(Regex, FullMatch) {
  struct TCase {
    const char* text;
    const char* pattern;
    bool utf8;
    bool wide;
  };
  constexpr TCase kCases[] = {
      {"abc", "a.c", true, true},
      {"abcd", "a.c", false, false},
      {"a\xC3\xA4"
       "c",
       "a.c", false, true},  // two units on the UTF-8 kinds
      {"abc", "", false, false},
      {"abc", "(", false, false},
      {"", "x*", true, true},
      {"abab", "(ab)\\1", true, true},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << c.pattern);
    TypeParam s = this->Make(c.text);
    typename TestFixture::Mask mask;
    EXPECT_EQ(s.MatchesRegex(this->T(c.pattern).c_str(), mask),
              TypeParam::kIsWide ? c.wide : c.utf8);
  }
  TypeParam s = this->Make("abc");
  typename TestFixture::Mask mask;
  EXPECT_FALSE(s.MatchesRegex(nullptr, mask));
}

// An escaped character is hidden from the pattern, and positions after it
// stay those of the unmasked text.
TYPED_TEST(Regex, MaskHidesEscapes) {
  TypeParam s = this->Make("a\\\"b\"c");
  typename TestFixture::Mask mask;
  const auto quote = this->T("\"");
  EXPECT_EQ(s.FindRegex(quote.c_str(), 0, mask), 2);  // a default mask masks nothing
  const auto pair = this->T("__");
  mask.Set('\\', pair.c_str());
  EXPECT_EQ(s.FindRegex(quote.c_str(), 0, mask), 4);
  EXPECT_EQ(s.FindRegexPtr(quote.c_str(), 0, mask), s.GetText() + 4);
  EXPECT_FALSE(s.MatchesRegex(this->T("a\\\\\"b\"c").c_str(), mask));
  EXPECT_TRUE(s.MatchesRegex(this->T("a__b\"c").c_str(), mask));
  // Reusing the mask frees the older copy (the leak check sees it).
  EXPECT_EQ(s.FindRegex(quote.c_str(), 0, mask), 4);
  // Pairs of any length but two leave the mask as it was.
  const auto one = this->T("#");
  const auto three = this->T("###");
  mask.Set('a', one.c_str());
  mask.Set('a', three.c_str());
  mask.Set('a', nullptr);
  EXPECT_EQ(mask.trigger, '\\');
  EXPECT_EQ(mask.pair, pair.c_str());
}

// A trigger of 0 never masks the terminator.
TYPED_TEST(Regex, ZeroTriggerStopsAtTheEnd) {
  TypeParam s = this->Make("ab");
  typename TestFixture::Mask mask;
  const auto pair = this->T("__");
  mask.Set(0, pair.c_str());
  EXPECT_EQ(s.FindRegex(this->T("b$").c_str(), 0, mask), 1);
  EXPECT_TRUE(s.MatchesRegex(this->T("ab").c_str(), mask));
}

// From every start, on a text with a surrogate pair, a unit past Latin-1,
// zeros (not on the reference kinds, which end at the first) and an escape
// that the mask hides, each pattern finds the start that the standard
// search finds on the masked text. The text is long enough that the search
// from its beginning hands over from tries at single starts to the pass.
TYPED_TEST(Regex, EveryStartAsTheStandardSearch) {
  using Unit = typename TypeParam::Unit;
  using Char = std::conditional_t<TypeParam::kIsWide, wchar_t, char>;
  typename TestFixture::Text units;
  for (int i = 0; i < 6; ++i) {
    units += this->T(
        "ab a\\\"b \xF0\x9F\x98\x80"
        "c\xE2\x82\xAC_d");
    if (!TypeParam::kIsReference) units += Unit{0};
    units += this->T(" bb\xC3\xA9-");
  }
  TypeParam s = this->MakeUnits(units);
  typename TestFixture::Mask mask;
  const auto pair = this->T("__");
  constexpr const char* kPatterns[] = {
      "b*",       "a\\B",     ".\\b",   "c$",       "[^ab ]+",   "\\w+\\s",    "\\x00.",
      "\\uD83D",  "\\uDE00c", "(?!a)b", "b(?=\\W)", "[\\s\\S]_", "(?:ab|b)\"", "[\\uD800-\\uDFFF]",
      "__b",      "^.",       "^b|c",   "\\bb",     "\\Bb",      "^\\x62|c",   "\\b\\x62",
      "\\B\\x62", "",         "x",
  };
  for (const bool masked : {false, true}) {
    if (masked) mask.Set('\\', pair.c_str());
    const Unit* const view = mask.Apply(s);
    const std::basic_string<Char> copy(view, view + s.GetLength());
    for (const char* patternText : kPatterns) {
      SCOPED_TRACE(testing::Message() << patternText << (masked ? " masked" : ""));
      const auto pattern = this->T(patternText);
      std::basic_regex<Char> oracle;
      bool compiled = !pattern.empty();
      try {
        if (compiled) oracle.assign(std::basic_string<Char>(pattern.begin(), pattern.end()));
      } catch (const std::regex_error&) {
        compiled = false;
      }
      for (int from = 0; from <= s.GetLength(); ++from) {
        std::match_results<const Char*> match;
        const Char* const begin = copy.data() + from;
        const int expected =
            compiled && std::regex_search(begin, copy.data() + copy.size(), match, oracle)
                ? from + static_cast<int>(match.position(0))
                : -1;
        ASSERT_EQ(s.FindRegex(pattern.c_str(), {from, true}, mask), expected) << "from " << from;
      }
      EXPECT_EQ(s.MatchesRegex(pattern.c_str(), mask),
                compiled && std::regex_match(copy.data(), copy.data() + copy.size(), oracle));
    }
  }
}

// A pattern that does not compile matches nothing, also where wrapping it
// in a group would make a pattern that compiles; on a short subject and on
// one long enough for the single pass.
TYPED_TEST(Regex, BrokenPatternsMatchNothing) {
  constexpr const char* kPatterns[] = {"a)(b",          ")(",    "b|a)(?:a", "?:a", "*a",
                                       "a)[\\s\\S]*(b", "[b-a]", "a{2,1}",   "(a",  "a\\"};
  std::string longText;
  while (longText.size() < 5000) longText += "ab ba ";
  for (const std::string& text : {std::string("ab ba"), longText}) {
    TypeParam s = this->Make(text);
    typename TestFixture::Mask mask;
    for (const char* pattern : kPatterns) {
      SCOPED_TRACE(testing::Message() << pattern << " on " << text.size() << " units");
      const auto units = this->T(pattern);
      EXPECT_EQ(s.FindRegex(units.c_str(), 0, mask), -1);
      EXPECT_EQ(s.FindRegex(units.c_str(), 3, mask), -1);
      EXPECT_FALSE(s.MatchesRegex(units.c_str(), mask));
    }
  }
}

// On a short subject, patterns that would backtrack for ages give the
// answer of the breadth-first matcher (the standard search would not end).
TYPED_TEST(Regex, ShortSubjectsThatBacktrackWithoutEnd) {
  struct TCase {
    const char* pattern;
    std::string text;
    int found;
    bool whole;
  };
  const std::string run(200, 'a');
  const TCase kCases[] = {
      {"(a|aa)*c", run, -1, false},
      {"(a*)*b", run, -1, false},
      {"(a*)*b", run + "b", 0, true},
      {"x(a|aa)*b", "x" + run + "b", 0, true},
      {"(x+x+)+y", std::string(100, 'x'), -1, false},
      {"(a?){30}a{30}$", run, 140, false},
      {"(?=(a|aa)*c)a", run, -1, false},
      {"(?=(a|aa)*$)a+", run, 0, true},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.pattern);
    TypeParam s = this->Make(c.text);
    typename TestFixture::Mask mask;
    const auto pattern = this->T(c.pattern);
    EXPECT_EQ(s.FindRegex(pattern.c_str(), 0, mask), c.found);
    EXPECT_EQ(s.MatchesRegex(pattern.c_str(), mask), c.whole);
  }
}

// Only errors of the standard hierarchy read as no match.
TEST(RegexErrors, OnlyStandardExceptionsAreCaught) {
  VKUtf8String s("abc", 3);
  VKSequenceMask<char> mask;
  EXPECT_EQ(s.FindRegex("[", 0, mask), -1);
  EXPECT_EQ(s.FindRegex("a{2,1}", 0, mask), -1);
  EXPECT_FALSE(s.MatchesRegex(")", mask));
}

// The backtracking matcher would recurse once per unit and overflow the
// stack on a subject like this; the call must end, as a match or as none.
template <class TString>
class RegexLong : public TextOps<TString> {
 protected:
  using Char = std::conditional_t<TString::kIsWide, wchar_t, char>;
  struct TCase {
    const char* pattern;
    const char* piece;  // repeated, then
    const char* tail;   // this at the end, `size` units in all
  };

  // FindRegex from each start, and MatchesRegex where `whole`, give the
  // answers of the standard search on a copy of the subject.
  void ExpectAsTheStandardSearch(const TCase& c, int size, std::initializer_list<int> starts,
                                 bool whole) {
    SCOPED_TRACE(testing::Message() << c.pattern << " + " << c.tail);
    const std::string tail(c.tail);
    std::string utf8;
    while (utf8.size() + tail.size() < static_cast<std::size_t>(size)) utf8 += c.piece;
    utf8.resize(static_cast<std::size_t>(size) - tail.size());
    utf8 += tail;
    const auto text = this->T(utf8);
    ASSERT_EQ(text.size(), static_cast<std::size_t>(size));
    ExpectOnUnits(c.pattern, text, starts, whole);
  }

  void ExpectOnUnits(const char* patternText, const typename TextOps<TString>::Text& text,
                     std::initializer_list<int> starts, bool whole) {
    TString s = this->MakeUnits(text);
    VKSequenceMask<typename TString::Unit> mask;
    const auto pattern = this->T(patternText);
    const std::basic_string<Char> copy(text.begin(), text.end());
    const std::basic_regex<Char> oracle(std::basic_string<Char>(pattern.begin(), pattern.end()));
    for (const int from : starts) {
      SCOPED_TRACE(from);
      std::match_results<const Char*> match;
      const Char* const begin = copy.data() + from;
      const int expected = std::regex_search(begin, copy.data() + copy.size(), match, oracle)
                               ? from + static_cast<int>(match.position(0))
                               : -1;
      EXPECT_EQ(s.FindRegex(pattern.c_str(), {from, true}, mask), expected);
    }
    if (whole) {
      EXPECT_EQ(s.MatchesRegex(pattern.c_str(), mask), std::regex_match(copy, oracle));
    }
  }
};
using OneKindPerWidth = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(RegexLong, OneKindPerWidth);

TYPED_TEST(RegexLong, MillionUnitSubjectEnds) {
  typename TestFixture::Text units;
  for (int i = 0; i < 1000000; ++i)
    units += static_cast<typename TypeParam::Unit>(i % 2 ? 'b' : 'a');
  TypeParam s = this->MakeUnits(units);
  VKSequenceMask<typename TypeParam::Unit> mask;
  EXPECT_EQ(s.FindRegex(this->T("(a|b)*").c_str(), 0, mask), 0);
  EXPECT_TRUE(s.MatchesRegex(this->T("(a|b)*").c_str(), mask));
  EXPECT_EQ(s.FindRegex(this->T("b(a|b)*$").c_str(), 999990, mask), 999991);
  // Back-references need the backtracking matcher: beyond its bound the
  // subject reads as no match, within it the match is found.
  EXPECT_EQ(s.FindRegex(this->T("(a|b)*\\1").c_str(), 0, mask), -1);
  EXPECT_EQ(s.FindRegex(this->T("(ab)\\1$").c_str(), 1000000 - 1000, mask), 1000000 - 4);
}

// Patterns with back-references on subjects up to the backtracking
// matcher's bound: the answers of the standard search on a copy, and for
// a pattern whose backtracking would not end, no match instead of a call
// that does not return.
TYPED_TEST(RegexLong, BackReferencesWithinTheBound) {
  constexpr typename TestFixture::TCase kCases[] = {
      {"\\b(\\w+) \\1\\b", "der Kunde zahlt bar und ", "die die"},
      {"\\b(\\w+) \\1\\b", "der Kunde zahlt bar und ", ""},
      {"([\"']).*?\\1", "Feld \"Name ", "'x'"},
      {"(a|b)*\\1", "ab", ""},
      {"(\\w)\\1", "abc-", "xyzz"},
      {"(ab)\\1$", "ab", ""},
      {"^(a+)\\1$", "aa", ""},
  };
  constexpr int kSize = kVKRegexBacktrackLimit;
  for (const auto& c : kCases) this->ExpectAsTheStandardSearch(c, kSize, {0, 500, kSize - 8}, true);
  // The ways to split a run of a's into a and aa grow as the Fibonacci
  // numbers with its length: the standard search would not end.
  TypeParam s = this->Make(std::string(kSize, 'a'));
  VKSequenceMask<typename TypeParam::Unit> mask;
  EXPECT_EQ(s.FindRegex(this->T("(a|aa)*c\\1").c_str(), 0, mask), -1);
  EXPECT_FALSE(s.MatchesRegex(this->T("(a|aa)*c\\1").c_str(), mask));
  EXPECT_FALSE(s.MatchesRegex(this->T("((a|aa)*)*\\1b").c_str(), mask));
}

// Units from U+0100 up before the match, on subjects long enough for the
// prefilter: a failed try at the first of them does not step over the
// start that follows, whether the pattern names such units one by one, as
// a range, or after a surrogate pair.
TYPED_TEST(RegexLong, WideUnitsBeforeTheMatch) {
  struct TCase {
    const char* pattern;
    const char* head;  // then spaces up to 300 units
  };
  constexpr TCase kCases[] = {
      {"\xE2\x82\xAC+", "\xC4\x80\xE2\x82\xAC"},  // raw characters, not escapes
      {"\xE2\x82\xAC+", "\xF0\x9F\x98\x80\xE2\x82\xAC"},
      {"[\xD0\x80-\xD3\xBF]+", "\xE2\x80\x94\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
      {"\xE2\x82\xAC+x",
       "\xE2\x82\xAC\xC4\x80\xE2\x82\xAC"
       "x"},
      {"[\xE2\x82\xAC\xC4\x80]+-", "\xD0\x96\xE2\x82\xAC\xC4\x80-"},
      {"\xC4\x80+b",
       "\xE2\x82\xAC\xE2\x82\xAC\xC4\x80"
       "b"},
      {"\xF0\x9F\x98\x80+", "\xE2\x82\xAC\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
      {"[^ ]\xE2\x82\xAC", "\xC4\x80\xC4\x80\xE2\x82\xAC"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.head);
    auto text = this->T(c.head);
    text.resize(300, static_cast<typename TypeParam::Unit>(' '));
    this->ExpectOnUnits(c.pattern, text, {0, 1, 2}, true);
  }
}

// The backtracking matcher goes deeper for each group the repeated part
// nests in: on these subjects a try would pass an 8 MiB stack. It reads as
// no match, on the thread's own stack (the test's).
TYPED_TEST(RegexLong, BackReferenceTriesWithinTheStack) {
  struct TCase {
    int depth;
    int size;
  };
  constexpr TCase kCases[] = {{14, 1017}, {16, 898}, {20, 728}, {25, 589}, {25, 1024}};
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.depth << " deep on " << c.size);
    const std::string pattern =
        std::string(c.depth, '(') + "a" + std::string(c.depth, ')') + "*\\1b";
    TypeParam s = this->Make(std::string(c.size, 'a'));
    VKSequenceMask<typename TypeParam::Unit> mask;
    const auto units = this->T(pattern);
    EXPECT_EQ(s.FindRegex(units.c_str(), 0, mask), -1);
    EXPECT_FALSE(s.MatchesRegex(units.c_str(), mask));
  }
}

// The standard library compiles and matches with recursion that grows
// with the pattern: past its bounds a pattern reads as a bad one, on the
// test's own stack; plain text is searched as text at any length.
TYPED_TEST(RegexLong, PatternsPastTheBounds) {
  using Unit = typename TypeParam::Unit;
  VKSequenceMask<Unit> mask;
  const auto expectFound = [&](const std::string& pattern, const std::string& text, int found,
                               bool whole) {
    SCOPED_TRACE(testing::Message() << pattern.substr(0, 20) << "... (" << pattern.size()
                                    << " units) on " << text.size());
    TypeParam s = this->Make(text);
    const auto units = this->T(pattern);
    EXPECT_EQ(s.FindRegex(units.c_str(), 0, mask), found);
    const Unit* const hit = s.FindRegexPtr(units.c_str(), 0, mask);
    EXPECT_EQ(hit, found < 0 ? nullptr : s.GetText() + found);
    EXPECT_EQ(s.MatchesRegex(units.c_str(), mask), whole);
  };
  const auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '(') + "a" +
           std::string(static_cast<std::size_t>(depth), ')');
  };
  expectFound(nested(10907), "a", -1, false);
  expectFound(nested(kVKRegexDeepestGroups + 1), "a", -1, false);
  expectFound(nested(kVKRegexDeepestGroups), "a", 0, true);
  expectFound("(){30000}", "a", -1, false);
  // Weight: the units, a braced part once for each copy. A term for each
  // unit is what the compiler recurses deepest with.
  const std::string anchors(kVKRegexLongestPattern, '^');
  expectFound(anchors, "a", 0, false);
  expectFound(anchors + "^", "a", -1, false);
  expectFound("(?:x?){832}", "a", 0, false);  // 6 units, 832 times, and the braces
  expectFound("(?:x?){833}", "a", -1, false);
  // {0} and {0,0} weigh as one copy: the compiler builds the part anyway.
  const std::string before(kVKRegexLongestPattern - 9, '^');  // then 6 units and 3 of braces
  expectFound(before + "(?:x?){0}", "a", 0, false);
  expectFound(before + "^(?:x?){0}", "a", -1, false);
  expectFound(before.substr(2) + "(?:x?){0,0}", "a", 0, false);
  expectFound(before.substr(1) + "(?:x?){0,0}", "a", -1, false);
  // A quantifier after a quantifier repeats what that one made: braces
  // multiply, and a lazy mark is one more unit of the term.
  expectFound("(?:x?){2}{333}", "a", 0, false);  // (2 * 6 + 3) * 333 + 5
  expectFound("(?:x?){2}{334}", "a", -1, false);
  expectFound("x*{2497}", "a", 0, false);
  expectFound("x*{2498}", "a", -1, false);
  expectFound("x*?{1664}", "a", 0, false);
  expectFound("x*?{1665}", "a", -1, false);
  expectFound("(?:){30}{1000}b", "ab", -1, false);
  // The first quantifier's text goes with the term the second repeats.
  expectFound("a{2492}{2}", std::string(4984, 'a'), 0, true);  // (2492 + 6) * 2 + 3
  expectFound("a{2493}{2}", std::string(4986, 'a'), -1, false);
  expectFound("x{70}{70}", std::string(4900, 'x'), -1, false);  // 74 * 70 + 4
  const std::string literal(43636, 'k');
  expectFound(literal, "ab" + literal, 2, false);
  expectFound(literal, literal, 0, true);
  expectFound(literal + "$", literal, -1, false);
  // Plain text only when all of it is: syntax past the weight's bound
  // still makes a pattern, and a bad one.
  const std::string optional = "(?:" + std::string(kVKRegexLongestPattern - 8, 'a') + ")?";
  expectFound(optional + "[x]", "x", 0, true);
  expectFound(optional + "a[x]", "x", -1, false);
  const std::string run(kVKRegexLongestPattern + 1, 'a');
  expectFound(run + "[x]", run + "[x]", -1, false);
  expectFound(run + "[x]", run + "x", -1, false);
}

// Each family of patterns on a subject of 20,000 units, from several
// starts, gives the start that the standard search finds on a copy. The
// subjects keep the standard backtracking search's recursion short (no
// run of more than 60 units that one attempt could read).
TYPED_TEST(RegexLong, FamiliesAsTheStandardSearch) {
  constexpr typename TestFixture::TCase kCases[] = {
      {"Rechnung", "Der Kunde bestellt drei Kisten und zahlt bar. ", "Rechnung"},
      {"[0-9]+-[0-9]+", "Lieferung 4711 vom 12.03.2024 mit 99 Teilen. ", "Nr. 2024-0815."},
      {".*x", "Eine Zeile ohne jenes Zeichen, dann ein Umbruch.\n", "fertig x"},
      {".*x", "Eine Zeile ohne jenes Zeichen, dann ein Umbruch.\n", ""},
      {"a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa ", "aab"},
      {"(a|b)*c", "abababababababababababababababababababababab ", "abc"},
      {"a{2,50}b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa ", "aaab"},
      {"\\bwort\\b", "Das Schwert, die Worte und ein Antwortbrief. ", "ein wort."},
      {"(?:ab|b)c*d", "abccc bcc ab b ", "bccd"},
      // Stacked quantifiers: no run of any length leads such a match.
      {"a{2}*b", "aaa aaaaab ab ", "aaab"},
      {"a{2}+b", "aaa aaaaab ab ", "aaab"},
      {"(?:ab){1,2}{2}c", "abababc ababc ", "abababababc"},
      {"\\S\\D+\\W", "1 2 3 a1 b2 c-d_e f ", "xy-"},
      // A backslash before a digit that is no back-reference: the search
      // is not bound to the backtracking matcher's short subjects.
      {"\\u00411", "ab A2 ", "A1\\1x"},
      {"\\\\1", "ab \\2 ", "A1\\1x"},
      {"\\c\\1", "ab \\2 ", "A1\\1x"},
  };
  constexpr int kSize = 20000;
  for (const auto& c : kCases) {
    this->ExpectAsTheStandardSearch(c, kSize, {0, 10000, 19990, kSize - 3}, false);
  }
}

// Lookaheads on subjects of several blocks of the pass that decides them
// from the subject's end: in a row, nested, with loops, reading to the
// end, and holding '^', '\b' or '$', which read where the lookahead
// stands; from several starts and whole, as the standard search answers on
// a copy. The subjects are short enough for that search, which pays a
// lookahead's whole reach at each position.
TYPED_TEST(RegexLong, LookaheadsAsTheStandardSearch) {
  constexpr typename TestFixture::TCase kCases[] = {
      {"(?=.*x)\\w+", "Eine Zeile ohne jenes Zeichen.\n", "fertig x"},
      {"a(?=[\\s\\S]*b$)", "a ba ", "b"},
      {"a(?=[\\s\\S]*b$)", "a ba ", ""},
      {"a(?![\\s\\S]*a)", "a ba ", "bb"},
      {"(?=\\w)(?=[a-c])(?!b)(?=.?c)\\w", "ab ba bb cb ", "ac"},
      {"(?=a(?!b)(?=(?:a|c)*d))\\w", "aab aca acab ", "aacd"},
      {"(?=a*b)a{3}", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa aab ", ""},
      {"(?=\\Bort|^D)\\w", "Das Schwert, die Worte. ", ""},
      // The standard matcher of a lookahead takes where it stands for the
      // subject's beginning unless a start before it told it otherwise.
      {"D(?=^a)", "Das Schwert, die Worte. ", ""},
      {"D(?=\\Bas)", "Das Schwert, die Worte. ", ""},
      {"(?=.^)\\w", "Das Schwert, die Worte. ", ""},
      {"[\\s\\S]*(?=^b)b", "a ba ", "b"},
      {"b(?=(?!^)\\b)", "ab b bb ", "b"},
      {"\\w(?=\\s*$)", "ab  cd ", "x  "},
      {"(?=(?:ab)*$)\\w", "abab abab ", "abab"},
  };
  constexpr int kSize = 2000;
  for (const auto& c : kCases) {
    this->ExpectAsTheStandardSearch(c, kSize, {0, 1, 700, kSize - 9}, true);
  }
}

// Lookaheads that hold lookaheads, of both kinds, inside parts repeated by
// braces ({n}, {n,}, {n,m}), alternations and groups that capture: the
// compiler copies such a part for each repetition, its states numbered in
// an order of its own. On subjects on both sides of the 256 units up to
// which a backtracking try comes first, from several starts and whole, as
// the standard search answers on a copy.
TYPED_TEST(RegexLong, NestedLookaheadsInBracesAsTheStandardSearch) {
  struct TRow {
    const char* pattern;
    const char* head;  // then b's, then
    const char* tail;
  };
  constexpr TRow kRows[] = {
      {"(?:(?=(?=a))){1}.", "", "a"},
      {"(?:(?=(?!b))){1}.", "", "a"},
      {"(?:(?=(?=a))b){1}", "", "ba"},
      {"(?:(?=(?=a).).){2}", "", "aa"},
      {"(?:(?=(?=a))b){1}[ab]*", "ba", ""},
      {"(?:(?!(?=b)c)[bc]){2,}a", "cb", "cbca"},
      {"(?:x|(?=(?!b)(?=a))){1,3}a", "", "a"},
      {"((?=(a)(?=a))a){2}", "a", "aaa"},
      {"(?:(?!(?!a)).){3,}$", "", "aaa"},
      {"(?=(?:(?=a)a){2})\\w", "ab", "aa"},
      {"(?:(?=(?:(?!b)|c)(?=[ab]{2}))(a|b)){1,2}b", "", "ab"},
      {"(?:(?!(?=(b))b)(?:a|(c))){2}", "", "ac"},
      {"(?:(?=(?=(a)\\1)a)){1}.", "", "aa"},  // a back-reference: the backtracking route
      // Copies of copies: braces around a part that braces repeat.
      {"(?:(?:(?=(?!b)(?=a)).){2}){2}", "", "aaaa"},
      {"(?:b(?:(?=(?=b)b)){1,2}){2}a", "", "a"},
  };
  for (const int size : {200, 256, 257, 300}) {
    for (const TRow& row : kRows) {
      SCOPED_TRACE(testing::Message() << "on " << size);
      const std::string head(row.head);
      const std::string tail(row.tail);
      auto text = this->T(
          head + std::string(static_cast<std::size_t>(size) - head.size() - tail.size(), 'b') +
          tail);
      this->ExpectOnUnits(row.pattern, text, {0, 1, size - 3}, true);
    }
  }
}

}  // namespace
