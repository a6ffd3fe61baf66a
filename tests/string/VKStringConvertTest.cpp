// VKStringConvertTest.cpp - UTF-8 into every kind, UTF-8 strings from UTF-16,
// views and the UTF-8 buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "string/VKString.h"
#include "string/VKUtf8Buffer.h"
#include "tests/platform/VKRandomText.h"
#include "tests/platform/VKReferenceUtf.h"
#include "tests/string/VKStringTestKinds.h"

namespace {

template <class TString>
std::basic_string<typename TString::Unit> TextOf(const TString& s) {
  return std::basic_string<typename TString::Unit>(s.GetText(), s.GetLength());
}

// The text a kind holds after taking `utf8`: the bytes themselves in the
// UTF-8 kinds, `utf16` in the UTF-16 kinds.
template <class TString>
std::basic_string<typename TString::Unit> Expected(const std::string& utf8,
                                                   const std::u16string& utf16) {
  if constexpr (TString::kIsWide) {
    return utf16;
  } else {
    return utf8;
  }
}

std::string Hex(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    char piece[4];
    std::snprintf(piece, sizeof piece, "%02X ", static_cast<unsigned char>(c));
    out += piece;
  }
  return out;
}

template <class T>
class ConvertFrom : public ::testing::Test {};
TYPED_TEST_SUITE(ConvertFrom, AllKinds);

struct TTextCase {
  const char* utf8;
  std::u16string utf16;
};

TYPED_TEST(ConvertFrom, EveryLengthClass) {
  // clang-format off
  const TTextCase cases[] = {
      {"Gr\xC3\xBC" "e", u"Gr\u00FCe"},  // 47 72 C3 BC 65: four units
      {"\xC2\x80\xDF\xBF", u"\u0080\u07FF"},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xEF\xBF\xBF", u"\u65E5\u672C\uFFFF"},
      {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U0001F600\U0010FFFF"},  // pairs
      {"Die Stra\xC3\x9F" "e f\xC3\xBChrt nach \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80.",
       u"Die Stra\u00DFe f\u00FChrt nach \u6771\u4EAC \U0001F600."},
  };
  // clang-format on
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(Hex(c.utf8));
    const std::string bytes = c.utf8;
    const auto expected = Expected<TypeParam>(bytes, c.utf16);
    TypeParam s;
    EXPECT_EQ(&s.ConvertFromUTF8String(bytes.c_str(), static_cast<int>(bytes.size())), &s);
    EXPECT_EQ(TextOf(s), expected);
    EXPECT_EQ(s.GetLength(), static_cast<int>(expected.size()));
    TypeParam fromView;
    fromView.ConvertFromUTF8String(VKUtf8View{bytes.c_str(), -1});
    EXPECT_EQ(TextOf(fromView), expected);
    TypeParam fromString;
    fromString.ConvertFromUTF8String(VKUtf8String(bytes.c_str(), static_cast<int>(bytes.size())));
    EXPECT_EQ(TextOf(fromString), expected);
  }
}

TYPED_TEST(ConvertFrom, IllFormedInput) {
  // The UTF-8 kinds copy without validating; the UTF-16 kinds replace each
  // maximal subpart of an ill-formed sequence with U+FFFD.
  const TTextCase cases[] = {
      // An encoded lone surrogate; overlongs; sequences cut short by the
      // count and by the next character.
      {"\xED\xA0\x80|", u"\uFFFD\uFFFD\uFFFD|"},
      {"\xC0\x80|\xE0\x80\xAF", u"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD"},
      {"a\xE3\x81", u"a\uFFFD"},
      {"\xF0\x9F\x98|", u"\uFFFD|"},
      {"\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF", std::u16string(8, u'\uFFFD')},
      {"\x80\xBF", u"\uFFFD\uFFFD"},  // continuation bytes with no lead
  };
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(Hex(c.utf8));
    const std::string bytes = c.utf8;
    TypeParam s;
    s.ConvertFromUTF8String(bytes.c_str(), static_cast<int>(bytes.size()));
    EXPECT_EQ(TextOf(s), Expected<TypeParam>(bytes, c.utf16));
  }
}

TYPED_TEST(ConvertFrom, NullZeroAndNegativeCounts) {
  const std::string bytes("x\xC3\xA9z\0tail", 9);
  const auto xez = Expected<TypeParam>("x\xC3\xA9z", u"x\u00E9z");
  TypeParam s;
  s.ConvertFromUTF8String(bytes.c_str(), -1);  // up to the terminator
  EXPECT_EQ(TextOf(s), xez);
  s.ConvertFromUTF8String(nullptr, 3);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
  s.ConvertFromUTF8String(bytes.c_str(), 9);  // a count reads past zeros
  EXPECT_EQ(s.GetLength(), TypeParam::kIsWide ? 8 : 9);
  s.ConvertFromUTF8String(bytes.c_str(), 0);
  EXPECT_EQ(s.GetLength(), 0);
  s.ConvertFromUTF8String(VKUtf8View{nullptr, -1});
  EXPECT_EQ(s.GetLength(), 0);
  if constexpr (!TypeParam::kIsReference) {
    // Emptied in place: the block stays for the next text.
    EXPECT_FALSE(s._IsNullText());
  }
}

TEST(ConvertFromReference, NegativeCountBorrows) {
  std::string caller = "borrowed";
  VKUtf8StringRef r;
  r.ConvertFromUTF8String("owned text", 10);  // an owned block, freed by the borrow
  EXPECT_TRUE(r._OwnsText());
  r.ConvertFromUTF8String(caller.c_str(), -1);
  EXPECT_FALSE(r._OwnsText());
  EXPECT_EQ(r.GetText(), caller.c_str());
  EXPECT_EQ(r.GetLength(), 8);
  r.SetStringEnd(3);  // the first write copies
  EXPECT_TRUE(r._OwnsText());
  EXPECT_EQ(TextOf(r), "bor");
  EXPECT_EQ(caller, "borrowed");
  // A count copies; the UTF-16 record never borrows UTF-8 text.
  r.ConvertFromUTF8String(caller.c_str(), 4);
  EXPECT_TRUE(r._OwnsText());
  EXPECT_EQ(TextOf(r), "borr");
  VKWideStringRef w;
  w.ConvertFromUTF8String(caller.c_str(), -1);
  EXPECT_TRUE(w._OwnsText());
  EXPECT_EQ(TextOf(w), u"borrowed");
}

template <class T>
class ConvertFromShared : public ::testing::Test {};
using SharedKinds = ::testing::Types<VKSharedUtf8String, VKSharedWideString>;
TYPED_TEST_SUITE(ConvertFromShared, SharedKinds);

TYPED_TEST(ConvertFromShared, OtherHoldersKeepTheirText) {
  const auto old = Lit<TypeParam>("old text");
  TypeParam a(old.c_str(), static_cast<int>(old.size()));
  TypeParam b(a);
  ASSERT_EQ(a.GetText(), b.GetText());
  a.ConvertFromUTF8String("new", 3);
  EXPECT_EQ(TextOf(a), Lit<TypeParam>("new"));
  EXPECT_EQ(TextOf(b), old);
  TypeParam c(b);
  c.ConvertFromUTF8String(nullptr, 0);  // drops the share, writes nothing
  EXPECT_TRUE(c._IsNullText());
  EXPECT_EQ(TextOf(b), old);
  TypeParam d(b);
  d.ConvertFromUTF8String("x", 0);
  EXPECT_TRUE(d._IsNullText());
  EXPECT_EQ(TextOf(b), old);
}

TYPED_TEST(ConvertFrom, StorageIsExactAndReused) {
  // "日本" is 6 bytes, 2 units.
  const char* const japan = "\xE6\x97\xA5\xE6\x9C\xAC";
  const std::int64_t exact = TypeParam::kIsWide ? 2 : 6;
  TypeParam s;
  s.ConvertFromUTF8String(japan, 6);
  EXPECT_EQ(s._Capacity(), exact);
  s.Reserve(100);
  const auto* block = s.GetText();
  s.ConvertFromUTF8String(japan, 6);
  EXPECT_EQ(s.GetText(), block);  // large enough: kept
  EXPECT_EQ(s._Capacity(), 100);
  EXPECT_EQ(s.GetLength(), static_cast<int>(exact));
  // Short storage grows to exactly the new text, which replaces the old.
  TypeParam t;
  t.ConvertFromUTF8String("ab", 2);
  t.ConvertFromUTF8String("wxyz", 4);
  EXPECT_EQ(TextOf(t), Lit<TypeParam>("wxyz"));
  EXPECT_EQ(t._Capacity(), 4);
}

template <class T>
class ConvertFromUtf8Kind : public ::testing::Test {};
using Utf8Kinds = ::testing::Types<VKUtf8String, VKSharedUtf8String, VKUtf8StringRef>;
TYPED_TEST_SUITE(ConvertFromUtf8Kind, Utf8Kinds);

TYPED_TEST(ConvertFromUtf8Kind, TextFromItsOwnStorage) {
  TypeParam s("hello world", 11);
  s.ConvertFromUTF8String(s.GetText() + 6, 5);
  EXPECT_EQ(TextOf(s), "world");
  TypeParam t("same", 4);
  t.ConvertFromUTF8String(t.GetText(), -1);
  EXPECT_EQ(TextOf(t), "same");
  const auto view = t.GetView();
  EXPECT_EQ(view.text, t.GetText());
  EXPECT_EQ(view.length, 4);
  EXPECT_EQ(&t.ConvertToUTF8String(), &t);  // the string itself, no copy
  const TypeParam& constant = t;
  EXPECT_EQ(&constant.ConvertToUTF8String(), &t);
}

struct TToUtf8Case {
  std::u16string units;
  int count;  // -1: the zero-terminated form
  std::string bytes;
};

template <class T>
class ConvertTo : public ::testing::Test {};
TYPED_TEST_SUITE(ConvertTo, AllKinds);

TYPED_TEST(ConvertTo, StaticFormsFromUtf16) {
  const TToUtf8Case cases[] = {
      {u"\U0001F600", -1, "\xF0\x9F\x98\x80"},
      {u"A\u00E9", -1, "A\xC3\xA9"},
      {u"\u0800\uFFFF\U0010FFFF", -1, "\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF"},
      // The pair counts as two units; a counted zero is a byte.
      {u"\U0001F600", 2, "\xF0\x9F\x98\x80"},
      {std::u16string(u"a\0b", 3), 3, std::string("a\0b", 3)},
      {u"abc", 2, "ab"},
      // Only a D800-DBFF unit followed by a DC00-DFFF unit is a pair; any
      // other surrogate is U+FFFD, and the unit after it stays.
      {std::u16string{0xD800, u'A'}, -1, "\xEF\xBF\xBD\x41"},
      {std::u16string{u'A', 0xD800}, -1, "A\xEF\xBF\xBD"},  // not paired with the terminator
      {u"\U0001F600", 1, "\xEF\xBF\xBD"},                   // nor with a unit beyond the count
      {std::u16string{0xDC00, 0xD800}, -1, "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const TToUtf8Case& c : cases) {
    SCOPED_TRACE(Hex(c.bytes));
    const VKUtf8String s = c.count < 0 ? TypeParam::ConvertToUTF8String(c.units.c_str())
                                       : TypeParam::ConvertToUTF8String(c.units.c_str(), c.count);
    EXPECT_EQ(Hex(TextOf(s)), Hex(c.bytes));
    EXPECT_EQ(s.GetLength(), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(s._Capacity(), static_cast<std::int64_t>(c.bytes.size()));  // measured exactly
  }
  const std::uint16_t units[] = {0x47, 0xFC, 0};
  EXPECT_EQ(TextOf(TypeParam::ConvertToUTF8String(units)), "G\xC3\xBC");
}

TYPED_TEST(ConvertTo, NoTextGivesTheSharedEmptyText) {
  const VKWChar* const none = nullptr;
  EXPECT_TRUE(TypeParam::ConvertToUTF8String(none)._IsNullText());
  EXPECT_TRUE(TypeParam::ConvertToUTF8String(none, 3)._IsNullText());
  EXPECT_TRUE(TypeParam::ConvertToUTF8String(u"", -1)._IsNullText());
  EXPECT_TRUE(TypeParam::ConvertToUTF8String(u"abc", 0)._IsNullText());
  EXPECT_TRUE(TypeParam::ConvertToUTF8String(u"abc", -1)._IsNullText());
  EXPECT_TRUE(TypeParam::ConvertToUTF8String(static_cast<const char*>(nullptr))._IsNullText());
  EXPECT_TRUE(TypeParam::ConvertToUTF8String("")._IsNullText());
  const char* const text = "copied";
  const VKUtf8String copy = TypeParam::ConvertToUTF8String(text);
  EXPECT_NE(copy.GetText(), text);
  EXPECT_EQ(TextOf(copy), "copied");
  EXPECT_EQ(copy._Capacity(), 6);
}

TEST(ConvertTo, MemberOfTheUtf16KindsReadsTheStoredLength) {
  const VKWChar units[] = {u'\u00C4', u'b', 0, u'c'};
  const VKWideString wide(units, 4);
  EXPECT_EQ(TextOf(wide.ConvertToUTF8String()), std::string("\xC3\x84\x62\0c", 5));
  const VKSharedWideString shared(units, 2);
  EXPECT_EQ(TextOf(shared.ConvertToUTF8String()), "\xC3\x84\x62");
  VKWideStringRef reference;
  reference = units;  // borrowed up to the first zero
  EXPECT_EQ(TextOf(reference.ConvertToUTF8String()), "\xC3\x84\x62");
}

template <class T>
class ConvertWide : public ::testing::Test {};
using WideKinds = ::testing::Types<VKWideString, VKSharedWideString, VKWideStringRef>;
TYPED_TEST_SUITE(ConvertWide, WideKinds);

TYPED_TEST(ConvertWide, AgreesWithTheModelAndRoundTrips) {
  // One target converted into again and again: its storage is reused when
  // large enough and replaced when short, and must hold the text either way.
  TRandomText random(11);
  TypeParam target;
  for (int round = 0; round < 300; ++round) {
    const std::string bytes = random.ValidUtf8(random.Pick(1, 200));
    SCOPED_TRACE(Hex(bytes));
    target.ConvertFromUTF8String(bytes.c_str(), static_cast<int>(bytes.size()));
    const std::u16string units = TextOf(target);
    EXPECT_EQ(units, ReferenceToUtf16(bytes));
    EXPECT_EQ(TextOf(target.ConvertToUTF8String()), bytes);
    const std::u16string wide = random.ValidUtf16(random.Pick(1, 200));
    const VKUtf8String narrow =
        TypeParam::ConvertToUTF8String(wide.c_str(), static_cast<int>(wide.size()));
    EXPECT_EQ(TextOf(narrow), ReferenceToUtf8(wide));
    target.ConvertFromUTF8String(narrow);
    EXPECT_EQ(TextOf(target), wide);
  }
}

TYPED_TEST(ConvertWide, StorageThatFailsLeavesAWholeString) {
  TypeParam s;
  s.ConvertFromUTF8String("ab", 2);
  const VKStringAllocateFn previous =
      VKSetStringAllocatorForTesting([](std::size_t) -> void* { return nullptr; });
  // "wxyz" does not fit the two units: the storage must grow, and cannot.
  EXPECT_THROW(s.ConvertFromUTF8String("wxyz", 4), std::runtime_error);
  VKSetStringAllocatorForTesting(previous);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText()[0], 0);
}

TEST(Utf8Buffer, CopiesWithTheTerminator) {
  const VKUtf8Buffer buffer(u"Gr\u00FC\u00DFe");
  ASSERT_NE(buffer.text, nullptr);
  EXPECT_EQ(buffer.size, 8);  // seven bytes and the terminator
  EXPECT_EQ(std::string(buffer.text, 8), std::string("Gr\xC3\xBC\xC3\x9F\x65\0", 8));
  const VKWChar lone[] = {u'a', 0xDC00, 0};
  const VKUtf8Buffer replaced(lone);
  EXPECT_EQ(std::string(replaced.text), "a\xEF\xBF\xBD");
  const VKUtf8Buffer empty(u"");
  EXPECT_EQ(empty.size, 1);
  EXPECT_EQ(empty.text[0], 0);
  const VKUtf8Buffer none(nullptr);
  EXPECT_EQ(none.text, nullptr);
  EXPECT_EQ(none.size, 0);
}

}  // namespace
