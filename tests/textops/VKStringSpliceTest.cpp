// VKStringSpliceTest.cpp - Splice, Fill and the reserving members.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>

#include "string/VKStringAllocator.h"
#include "tests/textops/VKRefusedBlocks.h"
#include "tests/textops/VKTextEditCheck.h"
#include "textops/VKStringSplice.h"

namespace {

template <class TString>
class Splice : public TextEdits<TString> {};
TYPED_TEST_SUITE(Splice, AllKinds);

template <class TString>
class Fill : public TextEdits<TString> {};
TYPED_TEST_SUITE(Fill, AllKinds);

// ASCII texts, so one table serves both widths. `points` is the result on
// the UTF-8 kinds counting code points; `units` the result in bytes or
// units (UTF-8 kinds with inBytes, UTF-16 kinds); null: unchanged.
struct TSpliceCase {
  int pos;
  int count;
  const char* text;
  const char* points;
  const char* units;
};
constexpr TSpliceCase kSpliceCases[] = {
    {1, 3, "XY", "aXYef", "aXYef"},         // same size or shorter: in place
    {1, 1, "XY", "aXYcdef", "aXYcdef"},     // grows
    {1, -1, "XY", "aXYbcdef", "aXYbcdef"},  // a negative count only inserts
    {2, INT_MAX, "XY", "abXY", "abXY"},     // the rest, without overflow
    {2, 100, "XY", "abXY", "abXY"},         // a count past the end takes the rest
    {0, 6, "XY", "XY", "XY"},               // the whole text
    {0, 0, "XY", "XYabcdef", "XYabcdef"},   // in front
    {6, 2, "XY", "abcdefXY", "abcdefXY"},   // at the length: appends
    {7, 0, "XY", "abcdefXY", nullptr},      // past the end: code points append
    {INT_MAX, 0, "XY", nullptr, nullptr},   // never converted: past every end
    {-1, 2, "XY", nullptr, nullptr},        // negative
    {1, 3, "", nullptr, nullptr},           // an empty text never deletes
    {1, 3, nullptr, nullptr, nullptr},      // nor does null
};

TYPED_TEST(Splice, TextTable) {
  using Unit = typename TypeParam::Unit;
  for (const TSpliceCase& c : kSpliceCases) {
    for (const bool inBytes : {false, true}) {
      SCOPED_TRACE(testing::Message() << "Splice(" << c.pos << (inBytes ? " bytes" : "") << ", "
                                      << c.count << ", " << (c.text ? c.text : "null") << ")");
      const char* expected = TypeParam::kIsWide || inBytes ? c.units : c.points;
      const auto text = this->T(c.text != nullptr ? c.text : "");
      const Unit* operand = c.text != nullptr ? text.c_str() : nullptr;
      this->CheckEdit("abcdef", this->T(expected != nullptr ? expected : "abcdef"),
                      [&](TypeParam& s) {
                        s.Splice({c.pos, inBytes}, c.count, operand);
                      });
    }
  }
}

TYPED_TEST(Splice, CodePointPositionsAndCounts) {
  // 'aéb€c': on the UTF-8 kinds five code points in eight bytes.
  const auto x = this->T("X");
  this->CheckEdit(
      "a\xC3\xA9"
      "b\xE2\x82\xAC"
      "c",
      this->T("aXc"), [&x](TypeParam& s) { s.Splice(1, 3, x.c_str()); });
  if constexpr (!TypeParam::kIsWide) {
    this->CheckEdit(
        "a\xC3\xA9"
        "b",
        "aXb", [](TypeParam& s) {
          s.Splice({1, true}, 2, "X");
        });
    // A code-point count runs to the end, whatever it says.
    this->CheckEdit(
        "a\xC3\xA9"
        "b",
        "aX", [](TypeParam& s) { s.Splice(1, 9, "X"); });
  }
}

TYPED_TEST(Splice, OneCharacter) {
  if constexpr (TypeParam::kIsWide) {
    this->CheckEdit("abc", this->T("aZc"), [](TypeParam& s) { s.Splice(1, 1, u'Z'); });
    this->CheckEdit("abc", this->T("aZbc"), [](TypeParam& s) { s.Splice(1, 0, u'Z'); });
    this->CheckUnchanged("abc", [](TypeParam& s) { s.Splice(1, 1, u'\0'); });
  } else {
    this->CheckEdit("abc",
                    "a\xE2\x82\xAC"
                    "c",
                    [](TypeParam& s) { s.Splice(1, 1, 0x20ACu); });
    this->CheckEdit("abc", "aZc", [](TypeParam& s) { s.Splice(1, 1, 'Z'); });
    // Nothing to encode: no bytes, no change (not an unterminated text).
    for (const std::uint32_t none : {0u, 0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
      SCOPED_TRACE(none);
      this->CheckUnchanged("abc", [none](TypeParam& s) { s.Splice(1, 1, none); });
    }
  }
}

TYPED_TEST(Splice, GrowingTakesNewStorageAndShrinkingWorksInPlace) {
  TypeParam s = this->Make("abcdef");
  s.Reserve(64);  // room enough: a growing splice moves all the same
  const auto* before = s.GetText();
  s.Splice(1, 1, this->T("XY").c_str());
  EXPECT_NE(s.GetText(), before);
  EXPECT_EQ(this->TextOf(s), this->T("aXYcdef"));
  EXPECT_EQ(s._Capacity(), 7);  // exactly the new length
  const auto* grown = s.GetText();
  s.Splice(1, 3, this->T("Z").c_str());
  EXPECT_EQ(s.GetText(), grown);
  EXPECT_EQ(this->TextOf(s), this->T("aZdef"));
  EXPECT_EQ(s.GetLength(), 5);
}

// A long text grown by splices again and again, in units: the same text as
// std::basic_string's replace, with the new length as capacity, whether its
// block grows where it lies or moves, and with an operand from its own
// storage.
TYPED_TEST(Splice, LongTextGrownRepeatedlyAsTheModel) {
  std::string utf8;
  for (int i = 0; i < 20000; ++i) utf8 += "a\xC3\xA4\xE2\x82\xAC";
  auto model = this->T(utf8);
  const auto piece = this->T("Zuordnung");
  TypeParam s = this->MakeUnits(model);
  for (int step = 0; step < 24; ++step) {
    SCOPED_TRACE(step);
    const auto pos = (std::size_t{7919} * step) % model.size();
    const int removed = step % 4;
    if (step % 3 == 2) {
      const auto from = model.size() / 3;
      model.replace(pos, static_cast<std::size_t>(removed), model.substr(from, 6));
      s._Splice({static_cast<int>(pos), true}, removed, s.GetText() + from, 6);
    } else {
      model.replace(pos, static_cast<std::size_t>(removed), piece);
      s.Splice({static_cast<int>(pos), true}, removed, piece.c_str());
    }
    ASSERT_EQ(this->TextOf(s), model);
    ASSERT_EQ(s.GetText()[s.GetLength()], 0);
    EXPECT_EQ(s._Capacity(), s.GetLength());
  }
}

// Operands read from the string's own text, before and while it changes.
TYPED_TEST(Splice, OperandInsideTheString) {
  struct TCase {
    int pos, count, from, length;
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {0, 1, 2, 4, "cdefbcdef"},  // grows: read from the old storage
      {0, 5, 3, 3, "deff"},       // in place, the operand after the range
      {3, 3, 0, 3, "abcabc"},     // in place, the operand before it
      {1, 4, 2, 3, "acdef"},      // in place, the operand inside the range
      {1, 4, 3, 2, "adef"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.expected);
    TypeParam s = this->Make("abcdef");
    s.Reserve(0);  // owned storage of exactly the length (a reference copies)
    s._Splice(c.pos, c.count, s.GetText() + c.from, c.length);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
  }
  TypeParam s = this->Make("abcdef");
  s.Splice(1, 2, s.GetText());  // a borrowed text, or a shared block, stays where it is
  EXPECT_EQ(this->TextOf(s), this->T("aabcdefdef"));
}

TEST(SpliceDeathTest, ALengthPastTheLargestIntEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Checked before anything is read beyond the first character: the
  // operand need not be that long.
  EXPECT_DEATH(
      {
        VKUtf8String s("abcdef", 6);
        s._Splice(0, 0, "x", INT_MAX);
      },
      "");
  EXPECT_DEATH(
      {
        VKSharedWideString s(u"abcdef", 6);
        s._Splice(3, 2, u"x", INT_MAX);
      },
      "");
}

// Fill on 'Hello'; points/units as in the splice table.
struct TFillCase {
  const char* text;
  int count;
  int pos;
  const char* points;
  const char* units;
};
constexpr TFillCase kFillCases[] = {
    {"ab", 3, 1, "Hababab", "Hababab"},  // drops what followed
    {"ab", 3, 0, "ababab", "ababab"},    // replaces the whole text
    {"ab", 1, 5, "Helloab", "Helloab"},  // at the length: appends
    {"ab", 2, 6, "Helloabab", nullptr},  // past the end: code points append
    {"ab", 1, 4, "Hellab", "Hellab"},    // shorter than before
    {"ab", 0, 1, nullptr, nullptr},     {"ab", -1, 1, nullptr, nullptr},
    {"ab", 2, -1, nullptr, nullptr},    {"ab", 2, INT_MAX, nullptr, nullptr},
    {"", 2, 0, nullptr, nullptr},       {nullptr, 2, 0, nullptr, nullptr},
};

TYPED_TEST(Fill, TextTable) {
  using Unit = typename TypeParam::Unit;
  for (const TFillCase& c : kFillCases) {
    for (const bool inBytes : {false, true}) {
      SCOPED_TRACE(testing::Message() << "Fill(" << (c.text ? c.text : "null") << ", " << c.count
                                      << ", " << c.pos << (inBytes ? " bytes" : "") << ")");
      const char* expected = TypeParam::kIsWide || inBytes ? c.units : c.points;
      const auto text = this->T(c.text != nullptr ? c.text : "");
      const Unit* operand = c.text != nullptr ? text.c_str() : nullptr;
      this->CheckEdit("Hello", this->T(expected != nullptr ? expected : "Hello"),
                      [&](TypeParam& s) {
                        s.Fill(operand, c.count, {c.pos, inBytes});
                      });
    }
  }
}

TYPED_TEST(Fill, ExactGrowth) {
  TypeParam s = this->Make("Hello");
  s.Fill(this->T("ab").c_str(), 3, 1);
  EXPECT_EQ(s.GetLength(), 7);
  EXPECT_EQ(s._Capacity(), 7);
}

TYPED_TEST(Fill, Characters) {
  if constexpr (TypeParam::kIsWide) {
    this->CheckEdit("xyz", this->T("x**"), [](TypeParam& s) { s.Fill(u'*', 2, 1); });
    this->CheckEdit("xyz", this->T("***"), [](TypeParam& s) { s.Fill('*', 3, 0); });
    this->CheckUnchanged("xyz", [](TypeParam& s) { s.Fill(u'\0', 2, 0); });
    // The unit form writes any unit as it is, a lone surrogate too.
    this->CheckEdit("xyz", u"x\xD800\xD800", [](TypeParam& s) { s.Fill(u'\xD800', 2, 1); });
  } else {
    this->CheckEdit("xyz", "\xC3\xA9\xC3\xA9", [](TypeParam& s) { s.Fill(0xE9u, 2, 0); });
    this->CheckEdit("xyz", "x\xC3\xA9\xC3\xA9", [](TypeParam& s) { s.Fill(0xE9u, 2, {1, true}); });
    this->CheckEdit("xyz", "x***", [](TypeParam& s) { s.Fill('*', 3, 1); });  // the int form
    this->CheckEdit("xyz", "x\xF0\x9F\x98\x80", [](TypeParam& s) { s.Fill(0x1F600, 1, 1); });
    for (const std::uint32_t none : {0u, 0xD800u, 0x110000u}) {
      SCOPED_TRACE(none);
      this->CheckUnchanged("xyz", [none](TypeParam& s) { s.Fill(none, 2, 0); });
    }
  }
  this->CheckUnchanged("xyz", [](TypeParam& s) { s.Fill('*', 0, 0); });
}

// The int form takes a code point on either width: one above U+FFFF is a
// surrogate pair on the UTF-16 kinds, and a value that is no Unicode scalar
// value writes nothing on either, as UTF-8 cannot carry it.
TYPED_TEST(Fill, CodePointsAsIntOnBothWidths) {
  struct TCase {
    int value;
    const char* utf8;  // the one character, or null: unchanged
  };
  constexpr TCase kCases[] = {
      {0x41, "A"},
      {0xE9, "\xC3\xA9"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10041, "\xF0\x90\x81\x81"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0, nullptr},
      {0xD800, nullptr},
      {0xDBFF, nullptr},
      {0xDC00, nullptr},
      {0xDFFF, nullptr},
      {0x110000, nullptr},
      {0x7FFFFFFF, nullptr},
      {-1, nullptr},
      {-0x10000 + 0x41, nullptr},  // no low 16 bits taken as a unit
      {INT_MIN, nullptr},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.value);
    if (c.utf8 == nullptr) {
      this->CheckUnchanged("xyz", [&c](TypeParam& s) { s.Fill(c.value, 2, 1); });
      continue;
    }
    const std::string one = c.utf8;
    this->CheckEdit("xyz", this->T("x" + one + one), [&c](TypeParam& s) { s.Fill(c.value, 2, 1); });
    this->CheckEdit("xyz", this->T(one), [&c](TypeParam& s) { s.Fill(c.value, 1, 0); });
    // At the end of the text, and from the end of a longer one.
    this->CheckEdit("xyz", this->T("xyz" + one), [&c](TypeParam& s) { s.Fill(c.value, 1, 3); });
  }
}

TYPED_TEST(Fill, StringAndExpressionOperands) {
  using Owned = std::conditional_t<TypeParam::kIsWide, VKWideString, VKUtf8String>;
  using Shared = std::conditional_t<TypeParam::kIsWide, VKSharedWideString, VKSharedUtf8String>;
  // A string operand is taken by its length, zeros included.
  auto ab = this->T("a");
  ab.push_back(0);
  ab += this->T("b");
  const Owned owned(ab.c_str(), 3);
  const Shared shared(ab.c_str(), 3);
  const auto withZero = this->T("x") + ab + ab;
  this->CheckEdit("xyz", withZero, [&owned](TypeParam& s) { s.Fill(owned, 2, 1); });
  this->CheckEdit("xyz", withZero, [&shared](TypeParam& s) { s.Fill(shared, 2, 1); });
  this->CheckEdit("xyz", this->T("x7!7!"), [](TypeParam& s) { s.Fill(Owned() + 7 + '!', 2, 1); });
  // The string itself: an expression of it, and a text from its storage,
  // read before the storage grows (capacity = length).
  TypeParam s = this->Make("abc");
  s.Fill(s + '!', 2, 0);
  EXPECT_EQ(this->TextOf(s), this->T("abc!abc!"));
  for (const bool reserveFirst : {false, true}) {
    TypeParam t = this->Make("abc");
    if (reserveFirst) t.Reserve(0);  // its own storage: a reference copies
    t.Fill(t.GetText(), 2, 3);
    EXPECT_EQ(this->TextOf(t), this->T("abcabcabc"));
    TypeParam u = this->Make("abc");
    if (reserveFirst) u.Reserve(0);
    u.Fill(u.GetText() + 1, 2, 0);
    EXPECT_EQ(this->TextOf(u), this->T("bcbc"));
  }
  if constexpr (!TypeParam::kIsReference) {
    TypeParam v = this->Make("abc");
    v.Fill(v, 3, 1);
    EXPECT_EQ(this->TextOf(v), this->T("aabcabcabc"));
  }
}

TYPED_TEST(Fill, SizesPastTheLargestIntRaiseBeforeWriting) {
  TypeParam s = this->Make("Hello");
  const TypeParam holder = s;
  EXPECT_THROW(s.Fill(this->T("abcd").c_str(), 0x20000000, 0), std::bad_array_new_length);
  EXPECT_THROW(s.Fill('*', INT_MAX, 5), std::bad_array_new_length);
  EXPECT_EQ(this->TextOf(s), this->T("Hello"));
  EXPECT_EQ(this->Holders(s), TypeParam::kIsShared ? 2 : 1);
}

template <class TString>
class Reserve : public TextEdits<TString> {};
using OwnedKinds = ::testing::Types<VKUtf8String, VKWideString>;
TYPED_TEST_SUITE(Reserve, OwnedKinds);

TYPED_TEST(Reserve, CapacityInTheCallersUnit) {
  constexpr int kPerPoint = TypeParam::kIsWide ? 1 : 4;
  TypeParam empty;
  empty.Reserve(10, false);
  EXPECT_EQ(empty._Capacity(), 10 * kPerPoint);
  EXPECT_EQ(empty.GetLength(), 0);
  EXPECT_EQ(empty.GetText()[0], 0);
  TypeParam bytes;
  bytes.Reserve(10, true);
  EXPECT_EQ(bytes._Capacity(), 10);
  EXPECT_EQ(bytes.GetLength(), 0);

  TypeParam s = this->Make("abc");
  s.Reserve(10, false);
  EXPECT_EQ(s._Capacity(), 10 * kPerPoint);
  EXPECT_EQ(this->TextOf(s), this->T("abc"));
  EXPECT_EQ(s.GetText()[10 * kPerPoint], 0);  // the new room ends terminated
  const auto* text = s.GetText();
  s.Reserve(2, true);  // enough already
  EXPECT_EQ(s.GetText(), text);
  EXPECT_EQ(s._Capacity(), 10 * kPerPoint);
  s.Reserve(-1, false);
  EXPECT_EQ(this->TextOf(s), this->T("abc"));
  // The core's Reserve(capacity) beside it.
  s.Reserve(50);
  EXPECT_EQ(s._Capacity(), 50);
  s.Reserve(0, false);  // empties, keeps the storage
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
  EXPECT_EQ(s._Capacity(), 50);
}

TYPED_TEST(Reserve, PastTheLargestIntRaises) {
  TypeParam s = this->Make("abc");
  if constexpr (TypeParam::kIsWide) {
    // UTF-16: INT_MAX units is the largest length itself; its block of
    // 2^32 + 10 bytes is asked for (and refused here).
    const TRefusedBlocks refused;
    EXPECT_THROW(s.Reserve(INT_MAX, false), std::runtime_error);
    EXPECT_THROW(s.ReserveNoCopy(INT_MAX, false), std::runtime_error);
    EXPECT_EQ(TRefusedBlocks::largest, (std::size_t{INT_MAX} + 1) * 2 + 10);
  } else {
    // UTF-8: four bytes a code point.
    EXPECT_THROW(s.Reserve(0x20000000, false), std::bad_array_new_length);
    EXPECT_THROW(s.ReserveNoCopy(0x20000000, false), std::bad_array_new_length);
  }
  EXPECT_EQ(this->TextOf(s), this->T("abc"));
}

TYPED_TEST(Reserve, NoCopyLeavesAnEmptyText) {
  constexpr int kPerPoint = TypeParam::kIsWide ? 1 : 4;
  TypeParam s = this->Make("abc");
  s.ReserveNoCopy(2, true);  // enough already: nothing changes
  s.ReserveNoCopy(0, false);
  s.ReserveNoCopy(-5, false);
  EXPECT_EQ(this->TextOf(s), this->T("abc"));
  s.ReserveNoCopy(10, false);
  EXPECT_EQ(s._Capacity(), 10 * kPerPoint);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
  TypeParam empty;
  empty.ReserveNoCopy(3, true);
  EXPECT_EQ(empty._Capacity(), 3);
  EXPECT_EQ(empty.GetLength(), 0);
}

}  // namespace
