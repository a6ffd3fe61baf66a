// VKStringWholeWordTest.cpp - finding a word only where it stands alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "tests/textops/VKLongSearchInputs.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringWholeWord.h"

namespace {

template <class TString>
class WholeWord : public TextOps<TString> {};
TYPED_TEST_SUITE(WholeWord, AllKinds);

TYPED_TEST(WholeWord, BothDirections) {
  struct TCase {
    const char* text;
    const char* word;
    const char* delimiters;  // null: the default ones
    int start;
    bool reverse;
    int found;
  };
  constexpr TCase kCases[] = {
      {"concat cat", "cat", nullptr, 0, false, 7},
      {"concat cat", "cat", nullptr, INT_MAX, true, 7},
      {"tomcat, cat", "cat", nullptr, 0, false, 8},
      {"tomcat, cat", "cat", nullptr, INT_MAX, true, 8},
      {"cat", "cat", nullptr, 0, false, 0},
      {"cat", "cat", nullptr, INT_MAX, true, 0},
      {"cats", "cat", nullptr, 0, false, -1},
      {"cats", "cat", nullptr, INT_MAX, true, -1},
      {"a cat.", "cat", nullptr, 0, false, 2},
      {"cat dog cat", "cat", nullptr, 7, true, 0},  // the later one ends past 7
      {"cat dog cat", "cat", nullptr, 1, false, 8},
      {"a-b-c", "b", "-", 0, false, 2},
      {"a-b-c", "b", nullptr, 0, false, -1},
      {"a-b-c", "b", "", 0, false, -1},
      {"a-b-c", "", "-", 0, false, -1},
      {"a cat", "Cat", nullptr, 0, false, -1},
      {"a cat", "cat", nullptr, 6, false, -1},
      {"a cat", "cat", nullptr, -3, false, 2},
      {"a cat", "cat", nullptr, -3, true, -1},
      {"a cat", "cat", nullptr, 9, true, 2},
      {"a cat", "cat", nullptr, 4, true, -1},
      // An earlier occurrence that overlaps a rejected one is still found
      // backwards, as forwards.
      {",a,a", ",a", nullptr, 0, false, 0},
      {",a,a", ",a", nullptr, INT_MAX, true, 0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.text << " / " << c.word << " @" << c.start << (c.reverse ? " reverse" : ""));
    TypeParam s = this->Make(c.text);
    const auto word = this->T(c.word);
    if (c.delimiters == nullptr) {
      EXPECT_EQ(s.FindWholeWord(word.c_str(), c.start, c.reverse), c.found);
    } else {
      const auto delimiters = this->T(c.delimiters);
      EXPECT_EQ(s.FindWholeWord(word.c_str(), delimiters.c_str(), c.start, c.reverse), c.found);
    }
  }
  TypeParam s = this->Make("a cat");
  EXPECT_EQ(s.FindWholeWord(nullptr, 0, false), -1);
  EXPECT_EQ(s.FindWholeWord(this->T("cat").c_str(), nullptr, 0, false), -1);
}

// The plain walk: every occurrence in order, forwards from start or
// backwards ending at or before it, checked for a delimiter or the edge on
// both sides.
int WholeWordModel(const std::string& text, const std::string& word, const std::string& delimiters,
                   int start, bool reverse) {
  const auto n = static_cast<int>(text.size());
  const auto m = static_cast<int>(word.size());
  auto alone = [&](int at) {
    const bool left = at == 0 || delimiters.find(text[at - 1]) != std::string::npos;
    return left && (at + m == n || delimiters.find(text[at + m]) != std::string::npos);
  };
  if (reverse) {
    for (int at = std::min(start, n) - m; at >= 0; --at) {
      if (text.compare(at, m, word) == 0 && alone(at)) return at;
    }
  } else {
    for (int at = start; at + m <= n; ++at) {
      if (text.compare(at, m, word) == 0 && alone(at)) return at;
    }
  }
  return -1;
}

// Long words in long texts where the word occurs at nearly every place but
// seldom alone: the same answer as the plain walk.
TYPED_TEST(WholeWord, LongTextsAgainstPlainWalk) {
  for (const TLongSearch& search : LongSearches("a b")) {
    const TypeParam s = this->Make(search.text);
    const auto delimiters = this->T(" ");
    for (std::string word : search.patterns) {
      // A word whose ends are no delimiters, so that it can stand alone.
      while (!word.empty() && word.back() == ' ') word.pop_back();
      while (!word.empty() && word.front() == ' ') word.erase(0, 1);
      if (word.empty()) continue;
      for (const auto& [start, reverse] : {std::pair{0, false}, std::pair{INT_MAX, true},
                                           std::pair{6000, false}, std::pair{6000, true}}) {
        SCOPED_TRACE(testing::Message() << word << " @" << start << (reverse ? " reverse" : ""));
        EXPECT_EQ(s.FindWholeWord(this->T(word).c_str(), delimiters.c_str(), start, reverse),
                  WholeWordModel(search.text, word, " ", start, reverse));
      }
    }
  }
}

// On the UTF-8 kinds the result is a byte offset whatever inBytes says.
TYPED_TEST(WholeWord, ResultInBytes) {
  TypeParam s = this->Make("\xC3\xA9 x \xC3\xA9 x");
  const auto x = this->T("x");
  const int first = TypeParam::kIsWide ? 2 : 3;
  const int second = TypeParam::kIsWide ? 6 : 8;
  EXPECT_EQ(s.FindWholeWord(x.c_str(), 0, false), first);
  EXPECT_EQ(s.FindWholeWord(x.c_str(), {0, true}, false), first);
  EXPECT_EQ(s.FindWholeWord(x.c_str(), 3, false), second);  // 3 code points, 4 bytes
  EXPECT_EQ(s.FindWholeWord(x.c_str(), INT_MAX, true), second);
}

// A word that is a cut sequence: the step past a rejected candidate stops
// at the terminator instead of jumping beyond it.
TEST(WholeWordMalformed, StepsStayInsideTheText) {
  const VKUtf8String s("ab\xF0", 3);
  EXPECT_EQ(s.FindWholeWord("\xF0", " ", 0, false), -1);
  EXPECT_EQ(s.FindWholeWord("\xF0", " ", INT_MAX, true), -1);
  const VKUtf8String cont("\x80\x80 x", 4);
  EXPECT_EQ(cont.FindWholeWord("x", " ", INT_MAX, true), 3);
  EXPECT_EQ(cont.FindWholeWord("\x80", " ", INT_MAX, true), -1);
  // A sequence that decodes to 0 is no delimiter.
  const VKUtf8String zero("\xC0\x80x", 3);
  EXPECT_EQ(zero.FindWholeWord("x", " ", 0, false), -1);
}

}  // namespace
