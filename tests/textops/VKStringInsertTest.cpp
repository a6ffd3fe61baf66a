// VKStringInsertTest.cpp - Insert and Pad.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <type_traits>

#include "string/VKStringAllocator.h"
#include "tests/textops/VKRefusedBlocks.h"
#include "tests/textops/VKTextEditCheck.h"
#include "textops/VKStringInsert.h"

namespace {

// Runs insertion and padding over typed suites, so one test body covers UTF-8 and UTF-16 kinds,
// whether owned, shared or borrowed. Most tests hand a source text, the expected text and a lambda
// holding the edit to the fixture's check helpers; the rest build a string themselves, when they
// need its storage, length or holders in a particular state. Texts are written once as UTF-8 and
// converted by T() to the kind's unit. Where kinds count differently, a kIsWide branch or a second
// column of the table holds the other expectation.
template <class TString>
class Insert : public TextEdits<TString> {};
TYPED_TEST_SUITE(Insert, AllKinds);

template <class TString>
class Pad : public TextEdits<TString> {};
TYPED_TEST_SUITE(Pad, AllKinds);

// Into 'abcd'. `points`: the UTF-8 kinds counting code points; `units`:
// bytes (UTF-8 kinds with inBytes) or units (UTF-16 kinds); null: unchanged.
struct TInsertCase {
  // Counts code points for the UTF-8 kinds unless inBytes is set, and units for the UTF-16 kinds
  // either way.
  int pos;
  const char* text;
  const char* points;
  const char* units;
};
// The two columns part only at 5: walking code points stops at the terminator and so lands on the
// end, while a byte or unit index of 5 is compared with the length 4 and refused. INT_MAX is
// refused in both units instead of being walked to the end.
constexpr TInsertCase kInsertCases[] = {
    {2, "XY", "abXYcd", "abXYcd"}, {0, "XY", "XYabcd", "XYabcd"},
    {4, "XY", "abcdXY", "abcdXY"},  // at the length: appends
    {5, "XY", "abcdXY", nullptr},   // past it: code points append
    {-1, "XY", nullptr, nullptr},  {INT_MAX, "XY", nullptr, nullptr},
    {2, "", nullptr, nullptr},     {2, nullptr, nullptr, nullptr},
};

TYPED_TEST(Insert, TextTable) {
  using Unit = typename TypeParam::Unit;
  for (const TInsertCase& c : kInsertCases) {
    for (const bool inBytes : {false, true}) {
      SCOPED_TRACE(testing::Message() << "Insert(" << (c.text ? c.text : "null") << ", " << c.pos
                                      << (inBytes ? " bytes" : "") << ")");
      // inBytes makes no difference to the UTF-16 kinds, so they read the units column in both
      // rounds.
      const char* expected = TypeParam::kIsWide || inBytes ? c.units : c.points;
      const auto text = this->T(c.text != nullptr ? c.text : "");
      // The operand points into `text`, which therefore has to outlive the edit. A null entry is
      // passed on as a real null pointer, apart from the empty text.
      const Unit* operand = c.text != nullptr ? text.c_str() : nullptr;
      this->CheckEdit("abcd", this->T(expected != nullptr ? expected : "abcd"), [&](TypeParam& s) {
        s.Insert(operand, {c.pos, inBytes});
      });
    }
  }
}

TYPED_TEST(Insert, Characters) {
  if constexpr (TypeParam::kIsWide) {
    this->CheckEdit("ab",
                    this->T("a\xE2\x82\xAC"
                            "b"),
                    [](TypeParam& s) { s.Insert(u'\u20AC', 1); });
    // Index 3 is one unit past the end of 'ab', so nothing is appended.
    this->CheckUnchanged("ab", [](TypeParam& s) { s.Insert(u'x', 3); });
  } else {
    TypeParam s = this->Make("ab");
    s.Insert(0x20ACu, 1);
    EXPECT_EQ(this->TextOf(s),
              "a\xE2\x82\xAC"
              "b");
    // U+20AC takes three bytes, so two bytes become 5, while the code points go from 2 to 3.
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(s.GetLength(false), 3);
    // Code point 1 is byte 2 here; taking the index as a byte would split the first character.
    this->CheckEdit("\xC3\xA9\xC3\xA9", "\xC3\xA9x\xC3\xA9",
                    [](TypeParam& t) { t.Insert('x', 1); });
    // Seven code points are more than the text has, so the walk ends at the terminator and the
    // character is appended.
    this->CheckEdit("\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9x",
                    [](TypeParam& t) { t.Insert('x', 7); });
    // The text is two bytes long; as a byte index, 3 is past the end and does not append.
    this->CheckUnchanged("\xC3\xA9", [](TypeParam& t) { t.Insert('x', {3, true}); });
    // A surrogate and a value above U+10FFFF have no UTF-8 encoding, so there is nothing to store.
    for (const std::uint32_t none : {0xD800u, 0x110000u}) {
      SCOPED_TRACE(none);
      this->CheckUnchanged("ab", [none](TypeParam& t) { t.Insert(none, 1); });
    }
  }
}

// The character 0: Insert and Pad store it, Splice and Fill change nothing.
TYPED_TEST(Insert, ZeroIsStoredByInsertAndPadOnly) {
  using Unit = typename TypeParam::Unit;
  // Builds the expected text with its length counted, since a terminated literal would end at the
  // first zero: ("ab", 2, 2) gives a, b, 0, 0.
  auto withZero = [](const char* before, int at, int zeros) {
    auto text = TextOps<TypeParam>::T(before);
    text.insert(static_cast<std::size_t>(at), static_cast<std::size_t>(zeros), Unit{0});
    return text;
  };
  if constexpr (TypeParam::kIsWide) {
    this->CheckEdit("ab", withZero("ab", 1, 1), [](TypeParam& s) { s.Insert(u'\0', 1); });
    this->CheckEdit("ab", withZero("ab", 2, 2), [](TypeParam& s) { s.Pad(u'\0', 4, false); });
    this->CheckEdit("ab", withZero("ab", 0, 2), [](TypeParam& s) { s.Pad(u'\0', 4, true); });
    this->CheckUnchanged("ab", [](TypeParam& s) { s.Splice(1, 1, u'\0'); });
    this->CheckUnchanged("ab", [](TypeParam& s) { s.Fill(u'\0', 2, 0); });
  } else {
    this->CheckEdit("ab", withZero("ab", 1, 1), [](TypeParam& s) { s.Insert(0u, 1); });
    this->CheckEdit("ab", withZero("ab", 2, 2), [](TypeParam& s) { s.Pad(0u, 4, false); });
    // The width is in bytes here, yet two zeros are still added, because the character 0 takes one
    // byte.
    this->CheckEdit("ab", withZero("ab", 0, 2), [](TypeParam& s) { s.Pad(0u, {4, true}, true); });
    this->CheckUnchanged("ab", [](TypeParam& s) { s.Splice(1, 1, 0u); });
    this->CheckUnchanged("ab", [](TypeParam& s) { s.Fill(0u, 2, 0); });
  }
}

TYPED_TEST(Insert, StringOperands) {
  using Owned = std::conditional_t<TypeParam::kIsWide, VKWideString, VKUtf8String>;
  using Shared = std::conditional_t<TypeParam::kIsWide, VKSharedWideString, VKSharedUtf8String>;
  auto xy = this->T("x");
  xy.push_back(0);  // a string is taken by its length, zeros included
  xy += this->T("y");
  const Owned owned(xy.c_str(), 3);
  const Shared shared(xy.c_str(), 3);
  // Five units: a, x, 0, y, b. An operand read up to its terminator would give only 'axb'.
  const auto expected = this->T("a") + xy + this->T("b");
  this->CheckEdit("ab", expected, [&owned](TypeParam& s) { s.Insert(owned, 1); });
  this->CheckEdit("ab", expected, [&shared](TypeParam& s) { s.Insert(shared, 1); });
  this->CheckUnchanged("ab", [](TypeParam& s) { s.Insert(Owned(), 1); });
  // Itself, or a text from its own storage (capacity = length).
  if constexpr (!TypeParam::kIsReference) {
    TypeParam s = this->Make("abcd");
    s.Insert(s, 0);
    EXPECT_EQ(this->TextOf(s), this->T("abcdabcd"));
  }
  TypeParam t = this->Make("abcd");
  t.Reserve(0);  // its own storage: a reference copies
  // The operand 'bcd' ends at the string's own terminator, which is exactly where the insertion
  // begins. Its length has to be known before that unit is overwritten, and its address must not
  // be relied on once the block has grown.
  t.Insert(t.GetText() + 1, 4);
  EXPECT_EQ(this->TextOf(t), this->T("abcdbcd"));
}

// A long text grown again and again, in units: the same text as
// std::basic_string's insert, whether its block grows where it lies or moves,
// and with an operand from its own storage.
TYPED_TEST(Insert, LongTextGrownRepeatedlyAsTheModel) {
  std::string utf8;
  for (int i = 0; i < 20000; ++i) utf8 += "a\xC3\xA4\xE2\x82\xAC";
  auto model = this->T(utf8);
  const auto piece = this->T("Zuordnung");
  TypeParam s = this->MakeUnits(model);
  for (int step = 0; step < 24; ++step) {
    SCOPED_TRACE(step);
    // The modulus is one more than the length so that the end itself can be chosen. Positions
    // count units and may fall inside a multi-byte character, as the model's do.
    const int pos = static_cast<int>((std::size_t{7919} * step) % (model.size() + 1));
    if (step % 3 == 2) {
      // Taken before the model grows, while both texts have the same length, so that both copy the
      // same five units. They are followed by more text, not a terminator, hence the call that
      // takes a length.
      const int from = static_cast<int>(model.size() / 3);
      model.insert(static_cast<std::size_t>(pos), model.substr(static_cast<std::size_t>(from), 5));
      s._InsertUnits(s.GetText() + from, 5, pos, true);
    } else {
      model.insert(static_cast<std::size_t>(pos), piece);
      s.Insert(piece.c_str(), {pos, true});
    }
    ASSERT_EQ(this->TextOf(s), model);
    // The terminator lies outside the compared length, so it is checked separately after each move
    // of the tail.
    ASSERT_EQ(s.GetText()[s.GetLength()], 0);
  }
}

TYPED_TEST(Insert, Expressions) {
  // One that refers to the string itself is rendered before the text moves.
  TypeParam s = this->Make("ab");
  s.Insert(s + '!', 0);
  EXPECT_EQ(this->TextOf(s), this->T("ab!ab"));
  TypeParam t = this->Make("abcd");
  t.Reserve(0);
  // The operand reads 'abcd-abcd' and goes in after 'ab'; had the tail moved first, the rendering
  // would have read a text already changed.
  t.Insert(t + '-' + t, 2);
  EXPECT_EQ(this->TextOf(t), this->T("ababcd-abcdcd"));
  // Rendered straight into the gap: the character after it survives the
  // rendering's terminator.
  using Owned = std::conditional_t<TypeParam::kIsWide, VKWideString, VKUtf8String>;
  this->CheckEdit("ab", this->T("a42xb"), [](TypeParam& u) { u.Insert(Owned() + 42 + 'x', 1); });
  // At the end no character follows the gap, so the rendering's terminator becomes the string's
  // own.
  this->CheckEdit("ab", this->T("ab42x"), [](TypeParam& u) { u.Insert(Owned() + 42 + 'x', 2); });
  // Nothing to insert, or nowhere to insert it.
  this->CheckUnchanged("ab", [](TypeParam& u) { u.Insert(Owned() + Owned(), 1); });
  this->CheckUnchanged("ab", [](TypeParam& u) { u.Insert(Owned() + 42, {3, true}); });
  this->CheckUnchanged("ab", [](TypeParam& u) { u.Insert(Owned() + 42, -1); });
}

struct TPadCase {
  // The width wanted for the whole result, not the number of fills: 5 on 'ab' adds three.
  int width;
  bool atStart;
  const char* expected;  // null: unchanged
};
// Widths up to the present length change nothing. INT_MIN belongs here because subtracting the
// length from it would overflow an int.
constexpr TPadCase kPadCases[] = {
    {5, false, "ab***"}, {5, true, "***ab"},  {3, false, "ab*"},   {2, false, nullptr},
    {1, true, nullptr},  {0, false, nullptr}, {-3, true, nullptr}, {INT_MIN, false, nullptr},
};

TYPED_TEST(Pad, WidthTable) {
  for (const TPadCase& c : kPadCases) {
    for (const bool inBytes : {false, true}) {
      SCOPED_TRACE(testing::Message() << "Pad(" << c.width << (inBytes ? " bytes" : "")
                                      << (c.atStart ? ", at start" : "") << ")");
      // Text and fill are ASCII, so the width means the same in bytes and in code points and one
      // expectation serves both.
      this->CheckEdit("ab", this->T(c.expected != nullptr ? c.expected : "ab"),
                      [&c, inBytes](TypeParam& s) {
                        s.Pad('*', {c.width, inBytes}, c.atStart);
                      });
    }
  }
}

TYPED_TEST(Pad, FillsOfMoreThanOneByte) {
  if constexpr (TypeParam::kIsWide) {
    // Units: U+00E9 is one, so 'é' is one wide.
    this->CheckEdit("\xC3\xA9", this->T("\xC3\xA9--"), [](TypeParam& s) { s.Pad(u'-', 3, false); });
    this->CheckEdit("ab",
                    this->T("\xC2\xB7\xC2\xB7"
                            "ab"),
                    [](TypeParam& s) { s.Pad(u'\u00B7', 4, true); });
  } else {
    this->CheckEdit("\xC3\xA9", "\xC3\xA9--", [](TypeParam& s) { s.Pad('-', 3, false); });
    // The same text and fill as above, but é already fills two of the three bytes, so one fill is
    // added instead of two.
    this->CheckEdit("\xC3\xA9", "\xC3\xA9-", [](TypeParam& s) { s.Pad('-', {3, true}, false); });
    // One byte is left to fill and U+00B7 needs two; a fill is never cut, so the text stays as it
    // is.
    this->CheckUnchanged("\xC3\xA9", [](TypeParam& s) { s.Pad(0xB7u, {3, true}, false); });
    TypeParam s = this->Make("ab");
    s.Pad(0xB7u, 4, false);
    EXPECT_EQ(this->TextOf(s), "ab\xC2\xB7\xC2\xB7");
    // Two characters and two fills make the width of 4, although the text is now six bytes long.
    EXPECT_EQ(s.GetLength(false), 4);
    this->CheckEdit("ab",
                    "\xC2\xB7\xC2\xB7"
                    "ab",
                    [](TypeParam& t) { t.Pad(0xB7u, 4, true); });
    this->CheckEdit("a",
                    "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                    "a",
                    [](TypeParam& t) { t.Pad(0x1F600u, 3, true); });
    this->CheckUnchanged("ab", [](TypeParam& t) { t.Pad(0xD800u, 4, false); });
    this->CheckUnchanged("ab", [](TypeParam& t) { t.Pad(0x110000u, 4, true); });
  }
}

TYPED_TEST(Pad, SizesPastTheLargestIntRaiseBeforeWriting) {
  TypeParam s = this->Make("ab");
  // A second holder for the shared kinds, so that the count at the end shows whether a failed Pad
  // had already parted the string from it.
  const TypeParam holder = s;
  using Unit = typename TypeParam::Unit;
  // U+00E9 is one unit in UTF-16 but two bytes in UTF-8, which is why the two branches fail
  // differently. The cast gives each kind its own character type.
  const auto fill = static_cast<std::conditional_t<TypeParam::kIsWide, Unit, std::uint32_t>>(0xE9);
  for (const bool atStart : {false, true}) {
    if constexpr (TypeParam::kIsWide) {
      // UTF-16: INT_MAX units is the largest length itself; its block is
      // asked for (and refused here) before anything is written.
      const TRefusedBlocks refused;
      EXPECT_THROW(s.Pad(fill, INT_MAX, atStart), std::runtime_error);
      // INT_MAX units and a terminator at two bytes each, plus 10 bytes; computed in size_t
      // because INT_MAX + 1 overflows an int.
      EXPECT_EQ(TRefusedBlocks::largest, (std::size_t{INT_MAX} + 1) * 2 + 10);
    } else {
      // UTF-8: two bytes a fill.
      EXPECT_THROW(s.Pad(fill, INT_MAX, atStart), std::bad_array_new_length);
    }
  }
  // Both rounds of the loop ran on this one string, so neither failure may have left a trace in
  // its text.
  EXPECT_EQ(this->TextOf(s), this->T("ab"));
  EXPECT_EQ(this->Holders(s), TypeParam::kIsShared ? 2 : 1);
}

}  // namespace
