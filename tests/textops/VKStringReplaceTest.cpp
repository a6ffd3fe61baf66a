// VKStringReplaceTest.cpp - Replace, ReplaceChar and ReplaceAnyOf.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/textops/VKTextOpsFixture.h"
#include "textops/VKStringReplace.h"

namespace {

// The owned and shared kinds of a kind's width: the operand kinds.
template <class TString>
struct TOperandKinds;
template <class TWidth, class TStorage>
struct TOperandKinds<VKString<TWidth, TStorage>> {
  using Owned = VKString<TWidth, TOwned>;
  using Shared = VKString<TWidth, TShared>;
};

template <class TString>
class ReplaceEdits : public TextOps<TString> {};
TYPED_TEST_SUITE(ReplaceEdits, AllKinds);

// The units of a UTF-8 literal as a zero-terminated text of the kind.
#define VK_T(utf8) this->T(utf8).c_str()

struct TReplaceCase {
  const char* text;
  const char* find;
  const char* replacement;  // null: the null text
  int maxCount;
  const char* expected;
};

TYPED_TEST(ReplaceEdits, Table) {
  constexpr TReplaceCase kCases[] = {
      {"aaaa", "aa", "b", 0, "bb"},     // from the left, never overlapping
      {"abab", "ab", "ba", 0, "baba"},  // replaced text is not searched again
      {"aaa", "a", "", 0, ""},
      {"aaa", "a", nullptr, 0, ""},
      {"aaaaa", "a", "bb", 2, "bbbbaaa"},
      {"axbxc", "x", "yyy", 1, "ayyybxc"},
      {"axbxc", "x", "yyy", 0, "ayyybyyyc"},
      {"xxabxxabxx", "ab", "-", 0, "xx-xx-xx"},
      {"abcabc", "bc", "XY", 0, "aXYaXY"},
      {"abcabc", "bc", "XY", 1, "aXYabc"},
      {"abc", "q", "zz", 0, "abc"},
      {"abc", "abcd", "z", 0, "abc"},  // longer than the text
      {"abc", "", "z", 0, "abc"},
      {"abab", "a", "c", -1, "abab"},       // a negative limit replaces nothing,
      {"abab", "a", "cc", -1, "abab"},      // on both paths
      {"aabaabaab", "aab", "Z", 0, "ZZZ"},  // periodic find
      {"aaaaaab", "aaab", "-", 0, "aaa-"},
      {"caf\xC3\xA9 caf\xC3\xA9", "\xC3\xA9", "e", 0, "cafe cafe"},
      {"na\xC3\xAFve", "a\xC3\xAF", "\xE2\x82\xAC\xE2\x82\xAC", 0,
       "n\xE2\x82\xAC\xE2\x82\xAC"
       "ve"},
  };
  for (const TReplaceCase& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << c.text << " / " << c.find << " / " << (c.replacement ? c.replacement : "(null)")
                 << " / " << c.maxCount);
    TypeParam s = this->Make(c.text);
    const auto replacement = this->T(c.replacement ? c.replacement : "");
    s.Replace(VK_T(c.find), c.replacement ? replacement.c_str() : nullptr, c.maxCount);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
  }
}

// Checked against a plain find-and-splice loop over std::basic_string on
// texts of two letters, where needles are periodic and overlap most.
TYPED_TEST(ReplaceEdits, AgreesWithASpliceLoop) {
  using Text = typename TextOps<TypeParam>::Text;
  std::mt19937 random(32);
  const auto word = [&random](int most) {
    Text w(std::uniform_int_distribution<int>(0, most)(random), 'a');
    for (auto& u : w) u = std::bernoulli_distribution(0.7)(random) ? 'a' : 'b';
    return w;
  };
  for (int trial = 0; trial < 3000; ++trial) {
    const Text text = word(40);
    Text find = word(6);
    if (find.empty()) find = Text(1, 'a');
    const Text replacement = word(4);
    const int maxCount = std::uniform_int_distribution<int>(0, 3)(random);
    Text model = text;
    int done = 0;
    for (std::size_t at = model.find(find); at != Text::npos; at = model.find(find, at)) {
      model.replace(at, find.size(), replacement);
      at += replacement.size();
      if (++done == maxCount) break;
    }
    TypeParam s = this->MakeUnits(text);
    s.Replace(find.c_str(), replacement.c_str(), maxCount);
    ASSERT_EQ(this->TextOf(s), model) << "trial " << trial;
  }
}

// More hits than an edit notes on its way (their places are found again, a
// batch at a time), growing into a new block, in a shared one, of the same
// length and shrinking; with and without a limit.
TYPED_TEST(ReplaceEdits, ManyHitsAgreeWithAModel) {
  using Text = typename TextOps<TypeParam>::Text;
  std::mt19937 random(7);
  Text text;
  while (text.size() < 60000)
    text += this->T(std::bernoulli_distribution(0.4)(random) ? "ab" : "c");
  const Text find = this->T("ab");
  for (const char* replacement : {"xyz", "wxyz1", "xy", "q", ""}) {
    for (const int maxCount : {0, 5000, 9000}) {
      const Text with = this->T(replacement);
      Text model;
      std::size_t from = 0;
      int done = 0;
      for (std::size_t at = text.find(find); at != Text::npos && (maxCount == 0 || done < maxCount);
           at = text.find(find, from), ++done) {
        model.append(text, from, at - from).append(with);
        from = at + find.size();
      }
      model.append(text, from, Text::npos);
      SCOPED_TRACE(std::string(replacement) + " limit " + std::to_string(maxCount));
      TypeParam s = this->MakeUnits(text);
      s.Replace(find.c_str(), with.c_str(), maxCount);
      EXPECT_EQ(this->TextOf(s), model);
      if constexpr (TypeParam::kIsShared) {
        TypeParam shared = this->MakeUnits(text);
        const TypeParam holder = shared;
        shared.Replace(find.c_str(), with.c_str(), maxCount);
        EXPECT_EQ(this->TextOf(shared), model);
        EXPECT_EQ(this->TextOf(holder), text);
      }
    }
  }
}

// Every operand form gives the same result.
TYPED_TEST(ReplaceEdits, SixteenOperandForms) {
  using Owned = typename TOperandKinds<TypeParam>::Owned;
  using Shared = typename TOperandKinds<TypeParam>::Shared;
  const auto f = this->T("b");
  const auto r = this->T("XY");
  const Owned ownedFind(f.c_str(), 1), ownedReplacement(r.c_str(), 2);
  const Shared sharedFind(f.c_str(), 1), sharedReplacement(r.c_str(), 2);
  const Owned empty;
  const auto expected = this->T("aXYcXY");
  int calls = 0;
  const auto check = [&](TypeParam& s) {
    EXPECT_EQ(this->TextOf(s), expected) << "form " << calls;
    ++calls;
  };
  // Concatenations are rendered: empty + text pieces.
  const auto run = [&](auto&& replaceWith) {
    TypeParam s = this->Make("abcb");
    replaceWith(s);
    check(s);
  };
  run([&](TypeParam& s) { s.Replace(ownedFind, ownedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(ownedFind, sharedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(ownedFind, empty + r.c_str(), 0); });
  run([&](TypeParam& s) { s.Replace(ownedFind, r.c_str(), 0); });
  run([&](TypeParam& s) { s.Replace(sharedFind, ownedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(sharedFind, sharedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(sharedFind, empty + r.c_str(), 0); });
  run([&](TypeParam& s) { s.Replace(sharedFind, r.c_str(), 0); });
  run([&](TypeParam& s) { s.Replace(empty + f.c_str(), ownedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(empty + f.c_str(), sharedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(empty + f.c_str(), empty + r.c_str(), 0); });
  run([&](TypeParam& s) { s.Replace(empty + f.c_str(), r.c_str(), 0); });
  run([&](TypeParam& s) { s.Replace(f.c_str(), ownedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(f.c_str(), sharedReplacement, 0); });
  run([&](TypeParam& s) { s.Replace(f.c_str(), empty + r.c_str(), 0); });
  run([&](TypeParam& s) { s.Replace(f.c_str(), r.c_str(), 0); });
  EXPECT_EQ(calls, 16);
  // A null find or an empty one changes nothing; a null replacement deletes.
  TypeParam s = this->Make("abcb");
  s.Replace(static_cast<const typename TypeParam::Unit*>(nullptr), r.c_str(), 0);
  s.Replace(empty, r.c_str(), 0);
  EXPECT_EQ(this->TextOf(s), this->T("abcb"));
  s.Replace(f.c_str(), static_cast<const typename TypeParam::Unit*>(nullptr), 0);
  EXPECT_EQ(this->TextOf(s), this->T("ac"));
}

// Nothing found: sharing and borrowing untouched. Found: the other holder
// and the caller's text keep the old text, on every path.
TYPED_TEST(ReplaceEdits, UnsharesOnlyAfterAHit) {
  struct TCase {
    const char* find;
    const char* replacement;
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {"q", "zz", "abcb"},       // absent
      {"b", "Z", "aZcZ"},        // same length
      {"b", "", "ac"},           // shrinking
      {"b", "XYZ", "aXYZcXYZ"},  // growing
      {"abcb", "", ""},          // emptied
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.find);
    TypeParam s = this->Make("abcb");
    TypeParam copy = s;
    const auto* const before = s.GetText();
    const bool changes = std::string(c.expected) != "abcb";
    s.Replace(VK_T(c.find), VK_T(c.replacement), 0);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(this->TextOf(copy), this->T("abcb"));
    if (TypeParam::kIsShared) {
      EXPECT_EQ(this->Holders(copy), changes ? 1 : 2);
    }
    if (TypeParam::kIsReference) {
      EXPECT_EQ(this->Borrows(s), !changes);
      EXPECT_EQ(this->Borrows(copy), true);
    }
    if (!changes) {
      EXPECT_EQ(s.GetText(), before);
    }
  }
}

// A growth goes to exactly the final length, once.
TYPED_TEST(ReplaceEdits, GrowsToTheExactLength) {
  if constexpr (!TypeParam::kIsReference) {
    TypeParam s = this->Make("axbxc");
    EXPECT_EQ(s._Capacity(), 5);
    s.Replace(VK_T("x"), VK_T("yyy"), 0);
    EXPECT_EQ(this->TextOf(s), this->T("ayyybyyyc"));
    EXPECT_EQ(s._Capacity(), 9);
    // Within the capacity the text is rewritten where it lies.
    s.Replace(VK_T("yyy"), VK_T("y"), 0);
    const auto* const shrunk = s.GetText();
    s.Replace(VK_T("y"), VK_T("zzz"), 0);
    EXPECT_EQ(this->TextOf(s), this->T("azzzbzzzc"));
    EXPECT_EQ(s.GetText(), shrunk);
    EXPECT_EQ(s._Capacity(), 9);
  }
}

// Operands inside the string's own storage are read before it changes.
TYPED_TEST(ReplaceEdits, OperandsInsideTheTarget) {
  if constexpr (!TypeParam::kIsReference) {
    TypeParam s = this->Make("ab");  // capacity = length: the growth moves
    s.Replace(VK_T("a"), s.GetText(), 0);
    EXPECT_EQ(this->TextOf(s), this->T("abb"));

    TypeParam t = this->Make("abcd");
    t.Replace(t.GetText(), VK_T("x"), 0);
    EXPECT_EQ(this->TextOf(t), this->T("x"));

    // In place, growing and shrinking, with the operand in the moved text.
    TypeParam u = this->Make("abcabcab");
    u.Replace(VK_T("abc"), VK_T("-"), 0);  // '--ab', capacity 8
    u.Replace(VK_T("-"), u.GetText() + 2, 0);
    EXPECT_EQ(this->TextOf(u), this->T("ababab"));
    u.Replace(VK_T("ab"), u.GetText() + 5, 0);
    EXPECT_EQ(this->TextOf(u), this->T("bbb"));
    // Same length: the find text is the text it rewrites.
    TypeParam v = this->Make("abab");
    v.Replace(v.GetText() + 2, VK_T("zz"), 0);
    EXPECT_EQ(this->TextOf(v), this->T("zzzz"));
  }
}

// 50,000 hits growing by 49,999 each would pass the largest length: the
// size is refused before anything is written, and the no-throw core ends
// the program with the allocation error.
TYPED_TEST(ReplaceEdits, ResultBeyondTheLargestLengthTerminates) {
  using Text = typename TextOps<TypeParam>::Text;
  const Text a(50000, 'a');
  EXPECT_DEATH(
      {
        TypeParam s = this->MakeUnits(a);
        s.Replace(VK_T("a"), a.c_str(), 0);
      },
      "bad_array_new_length");
}

TYPED_TEST(ReplaceEdits, ReplaceCharAscii) {
  TypeParam s = this->Make("C:\\My Docs\\a.txt");
  TypeParam copy = s;
  s.ReplaceChar('\\', '/');
  EXPECT_EQ(this->TextOf(s), this->T("C:/My Docs/a.txt"));
  EXPECT_EQ(this->TextOf(copy), this->T("C:\\My Docs\\a.txt"));
  // Absent, 0 as either character: unchanged and still shared or borrowed.
  TypeParam t = this->Make("abc");
  TypeParam other = t;
  t.ReplaceChar('q', 'x');
  t.ReplaceChar('a', 0);
  t.ReplaceChar(0, 'x');
  EXPECT_EQ(this->TextOf(t), this->T("abc"));
  if (TypeParam::kIsShared) {
    EXPECT_EQ(this->Holders(t), 2);
  }
  if (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(t));
  }
}

template <class TString>
class ReplaceUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(ReplaceUtf8, Utf8Kinds);

TYPED_TEST(ReplaceUtf8, ReplaceCharByCodePoint) {
  TypeParam s = this->Make("banana");
  s.ReplaceChar('a', 0xE9u);
  EXPECT_EQ(this->TextOf(s), "b\xC3\xA9n\xC3\xA9n\xC3\xA9");
  EXPECT_EQ(s.GetLength(), 9);
  s.ReplaceChar(0xE9u, 'a');
  EXPECT_EQ(this->TextOf(s), "banana");
  // What UTF-8 cannot carry as the new character deletes; as the old one
  // it changes nothing.
  for (const std::uint32_t unencodable : {0xD800u, 0x110000u}) {
    TypeParam t = this->Make("banana");
    t.ReplaceChar('a', unencodable);
    EXPECT_EQ(this->TextOf(t), "bnn");
    TypeParam u = this->Make("b\xED\xA0\x80");
    u.ReplaceChar(unencodable, 'x');
    EXPECT_EQ(this->TextOf(u), "b\xED\xA0\x80");
  }
  TypeParam w = this->Make("\xF0\x9F\x98\x80x\xF0\x9F\x98\x80");
  w.ReplaceChar(0x1F600u, 0xE9u);
  EXPECT_EQ(this->TextOf(w), "\xC3\xA9x\xC3\xA9");
}

// A text that could match inside a character is replaced only where it is
// whole characters, in each of the three ways the text is rewritten.
TYPED_TEST(ReplaceUtf8, OccurrencesAreWholeCharacters) {
  struct TCase {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {"\xE2\x82\xAC\x82", "\x82", "-", "\xE2\x82\xAC-"},    // same length
      {"\xE2\x82\xAC\x82", "\x82", "", "\xE2\x82\xAC"},      // shorter
      {"\xE2\x82\xAC\x82", "\x82", "<>", "\xE2\x82\xAC<>"},  // longer
      {"\xE2\x82\xAC\xE2", "\xE2", "e",
       "\xE2\x82\xAC"
       "e"},  // a cut lead at the end
      // Behind each replaced stray byte the text is walked as it was.
      {"\x82\x82\xE2\x82\xAC\x82", "\x82", "", "\xE2\x82\xAC"},
      {"a\xE2\x82\xAC", "\xE2\x82", "x", "a\xE2\x82\xAC"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.Replace(c.find, c.replacement, 0);
    EXPECT_EQ(this->TextOf(s), c.expected);
  }
  // More stray bytes than one batch of hits holds: the later batches are
  // found whole characters too, behind what the rewrite has written.
  constexpr int kCells = 5000;
  std::string many;
  for (int i = 0; i < kCells; ++i) many += "\xE2\x82\xAC\x82";
  for (const char* replacement : {"-", "", "<>"}) {
    SCOPED_TRACE(replacement);
    std::string expected;
    for (int i = 0; i < kCells; ++i) expected += std::string("\xE2\x82\xAC") + replacement;
    TypeParam s = this->Make(many.c_str());
    s.Replace("\x82", replacement, 0);
    EXPECT_EQ(this->TextOf(s), expected);
  }
}

TYPED_TEST(ReplaceUtf8, ReplaceAnyOf) {
  struct TCase {
    const char* text;
    const char* set;
    char replacement;
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {"a-b_c", "-_", '.', "a.b.c"},
      {"caf\xC3\xA9", "\xC3\xA9", '?', "caf?"},            // a byte shorter
      {"caf\xC3\xA9", "\xC3\xA9", '\xE9', "caf\xC3\xA9"},  // not ASCII: unchanged
      {"a-b", "-", 0, "a-b"},
      {"a-b", "", '.', "a-b"},
      {"abc", "xyz", '.', "abc"},
      // Continuation bytes are stray characters of U+FFFD each, never a
      // tab that their low bits spell.
      {"\x80\x80\x80\x89x", "\t", '?', "\x80\x80\x80\x89x"},
      {"\x80\x80\x80\x89x", "\xEF\xBF\xBD", '?', "????x"},
      // An encoded zero is no member and never becomes a zero byte.
      {"-\xC0\x80"
       "a",
       "-", '.', ".a"},
      // After the first member, overlong forms are dropped rather than
      // re-encoded into characters the text did not hold; a malformed
      // character keeps its bytes and takes no '-' along.
      {"-\xC3-a\xC0\xAF", "-", '.', ".\xC3.a"},
      // Text cut short by the terminator is not read past.
      {"\xA9", "\t", '?', "\xA9"},
      {"-\xF0", "-", '.', ".\xF0"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    TypeParam copy = s;
    s.ReplaceAnyOf(c.set, c.replacement);
    EXPECT_EQ(this->TextOf(s), c.expected);
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    EXPECT_EQ(this->TextOf(copy), c.text);
    if (TypeParam::kIsShared && std::string(c.expected) == c.text) {
      EXPECT_EQ(this->Holders(s), 2);
    }
  }
  TypeParam s = this->Make("a-b");
  s.ReplaceAnyOf(nullptr, '.');
  EXPECT_EQ(this->TextOf(s), "a-b");
}

template <class TString>
class ReplaceWide : public TextOps<TString> {};
TYPED_TEST_SUITE(ReplaceWide, WideKinds);

TYPED_TEST(ReplaceWide, UnitsOneByOne) {
  // A half of a pair is no character of its own; a lone surrogate is one.
  TypeParam s = this->MakeUnits(
      u"a\xD83D\xDE00"
      "b\xD83D\xDE00\xDE00");
  TypeParam copy0 = s;
  s.ReplaceChar(u'\xD83D', u'?');
  EXPECT_EQ(this->TextOf(s),
            u"a\xD83D\xDE00"
            "b\xD83D\xDE00\xDE00");
  if (TypeParam::kIsShared) {
    EXPECT_EQ(this->Holders(s), 2);
  }
  s.ReplaceChar(u'\xDE00', u'?');
  EXPECT_EQ(this->TextOf(s),
            u"a\xD83D\xDE00"
            "b\xD83D\xDE00?");

  TypeParam t = this->Make("caf\xC3\xA9-x");
  t.ReplaceAnyOf(u"\u00E9-", u'?');
  EXPECT_EQ(this->TextOf(t), u"caf??x");
  // Zero as the replacement would end the text early: unchanged instead.
  TypeParam u = this->Make("a-b");
  TypeParam copy = u;
  u.ReplaceAnyOf(u"-", 0);
  EXPECT_EQ(this->TextOf(u), u"a-b");
  EXPECT_EQ(u.GetLength(), 3);
  if (TypeParam::kIsShared) {
    EXPECT_EQ(this->Holders(u), 2);
  }
  // A set that is the string's own text.
  TypeParam v = this->Make("abc");
  if (!TypeParam::kIsReference) {
    v.ReplaceAnyOf(v.GetText() + 1, u'.');
    EXPECT_EQ(this->TextOf(v), u"a..");
  }
}

}  // namespace
