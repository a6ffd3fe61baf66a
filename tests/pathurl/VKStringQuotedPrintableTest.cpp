// VKStringQuotedPrintableTest.cpp - quoted-printable encoding of wide strings.
#include <gtest/gtest.h>

#include <string>

#include "string/VKString.h"
#include "tests/string/VKFailingStringAllocator.h"

namespace {

std::u16string Encode(const std::u16string& text) {
  VKWideString s(text.data(), static_cast<int>(text.size()));
  VKWideString& result = s.EncodeQuotedPrintable();
  EXPECT_EQ(&result, &s);
  return std::u16string(s.GetText(), s.GetLength());
}

struct TCase {
  const char16_t* text;
  const char16_t* encoded;
};

constexpr TCase kCases[] = {
    {u"", u""},
    {u"plain text, 100% (ok)!", u"plain text, 100% (ok)!"},
    {u"a=b", u"a=3Db"},
    {u"a.b", u"a.b"},
    {u".a", u"=2Ea"},
    {u"x\r\n.y", u"x\r\n=2Ey"},
    {u"a \r\nb", u"a=20\r\nb"},
    {u"a\t\r", u"a=09\r\n"},
    {u"a\rb", u"a\r\nb"},
    {u"a\nb", u"a=0Ab"},
    {u"\r\n\n", u"\r\n=0A"},
    {u"a\tb", u"a\tb"},
    {u"end  ", u"end  "},  // blanks at the very end stay
    {u"\u00E9", u"=E9"},
    {u"\u007F\u0001\u00FF", u"=7F=01=FF"},
    // No octet in Latin-1: one '?' per character, a surrogate pair one, a
    // lone surrogate one of its own.
    {u"\u20AC", u"?"},
    {u"a\u20ACb\U0001F600", u"a?b?"},
    {u"\xD83D\xDE00\xDE00\xD83Dz\xD83D", u"???z?"},
};

TEST(StringQuotedPrintable, Cases) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(c.text)));
    EXPECT_EQ(Encode(c.text), c.encoded);
  }
}

TEST(StringQuotedPrintable, LongLinesTakeSoftBreaks) {
  const std::u16string letters(100, u'a');
  EXPECT_EQ(Encode(letters), std::u16string(71, u'a') + u"=\r\n" + std::u16string(29, u'a'));
  // Escapes fill a line to exactly 76 units: 25 of them and the '='.
  std::u16string line;
  for (int i = 0; i < 25; ++i) line += u"=3D";
  line += u"=\r\n";
  EXPECT_EQ(Encode(std::u16string(50, u'=')), line + line);
  // A '.' right after a soft break starts a line.
  EXPECT_EQ(Encode(std::u16string(71, u'a') + u"."), std::u16string(71, u'a') + u"=\r\n=2E");
}

// A blank that a soft break followed stands before the '=' of that break:
// the CR after it is a plain line break, and the blank is kept.
TEST(StringQuotedPrintable, ABlankBeforeASoftBreakIsNotReplacedAtTheCR) {
  const std::u16string text = std::u16string(70, u'a') + u" \r\nb";
  EXPECT_EQ(Encode(text), std::u16string(70, u'a') + u" =\r\n\r\nb");
  const std::u16string tab = std::u16string(70, u'a') + u"\t\r";
  EXPECT_EQ(Encode(tab), std::u16string(70, u'a') + u"\t=\r\n\r\n");
}

TEST(StringQuotedPrintable, EncodingStopsAtTheFirstZero) {
  EXPECT_EQ(Encode(std::u16string(u"a=\0b", 4)), u"a=3D");
}

// Long texts whose lines repeat: escaped throughout (the output three times
// the source, grown in many steps), and blank-ended lines whose LF writes
// nothing. Each result is its line repeated, of exactly its length.
TEST(StringQuotedPrintable, LongTextsEncodeLineByLine) {
  std::u16string escapes;
  for (int i = 0; i < 25; ++i) escapes += u"=E4";
  struct TLine {
    std::u16string text;
    std::u16string encoded;
  };
  const TLine lines[] = {
      {std::u16string(25, u'\u00E4'), escapes + u"=\r\n"},
      {u"Zeile \u00E4 ok \r\n", u"Zeile =E4 ok=20\r\n"},
  };
  for (const TLine& line : lines) {
    std::u16string text, encoded;
    for (int i = 0; i < 40000; ++i) {
      text += line.text;
      encoded += line.encoded;
    }
    VKWideString s(text.data(), static_cast<int>(text.size()));
    s.EncodeQuotedPrintable();
    EXPECT_TRUE(std::u16string(s.GetText(), s.GetLength()) == encoded);
    EXPECT_EQ(s._Capacity(), s.GetLength());
  }
}

TEST(StringQuotedPrintable, GrowsExactlyAndKeepsTheStringOnFailure) {
  const std::u16string text = std::u16string(300, u'=');
  VKWideString s(text.data(), static_cast<int>(text.size()));
  {
    // The first block (room for the source) comes; the first growth fails.
    const VKFailingStringAllocator failing(2, VKFailingStringAllocator::TFailure::kThrow);
    EXPECT_THROW(s.EncodeQuotedPrintable(), std::bad_alloc);
    EXPECT_TRUE(failing.Failed());
  }
  EXPECT_EQ(std::u16string(s.GetText(), s.GetLength()), text);
  s.EncodeQuotedPrintable();
  EXPECT_EQ(s.GetLength(), 300 * 3 + 12 * 3);  // 12 soft breaks
  EXPECT_EQ(s._Capacity(), s.GetLength());
}

}  // namespace
