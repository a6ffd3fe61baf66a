// VKEscaperCharactersTest.cpp - the escapers and the entity decoder on the
// characters a unit walk gets wrong: those past U+FFFF, lone surrogates,
// and UTF-8 bytes that spell a surrogate or a value past U+10FFFF.
//
// A reference names one character, its code point, on both widths, and
// never a value that is no Unicode scalar value: "&#65533;" stands there.
// A character that is not escaped is kept as its units. On well-formed
// text the two widths agree: the same call, converted, gives the same text.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "chardata/VKUtf8.h"
#include "pathurl/VKStringHtml.h"
#include "pathurl/VKStringPercent.h"
#include "pathurl/VKStringXml.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class Unit>
std::basic_string<Unit> Widen(const std::string& ascii) {
  return std::basic_string<Unit>(ascii.begin(), ascii.end());
}

// One character, or two, and what each escaper writes for it.
template <class Unit>
struct TCharacterCase {
  std::basic_string<Unit> units;      // the character(s)
  std::basic_string<Unit> neighbour;  // a set that names none of them
  const char* reference;              // the references naming them
  const char* percent;                // their percent escapes
  std::basic_string<Unit> decoded;    // the references decoded
  const char* quotedPrintable = "";   // UTF-16: what quoted-printable writes
};

std::vector<TCharacterCase<char>> CharacterCases(char) {
  const std::string replacement = "\xEF\xBF\xBD";
  return {
      {"\xF0\x90\x80\x80", "\xF0\x90\x80\x81", "&#65536;", "%F0%90%80%80", "\xF0\x90\x80\x80"},
      {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBE", "&#1114111;", "%F4%8F%BF%BF", "\xF4\x8F\xBF\xBF"},
      // An encoded surrogate, and a value past U+10FFFF: no scalar values,
      // and not U+FFFD either, though their references are U+FFFD's.
      {"\xED\xA0\x80", replacement, "&#65533;", "%ED%A0%80", replacement},
      {"\xED\xBF\xBF", "\xED\xA0\x80", "&#65533;", "%ED%BF%BF", replacement},
      {"\xF4\x90\x80\x80", replacement, "&#65533;", "%F4%90%80%80", replacement},
  };
}

std::vector<TCharacterCase<VKWChar>> CharacterCases(VKWChar) {
  using Text = std::u16string;
  const Text replacement = {0xFFFD};
  return {
      // A set entry that is one half of a pair names no pair.
      {Text{0xD800, 0xDC00}, Text{0xD800}, "&#65536;", "%F0%90%80%80", Text{0xD800, 0xDC00}, "?"},
      {Text{0xDBFF, 0xDFFF}, Text{0xDFFF}, "&#1114111;", "%F4%8F%BF%BF", Text{0xDBFF, 0xDFFF}, "?"},
      // Lone surrogates: a set names them only by themselves, a pair or
      // U+FFFD does not; they are written as U+FFFD wherever a reference
      // or UTF-8 stands. Each case stands once last in the text too.
      {Text{0xD800}, Text{0xD800, 0xDC00}, "&#65533;", "%EF%BF%BD", replacement, "?"},
      {Text{0xDC00}, replacement, "&#65533;", "%EF%BF%BD", replacement, "?"},
      {Text{0xDE00, 0xD83D}, Text{0xD83D, 0xDE00}, "&#65533;&#65533;", "%EF%BF%BD%EF%BF%BD",
       replacement + replacement, "??"},
  };
}

template <class TString>
class EscaperCharacters : public TextOps<TString> {};
TYPED_TEST_SUITE(EscaperCharacters, AllKinds);

// Each character between markup and last in the text ("<" X "a" X), through
// every escaper and back through the decoder.
TYPED_TEST(EscaperCharacters, Table) {
  using Unit = typename TypeParam::Unit;
  using Text = typename TextOps<TypeParam>::Text;
  for (const TCharacterCase<Unit>& c : CharacterCases(Unit{})) {
    SCOPED_TRACE(c.reference);
    const Text& x = c.units;
    const Text text = Widen<Unit>("<") + x + Widen<Unit>("a") + x;
    const Text kept = Widen<Unit>("&lt;") + x + Widen<Unit>("a") + x;
    const Text escaped = Widen<Unit>(std::string("&lt;") + c.reference + "a" + c.reference);

    TypeParam s = this->MakeUnits(text);
    s.XmlEscape(false, nullptr);
    EXPECT_EQ(this->TextOf(s), kept);
    EXPECT_EQ(this->TextOf(TypeParam::XmlEscaped(text.c_str(), false, c.neighbour.c_str())), kept);
    TypeParam listed = this->MakeUnits(text);
    listed.XmlEscape(false, x.c_str());
    EXPECT_EQ(this->TextOf(listed), escaped);
    EXPECT_EQ(this->TextOf(TypeParam::XmlEscaped(text.c_str(), true, x.c_str())), escaped);

    TypeParam html = this->MakeUnits(text);
    html.HtmlEncode(false);
    EXPECT_EQ(this->TextOf(html), escaped);
    EXPECT_EQ(this->TextOf(TypeParam::HtmlEncoded(text.c_str(), true)), escaped);

    // What the escapes read back as: the character where it is a scalar
    // value, else U+FFFD.
    listed.DecodeEntities(true, true);
    EXPECT_EQ(this->TextOf(listed), Widen<Unit>("<") + c.decoded + Widen<Unit>("a") + c.decoded);

    TypeParam percent = this->MakeUnits(text);
    percent.PercentEncode(0);
    EXPECT_EQ(this->TextOf(percent), Widen<Unit>(std::string("%3C") + c.percent + "a" + c.percent));

    if constexpr (std::is_same_v<TypeParam, VKWideString>) {
      TypeParam qp = this->MakeUnits(text);
      qp.EncodeQuotedPrintable();
      EXPECT_EQ(this->TextOf(qp),
                Widen<Unit>(std::string("<") + c.quotedPrintable + "a" + c.quotedPrintable));
    }
  }
}

// References to values past U+FFFF become the character on both widths;
// those to a surrogate or past U+10FFFF go, also where two of them name
// the halves of a pair.
TYPED_TEST(EscaperCharacters, DecodedReferences) {
  struct TDecode {
    const char* text;
    const char* expected;
  };
  constexpr TDecode kCases[] = {
      {"&#65536;&#x10000;", "\xF0\x90\x80\x80\xF0\x90\x80\x80"},
      {"&#1114111;&#x10FFFF;", "\xF4\x8F\xBF\xBF\xF4\x8F\xBF\xBF"},
      {"&#128512;|&#x1F600;", "\xF0\x9F\x98\x80|\xF0\x9F\x98\x80"},
      {"a&#xD800;b&#56320;c&#xDFFF;d", "abcd"},
      {"&#55357;&#56832;", ""},
      {"&#xD83D;&#xDE00;x", "x"},
      {"<&#x110000;&#1114112;>", "<>"},
      {"&#65533;&#xFFFF;", "\xEF\xBF\xBD\xEF\xBF\xBF"},
  };
  for (const TDecode& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.DecodeEntities(true, false);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
  }
}

// The UTF-16 kind beside the UTF-8 kind of the same storage.
template <class TWide>
struct TNarrowOf;
template <class TStorage>
struct TNarrowOf<VKString<TUtf16, TStorage>> {
  using Type = VKString<TUtf8, TStorage>;
};

template <class TWide>
class EscaperWidths : public TextOps<TWide> {
 protected:
  using TNarrow = typename TNarrowOf<TWide>::Type;

  // Random well-formed UTF-8, mostly characters past U+FFFF and markup,
  // with references (of scalar values and of others) among them.
  std::string RandomText(std::mt19937& random, int count) {
    static constexpr const char* kPieces[] = {"<",
                                              ">",
                                              "&",
                                              "\"",
                                              "'",
                                              "a",
                                              "\t",
                                              "\n",
                                              "\r\n",
                                              "\x01",
                                              "%",
                                              " ",
                                              "/",
                                              "\\",
                                              ":",
                                              "\xC3\xA9",
                                              "\xE2\x82\xAC",
                                              "\xEF\xBF\xBD",
                                              "&#128512;",
                                              "&#x1F600;",
                                              "&#xD800;",
                                              "&#55357;&#56832;",
                                              "&#x110000;",
                                              "&lt;",
                                              "&amp;lt;",
                                              "&#0;",
                                              "&#65536;",
                                              "%F0%9F%98%80"};
    constexpr std::uint32_t kSupplementary[] = {0x10000, 0x10FFFF, 0x1F600, 0x1F601,
                                                0x1D400, 0x10400,  0x20000};
    std::string text;
    for (int i = 0; i < count; ++i) {
      const int pick = std::uniform_int_distribution<int>(0, 9)(random);
      if (pick < 5) {
        std::uint32_t c = kSupplementary[std::uniform_int_distribution<int>(0, 6)(random)];
        if (pick == 0) c = std::uniform_int_distribution<std::uint32_t>(0x10000, 0x10FFFF)(random);
        char bytes[4];
        char* end = bytes;
        Utf8EncodeCodePoint(end, c);
        text.append(bytes, end);
      } else {
        text +=
            kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(random)];
      }
    }
    return text;
  }

  // The wide string's text in UTF-8.
  static std::string Utf8Of(const TWide& s) {
    const VKUtf8String utf8 = VKWideString::ConvertToUTF8String(s.GetText(), s.GetLength());
    return std::string(utf8.GetText(), utf8.GetLength());
  }
  static std::string TextOf(const TNarrow& s) { return std::string(s.GetText(), s.GetLength()); }
  // The UTF-8 kind holding the text; a reference kind borrows it.
  static TNarrow MakeNarrow(const std::string& text) {
    if constexpr (TNarrow::kIsReference) {
      TNarrow s;
      s = text.c_str();
      return s;
    } else {
      return TNarrow(text.c_str(), static_cast<int>(text.size()));
    }
  }
};
TYPED_TEST_SUITE(EscaperWidths, WideKinds);

TYPED_TEST(EscaperWidths, AgreeOnWellFormedText) {
  using TNarrow = typename TNarrowOf<TypeParam>::Type;
  std::mt19937 random(88);
  for (int trial = 0; trial < 400; ++trial) {
    const std::string text = this->RandomText(random, trial % 40);
    const std::string set = this->RandomText(random, trial % 7);
    const auto wideText = this->T(text);
    const auto wideSet = this->T(set);
    const bool flag = (trial & 1) != 0;
    const char* const narrowExtra = trial % 5 == 0 ? nullptr : set.c_str();
    const VKWChar* const wideExtra = trial % 5 == 0 ? nullptr : wideSet.c_str();
    SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << text << " / " << set);

    // One call on both widths: the UTF-8 result, and the UTF-16 one in UTF-8.
    const auto agree = [&](const char* name, const std::string& input, auto call) {
      SCOPED_TRACE(name);
      TNarrow narrow = this->MakeNarrow(input);
      TypeParam wide = this->Make(input);
      call(narrow, narrowExtra);
      call(wide, wideExtra);
      EXPECT_EQ(this->Utf8Of(wide), this->TextOf(narrow));
    };
    agree("XmlEscape", text, [flag](auto& s, const auto* extra) { s.XmlEscape(flag, extra); });
    agree("XmlEscaped", text, [flag](auto& s, const auto* extra) {
      s = std::decay_t<decltype(s)>::XmlEscaped(s.GetText(), flag, extra);
    });
    agree("HtmlEncode", text, [flag](auto& s, const auto*) { s.HtmlEncode(flag); });
    agree("DecodeEntities", text, [flag](auto& s, const auto*) { s.DecodeEntities(true, flag); });
    const int mode = trial % 3;
    agree("PercentEncode", text, [mode](auto& s, const auto*) { s.PercentEncode(mode); });
    agree("PercentDecode", text,
          [mode](auto& s, const auto*) { s.PercentEncode(mode).PercentDecode(); });
    agree("MakeFileUrl", text, [](auto& s, const auto*) { s.MakeFileUrl(); });
    agree("MakeFilePath", "file://" + text, [](auto& s, const auto*) { s.MakeFilePath(); });
  }
}

}  // namespace
