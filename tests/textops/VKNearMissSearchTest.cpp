// VKNearMissSearchTest.cpp - every member that looks for a text, on long
// texts of near misses spaced 1 to 257 units apart and patterns of up to
// 2,000 characters, against a plain model built on the standard string's
// find and rfind: the inputs on which the searches leave their fast paths
// for the bounded ones, with hits before and after the switch.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "tests/textops/VKLongSearchInputs.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringBeforeAfter.h"
#include "textops/VKStringClosingDelimiter.h"
#include "textops/VKStringFind.h"
#include "textops/VKStringRemoveSections.h"
#include "textops/VKStringReplace.h"
#include "textops/VKStringReverseFind.h"
#include "textops/VKStringTokens.h"
#include "textops/VKStringWholeWord.h"

namespace {

constexpr std::size_t kNpos = std::string::npos;

int IndexOf(std::size_t at) { return at == kNpos ? -1 : static_cast<int>(at); }

// Whether open starts at `at` in text.
bool At(const std::string& text, std::size_t at, const std::string& pattern) {
  return text.compare(at, pattern.size(), pattern) == 0;
}

// The walks of the delimiter members, one comparison per character, as
// models: the closing delimiter's index, and the text that removing the
// sections leaves.
int ClosingModel(const std::string& text, const std::string& open, const std::string& close,
                 int depth) {
  int level = depth;
  const bool equal = open == close;
  for (std::size_t i = 0; i < text.size();) {
    const int before = level;
    if (At(text, i, open)) {
      level = equal ? (level == 0 ? 1 : 0) : level + 1;
      if (before > 0 && level == 0) return static_cast<int>(i);
      i += open.size();
    } else if (level > 0 && At(text, i, close)) {
      if (--level == 0) return static_cast<int>(i);
      i += close.size();
    } else {
      ++i;
    }
  }
  return -1;
}

std::string RemoveSectionsModel(const std::string& text, const std::string& open,
                                const std::string& close) {
  std::string kept;
  int depth = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (At(text, i, open)) {
      depth = open == close ? (depth == 0 ? 1 : 0) : depth + 1;
      i += open.size();
    } else if (depth == 0) {
      kept += text[i++];
    } else if (At(text, i, close)) {
      --depth;
      i += close.size();
    } else {
      ++i;
    }
  }
  return kept;
}

// Whether the occurrence of w at `at` has a blank or an end on both sides
// (the default delimiters that these texts hold).
bool StandsAlone(const std::string& text, std::size_t at, std::size_t w) {
  return (at == 0 || text[at - 1] == ' ') && (at + w >= text.size() || text[at + w] == ' ');
}

template <class TString>
class NearMissSearch : public TextOps<TString> {};
TYPED_TEST_SUITE(NearMissSearch, AllKinds);

TYPED_TEST(NearMissSearch, FindAndReverseFindAgreeWithTheStandardSearches) {
  for (const TLongSearch& search : SpacedSearches()) {
    const TypeParam s = this->Make(search.text);
    for (const std::string& pattern : search.patterns) {
      const auto p = this->T(pattern);
      SCOPED_TRACE(testing::Message() << pattern.size() << " units: " << pattern.substr(0, 12));
      EXPECT_EQ(s.Find(p.c_str()), IndexOf(search.text.find(pattern)));
      EXPECT_EQ(s.Find(p.c_str(), 5000), IndexOf(search.text.find(pattern, 5000)));
      EXPECT_EQ(s.FindPtr(p.c_str()) == nullptr, search.text.find(pattern) == kNpos);
      EXPECT_EQ(s.ReverseFind(p.c_str()), IndexOf(search.text.rfind(pattern)));
      EXPECT_EQ(
          s.ReverseFind(p.c_str(), 15000),
          IndexOf(15000 < pattern.size() ? kNpos
                                         : search.text.rfind(pattern, 15000 - pattern.size())));
    }
  }
}

TYPED_TEST(NearMissSearch, BeforeAndAfterTakeTheFirstAndLastOccurrence) {
  const auto none = this->T("-");
  for (const TLongSearch& search : SpacedSearches()) {
    const TypeParam s = this->Make(search.text);
    for (const std::string& pattern : search.patterns) {
      const auto p = this->T(pattern);
      SCOPED_TRACE(testing::Message() << pattern.size() << " units: " << pattern.substr(0, 12));
      const std::size_t first = search.text.find(pattern);
      const std::size_t last = search.text.rfind(pattern);
      const std::string after = last == kNpos ? "-" : search.text.substr(last + pattern.size());
      EXPECT_EQ(this->TextOf(s.BeforeFirst(p.c_str(), none.c_str())),
                this->T(first == kNpos ? "-" : search.text.substr(0, first)));
      EXPECT_EQ(this->TextOf(s.AfterFirst(p.c_str(), none.c_str())),
                this->T(first == kNpos ? "-" : search.text.substr(first + pattern.size())));
      EXPECT_EQ(this->TextOf(s.BeforeLast(p.c_str(), none.c_str())),
                this->T(last == kNpos ? "-" : search.text.substr(0, last)));
      EXPECT_EQ(this->TextOf(s.AfterLast(p.c_str(), none.c_str())), this->T(after));
      const auto* afterLast = s.AfterLastPtr(p.c_str(), nullptr);
      EXPECT_EQ(afterLast == nullptr ? kNpos : static_cast<std::size_t>(afterLast - s.GetText()),
                last == kNpos ? kNpos : last + pattern.size());
    }
  }
}

TYPED_TEST(NearMissSearch, ReplaceTakesEveryOccurrenceInTurn) {
  for (const TLongSearch& search : SpacedSearches()) {
    for (const std::string& pattern : search.patterns) {
      for (const char* by : {"", "#", "<->"}) {
        std::string model = search.text;
        for (std::size_t at = model.find(pattern); at != kNpos;
             at = model.find(pattern, at + std::string_view(by).size())) {
          model.replace(at, pattern.size(), by);
        }
        TypeParam s = this->Make(search.text);
        s.Replace(this->T(pattern).c_str(), this->T(by).c_str(), 0);
        EXPECT_EQ(this->TextOf(s), this->T(model)) << pattern.size() << " units by '" << by << "'";
      }
    }
  }
}

TYPED_TEST(NearMissSearch, FindWholeWordPassesOccurrencesThatDoNotStandAlone) {
  for (const TLongSearch& search : SpacedSearches()) {
    const TypeParam s = this->Make(search.text);
    const std::string& text = search.text;
    for (const std::string& word : search.patterns) {
      std::size_t forward = text.find(word);
      while (forward != kNpos && !StandsAlone(text, forward, word.size())) {
        forward = text.find(word, forward + 1);
      }
      std::size_t backward = text.rfind(word);
      while (backward != kNpos && !StandsAlone(text, backward, word.size())) {
        backward = backward == 0 ? kNpos : text.rfind(word, backward - 1);
      }
      const auto w = this->T(word);
      SCOPED_TRACE(testing::Message() << word.size() << " units: " << word.substr(0, 12));
      EXPECT_EQ(s.FindWholeWord(w.c_str(), 0, false), IndexOf(forward));
      EXPECT_EQ(s.FindWholeWord(w.c_str(), kVKToEnd, true), IndexOf(backward));
    }
  }
}

TYPED_TEST(NearMissSearch, TokenizeSequenceCutsAtEachOccurrence) {
  for (const TLongSearch& search : SpacedSearches()) {
    const TypeParam s = this->Make(search.text);
    for (const std::string& sequence : search.patterns) {
      const auto delimiter = this->T(sequence);
      SCOPED_TRACE(testing::Message() << sequence.size() << " units: " << sequence.substr(0, 12));
      int position = 0;
      for (std::size_t from = 0;;) {
        const std::size_t hit = search.text.find(sequence, from);
        bool reachedEnd = false;
        const auto token =
            s.TokenizeSequence(delimiter.c_str(), position, nullptr, false, 0, &reachedEnd);
        ASSERT_EQ(this->TextOf(token), this->T(search.text.substr(from, hit - from)));
        ASSERT_EQ(reachedEnd, hit == kNpos);
        if (hit == kNpos) break;
        from = hit + sequence.size();
        ASSERT_EQ(position, static_cast<int>(from));
      }
    }
  }
}

// Both delimiters long, from depth 0 and 1: the stretches of the first and
// the last 'z' open and close, the near misses are tried at every piece.
TYPED_TEST(NearMissSearch, ClosingDelimiterAndRemoveSectionsFollowTheModelWalk) {
  for (const TLongSearch& search : SpacedSearches()) {
    const std::size_t count = search.patterns.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::string& open = search.patterns[i];
      // The same length's stretch of the last 'z', and the near miss.
      for (const std::string& close :
           {search.patterns[i - i % 4 + 2], search.patterns[i - i % 4 + 3]}) {
        SCOPED_TRACE(testing::Message() << open.size() << " units, open " << i);
        const auto o = this->T(open);
        const auto c = this->T(close);
        const TypeParam s = this->Make(search.text);
        for (const int depth : {0, 1}) {
          EXPECT_EQ(s.FindClosingDelimiter(o.c_str(), c.c_str(), false, 0, depth),
                    ClosingModel(search.text, open, close, depth));
        }
        TypeParam edited = this->Make(search.text);
        edited.RemoveSections(o.c_str(), c.c_str(), false);
        EXPECT_EQ(this->TextOf(edited), this->T(RemoveSectionsModel(search.text, open, close)));
      }
    }
  }
}

// Characters of several units: a delimiter of more than 16 characters that
// starts with an 'ä', in a text of near misses of it one piece apart, is
// found only where it stands whole, in characters on both widths.
TYPED_TEST(NearMissSearch, LongDelimitersOfMultiUnitCharacters) {
  for (const std::size_t k : {1, 8, 40}) {
    const std::string piece = "\xC3\xA4" + std::string(k, 'b');
    std::string run;
    while (run.size() < 60) run += piece;
    const std::string open = run + "z";
    const std::string close = run + "y";
    std::string text;
    for (const std::string* planted : {&open, &close, &open, &open, &close, &close}) {
      for (int i = 0; i < 300; ++i) text += piece;
      text += *planted;
    }
    for (int i = 0; i < 300; ++i) text += piece;
    SCOPED_TRACE(testing::Message() << "pieces of " << k + 1 << " characters");
    const TypeParam s = this->Make(text);
    const auto o = this->T(open);
    const auto c = this->T(close);
    // Tokens in turn, compared as texts.
    int position = 0;
    for (std::size_t from = 0;;) {
      const std::size_t hit = text.find(open, from);
      const auto token = s.TokenizeSequence(o.c_str(), position, nullptr, false, 0, nullptr);
      ASSERT_EQ(this->TextOf(token), this->T(text.substr(from, hit - from)));
      if (hit == kNpos) break;
      from = hit + open.size();
    }
    // The closing delimiter's index in characters.
    for (const int depth : {0, 1}) {
      const int bytes = ClosingModel(text, open, close, depth);
      int characters = 0;
      for (int i = 0; i < bytes; ++i) characters += (text[i] & 0xC0) != 0x80;
      EXPECT_EQ(s.FindClosingDelimiter(o.c_str(), c.c_str(), false, 0, depth),
                bytes < 0 ? -1 : characters);
    }
    TypeParam edited = this->Make(text);
    edited.RemoveSections(o.c_str(), c.c_str(), false);
    EXPECT_EQ(this->TextOf(edited), this->T(RemoveSectionsModel(text, open, close)));
  }
}

}  // namespace
