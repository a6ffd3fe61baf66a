// VKStringHtmlTest.cpp - HtmlEncode, HtmlEncoded and the entity-name tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pathurl/VKHtmlEntityNames.h"
#include "pathurl/VKStringHtml.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

// Runs the HTML encoder over UTF-8 cases on every string kind and compares the entity-name tables.
// The fixture converts a row's text to the kind's own code units, encodes it in place, as a new
// string and through the core, and holds all three results to one expected text. The last test
// sets a freshly constructed name table against the constant one.
struct THtmlCase {
  const char* text;
  bool lineBreaksAsBr;
  const char* expected;
};

template <class TString>
class HtmlFixture : public TextOps<TString> {
 protected:
  // The same case in place, as a new string, and through the core into a
  // string that held text before.
  void CheckHtml(const THtmlCase& c) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << c.lineBreaksAsBr);
    const auto expected = this->T(c.expected);
    const auto text = this->T(c.text);
    TString s = this->Make(c.text);
    // Copied before the encoding, so on a sharing kind both strings hold one buffer; an encoder
    // that wrote into it without unsharing would change this text too.
    TString other = s;
    s.HtmlEncode(c.lineBreaksAsBr);
    EXPECT_EQ(this->TextOf(s), expected);
    EXPECT_EQ(this->TextOf(other), text);
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    EXPECT_EQ(this->TextOf(TString::HtmlEncoded(text.c_str(), c.lineBreaksAsBr)), expected);
    // The target starts with text so that a core that appended instead of replacing would fail.
    TString out = this->Make("old text");
    TString::_HtmlEncode(out, text.c_str(), c.lineBreaksAsBr);
    EXPECT_EQ(this->TextOf(out), expected);
  }
};

template <class TString>
class HtmlEncoding : public HtmlFixture<TString> {};
TYPED_TEST_SUITE(HtmlEncoding, AllKinds);
// Malformed byte sequences can only be written in the UTF-8 kinds, so their rows need a suite of
// their own.
template <class TString>
class HtmlUtf8 : public HtmlFixture<TString> {};
TYPED_TEST_SUITE(HtmlUtf8, Utf8Kinds);

TYPED_TEST(HtmlEncoding, Table) {
  // With breaks on, CR LF counts as one break but LF CR as two, so "a\n\rb" gets two BR tags, each
  // followed by CR LF. With breaks off CR and LF pass through, while a tab still becomes a number.
  // C3 97 is U+00D7, which has no name in the table, hence 215.
  const THtmlCase kCases[] = {
      {"<b>&", false, "&lt;b&gt;&amp;"},
      {"\"", false, "&quot;"},
      {"it's", false, "it's"},
      {"plain ~ text", true, "plain ~ text"},
      {"a\r\nb", false, "a\r\nb"},
      {"a\r\nb", true, "a<BR>\r\nb"},
      {"a\n\rb", false, "a\n\rb"},
      {"a\n\rb", true, "a<BR>\r\n<BR>\r\nb"},
      {"a\rb\n", true, "a<BR>\r\nb<BR>\r\n"},
      {"\r\n\r\n", true, "<BR>\r\n<BR>\r\n"},
      {"\t", false, "&#9;"},
      {"\x01\x1F", true, "&#1;&#31;"},
      {"\x7F", false, "&#127;"},
      {"\xC2\xA0", false, "&#160;"},
      {"\xC2\xBF", false, "&#191;"},
      {"\xC3\x97", false, "&#215;"},
      {"\xC3\xB7", false, "&#247;"},
      {"\xC3\xA9t\xC3\xA9", false, "&eacute;t&eacute;"},
      {"\xC3\xBF", false, "&yuml;"},
      {"\xC3\x80\xC3\x86\xC3\x90\xC3\x9E\xC3\x9F\xC3\xB0\xC3\xBE", false,
       "&Agrave;&AElig;&ETH;&THORN;&szlig;&eth;&thorn;"},
      {"\xC4\x80", false, "&#256;"},
      {"\xE2\x82\xAC", false, "&#8364;"},
      {"\xF0\x9F\x98\x80", false, "&#128512;"},  // one reference on both widths
      {"", true, ""},
  };
  for (const THtmlCase& c : kCases) this->CheckHtml(c);
}

TYPED_TEST(HtmlEncoding, NullAndEmpty) {
  const TypeParam encoded = TypeParam::HtmlEncoded(nullptr, true);
  EXPECT_EQ(encoded.GetLength(), 0);
  EXPECT_FALSE(this->Borrows(encoded));
  TypeParam s;
  s.HtmlEncode(true);
  EXPECT_EQ(s.GetLength(), 0);
}

// A reference record that owns its text encodes it as the owned kinds do.
TYPED_TEST(HtmlEncoding, OwnedReferenceText) {
  TypeParam s = this->Make("x");
  s += this->T("<\xC3\xA9>").c_str();  // a reference record now owns its text
  EXPECT_FALSE(this->Borrows(s));
  s.HtmlEncode(false);
  EXPECT_EQ(this->TextOf(s), this->T("x&lt;&eacute;&gt;"));
}

// Long results grow geometrically and stay whole.
TYPED_TEST(HtmlEncoding, LongText) {
  std::string text;
  std::string expected;
  // Three steps add 14 units to the expected text (6 + 2 + 6), so 1000 rounds give 14000 units
  // from 5000 UTF-8 bytes or 4000 UTF-16 units.
  for (int i = 0; i < 3000; ++i) {
    text += i % 3 == 0 ? "\xC3\xA4" : i % 3 == 1 ? "ab" : "\n";
    expected += i % 3 == 0 ? "&auml;" : i % 3 == 1 ? "ab" : "<BR>\r\n";
  }
  TypeParam s = this->Make(text);
  s.HtmlEncode(true);
  EXPECT_EQ(this->TextOf(s), this->T(expected));
  if (!TypeParam::kIsReference) {
    EXPECT_GE(s._Capacity(), s.GetLength());
    // The upper bound limits slack to the result's own length: at most 28000 units here.
    EXPECT_LE(s._Capacity(), 2 * s.GetLength());
  }
}

// A malformed lead byte takes no ASCII byte with it: the markup and the
// line break after it are encoded, the malformed bytes read as U+FFFD.
TYPED_TEST(HtmlUtf8, MalformedTextLosesNoCharacter) {
  // A broken sequence gives one 65533 for the bytes it spans: C0 80 gives one, two stray 80 bytes
  // give two.
  const THtmlCase kCases[] = {
      {"\xC3<", false, "&#65533;&lt;"},
      {"\xC3\n", true, "&#65533;<BR>\r\n"},
      {"\xC3\r\n", false, "&#65533;\r\n"},
      {"\xC0\x80x", false, "&#65533;x"},
      {"\x80\x80", false, "&#65533;&#65533;"},
      {"a\xE2\x82", false, "a&#65533;"},  // cut short by the terminator
  };
  for (const THtmlCase& c : kCases) this->CheckHtml(c);
}

// The constructor's tables equal the encoder's, name for name.
template <class TChar>
void CheckEntityTable() {
  const VKHtmlEntityNames<TChar> built;
  const VKHtmlEntityNames<TChar>& table = kVKHtmlEntityNames<TChar>;
  int named = 0;
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    // Must be an ASSERT: it leaves the function on a mismatch, before a string is built from a
    // null name below.
    ASSERT_EQ(built.names[c] == nullptr, table.names[c] == nullptr);
    if (table.names[c] == nullptr) continue;
    ++named;
    EXPECT_EQ(std::basic_string<TChar>(built.names[c]), std::basic_string<TChar>(table.names[c]));
  }
  // Four markup characters plus the 64 codes from 0xC0 to 0xFF, less 0xD7 and 0xF7: 4 + 62 = 66.
  EXPECT_EQ(named, 66);
  const auto name = [&table](int c) {
    std::string narrow;
    for (const TChar* p = table.names[c]; p != nullptr && *p != 0; ++p) {
      narrow += static_cast<char>(*p);
    }
    return narrow;
  };
  EXPECT_EQ(name('"'), "quot");
  EXPECT_EQ(name('&'), "amp");
  EXPECT_EQ(name('<'), "lt");
  EXPECT_EQ(name('>'), "gt");
  EXPECT_EQ(name(0xC0), "Agrave");
  EXPECT_EQ(name(0xC6), "AElig");
  EXPECT_EQ(name(0xD0), "ETH");
  EXPECT_EQ(name(0xDE), "THORN");
  EXPECT_EQ(name(0xDF), "szlig");
  EXPECT_EQ(name(0xF0), "eth");
  EXPECT_EQ(name(0xFF), "yuml");
  // The braces turn the apostrophe into an int, since the list needs one element type to be
  // deduced.
  for (int c : {0, int{'\''}, 0x7F, 0xA0, 0xBF, 0xD7, 0xF7}) {
    EXPECT_EQ(table.names[c], nullptr) << c;
  }
  for (int c = 0xC0; c < 0x100; ++c) {
    EXPECT_EQ(table.names[c] == nullptr, c == 0xD7 || c == 0xF7);
  }
}

TEST(HtmlEntityNames, ConstructedTablesMatchTheEncoders) {
  CheckEntityTable<char>();
  CheckEntityTable<VKWChar>();
}

}  // namespace
