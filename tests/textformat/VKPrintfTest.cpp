// VKPrintfTest.cpp - printf-style formatting of the owned kinds.
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <new>
#include <stdexcept>
#include <string>

#include "string/VKString.h"
#include "string/VKStringAllocator.h"
#include "tests/textformat/VKTextFormatTestKinds.h"

namespace {

std::u16string Widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// The narrow and the UTF-16 form against the C library for the same
// conversion, in the conventions both share.
template <class... TArgs>
void ExpectLikeTheCLibrary(const char* format, TArgs... args) {
  SCOPED_TRACE(format);
  char expected[512];
  const int n = std::snprintf(expected, sizeof expected, format, args...);
  ASSERT_GE(n, 0);
  VKUtf8String narrow;
  narrow.Format(format, args...);
  EXPECT_EQ(std::string(narrow.GetText()), expected);
  const std::u16string wideFormat = Widen(format);
  VKWideString wide;
  wide.Format(wideFormat.c_str(), args...);
  EXPECT_EQ(std::u16string(wide.GetText()), Widen(expected));
}

TEST(Format, IntegerConversions) {
  ExpectLikeTheCLibrary("%d|%i|%u", 42, -42, 42u);
  ExpectLikeTheCLibrary("[%5d][%-5d][%05d][%+d][% d]", 42, 42, -42, 42, 42);
  ExpectLikeTheCLibrary("[%.3d][%8.3d][%-8.3d][%08.3d]", 7, -7, 7, 7);
  ExpectLikeTheCLibrary("[%.0d][%5.0d][%#.0o][%#o][%#x][%#X][%#x]", 0, 0, 0, 8, 255, 255, 0);
  ExpectLikeTheCLibrary("[%x][%X][%o][%#08x]", 0xDEADBEEFu, 0xDEADBEEFu, 0777u, 0x2Au);
  ExpectLikeTheCLibrary("[%hhd][%hhu][%hd][%hu]", 0x1FF, 0x1FF, 0x18000, 0x18000);
  ExpectLikeTheCLibrary("[%ld][%lu][%lx][%li]", LONG_MIN, ULONG_MAX, ULONG_MAX, -5000000000L);
  ExpectLikeTheCLibrary("[%lld][%llu][%jd][%zu][%td]", INT64_MIN, UINT64_MAX,
                        static_cast<std::intmax_t>(-5), static_cast<std::size_t>(123),
                        static_cast<std::ptrdiff_t>(-9));
  ExpectLikeTheCLibrary("[%*d][%-*d][%.*d][%*d]", 6, 1, 6, 2, 4, 3, -4, 5);
  ExpectLikeTheCLibrary("100%% [%c][%3c][%-3c]", 'x', 'y', 'z');
}

// The grouping flag is taken as printf takes it in the C locale, the
// test's own: nothing is grouped, and the other flags still hold.
TEST(Format, TheGroupingFlagGroupsNothingAsInTheCLocale) {
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  ExpectLikeTheCLibrary("[%'d][%'i][%'u][%'lld]", 1234567, -1234567, 4000000000u,
                        static_cast<long long>(INT64_MIN));
  ExpectLikeTheCLibrary("[%'10d][%'-10d][%'010d][%'+d][%0'8.3d]", 12345, 12345, -12345, 1234, 7);
  ExpectLikeTheCLibrary("[%'.2f][%'F][%'g][%'G][%'12.1f]", 1234567.891, 98765.4321, 1234567.0,
                        0.000012345, -9876543.21);
}

// The floating conversions write the decimal point of the program's
// numeric locale, as printf does; the grouping flag still groups nothing,
// and the integers and AssignDouble are as in the C locale. Runs where a
// locale with a decimal comma is installed.
TEST(Format, FloatingConversionsWriteTheLocalesDecimalPoint) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  bool comma = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    comma = std::setlocale(LC_NUMERIC, name) != nullptr;
    if (comma) break;
  }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ExpectLikeTheCLibrary("[%.2f][%e][%G][%a][%#.0f]", 1.5, 1.5, 0.25, 1.5, 2.0);
  // printf would group here ("1.234.567,2"); Format does not.
  VKUtf8String narrow;
  narrow.Format("[%'.1f][%'d]", 1234567.25, 1234567);
  VKWideString wide;
  wide.Format(u"[%'.1f][%'d]", 1234567.25, 1234567);
  VKUtf8String fixed;
  fixed.AssignDouble(2.5, 2, false, 0, true, false, false);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_STREQ(narrow.GetText(), "[1234567,2][1234567]");
  EXPECT_EQ(std::u16string(wide.GetText()), u"[1234567,2][1234567]");
  EXPECT_STREQ(fixed.GetText(), "2.50");
}

TEST(Format, ACharacterZeroEndsTheText) {
  VKUtf8String narrow;
  narrow.Format("a%cb%d", 0, 5);
  EXPECT_EQ(narrow.GetLength(), 1);
  EXPECT_STREQ(narrow.GetText(), "a");
  VKWideString wide;
  wide.Format(u"a%cb%d", 0, 5);
  EXPECT_EQ(wide.GetLength(), 1);
  EXPECT_EQ(std::u16string(wide.GetText()), u"a");
}

TEST(Format, FloatingConversions) {
  ExpectLikeTheCLibrary("[%f][%.2f][%10.3f][%-10.1f][%010.2f][%+.1f][% .1f]", 3.14159, 2.675, -1.5,
                        2.25, -3.5, 1.0, 1.0);
  ExpectLikeTheCLibrary("[%e][%.2E][%g][%G][%#g][%a][%A][%012a]", 12345.678, 0.000123, 1e-5, 1e20,
                        1.0, 1.0, -0.5, 1.0);
  ExpectLikeTheCLibrary("[%08f][%-8f][%8F]", 1.0 / 0.0, -1.0 / 0.0, 0.0 / 0.0);
  ExpectLikeTheCLibrary("[%Lf][%lf][%.0f][%#.0f]", 1.25L, 2.5, 2.5, 3.0);
  ExpectLikeTheCLibrary("[%.40f]", 0.1);
}

// A format the compilers cannot see, and so do not check: one that they
// would warn of, to see what the formatter makes of it all the same.
const char* Unchecked(const char* format) {
  const char* volatile hidden = format;
  return hidden;
}

TEST(Format, StringsAndCharactersOfEachWidth) {
  VKUtf8String narrow;
  narrow.Format("[%s][%5s][%-5s][%.2s]", "abc", "ab", "ab", "abcdef");
  EXPECT_STREQ(narrow.GetText(), "[abc][   ab][ab   ][ab]");
  narrow.Format(Unchecked("[%hs]"), "h");
  EXPECT_STREQ(narrow.GetText(), "[h]");
  // wchar_t text into the narrow form, as printf takes it: UTF-8, what is
  // no code point (a surrogate, beyond U+10FFFF) as U+FFFD, and a precision
  // that never cuts a character.
  narrow.Format("[%ls][%.3ls][%lc][%lc][%lc]", L"\u00E4\U0001F600", L"a\u20AC", wint_t{0x20AC},
                wint_t{0xD800}, wint_t{0x110000});
  EXPECT_STREQ(narrow.GetText(),
               "[\xC3\xA4\xF0\x9F\x98\x80][a][\xE2\x82\xAC][\xEF\xBF\xBD][\xEF\xBF\xBD]");
  const wchar_t notCodePoints[] = {0xDC00, 0x41, 0x110000, 0};
  narrow.Format("%ls", notCodePoints);
  EXPECT_STREQ(narrow.GetText(),
               "\xEF\xBF\xBD"
               "A"
               "\xEF\xBF\xBD");
  narrow.Format(Unchecked("%s|%ls"), static_cast<const char*>(nullptr),
                static_cast<const wchar_t*>(nullptr));
  EXPECT_STREQ(narrow.GetText(), "(null)|(null)");
  // Precision bounds the reading too: no terminator needed behind it.
  const char unterminated[3] = {'x', 'y', 'z'};
  narrow.Format("%.3s", unterminated);
  EXPECT_STREQ(narrow.GetText(), "xyz");

  VKWideString wide;
  wide.Format(u"[%s][%ls][%4s]", u"\u00E4\U0001F600", u"b", u"c");
  EXPECT_EQ(std::u16string(wide.GetText()), u"[\u00E4\U0001F600][b][   c]");
  // A precision counts units and never cuts a surrogate pair: a high
  // surrogate as the last unit it takes is left out, the unit after it
  // unread (so a lone high there goes too); a pair that fits is written
  // whole, and a width pads what was written.
  wide.Format(u"[%.1s][%.2s][%.3s][%4.2s][%.2s][%.1s]", u"\U0001F600x", u"a\U0001F600",
              u"a\U0001F600x", u"a\U0001F600", u"\xDE00\U0001F600", u"\xD800");
  EXPECT_EQ(std::u16string(wide.GetText()), u"[][a][a\U0001F600][   a][\xDE00][]");
  // The precision bounds the reading: a buffer that ends with a high
  // surrogate right at the precision is not read past.
  const VKWChar cutPair[2] = {u'y', 0xD83D};
  wide.Format(u"[%.2s]", cutPair);
  EXPECT_EQ(std::u16string(wide.GetText()), u"[y]");
  // Without a precision a lone surrogate is written as it is, last too.
  wide.Format(u"%s%c", u"\xDE00", 0xD83D);
  EXPECT_EQ(std::u16string(wide.GetText()), u"\xDE00\xD83D");
  // UTF-8 into the UTF-16 form; %hc is a byte, its unit the byte's value.
  wide.Format(u"[%hs][%.1hs][%c][%lc][%hc]", "\xC3\xA4\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 0xD83D,
              0x20AC, 0xE9);
  EXPECT_EQ(std::u16string(wide.GetText()), u"[\u00E4\U0001F600][][\xD83D][\u20AC][\u00E9]");
  // Ill-formed UTF-8 is converted as the strings convert it: one U+FFFD for
  // the cut sequence, and the byte that cut it is kept.
  wide.Format(u"[%hs][%.2hs]", "\xC3(x", "\xC3(x");
  EXPECT_EQ(std::u16string(wide.GetText()), u"[\uFFFD(x][\uFFFD(]");
  VKWideString converted;
  converted.ConvertFromUTF8String("\xC3(x", -1);
  wide.Format(u"%hs", "\xC3(x");
  EXPECT_EQ(std::u16string(wide.GetText()), std::u16string(converted.GetText()));
}

// "l" reads the platform's long, as printf does and as the compilers'
// format check expects: all 64 bits of it here.
TEST(Format, LongIsThePlatformsLong) {
  VKUtf8String s;
  s.Format("%ld %lu %lx", -5000000000L, 8000000000UL, 0xABCDEF012345UL);
  EXPECT_STREQ(s.GetText(), "-5000000000 8000000000 abcdef012345");
  VKWideString wide;
  wide.Format(u"%ld %lu", -5000000000L, 8000000000UL);
  EXPECT_EQ(std::u16string(wide.GetText()), u"-5000000000 8000000000");
}

template <class T>
class FormatGrowth : public ::testing::Test {};
TYPED_TEST_SUITE(FormatGrowth, OwnedKinds);

// A format in the kind's width; it lives until the next call.
template <class TString>
const typename TString::Unit* Percent(const char* format) {
  static TextOfKind<TString> text;
  text = Lit<TString>(format);
  return text.c_str();
}

TYPED_TEST(FormatGrowth, TheStorageIsExactlyTheLength) {
  for (int length : {1, 1023, 1024, 1025, 2048, 2049, 5000, 300000}) {
    SCOPED_TRACE(length);
    TypeParam s;
    s.Format(Percent<TypeParam>("%*d"), length, 7);
    ASSERT_EQ(s.GetLength(), length);
    EXPECT_EQ(s._Capacity(), length);  // shrunk after the last attempt
    EXPECT_EQ(s.GetText()[length - 1], '7');
  }
}

// The C library's text for a format and its arguments, however long.
template <class... TArgs>
std::string CText(const char* format, TArgs... args) {
  const int n = std::snprintf(nullptr, 0, format, args...);
  EXPECT_GE(n, 0) << format;
  std::string text(static_cast<std::size_t>(n < 0 ? 0 : n), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}

TYPED_TEST(FormatGrowth, ALongOutputIsTheCLibrarysText) {
  const std::string longText(1000000, 'x');
  const auto arg = Lit<TypeParam>(longText.c_str());
  const char* const ctext = longText.c_str();
  struct TCase {
    const char* format;
    std::string expected;
    void (*formatWith)(TypeParam&, const typename TypeParam::Unit*, const void*);
  };
  using Unit = typename TypeParam::Unit;
  const TCase cases[] = {
      {"%*d", CText("%*d", 1000000, 1),
       [](TypeParam& s, const Unit* f, const void*) { s.Format(f, 1000000, 1); }},
      {"%-*d|%.*x", CText("%-*d|%.*x", 700000, -1, 300000, 255u),
       [](TypeParam& s, const Unit* f, const void*) { s.Format(f, 700000, -1, 300000, 255u); }},
      {"[%s]%1000001s", CText("[%s]%1000001s", ctext, ctext),
       [](TypeParam& s, const Unit* f, const void* t) {
         s.Format(f, static_cast<const Unit*>(t), static_cast<const Unit*>(t));
       }},
      // Precisions past what the C library is asked for: its zeros are
      // added here, before an exponent, and %g still drops them.
      {"%.20000f|%.20000e|%.20000a", CText("%.20000f|%.20000e|%.20000a", 0.1, 1.0 / 3, 1.5),
       [](TypeParam& s, const Unit* f, const void*) { s.Format(f, 0.1, 1.0 / 3, 1.5); }},
      {"%#.20000g|%.20000G|%#.20000G", CText("%#.20000g|%.20000G|%#.20000G", 1e-300, 0.1, 2.0),
       [](TypeParam& s, const Unit* f, const void*) { s.Format(f, 1e-300, 0.1, 2.0); }},
      {"%030000.20000f|%-25000.18000E|", CText("%030000.20000f|%-25000.18000E|", -2.5, 7.0),
       [](TypeParam& s, const Unit* f, const void*) { s.Format(f, -2.5, 7.0); }},
      {"%.20000Le|%.20000Lf|%#.20000La",
       CText("%.20000Le|%.20000Lf|%#.20000La", 3e-4950L, 1e4000L, 0.75L),
       [](TypeParam& s, const Unit* f, const void*) { s.Format(f, 3e-4950L, 1e4000L, 0.75L); }},
      {"%.20000f|%020000.20000e", CText("%.20000f|%020000.20000e", 1.0 / 0.0, -(0.0 / 0.0)),
       [](TypeParam& s, const Unit* f, const void*) { s.Format(f, 1.0 / 0.0, -(0.0 / 0.0)); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.format);
    TypeParam s = MakeAscii<TypeParam>("old");
    c.formatWith(s, Percent<TypeParam>(c.format), arg.c_str());
    ASSERT_EQ(s.GetLength(), static_cast<int>(c.expected.size()));
    EXPECT_EQ(s._Capacity(), s.GetLength());
    EXPECT_TRUE(TextOf(s) == Lit<TypeParam>(c.expected.c_str()));
  }
}

// Outputs of more than 0x7FFFFFFF units, by a width, a precision or their
// sum, on every conversion that takes them.
TYPED_TEST(FormatGrowth, AnOutputPastTheLargestStringThrowsBeforeAnythingIsWritten) {
  using Unit = typename TypeParam::Unit;
  const auto a = Lit<TypeParam>("a");
  struct TCase {
    const char* format;
    void (*formatWith)(TypeParam&, const Unit*, const Unit*);
  };
  const TCase cases[] = {
      {"%*d", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, INT_MIN, 1); }},
      {"%2147483647d%2147483647d",
       [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1, 2); }},
      {"x%2147483647u", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1u); }},
      {"%.2147483647d%x", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1, 2u); }},
      {"%#.*o%X", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, INT_MAX, 1u, 2u); }},
      {"%2147483647s%s", [](TypeParam& s, const Unit* f, const Unit* t) { s.Format(f, t, t); }},
      {"%-2147483647c%c", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 'a', 'b'); }},
      {"%2147483647p%p", [](TypeParam& s, const Unit* f,
                            const Unit* t) { s.Format(f, t, static_cast<const void*>(nullptr)); }},
      {"%.2147483647f", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1.0); }},
      {"%.*e", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, INT_MAX, 1.0); }},
      {"%#.2147483647g", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1.0); }},
      {"%.2147483647A", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1.0); }},
      {"%.2147483647Lf", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1.0L); }},
      {"%2147483647f%f",
       [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, 1.0 / 0.0, 1.0); }},
      {"%*.*G", [](TypeParam& s, const Unit* f, const Unit*) { s.Format(f, INT_MIN, 5, 1.0); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.format);
    TypeParam s = MakeAscii<TypeParam>("old");
    const auto* const text = s.GetText();
    const std::int64_t capacity = s._Capacity();
    EXPECT_THROW(c.formatWith(s, Percent<TypeParam>(c.format), a.c_str()),
                 std::bad_array_new_length);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("old"));
    EXPECT_EQ(s.GetText(), text);
    EXPECT_EQ(s._Capacity(), capacity);
  }
  // Whereas a huge precision that %g drops, or one on a text, is no output.
  TypeParam s;
  s.Format(Percent<TypeParam>("%.2147483647g|%.2147483647s"), 1.0, a.c_str());
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("1|a"));
}

struct TRefusingAllocator {
  static inline std::size_t largest = 0;
  static void* Refuse(std::size_t bytes) {
    if (bytes > largest) largest = bytes;
    return nullptr;
  }
};

// Outputs of up to 0x7FFFFFFF units are lengths of either width: the
// string's block is asked for (and refused here, so nothing is taken).
TYPED_TEST(FormatGrowth, AnOutputOfTheLargestLengthIsAskedFor) {
  using Unit = typename TypeParam::Unit;
  for (const int width : {0x7FFFFFFA, 0x7FFFFFFF}) {
    SCOPED_TRACE(width);
    TypeParam s;
    TRefusingAllocator::largest = 0;
    const VKStringAllocateFn previous = VKSetStringAllocatorForTesting(&TRefusingAllocator::Refuse);
    EXPECT_THROW(s.Format(Percent<TypeParam>("%*d"), width, 1), std::runtime_error);
    VKSetStringAllocatorForTesting(previous);
    EXPECT_EQ(TRefusingAllocator::largest,
              (static_cast<std::size_t>(width) + 1) * sizeof(Unit) + 10);
  }
}

TYPED_TEST(FormatGrowth, ARoomierStringOffersAllOfIt) {
  TypeParam s;
  s.ReserveForOverwrite(5000);
  s.Format(Percent<TypeParam>("%3000d"), 1);
  EXPECT_EQ(s.GetLength(), 3000);
  EXPECT_EQ(s._Capacity(), 3000);
}

TYPED_TEST(FormatGrowth, NothingToFormatReleasesTheStorage) {
  TypeParam s = MakeAscii<TypeParam>("old");
  s.Format(Percent<TypeParam>(""));
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s.GetText(), TypeParam::NullText());
  s = MakeAscii<TypeParam>("old");
  s.Format(nullptr);
  EXPECT_EQ(s.GetText(), TypeParam::NullText());
  const auto empty = Lit<TypeParam>("");
  s.Format(Percent<TypeParam>("%s"), empty.c_str());
  EXPECT_EQ(s.GetText(), TypeParam::NullText());
}

TYPED_TEST(FormatGrowth, TheOwnTextAsFormatOrArgumentIsReadBeforeItIsReplaced) {
  for (int room : {0, 1024, 3000}) {  // a new block, and storage that is reused
    SCOPED_TRACE(room);
    TypeParam s = MakeAscii<TypeParam>("abc");
    s.Reserve(room);
    s.Format(Percent<TypeParam>("%s!"), s.GetText());
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("abc!"));
    s = MakeAscii<TypeParam>("[%d|%s]");
    s.Reserve(room);
    s.Format(s.GetText(), 5, s.GetText() + 4);
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("[5|%s]]"));
    EXPECT_EQ(s._Capacity(), s.GetLength());
    // A refused format read from the own text still leaves the string empty.
    s = MakeAscii<TypeParam>("%n");
    s.Reserve(room);
    s.Format(s.GetText(), nullptr);
    EXPECT_EQ(s.GetLength(), 0);
  }
}

TYPED_TEST(FormatGrowth, RefusedFormatsLeaveAnEmptyString) {
  int written = 0;
  // %n would write through an argument, positional arguments read them out
  // of order; the others are no conversion or do not fit their length.
  const char* const refused[] = {"%n",       "abc%n", "%1$d", "%*1$d",         "%q",
                                 "%",        "abc%",  "%5%",  "%Ld",           "%hp",
                                 "%llc",     "%Ls",   "%hhf", "%99999999999d", "%.99999999999d",
                                 "%\xC3\xA4"};
  for (const char* format : refused) {
    SCOPED_TRACE(format);
    TypeParam s = MakeAscii<TypeParam>("old");
    s.Format(Percent<TypeParam>(format), &written, 1, 2);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s._Capacity(), 1024);  // the first attempt's storage, not shrunk
    EXPECT_EQ(written, 0);
  }
  // Refused wherever it stands, even beyond the first attempt's room.
  TypeParam s;
  s.Format(Percent<TypeParam>("%2000d%n"), 1, &written);
  EXPECT_EQ(s.GetLength(), 0);
  EXPECT_EQ(s._Capacity(), 1024);
  EXPECT_EQ(written, 0);
}

}  // namespace
