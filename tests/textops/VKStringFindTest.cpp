// VKStringFindTest.cpp - forward searches for texts, characters and set
// members, and the set scans under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringFind.h"

namespace {

template <class TString>
class Find : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using TChar = std::conditional_t<TString::kIsWide, VKWChar, int>;

  // The index form agrees with the pointer form: -1 with null, else the
  // pointer lies in the text and converts to the index.
  static void ExpectSameHit(const TString& s, int index, const Unit* hit, bool inBytes) {
    if (hit == nullptr) {
      EXPECT_EQ(index, -1);
      return;
    }
    ASSERT_GE(hit, s.GetText());
    ASSERT_LE(hit, s.GetText() + s.GetLength());
    EXPECT_EQ(s._IndexOfHit(hit, inBytes), index);
  }
};
TYPED_TEST_SUITE(Find, AllKinds);

// 'äbcb': five bytes and four code points on the UTF-8 kinds, four units on
// the UTF-16 kinds, where inBytes changes nothing.
struct TStartCase {
  int start;
  bool inBytes;
  int utf8;  // result on the UTF-8 kinds
  int wide;  // on the UTF-16 kinds
};

TYPED_TEST(Find, TextFromEachStart) {
  constexpr TStartCase kCases[] = {
      {0, false, 1, 1},   {0, true, 2, 1},    {-1, false, 1, 1},        {2, false, 3, 3},
      {2, true, 2, 3},    {4, false, -1, -1},  // at the length
      {5, false, -1, -1},                      // past the code points
      {5, true, -1, -1},  {6, true, -1, -1},  {INT_MAX, false, -1, -1}, {INT_MAX, true, -1, -1},
  };
  const TypeParam s = this->Make(
      "\xC3\xA4"
      "bcb");
  const auto b = this->T("b");
  for (const TStartCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.start << (c.inBytes ? " bytes" : ""));
    const VKCharIndex start{c.start, c.inBytes};
    const int expected = TypeParam::kIsWide ? c.wide : c.utf8;
    EXPECT_EQ(s.Find(b.c_str(), start), expected);
    EXPECT_EQ(s.Find(static_cast<typename TestFixture::TChar>('b'), start), expected);
    EXPECT_EQ(s.FindFirst(b.c_str(), start), expected);
    EXPECT_EQ(s.FindFirst(static_cast<typename TestFixture::TChar>('b'), start), expected);
    this->ExpectSameHit(s, expected, s.FindPtr(b.c_str(), start), c.inBytes);
    EXPECT_EQ(s.FindFirstPtr(b.c_str(), start), s.FindPtr(b.c_str(), start));
    this->ExpectSameHit(s, expected,
                        s.FindPtr(static_cast<typename TestFixture::TChar>('b'), start), c.inBytes);
  }
}

TYPED_TEST(Find, TextOperands) {
  struct TCase {
    const char* pattern;  // null: a null pattern
    int utf8;
    int utf8Bytes;
    int wide;
  };
  constexpr TCase kCases[] = {
      {"cb", 2, 3, 2},
      {"bcb", 1, 2, 1},
      {"\xC3\xA4", 0, 0, 0},
      {"\xC3\xA4"
       "bcbx",
       -1, -1, -1},
      {"x", -1, -1, -1},
      {"", -1, -1, -1},
      {nullptr, -1, -1, -1},
  };
  using Width = std::conditional_t<TypeParam::kIsWide, TUtf16, TUtf8>;
  using Owned = VKString<Width, TOwned>;
  using Shared = VKString<Width, TShared>;
  const TypeParam s = this->Make(
      "\xC3\xA4"
      "bcb");
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.pattern == nullptr ? "(null)" : c.pattern);
    const auto pattern = this->T(c.pattern == nullptr ? "" : c.pattern);
    const typename TestFixture::Unit* text = c.pattern == nullptr ? nullptr : pattern.c_str();
    EXPECT_EQ(s.Find(text), TypeParam::kIsWide ? c.wide : c.utf8);
    EXPECT_EQ(s.Find(text, {0, true}), TypeParam::kIsWide ? c.wide : c.utf8Bytes);
    // The same text as a string of another kind, and as an expression.
    const Owned owned(pattern.data(), static_cast<int>(pattern.size()));
    const Shared shared(pattern.data(), static_cast<int>(pattern.size()));
    EXPECT_EQ(s.Find(owned), TypeParam::kIsWide ? c.wide : c.utf8);
    EXPECT_EQ(s.FindFirst(shared), TypeParam::kIsWide ? c.wide : c.utf8);
    EXPECT_EQ(s.FindPtr(owned), s.FindPtr(pattern.c_str()));
    EXPECT_EQ(s.Find(owned + pattern.c_str(), 0), s.Find((pattern + pattern).c_str()));
  }
  // An expression that renders nothing is flattened, then never found.
  const Owned empty;
  EXPECT_EQ(s.Find(empty + static_cast<const typename TestFixture::Unit*>(nullptr)), -1);
  EXPECT_EQ(s.FindPtr(empty + this->T("").c_str()), nullptr);
}

TYPED_TEST(Find, Characters) {
  using TChar = typename TestFixture::TChar;
  const TypeParam s = this->Make(
      "\xC3\xA4"
      "bcb");
  EXPECT_EQ(s.Find(static_cast<TChar>(0xE4)), 0);  // U+00E4, two bytes
  EXPECT_EQ(s.Find(static_cast<TChar>(0xE4), 1), -1);
  EXPECT_EQ(s.Find(static_cast<TChar>('c'), {0, true}), TypeParam::kIsWide ? 2 : 3);
  EXPECT_EQ(s.Find(static_cast<TChar>('x')), -1);
  // 0 finds the terminator from any start up to the length.
  EXPECT_EQ(s.Find(TChar{0}), 4);
  EXPECT_EQ(s.Find(TChar{0}, {0, true}), TypeParam::kIsWide ? 4 : 5);
  EXPECT_EQ(s.Find(TChar{0}, 4), 4);
  EXPECT_EQ(s.FindPtr(TChar{0}), s.GetText() + s.GetLength());
  EXPECT_EQ(s.Find(TChar{0}, INT_MAX), -1);
  if constexpr (!TypeParam::kIsWide) {
    const TypeParam cjk = this->Make("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");  // 日本語
    EXPECT_EQ(cjk.Find(0x8A9E), 2);
    EXPECT_EQ(cjk.Find(0x8A9E, {0, true}), 6);
    EXPECT_EQ(cjk.Find(0x8A9E, {6, true}), 6);
    EXPECT_EQ(cjk.Find(0x8A9E, 3), -1);
    EXPECT_EQ(cjk.Find(-1), -1);
  }
}

// A zero inside the stored text (a counted construction; a reference kind
// borrows only up to it) ends no search (the whole family is in
// VKStoredTextSearchTest.cpp).
TYPED_TEST(Find, ZeroInsideTheStoredText) {
  using Text = typename TestFixture::Text;
  using TChar = typename TestFixture::TChar;
  const TypeParam s = this->MakeUnits(Text(this->T("ab")) + Text(1, 0) + this->T("cb"));
  const int beyond = TypeParam::kIsReference ? -1 : 3;
  EXPECT_EQ(s.Find(this->T("cb").c_str()), beyond);
  EXPECT_EQ(s.Find(static_cast<TChar>('c')), beyond);
  EXPECT_EQ(s.Find(TChar{0}), 2);
  EXPECT_EQ(s.FindFirstOf(this->T("c").c_str()), beyond);
  EXPECT_EQ(s.ReverseFind(this->T("ab").c_str()), 0);
  EXPECT_EQ(s.ReverseFind(this->T("cb").c_str()), beyond);
  EXPECT_EQ(s.Find(this->T("b").c_str(), 2), beyond + (TypeParam::kIsReference ? 0 : 1));
}

// Sets of 17 to 1,000 characters (ASCII letters and CJK) in texts of
// 5,000 where members (or non-members) are rare: the same answers as a
// plain walk over the code points. UTF-8 and UTF-16 positions agree, as
// every character is in the BMP.
TYPED_TEST(Find, LargeSetsAgainstPlainWalk) {
  auto utf8 = [](const std::vector<char32_t>& codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
      if (c < 0x80) {
        text += static_cast<char>(c);
      } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    return text;
  };
  std::mt19937 random(58);
  for (const int size : {17, 100, 1000}) {
    // Members: every other code point of a range that starts with letters.
    std::vector<char32_t> members;
    for (int i = 0; static_cast<int>(members.size()) < size; ++i) {
      members.push_back(i < 8 ? U'a' + 2 * i : U'\u4E00' + 2 * i);
    }
    auto isMember = [&](char32_t c) {
      return std::find(members.begin(), members.end(), c) != members.end();
    };
    for (const bool rareMembers : {true, false}) {
      std::vector<char32_t> text;
      std::uniform_int_distribution<int> mille(0, 999);
      std::uniform_int_distribution<std::size_t> pick(0, members.size() - 1);
      for (int i = 0; i < 5000; ++i) {
        const bool member = (mille(random) < 2) == rareMembers;
        text.push_back(member ? members[pick(random)] : members[pick(random)] + 1);
      }
      const TypeParam s = this->Make(utf8(text));
      const auto set = this->T(utf8(members));
      auto first = [&](bool of) {
        const auto at =
            std::find_if(text.begin(), text.end(), [&](char32_t c) { return isMember(c) == of; });
        return at == text.end() ? -1 : static_cast<int>(at - text.begin());
      };
      auto last = [&](bool of) {
        const auto at =
            std::find_if(text.rbegin(), text.rend(), [&](char32_t c) { return isMember(c) == of; });
        return at == text.rend() ? -1 : static_cast<int>(text.rend() - at) - 1;
      };
      SCOPED_TRACE(testing::Message() << size << (rareMembers ? " rare members" : " rare others"));
      EXPECT_EQ(s.FindFirstOf(set.c_str()), first(true));
      EXPECT_EQ(s.FindFirstNotOf(set.c_str()), first(false));
      EXPECT_EQ(s.FindLastOf(set.c_str()), last(true));
      EXPECT_EQ(s.FindLastNotOf(set.c_str()), last(false));
    }
  }
}

TYPED_TEST(Find, SetMembers) {
  struct TCase {
    const char* text;
    const char* set;  // null: a null set
    int start;
    bool inBytes;
    int firstOf;  // UTF-8 result; the UTF-16 kinds count units
    int firstNotOf;
    int wideFirstOf;
    int wideFirstNotOf;
  };
  constexpr TCase kCases[] = {
      {"ab, c", " ,", 0, false, 2, 0, 2, 0},
      {"abba c", "ab", 0, false, 0, 4, 0, 4},
      {"abba c", "ab c", 0, false, 0, -1, 0, -1},
      {"abba c", "", 0, false, -1, -1, -1, -1},  // an empty set finds nothing
      {"abba c", nullptr, 0, false, -1, -1, -1, -1},
      {"", "a", 0, false, -1, -1, -1, -1},
      {"a,b", ",", -3, false, 1, 0, 1, 0},
      {"a,b", ",", 3, false, -1, -1, -1, -1},  // at the length
      {"a,b", ",", 4, true, -1, -1, -1, -1},
      {"a,b", ",", INT_MAX, false, -1, -1, -1, -1},
      // The two-byte 'é' is one character, matched whole.
      {"x\xC3\xA9y", "\xC3\xA9", 0, false, 1, 0, 1, 0},
      {"x\xC3\xA9y", "\xC3\xA9", 0, true, 1, 0, 1, 0},
      {"\xC3\xA9"
       "a",
       "a", 1, false, 1, -1, 1, -1},
      {"\xC3\xA9"
       "a",
       "\xC3\xA9", 1, false, -1, 1, -1, 1},
      {"\xC3\xA9"
       "a",
       "\xC3\xA9", 2, true, -1, 2, -1, -1},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << (c.set ? c.set : "(null)") << " from "
                                    << c.start << (c.inBytes ? " bytes" : ""));
    const TypeParam s = this->Make(c.text);
    const auto set = this->T(c.set == nullptr ? "" : c.set);
    const typename TestFixture::Unit* setText = c.set == nullptr ? nullptr : set.c_str();
    const VKCharIndex start{c.start, c.inBytes};
    const int firstOf = TypeParam::kIsWide ? c.wideFirstOf : c.firstOf;
    const int firstNotOf = TypeParam::kIsWide ? c.wideFirstNotOf : c.firstNotOf;
    EXPECT_EQ(s.FindFirstOf(setText, start), firstOf);
    EXPECT_EQ(s.FindFirstNotOf(setText, start), firstNotOf);
    this->ExpectSameHit(s, firstOf, s.FindFirstOfPtr(setText, start), c.inBytes);
    this->ExpectSameHit(s, firstNotOf, s.FindFirstNotOfPtr(setText, start), c.inBytes);
  }
}

TYPED_TEST(Find, SetScansOverBareText) {
  using S = TypeParam;
  using Predicate = typename S::TPredicate;
  Predicate found = nullptr;
  Predicate notFound = nullptr;
  if constexpr (S::kIsWide) {
    found = IsFoundW;
    notFound = IsNotFoundW;
  } else {
    found = IsFound;
    notFound = IsNotFound;
  }
  const auto text = this->T("a,b");
  const auto comma = this->T(",");
  EXPECT_EQ(S::_FindFirstIf(text.c_str(), comma.c_str(), found), text.c_str() + 1);
  EXPECT_EQ(S::_FindFirstIf(text.c_str(), comma.c_str(), notFound), text.c_str());
  EXPECT_EQ(S::_FindFirstIf(comma.c_str() + 1, comma.c_str(), notFound), nullptr);  // empty text
  EXPECT_EQ(S::_FindLastIf(text.c_str(), text.c_str() + 3, comma.c_str(), notFound),
            text.c_str() + 2);
  EXPECT_EQ(S::_FindLastIf(text.c_str(), text.c_str() + 1, comma.c_str(), found), nullptr);
  // A literal 0 start reaches the member, not the bare scan.
  const S s = this->Make("a,b");
  EXPECT_EQ(s._FindFirstIf(comma.c_str(), 0, found), s.GetText() + 1);
  EXPECT_EQ(s._FindLastIf(comma.c_str(), 0, found), nullptr);
  EXPECT_EQ(s._FindLastIf(comma.c_str(), -1, found), nullptr);
  EXPECT_EQ(s._FindLastIf(comma.c_str(), 100, notFound), s.GetText() + 2);
}

// The searches only read: a shared text keeps its holders, a borrowed one
// stays borrowed.
TYPED_TEST(Find, LeavesTheStorageAlone) {
  const TypeParam s = this->Make("abcabc");
  const TypeParam other = s;
  const int holders = this->Holders(s);
  const bool borrows = this->Borrows(s);
  EXPECT_EQ(s.Find(this->T("ca").c_str()), 2);
  EXPECT_EQ(s.FindFirstNotOf(this->T("a").c_str()), 1);
  EXPECT_EQ(this->Holders(s), holders);
  EXPECT_EQ(this->Borrows(s), borrows);
  EXPECT_EQ(this->TextOf(other), this->T("abcabc"));
}

// Long texts cross the block boundaries of the fast paths: every pattern
// taken from the text itself, and a few that are not in it, against the
// standard string's find.
TYPED_TEST(Find, AgreesWithStandardFindOnLongText) {
  using Text = typename TestFixture::Text;
  Text text;
  unsigned state = 12345;
  for (int i = 0; i < 300; ++i) {
    state = state * 1103515245u + 12345u;
    text.push_back(static_cast<typename TestFixture::Unit>("aab c"[(state >> 16) % 5]));
  }
  const TypeParam s = this->MakeUnits(text);
  for (std::size_t length : {1u, 2u, 3u, 5u, 17u, 33u, 40u}) {
    for (std::size_t at = 0; at + length <= text.size(); at += 7) {
      const Text pattern = text.substr(at, length);
      for (int start : {0, 1, 15, 16, 17, 100}) {
        const auto expected = text.find(pattern, start);
        SCOPED_TRACE(testing::Message()
                     << "length " << length << " at " << at << " from " << start);
        EXPECT_EQ(s.Find(pattern.c_str(), start),
                  expected == Text::npos ? -1 : static_cast<int>(expected));
        const auto last = text.rfind(pattern, text.size() - length);
        EXPECT_EQ(s.ReverseFind(pattern.c_str()), static_cast<int>(last));
      }
    }
  }
  // Many false candidates for a long pattern: the search changes algorithm
  // on the way and still finds the one occurrence.
  const Text run(3000, 'a');
  const Text pattern = Text(20, 'a') + Text(1, 'b') + Text(20, 'a');
  const TypeParam runs = this->MakeUnits(run + Text(1, 'b') + Text(20, 'a'));
  EXPECT_EQ(runs.Find(pattern.c_str()), 2980);
  EXPECT_EQ(runs.Find((pattern + Text(1, 'a')).c_str()), -1);
  EXPECT_EQ(runs.Find(pattern.c_str(), 2981), -1);
}

// Short texts from the beginning, where every start before the end is a
// false candidate by its first unit: the search goes on after the first
// one, and a pattern that differs only at its end or in its middle is not
// found.
TYPED_TEST(Find, ShortTextAfterFalseCandidates) {
  using Text = typename TestFixture::Text;
  for (std::size_t length : {2u, 16u, 17u, 33u, 63u, 64u, 65u}) {
    Text text(length, 'a');
    text.back() = 'b';
    const TypeParam s = this->MakeUnits(text);
    for (std::size_t m : {2u, 8u, 15u, 16u, 17u, 18u}) {
      if (m > length) continue;
      Text atEnd(m, 'a');
      atEnd.back() = 'b';
      Text lastDiffers = atEnd;
      lastDiffers.back() = 'c';
      Text middleDiffers(m, 'a');
      middleDiffers[m / 2] = 'c';
      for (const Text& pattern : {atEnd, lastDiffers, middleDiffers}) {
        const auto expected = text.find(pattern);
        const int index = expected == Text::npos ? -1 : static_cast<int>(expected);
        SCOPED_TRACE(testing::Message() << "length " << length << " pattern " << m);
        EXPECT_EQ(s.Find(pattern.c_str()), index);
        this->ExpectSameHit(s, index, s.FindPtr(pattern.c_str()), false);
      }
    }
  }
}

// Malformed UTF-8 under the sanitizers: no scan reads before the text or
// past its terminator, and a sequence that decodes to 0 is no set member.
TYPED_TEST(Find, MalformedUtf8) {
  if constexpr (!TypeParam::kIsWide) {
    const TypeParam overlongZero = this->Make("\xC0\x80");
    EXPECT_EQ(overlongZero.FindFirstOf("a"), -1);
    EXPECT_EQ(overlongZero.FindFirstNotOf("a"), 0);
    EXPECT_EQ(overlongZero.FindLastOf("a"), -1);
    EXPECT_EQ(overlongZero.FindLastNotOf("a"), 0);
    EXPECT_EQ(overlongZero.ReverseFind(0), -1);
    EXPECT_EQ(overlongZero.ReverseFindCharPtr(0), nullptr);

    const TypeParam cut = this->Make("a\xF0");  // a lead the terminator cuts short
    EXPECT_EQ(cut.FindFirstOf("b"), -1);
    EXPECT_EQ(cut.FindFirstNotOf("a"), 1);
    EXPECT_EQ(cut.Find(0x20AC), -1);
    EXPECT_EQ(cut.Find(0), 2);
    EXPECT_EQ(cut.Find("\xF0"), 1);

    // Continuation bytes alone, at the text's start: every backward walk
    // stops at its first byte.
    const TypeParam lone = this->Make("\x80");
    EXPECT_EQ(lone.FindLastOf(",", INT_MAX), -1);
    EXPECT_EQ(lone.FindLastNotOfPtr(","), lone.GetText());
    const TypeParam run = this->Make("\x80\x80\x80\x80\x80\x80\x80");
    EXPECT_EQ(run.FindLastOf(","), -1);
    const char* hit = run.FindLastNotOfPtr(",");
    ASSERT_NE(hit, nullptr);
    EXPECT_GE(hit, run.GetText());
    EXPECT_EQ(run.ReverseFindCharPtr(','), nullptr);
    const TypeParam tail = this->Make(
        "\x80\x80"
        "a");
    EXPECT_EQ(tail.ReverseFind("a", {INT_MAX, true}), 2);
    EXPECT_EQ(tail.ReverseFind('a', {3, true}), 2);
    EXPECT_EQ(tail.FindLastOf("a", {INT_MAX, true}), 2);
    EXPECT_EQ(tail.FindLastOf("a"), 2);  // each stray byte is a character of its own
  }
}

}  // namespace
