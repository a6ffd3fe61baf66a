// VKStringXmlTest.cpp - XmlEscape, XmlEscaped and the reference decoders.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "chardata/VKUtf8.h"
#include "pathurl/VKStringXml.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

// The owned kind of a kind's width: what the escape core writes into.
template <class TString>
struct TOwnedOf;
template <class TWidth, class TStorage>
struct TOwnedOf<VKString<TWidth, TStorage>> {
  using Type = VKString<TWidth, TOwned>;
};

struct TEscapeCase {
  const char* text;
  bool escapeQuotes;
  const char* extraSet;  // null: none
  const char* expected;  // null: unchanged
};

struct TDecodeCase {
  const char* text;
  const char* expected;  // null: unchanged
};

template <class TString>
class XmlFixture : public TextOps<TString> {
 protected:
  // The same case through XmlEscape, XmlEscaped and the core.
  void CheckEscape(const TEscapeCase& c) {
    using Unit = typename TString::Unit;
    SCOPED_TRACE(testing::Message() << c.text << " / quotes " << c.escapeQuotes << " / "
                                    << (c.extraSet ? c.extraSet : "(null)"));
    const auto extra = this->T(c.extraSet ? c.extraSet : "");
    const Unit* const set = c.extraSet ? extra.c_str() : nullptr;
    const char* const expected = c.expected == nullptr ? c.text : c.expected;
    const auto text = this->T(c.text);

    TString s = this->Make(c.text);
    TString other = s;
    const auto* const before = s.GetText();
    s.XmlEscape(c.escapeQuotes, set);
    EXPECT_EQ(this->TextOf(s), this->T(expected));
    EXPECT_EQ(this->TextOf(other), text);
    if (c.expected == nullptr) {
      // Nothing to escape: untouched, still shared, still borrowed.
      EXPECT_EQ(s.GetText(), before);
      EXPECT_EQ(this->Holders(s), this->Holders(other));
      if (TString::kIsReference) {
        EXPECT_TRUE(this->Borrows(s));
      }
    } else {
      if (TString::kIsShared) {
        EXPECT_EQ(this->Holders(other), 1);
      }
      if (TString::kIsReference) {
        EXPECT_FALSE(this->Borrows(s));
      }
    }

    const TString escaped = TString::XmlEscaped(text.c_str(), c.escapeQuotes, set);
    EXPECT_EQ(this->TextOf(escaped), this->T(expected));
    if (TString::kIsReference) {
      EXPECT_EQ(this->Borrows(escaped), c.expected == nullptr);
      if (c.expected == nullptr) {
        EXPECT_EQ(escaped.GetText(), text.c_str());
      }
    }

    typename TOwnedOf<TString>::Type out(this->T("head:").c_str(), 5);
    const bool changed = TString::_XmlEscape(text.c_str(), out, c.escapeQuotes, set);
    EXPECT_EQ(changed, c.expected != nullptr);
    EXPECT_EQ(typename TextOps<TString>::Text(out.GetText(), out.GetLength()),
              this->T(changed ? std::string("head:") + expected : "head:"));
  }

  void CheckDecode(const TDecodeCase& c, bool numeric, bool named) {
    SCOPED_TRACE(testing::Message() << c.text << " / " << numeric << named);
    TString s = this->Make(c.text);
    s.DecodeEntities(numeric, named);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected ? c.expected : c.text));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
  }
};

template <class TString>
class XmlEscaping : public XmlFixture<TString> {};
TYPED_TEST_SUITE(XmlEscaping, AllKinds);
template <class TString>
class XmlDecoding : public XmlFixture<TString> {};
TYPED_TEST_SUITE(XmlDecoding, AllKinds);
template <class TString>
class XmlUtf8 : public XmlFixture<TString> {};
TYPED_TEST_SUITE(XmlUtf8, Utf8Kinds);
template <class TString>
class XmlWide : public XmlFixture<TString> {};
TYPED_TEST_SUITE(XmlWide, WideKinds);

TYPED_TEST(XmlEscaping, Table) {
  const TEscapeCase kCases[] = {
      {"a<b&c", false, nullptr, "a&lt;b&amp;c"},
      {"x>y", false, nullptr, "x&gt;y"},
      {"plain text", false, nullptr, nullptr},
      {"", true, "x", nullptr},
      // Quotes follow the flag alone.
      {"say \"hi\", it's", false, nullptr, nullptr},
      {"say \"hi\", it's", false, "\"'", nullptr},
      {"say \"hi\", it's", true, nullptr, "say &quot;hi&quot;, it&apos;s"},
      // Controls always; tab, LF and CR only when listed.
      {"\x01-\x08\x0B\x0C\x0E\x1F", false, nullptr, "&#1;-&#8;&#11;&#12;&#14;&#31;"},
      {"a\tb\nc\rd", false, nullptr, nullptr},
      {"a\tb\nc\rd", false, "\t\n\r", "a&#9;b&#10;c&#13;d"},
      {"a\tb\nc\rd", false, "\n", "a\tb&#10;c\rd"},
      {"caf\xC3\xA9", false, nullptr, nullptr},
      {"caf\xC3\xA9", false, "\xC3\xA9", "caf&#233;"},
      {"caf\xC3\xA9\x7F", false, "\x7F", "caf\xC3\xA9&#127;"},
      {"caf\xC3\xA9\x7F", false, "", nullptr},  // an empty set matches nothing
      // Characters with an entity keep it when listed.
      {"a<b", false, "<", "a&lt;b"},
      {"a b c", false, " b", "a&#32;&#98;&#32;c"},
      {"\xE2\x82\xAC 5", false, "\xE2\x82\xAC", "&#8364; 5"},
      // Past U+FFFF: one character on both widths, and only the one named.
      {"\xF0\x9F\x98\x80!", false, "\xF0\x9F\x98\x80", "&#128512;!"},
      {"a\xF0\x9F\x98\x80-\xF0\x9F\x98\x81!", false, "\xF0\x9F\x98\x80",
       "a&#128512;-\xF0\x9F\x98\x81!"},
      {"\xF0\x9F\x98\x80<", false, "\xC3\xA9", "\xF0\x9F\x98\x80&lt;"},
  };
  for (const TEscapeCase& c : kCases) this->CheckEscape(c);
}

TYPED_TEST(XmlEscaping, NullTextIsEmpty) {
  const TypeParam escaped = TypeParam::XmlEscaped(nullptr, true, nullptr);
  EXPECT_EQ(escaped.GetLength(), 0);
  EXPECT_FALSE(this->Borrows(escaped));
  typename TOwnedOf<TypeParam>::Type out;
  EXPECT_FALSE(TypeParam::_XmlEscape(nullptr, out, true, nullptr));
}

// Long outputs grow geometrically and agree with a model built piece by
// piece; decoding them gives back the text.
TYPED_TEST(XmlEscaping, AgreesWithAModelAndDecodesBack) {
  struct TPiece {
    const char* text;
    const char* plain;   // without quotes or extra set
    const char* quoted;  // with escapeQuotes
    const char* listed;  // when in the extra set "\t\xC3\xA9"
  };
  constexpr TPiece kPieces[] = {
      {"abc", "abc", "abc", "abc"},
      {"<", "&lt;", "&lt;", "&lt;"},
      {">", "&gt;", "&gt;", "&gt;"},
      {"&", "&amp;", "&amp;", "&amp;"},
      {"\"", "\"", "&quot;", "\""},
      {"'", "'", "&apos;", "'"},
      {"\t", "\t", "\t", "&#9;"},
      {"\x02", "&#2;", "&#2;", "&#2;"},
      {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9", "&#233;"},
      {"\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC"},
  };
  std::mt19937 random(40);
  for (int trial = 0; trial < 200; ++trial) {
    const int mode = trial % 3;
    const int count = std::uniform_int_distribution<int>(0, trial < 20 ? 2000 : 60)(random);
    std::string text;
    std::string model;
    for (int i = 0; i < count; ++i) {
      const TPiece& p = kPieces[std::uniform_int_distribution<int>(0, 9)(random)];
      text += p.text;
      model += mode == 0 ? p.plain : mode == 1 ? p.quoted : p.listed;
    }
    const auto extra = this->T("\t\xC3\xA9");
    const auto units = this->T(text);
    TypeParam escaped =
        TypeParam::XmlEscaped(units.c_str(), mode == 1, mode == 2 ? extra.c_str() : nullptr);
    ASSERT_EQ(this->TextOf(escaped), this->T(model)) << "trial " << trial;
    if (!TypeParam::kIsReference && model.size() != text.size()) {
      EXPECT_GE(escaped._Capacity(), 1024);
      EXPECT_LE(escaped._Capacity(), std::max<std::int64_t>(1024, 2 * escaped.GetLength()));
    }
    escaped.DecodeEntities(true, true);
    ASSERT_EQ(this->TextOf(escaped), units) << "trial " << trial;
  }
}

// A lead byte takes no ASCII byte with it, a zero decoded from an overlong
// form ends nothing, and malformed bytes are copied as they are.
TYPED_TEST(XmlUtf8, MalformedTextHidesNoMarkup) {
  const TEscapeCase kCases[] = {
      {"\xC3<b>", false, nullptr, "\xC3&lt;b&gt;"},
      {"x\xC3<\xC3>", false, nullptr, "x\xC3&lt;\xC3&gt;"},
      {"x\xC0\x80<script>", false, nullptr, "x\xC0\x80&lt;script&gt;"},
      {"&\xC0\x80tail", false, nullptr, "&amp;\xC0\x80tail"},
      {"\x80\x80\x80\x80<", false, nullptr, "\x80\x80\x80\x80&lt;"},
      {"\xF0\x9F<\x98", false, nullptr, "\xF0\x9F&lt;\x98"},
      {"a&\xE2\x82", false, nullptr, "a&amp;\xE2\x82"},  // cut short by the terminator
      // The same through the decoding path of a non-ASCII extra set.
      {"\xC3<b>", false, "\xC3\xA9", "\xC3&lt;b&gt;"},
      {"\xC3\xA9\xC3", false, "\xC3\xA9", "&#233;\xC3"},
      {"\xC0\x80<", false, "\xC3\xA9", "\xC0\x80&lt;"},
      {"\xE2\x82\"", true, "\xC3\xA9", "\xE2\x82&quot;"},
      // U+FFFD is a character: kept as it is, and where the extra set names
      // it, escaped beside every malformed character that reads as it.
      {"a\xFF\xEF\xBF\xBD<", false, nullptr, "a\xFF\xEF\xBF\xBD&lt;"},
      {"a\xFF\xEF\xBF\xBD\xEF\xBF\xBF", false, "\xC3\xA9", nullptr},
      {"a\xFF\xEF\xBF\xBD<", false, "\xEF\xBF\xBD", "a&#65533;&#65533;&lt;"},
  };
  for (const TEscapeCase& c : kCases) this->CheckEscape(c);
}

// A zero inside the stored text is a character: it is kept, and the text
// after it is escaped too.
TYPED_TEST(XmlEscaping, ZeroInsideTheText) {
  const auto units = this->T(std::string("a<\0b>", 5));
  TypeParam s = this->MakeUnits(units);
  if (TypeParam::kIsReference) return;  // a borrowed text ends at its first zero
  s.XmlEscape(false, nullptr);
  EXPECT_EQ(this->TextOf(s), this->T(std::string("a&lt;\0b&gt;", 11)));
}

// The UTF-16 kinds see characters: a lone surrogate stays unless listed,
// and a set listing one half of a pair names that lone unit, never the pair.
TYPED_TEST(XmlWide, SurrogatesAreCharacters) {
  using Text = typename TextOps<TypeParam>::Text;
  const Text lone = {u'a', 0xD83D, u'<'};
  TypeParam s = this->MakeUnits(lone);
  s.XmlEscape(false, nullptr);
  EXPECT_EQ(this->TextOf(s), (Text{u'a', 0xD83D} + u"&lt;"));

  const Text pair = {0xD83D, 0xDE00, u'x', 0xD83D};
  const Text high = {0xD83D};
  const TypeParam escaped = TypeParam::XmlEscaped(pair.c_str(), false, high.c_str());
  EXPECT_EQ(this->TextOf(escaped), (Text{0xD83D, 0xDE00, u'x'} + u"&#65533;"));
}

TYPED_TEST(XmlDecoding, Table) {
  constexpr TDecodeCase kCases[] = {
      {"&#60;", "<"},
      {"&#x3C;", "<"},
      {"&#x3c;", "<"},
      {"&#x41;BC&#97;", "ABCa"},
      {"&#X3C;", nullptr},  // upper-case X is no hexadecimal reference
      {"&#;", nullptr},
      {"&#x;", nullptr},
      {"&#6O;", nullptr},
      {"a&#60", nullptr},  // no ';' before the end
      {"&#", nullptr},
      {"&", nullptr},
      {"&#x", nullptr},
      {"&#-1;", nullptr},
      {"&#0;", "?"},
      {"&#x0;", "?"},
      {"&#0000;", "?"},
      {"&amp;lt;", "&lt;"},  // one pass
      {"&&lt;", "&<"},
      {"&LT;", nullptr},
      {"&lt", nullptr},
      {"&ltx;", nullptr},
      {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
      {"a &lt; b &#38; c", "a < b & c"},
      {"&#233;t&#xE9;", "\xC3\xA9t\xC3\xA9"},
      // Past U+FFFF: four bytes on UTF-8, a surrogate pair on UTF-16.
      {"&#128512;", "\xF0\x9F\x98\x80"},
      {"&#65536;", "\xF0\x90\x80\x80"},
      {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},
      // Digits saturate: a value past U+10FFFF never wraps into a character.
      {"a&#x110000;b", "ab"},
      {"a&#1114112;b", "ab"},
      {"<&#4294967356;>", "<>"},
      {"&#99999999999999999999999;", ""},
      {"&#65596;", "\xF0\x90\x80\xBC"},
      // Surrogate values are no characters on either width: the reference
      // goes, and references to the two halves of a pair make no pair.
      {"a&#xD800;b&#57343;c", "abc"},
      {"&#55357;&#56832;", ""},
      {"caf\xC3\xA9 &amp; th\xC3\xA9", "caf\xC3\xA9 & th\xC3\xA9"},
  };
  for (const TDecodeCase& c : kCases) this->CheckDecode(c, true, true);
}

TYPED_TEST(XmlDecoding, FlagsChooseTheKinds) {
  const TDecodeCase kNumericOnly[] = {{"&lt;&#60;", "&lt;<"}, {"&amp;", nullptr}};
  const TDecodeCase kNamedOnly[] = {{"&lt;&#60;", "<&#60;"}, {"&#x3C;", nullptr}};
  for (const TDecodeCase& c : kNumericOnly) this->CheckDecode(c, true, false);
  for (const TDecodeCase& c : kNamedOnly) this->CheckDecode(c, false, true);
  this->CheckDecode({"&lt;&#60;", nullptr}, false, false);

  TypeParam s = this->Make("&lt;&#60;");
  s.DecodeCharacterReferences();
  EXPECT_EQ(this->TextOf(s), this->T("&lt;<"));
  s.DecodeNamedEntities();
  EXPECT_EQ(this->TextOf(s), this->T("<<"));
}

// Without an '&' nothing is written: shared stays shared, borrowed stays
// borrowed. With one, the other holder keeps the old text.
TYPED_TEST(XmlDecoding, WritesOnlyWhenThereIsAReference) {
  for (const char* text : {"no references", "a &lt; b"}) {
    SCOPED_TRACE(text);
    const bool changes = std::string(text).find('&') != std::string::npos;
    TypeParam s = this->Make(text);
    TypeParam other = s;
    const auto* const before = s.GetText();
    s.DecodeEntities(true, true);
    EXPECT_EQ(this->TextOf(other), this->T(text));
    EXPECT_EQ(this->TextOf(s), this->T(changes ? "a < b" : text));
    if (!changes) {
      EXPECT_EQ(s.GetText(), before);
    }
    if (TypeParam::kIsShared) {
      EXPECT_EQ(this->Holders(other), changes ? 1 : 2);
    }
    if (TypeParam::kIsReference) {
      EXPECT_EQ(this->Borrows(s), !changes);
    }
  }
}

// An ASCII '&' after a lead byte starts a reference of its own.
TYPED_TEST(XmlUtf8, ReferenceAfterAMalformedLead) {
  this->CheckDecode({"\xC3&lt;", "\xC3<"}, true, true);
  this->CheckDecode({"\xF0\x9F&#60;\x98", "\xF0\x9F<\x98"}, true, true);
}

TYPED_TEST(XmlDecoding, ParsersMoveTheCursorOnlyOnSuccess) {
  struct TParse {
    const char* text;  // after the '&'
    bool named;
    std::uint32_t value;  // 0: fails
    int used;
  };
  constexpr TParse kCases[] = {
      {"#60;x", false, '<', 4}, {"#x1F600;", false, 0x1F600, 8},
      {"#0;", false, '?', 3},   {"#99999999;", false, 0x110000, 10},
      {"#6", false, 0, 0},      {"lt;", false, 0, 0},
      {"quot;x", true, '"', 5}, {"apos;", true, '\'', 5},
      {"amp", true, 0, 0},      {"#60;", true, 0, 0},
  };
  for (const TParse& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto units = this->T(c.text);
    const auto* cursor = units.c_str();
    std::uint32_t value = 0;
    const bool parsed = c.named ? TypeParam::_ParseNamedEntity(cursor, value)
                                : TypeParam::_ParseCharacterReference(cursor, value);
    EXPECT_EQ(parsed, c.value != 0);
    if (parsed) {
      EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(cursor - units.c_str(), c.used);
  }
}

// A long extra set (looked up through its index) against a model of the
// set: each listed character becomes its numeric reference, decimal, of
// its code point on both widths (a pair on UTF-16 is one character).
TYPED_TEST(XmlEscaping, LongExtraSetMatchesTheModel) {
  using Text = typename TextOps<TypeParam>::Text;
  std::vector<char32_t> setCodePoints;
  for (char32_t c = 'A'; c <= 'Z'; ++c) setCodePoints.push_back(c);
  for (char32_t c = 0xC0; c <= 0xFF; ++c) setCodePoints.push_back(c);
  for (char32_t c = 0x4E00; c < 0x4E00 + 1500; c += 2) setCodePoints.push_back(c);
  for (char32_t c = 0x1F600; c < 0x1F600 + 100; ++c) setCodePoints.push_back(c);
  setCodePoints.push_back(0x9FA0);
  std::string set;
  for (const char32_t c : setCodePoints) {
    char bytes[4];
    char* end = bytes;
    Utf8EncodeCodePoint(end, c);
    set.append(bytes, end);
  }
  const Text extra = this->T(set);
  const std::set<std::uint32_t> members(setCodePoints.begin(), setCodePoints.end());
  std::string utf8;
  for (int i = 0; i < 4000; ++i) {
    utf8 += "\xE9\xBE\xA0";                                          // the last member
    utf8 += i % 3 == 0 ? "\xE4\xB8\x81" : "\xE4\xB8\x80";            // U+4E01 no, U+4E00 yes
    if (i % 10 == 0) utf8 += "aZ\xC3\x80\xC2\xA9\xF0\x9F\x98\x81x";  // a no, Z yes, À yes, © no
  }
  const Text text = this->T(utf8);
  Text expected;
  const auto reference = [](std::uint32_t value) {
    std::string digits = "&#" + std::to_string(value) + ";";
    return Text(digits.begin(), digits.end());
  };
  for (std::size_t at = 0; at < text.size();) {
    std::uint32_t value;
    std::size_t next = at + 1;
    if constexpr (TypeParam::kIsWide) {
      const bool pair = text[at] >= 0xD800 && text[at] < 0xDC00;
      value = pair ? 0x10000 + ((text[at] - 0xD800u) << 10) + (text[at + 1] - 0xDC00u) : text[at];
      next += pair ? 1 : 0;
    } else {
      const char* p = text.c_str() + at;
      value = Utf8DecodeNext(p);
      next = static_cast<std::size_t>(p - text.c_str());
    }
    expected += members.count(value) != 0 ? reference(value) : text.substr(at, next - at);
    at = next;
  }
  EXPECT_EQ(this->TextOf(TypeParam::XmlEscaped(text.c_str(), false, extra.c_str())), expected);
  TypeParam s = this->MakeUnits(text);
  s.XmlEscape(false, extra.c_str());
  EXPECT_EQ(this->TextOf(s), expected);
}

}  // namespace
