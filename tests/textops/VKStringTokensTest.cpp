// VKStringTokensTest.cpp - tokenizing call by call, and splitting.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/string/VKFailingStringAllocator.h"
#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKCharSet.h"

namespace {

// Checks cutting text at delimiters in two ways: one token per call, with the place kept in a
// position the caller owns, and all pieces at once into a vector. The token tests pass a lambda
// that wraps one tokenizing form to a checking loop, which hands the same position back in on
// every call and compares the token, the new position and the end flag. That lets the set,
// character, sequence and static forms share one list of expected results. Later tests call the
// core directly with folding sets, make allocation fail in mid-call, and then turn to Split,
// including on malformed UTF-8.
template <class TString>
class Tokens : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using Text = std::basic_string<Unit>;
  using Char = std::conditional_t<TString::kIsWide, Unit, std::uint32_t>;

  // What one call must give: the token as UTF-8 text, which T converts to the kind under test, and
  // the state the call leaves behind.
  struct TToken {
    const char* text;
    // The position after the call, past the delimiter that ended the token, so it is also where
    // the next call starts. For "a,b" the first token leaves 2, not 1.
    int position;  // bytes on the UTF-8 kinds, units on the UTF-16 kinds
    // True when the token ran to the end of the text instead of stopping at a delimiter.
    bool reachedEnd;
  };

  // Calls next(position, &flag) once per expected token and checks each.
  template <class TNext>
  void ExpectTokens(int position, std::initializer_list<TToken> expected, TNext next) {
    // The position is this helper's own copy, advanced by next through its reference, so a caller
    // can start several runs from the same place. The run stops after the listed tokens and does
    // not check what a further call would give.
    int call = 0;
    for (const TToken& e : expected) {
      SCOPED_TRACE(testing::Message() << "call " << call++);
      bool flag = !e.reachedEnd;  // must be written
      const TString token = next(position, &flag);
      EXPECT_EQ(this->TextOf(token), this->T(e.text));
      EXPECT_EQ(position, e.position);
      EXPECT_EQ(flag, e.reachedEnd);
      // The token has to hold its own text whichever kind the suite runs on, not point into the
      // string being cut.
      EXPECT_FALSE(this->Borrows(token));
    }
  }
};
TYPED_TEST_SUITE(Tokens, AllKinds);

// Every form must agree on a single comma: as a set, as a character, as a one-character sequence
// and through the static call.
TYPED_TEST(Tokens, AnyOfOnEmptyTokens) {
  using Char = typename TestFixture::Char;
  // Offsets: a 0, b 2, the empty token between the commas at 4, c 5, length 6. A call made at 6,
  // the length itself, still yields one empty token with the flag set.
  TypeParam s = this->Make("a,b,,c");
  const auto comma = this->T(",");
  struct TOptions {
    bool skipEmpty;
    // Counted afresh in each call from the current position, not once for the whole run.
    int skipCount;
    std::vector<typename TestFixture::TToken> tokens;
  };
  // In the row with skipEmpty and a count of 1, the first call passes "a" and returns "b", leaving
  // 4. The second passes over the empty token without counting it and finds only "c", which is
  // returned because the last token is never passed.
  const TOptions kOptions[] = {
      {false, 0, {{"a", 2, false}, {"b", 4, false}, {"", 5, false}, {"c", 6, true}, {"", 6, true}}},
      {true, 0, {{"a", 2, false}, {"b", 4, false}, {"c", 6, true}, {"", 6, true}}},
      {false, 2, {{"", 5, false}, {"c", 6, true}}},  // the empty third token
      {false, 7, {{"c", 6, true}}},                  // fewer tokens than asked to pass
      {true, 1, {{"b", 4, false}, {"c", 6, true}}},  // empty tokens are not counted
      {false, -3, {{"a", 2, false}}},                // a negative count passes none
  };
  for (const TOptions& o : kOptions) {
    SCOPED_TRACE(testing::Message() << "skipEmpty " << o.skipEmpty << " skipCount " << o.skipCount);
    // Repeats the loop of ExpectTokens because the rows hold vectors, which an initializer_list
    // parameter does not accept. Each form starts again from position 0.
    const auto run = [&](auto next) {
      int position = 0;
      int call = 0;
      for (const auto& e : o.tokens) {
        SCOPED_TRACE(testing::Message() << "call " << call++);
        // Starting from the opposite of the expected value makes a call that leaves the flag alone
        // fail.
        bool flag = !e.reachedEnd;
        const TypeParam token = next(position, &flag);
        EXPECT_EQ(this->TextOf(token), this->T(e.text));
        EXPECT_EQ(position, e.position);
        EXPECT_EQ(flag, e.reachedEnd);
      }
    };
    run([&](int& position, bool* flag) {
      return s.Tokenize(comma.c_str(), position, nullptr, o.skipEmpty, o.skipCount, flag);
    });
    run([&](int& position, bool* flag) {
      return s.Tokenize(Char{','}, position, nullptr, o.skipEmpty, o.skipCount, flag);
    });
    run([&](int& position, bool* flag) {
      return s.TokenizeSequence(comma.c_str(), position, nullptr, o.skipEmpty, o.skipCount, flag);
    });
    // The static form with the length plus one behaves as the member.
    run([&](int& position, bool* flag) {
      // The count takes in the terminator, here 7 for 6 units of text. Rows that call again at
      // position 6 need this, since a position equal to the count is refused, as
      // EndsAndBadPositions shows.
      return TypeParam::Tokenize(s.GetText(), s.GetLength() + 1, comma.c_str(), position, nullptr,
                                 o.skipEmpty, o.skipCount, flag);
    });
  }
}

// Expected positions count the quotes and every delimiter character passed, so they show where a
// scan resumed as well as what it returned.
TYPED_TEST(Tokens, QuotesAndSequences) {
  const auto pipe = this->T("|");
  {
    SCOPED_TRACE("quoted delimiters are text, quotes stay in the token");
    TypeParam s = this->Make("x |a,b| y");
    const auto comma = this->T(",");
    this->ExpectTokens(0, {{"x |a,b| y", 9, true}}, [&](int& position, bool* flag) {
      return s.Tokenize(comma.c_str(), position, pipe.c_str(), false, 0, flag);
    });
  }
  {
    SCOPED_TRACE("a quote that is also a delimiter acts as a quote");
    TypeParam s = this->Make("a|b,c|d,e");
    const auto delimiters = this->T(",|");
    // The bar at 1 opens a quote and the one at 5 closes it, so the comma at 3 is text and the
    // first cut is the comma at 7. If the bars also cut, the first token would be "a".
    this->ExpectTokens(0, {{"a|b,c|d", 8, false}, {"e", 9, true}}, [&](int& position, bool* flag) {
      return s.Tokenize(delimiters.c_str(), position, pipe.c_str(), false, 0, flag);
    });
  }
  {
    SCOPED_TRACE("an unclosed quote runs to the end");
    TypeParam s = this->Make("a|b,c");
    this->ExpectTokens(0, {{"a|b,c", 5, true}}, [&](int& position, bool* flag) {
      return s.Tokenize(typename TestFixture::Char{','}, position, pipe.c_str(), false, 0, flag);
    });
  }
  {
    SCOPED_TRACE("sequence with quotes");
    TypeParam s = this->Make("a==|b==c|==d");
    const auto sequence = this->T("==");
    // The "==" at 5 lies between the bars and is passed over. The one at 9 ends the token, and
    // stepping over both its characters gives 11.
    this->ExpectTokens(0, {{"a", 3, false}, {"|b==c|", 11, false}, {"d", 12, true}},
                       [&](int& position, bool* flag) {
                         return s.TokenizeSequence(sequence.c_str(), position, pipe.c_str(), false,
                                                   0, flag);
                       });
  }
  {
    SCOPED_TRACE("a sequence is found right after a failed candidate");
    TypeParam s = this->Make("a;;;b");
    const auto sequence = this->T(";;");
    // The leftmost match wins: the semicolons at 1 and 2 form the delimiter and the third begins
    // the next token. That one is followed by b, so it fails as a candidate and stays in the text.
    this->ExpectTokens(0, {{"a", 3, false}, {";b", 5, true}}, [&](int& position, bool* flag) {
      return s.TokenizeSequence(sequence.c_str(), position, nullptr, false, 0, flag);
    });
    TypeParam t = this->Make("a;;;;b;");
    this->ExpectTokens(
        0, {{"a", 3, false}, {"", 5, false}, {"b;", 7, true}}, [&](int& position, bool* flag) {
          return t.TokenizeSequence(sequence.c_str(), position, nullptr, false, 0, flag);
        });
  }
}

TYPED_TEST(Tokens, EndsAndBadPositions) {
  using Char = typename TestFixture::Char;
  const auto comma = this->T(",");
  {
    SCOPED_TRACE("a trailing delimiter gives one more, empty, token, even skipping empties");
    TypeParam s = this->Make("a,");
    for (bool skipEmpty : {false, true}) {
      // The first call leaves 2, which equals the length, so the second is still in range and
      // reports the end. A loop that stops on the flag therefore sees an empty last token even
      // when empties are skipped.
      this->ExpectTokens(0, {{"a", 2, false}, {"", 2, true}}, [&](int& position, bool* flag) {
        return s.Tokenize(comma.c_str(), position, nullptr, skipEmpty, 0, flag);
      });
    }
  }
  {
    SCOPED_TRACE("no delimiter: the whole rest");
    TypeParam s = this->Make("a,b");
    const auto empty = this->T("");
    this->ExpectTokens(2, {{"b", 3, true}}, [&](int& position, bool* flag) {
      return s.Tokenize(empty.c_str(), position, nullptr, false, 0, flag);
    });
    this->ExpectTokens(0, {{"a,b", 3, true}}, [&](int& position, bool* flag) {
      // A zero character means no delimiter here, as do an empty set and a null pointer in the
      // neighbouring calls.
      return s.Tokenize(Char{0}, position, nullptr, false, 0, flag);
    });
    this->ExpectTokens(0, {{"a,b", 3, true}}, [&](int& position, bool* flag) {
      return s.TokenizeSequence(nullptr, position, nullptr, false, 0, flag);
    });
    // And no flag to report it to.
    int position = 0;
    EXPECT_EQ(this->TextOf(s.Tokenize(nullptr, position, nullptr, false, 0, nullptr)),
              this->T("a,b"));
  }
  {
    SCOPED_TRACE("positions outside the text touch neither the position nor the flag");
    TypeParam s = this->Make("a,b");
    // The length is 3, and 3 itself is a valid start, so 4 is the first position past the range.
    for (int start : {-1, 4, 100}) {
      // Both starting values are tried, since with one alone a call that happened to write that
      // value would pass unnoticed.
      for (bool flag : {false, true}) {
        int position = start;
        bool reached = flag;
        EXPECT_EQ(s.Tokenize(comma.c_str(), position, nullptr, false, 0, &reached).GetLength(), 0);
        EXPECT_EQ(position, start);
        EXPECT_EQ(reached, flag);
      }
    }
  }
  {
    SCOPED_TRACE("the static form's count bounds the position");
    TypeParam s = this->Make("a,b");
    // With a count of 3, the bare length, position 3 is already outside, though the member form
    // accepts it. The count, not the terminator, sets the limit.
    int position = 3;
    bool reached = false;
    EXPECT_EQ(
        TypeParam::Tokenize(s.GetText(), 3, comma.c_str(), position, nullptr, false, 0, &reached)
            .GetLength(),
        0);
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(reached);
    // Position 3 is within the count of 5, so it is the null text that gives the empty result and
    // leaves the flag alone.
    EXPECT_EQ(TypeParam::Tokenize(nullptr, 5, comma.c_str(), position, nullptr, false, 0, &reached)
                  .GetLength(),
              0);
    EXPECT_FALSE(reached);
  }
}

// The tokenizer's positions are bytes on the UTF-8 kinds, whatever the
// rest of the library counts.
TYPED_TEST(Tokens, PositionsAreBytesOrUnits) {
  using Char = typename TestFixture::Char;
  // Seven bytes in UTF-8 and five units in UTF-16. The first cut leaves 3 or 2, because the
  // accented letter takes two bytes but one unit.
  TypeParam s = this->Make("\xC3\xA9,x\xC3\xA9y");
  const int afterFirst = TypeParam::kIsWide ? 2 : 3;
  const int length = s.GetLength();
  this->ExpectTokens(0, {{"\xC3\xA9", afterFirst, false}, {"x\xC3\xA9y", length, true}},
                     [&](int& position, bool* flag) {
                       return s.Tokenize(Char{','}, position, nullptr, false, 0, flag);
                     });
  // A code point as the delimiter.
  this->ExpectTokens(afterFirst, {{"x", length - 1, false}, {"y", length, true}},
                     [&](int& position, bool* flag) {
                       // On the UTF-8 kinds Char is 32 bits wide, so the delimiter is a whole code
                       // point and the scan steps over both its bytes. What is left is the y, one
                       // byte or unit before the end.
                       return s.Tokenize(Char{0xE9}, position, nullptr, false, 0, flag);
                     });
}

// The core takes ready-made sets, so a caller can ask for folding, which the public forms do not
// offer.
TYPED_TEST(Tokens, CoreHonoursFolding) {
  using Unit = typename TestFixture::Unit;
  const auto text = this->T("axbXc");
  const auto x = this->T("x");
  const VKCharSet<Unit> folded(x.c_str(), true);
  const VKCharSet<Unit> noQuotes(static_cast<const Unit*>(nullptr), false);
  int position = 0;
  bool reached = false;
  const int count = static_cast<int>(text.size()) + 1;
  EXPECT_EQ(this->TextOf(TypeParam::_Tokenize(text.c_str(), count, folded, true, false, noQuotes,
                                              position, 0, &reached)),
            this->T("a"));
  EXPECT_EQ(this->TextOf(TypeParam::_Tokenize(text.c_str(), count, folded, true, false, noQuotes,
                                              position, 0, &reached)),
            this->T("b"));
  // The second cut is at the capital X at offset 3, matched by the lower-case x in the folded set.
  EXPECT_EQ(position, 4);
  // The public forms compare exactly.
  position = 0;
  // Compared exactly, only the x at 1 cuts. A skip count of 1 passes "a", and the rest, capital X
  // included, is the last token.
  EXPECT_EQ(this->TextOf(TypeParam::Tokenize(text.c_str(), count, x.c_str(), position, nullptr,
                                             false, 1, &reached)),
            this->T("bXc"));
  EXPECT_TRUE(reached);
}

// A folded sequence of more than 16 characters is found where its text
// stands in another case, as a short one is: the lookahead folds what it
// reads as the compare does, on the UTF-16 kinds a pair as its code point.
TYPED_TEST(Tokens, CoreFindsALongFoldedSequence) {
  using Unit = typename TestFixture::Unit;
  // Nine rounds of two characters give 18, past the 16 the short case covers. The second of each
  // pair lies outside the BMP, so it is four bytes or a surrogate pair and folding one unit at a
  // time would miss it.
  std::string lower;
  std::string upper;
  for (int i = 0; i < 9; ++i) {
    lower += "x\xF0\x90\x90\xA8";  // x U+10428
    upper += "X\xF0\x90\x90\x80";  // X U+10400
  }
  const auto text = this->T("ab" + upper + "cd" + upper + "ef");
  const auto sequence = this->T(lower);
  const VKCharSet<Unit> folded(sequence.c_str(), true);
  const VKCharSet<Unit> noQuotes(static_cast<const Unit*>(nullptr), false);
  const int count = static_cast<int>(text.size()) + 1;
  // Starting one unit later puts the match at a different distance from the start of the scan.
  // Only the first token may change.
  for (const int from : {0, 1}) {
    int position = from;
    bool reached = false;
    // The fourth argument is false here, where CoreHonoursFolding passes true for any-of: the
    // set's text is now matched whole, as one sequence.
    const auto first = TypeParam::_Tokenize(text.c_str(), count, folded, false, false, noQuotes,
                                            position, 0, &reached);
    EXPECT_EQ(this->TextOf(first), this->T(from == 0 ? "ab" : "b"));
    EXPECT_EQ(this->TextOf(TypeParam::_Tokenize(text.c_str(), count, folded, false, false, noQuotes,
                                                position, 0, &reached)),
              this->T("cd"));
    EXPECT_EQ(this->TextOf(TypeParam::_Tokenize(text.c_str(), count, folded, false, false, noQuotes,
                                                position, 0, &reached)),
              this->T("ef"));
    EXPECT_TRUE(reached);
  }
}

// A token that cannot be built leaves the position and the flag where they
// were, in every form, so a caller that catches and asks again gets it.
TYPED_TEST(Tokens, AFailedTokenLeavesThePositionForARetry) {
  using Char = typename TestFixture::Char;
  using TFailure = VKFailingStringAllocator::TFailure;
  TypeParam s = this->Make("alpha,beta,gamma");
  const auto comma = this->T(",");
  const auto text = this->T("alpha,beta,gamma");
  const int count = static_cast<int>(text.size()) + 1;
  using TNext = std::function<TypeParam(int&, bool*)>;
  // Wrapping each form in the same function type lets one loop put them all through the same
  // failure.
  const std::pair<const char*, TNext> kForms[] = {
      {"set", [&](int& p, bool* f) { return s.Tokenize(comma.c_str(), p, nullptr, false, 0, f); }},
      {"character",
       [&](int& p, bool* f) { return s.Tokenize(Char{','}, p, nullptr, false, 0, f); }},
      {"sequence",
       [&](int& p, bool* f) { return s.TokenizeSequence(comma.c_str(), p, nullptr, false, 0, f); }},
      {"static",
       [&](int& p, bool* f) {
         return TypeParam::Tokenize(text.c_str(), count, comma.c_str(), p, nullptr, false, 0, f);
       }},
  };
  for (const auto& [name, next] : kForms) {
    // Allocation can fail by throwing or by giving back no block, and both have to reach the
    // caller as an exception.
    for (const TFailure failure : {TFailure::kThrow, TFailure::kNoBlock}) {
      SCOPED_TRACE(name);
      // Offset 6 is the start of "beta". It is not the last token, so a successful call would
      // write false; starting from true exposes a flag written before the token was built.
      int position = 6;
      bool reached = true;
      {
        // The failing allocator lives only inside this block, so the retry below runs once it is
        // gone.
        const VKFailingStringAllocator fail(1, failure);
        EXPECT_ANY_THROW(next(position, &reached));
        // Confirms that the exception came with a refused allocation and not from some other
        // cause.
        EXPECT_TRUE(fail.Failed());
      }
      EXPECT_EQ(position, 6);
      EXPECT_TRUE(reached);
      EXPECT_EQ(this->TextOf(next(position, &reached)), this->T("beta"));
      EXPECT_EQ(position, 11);
      EXPECT_FALSE(reached);
    }
  }
}

// The static forms trust their count (at most the length plus one); only
// debug builds pay for checking it.
TEST(TokensDeathTest, StaticCountBeyondTheTextIsCaught) {
  const char text[] = "a,b";
  int position = 0;
  bool reached = false;
  // The array holds 4 units with its terminator, so a count of 9 is too large. Debug builds must
  // die with this message. Builds with NDEBUG just run the statement, where the comma at 1 ends
  // the token "a" long before the count matters.
  EXPECT_DEBUG_DEATH(
      {
        const VKUtf8String token =
            VKUtf8String::Tokenize(text, 9, ",", position, nullptr, false, 0, &reached);
        EXPECT_EQ(token.GetLength(), 1);
      },
      "CountFitsText");
}

// Turns both the pieces and the expected UTF-8 into plain strings, so a single EXPECT_EQ compares
// the number, order and text of the pieces.
template <class TString>
class SplitPieces : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using Text = std::basic_string<Unit>;

  std::vector<Text> Pieces(const std::vector<TString>& pieces) {
    std::vector<Text> out;
    for (const TString& p : pieces) out.push_back(this->TextOf(p));
    return out;
  }
  std::vector<Text> Texts(std::initializer_list<const char*> utf8) {
    std::vector<Text> out;
    for (const char* t : utf8) out.push_back(this->T(t));
    return out;
  }
};
using OwnedKinds = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(SplitPieces, OwnedKinds);

// Unlike the tokenizer, Split with skipEmpty drops the empty piece after a trailing delimiter too,
// so an empty text then gives no pieces at all.
TYPED_TEST(SplitPieces, TrimAndSkip) {
  using Unit = typename TestFixture::Unit;
  struct TCase {
    const char* text;
    const char* delimiters;
    bool trimBlanks;
    bool skipEmpty;
    // An initializer_list only refers to its array. These arrays last as long as kCases, so a
    // copied row must not outlive it.
    std::initializer_list<const char*> pieces;
  };
  // In the row cut at an accented letter, the delimiter is two bytes in UTF-8 but one character.
  // Cutting at each byte would add empty pieces between a and b and at the end.
  const TCase kCases[] = {
      {" a , b ,", ",", true, false, {"a", "b", ""}},
      {" a , b ,", ",", true, true, {"a", "b"}},
      {" a , b ,", ",", false, false, {" a ", " b ", ""}},
      {" a , b ,", ",", false, true, {" a ", " b "}},
      {"a,,b", ",", false, false, {"a", "", "b"}},  // n delimiters, n + 1 pieces
      {"", ",", false, false, {""}},
      {"", ",", false, true, {}},
      {"a;b,c", ",;", false, false, {"a", "b", "c"}},
      {"\t \r\n,x", ",", true, false, {"", "x"}},  // an all-blank piece becomes empty
      {"a\xC3\xA9"
       "b\xC3\xA9",
       "\xC3\xA9",
       false,
       false,
       {"a", "b", ""}},
      {"abc", "", false, false, {"abc"}},  // no delimiters: one piece
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "'" << c.text << "' at '" << c.delimiters << "' trim "
                                    << c.trimBlanks << " skip " << c.skipEmpty);
    const auto text = this->T(c.text);
    const auto delimiters = this->T(c.delimiters);
    const VKCharSet<Unit> set(delimiters.c_str(), false);
    std::vector<TypeParam> pieces;
    Split(text.c_str(), pieces, set, c.trimBlanks, c.skipEmpty, false);
    EXPECT_EQ(this->Pieces(pieces), this->Texts(c.pieces));
  }
}

TYPED_TEST(SplitPieces, AppendNullAndFolding) {
  using Unit = typename TestFixture::Unit;
  const auto comma = this->T(",");
  const VKCharSet<Unit> set(comma.c_str(), false);
  std::vector<TypeParam> pieces;
  pieces.emplace_back(this->T("old").c_str(), 3);
  // The last argument keeps what the vector already holds. The source text is a temporary that is
  // gone after this statement, so the pieces checked next must hold their own copies.
  Split(this->T("a,b").c_str(), pieces, set, false, false, true);
  EXPECT_EQ(this->Pieces(pieces), this->Texts({"old", "a", "b"}));
  const std::size_t capacity = pieces.capacity();
  Split(this->T("c").c_str(), pieces, set, false, false, false);
  EXPECT_EQ(this->Pieces(pieces), this->Texts({"c"}));
  // Replacing the contents reuses the vector's storage, so a caller that splits in a loop does not
  // pay for a new block each time.
  EXPECT_EQ(pieces.capacity(), capacity);
  Split(static_cast<const Unit*>(nullptr), pieces, set, false, false, false);
  // A null text counts as an empty one: one empty piece when empties are kept.
  EXPECT_EQ(this->Pieces(pieces), this->Texts({""}));
  // A folded set's folding is honoured.
  const auto x = this->T("x");
  const VKCharSet<Unit> folded(x.c_str(), true);
  Split(this->T("axbXc").c_str(), pieces, folded, false, false, false);
  EXPECT_EQ(this->Pieces(pieces), this->Texts({"a", "b", "c"}));
}

// A lead byte takes only continuation bytes, so a delimiter byte after it
// always cuts, and an overlong form of the delimiter reads as U+FFFD and
// cuts nothing.
TEST(SplitUtf8, DelimiterByteInsideASequence) {
  struct TCase {
    const char* text;
    std::vector<std::string> pieces;
  };
  // The lead byte F0 announces three more bytes, yet each of the three commas after it still cuts,
  // giving two empty pieces. C0 AC and E0 80 AC carry the bits of 2C, the comma, in too many
  // bytes, so those texts stay whole.
  const TCase kCases[] = {
      {"a\xC3,b,c", {"a\xC3", "b", "c"}},
      {"x\xF0,,,y,z", {"x\xF0", "", "", "y", "z"}},
      {"\x80,a,b", {"\x80", "a", "b"}},  // a stray continuation byte stands alone
      {"a,\xC3,", {"a", "\xC3", ""}},
      {"ab\xE2,", {"ab\xE2", ""}},
      {"aaaa,\xC3\xA9,b,", {"aaaa", "\xC3\xA9", "b", ""}},  // well-formed: cut as usual
      {"a\xC0\xAC"
       "b",
       {"a\xC0\xAC"
        "b"}},
      {"a\xC0,b", {"a\xC0", "b"}},
      {"\xE0\x80\xAC", {"\xE0\x80\xAC"}},
  };
  const VKCharSet<char> comma(",", false);
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    std::vector<VKUtf8String> pieces;
    Split(c.text, pieces, comma, false, false, false);
    std::vector<std::string> texts;
    for (const VKUtf8String& p : pieces) texts.emplace_back(p.GetText(), p.GetLength());
    EXPECT_EQ(texts, c.pieces);
  }
}

}  // namespace
