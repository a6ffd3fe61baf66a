// VKMalformedUtf8WalkTest.cpp - every member family walks malformed UTF-8
// by the same characters.
//
// Each shape is written as the characters the bounded step of
// chardata/VKUtf8.h finds in it, each with its class, so the table itself
// is the reference walk; every member must agree with it: counts,
// positions, substrings, searches both ways, tokens, every rewriter, a
// trim, the case mappings and Reverse. Beside the malformed bytes stand
// the characters whose values a walk might take for its own markers
// (U+FFFD, U+FFFE, U+FFFF, U+10FFFF, a zero unit): they are characters
// like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/textops/VKInPlaceEdits.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

using namespace std::string_literals;

// A: ASCII. W: well formed, more than one byte (U+FFFD itself among them).
// M: malformed (a stray continuation byte, a lead cut short, a lead
// F8-FF): U+FFFD, and where it stays its own bytes. N: a complete overlong:
// U+FFFD, matched by no filter's set and dropped by a filter's rewrite once
// it has begun. Z: a zero unit.
struct TChar {
  std::string bytes;
  char kind;
};

struct TShape {
  const char* name;
  std::vector<TChar> chars;
};

const std::vector<TShape>& Shapes() {
  static const std::vector<TShape> kShapes = {
      {"two-byte lead before ASCII", {{"x", 'A'}, {"\xC3", 'M'}, {"a", 'A'}, {"b", 'A'}}},
      {"three-byte lead before ASCII", {{"x", 'A'}, {"\xE2\x82", 'M'}, {"a", 'A'}, {"b", 'A'}}},
      {"three-byte lead before a delimiter",
       {{"a", 'A'}, {";", 'A'}, {"\xE2", 'M'}, {";", 'A'}, {"b", 'A'}, {";", 'A'}, {"c", 'A'}}},
      {"four-byte lead before ASCII", {{"\xF0\x9F\x98", 'M'}, {"a", 'A'}, {";", 'A'}}},
      {"four-byte lead at the end", {{"b", 'A'}, {"\xF0\x9F", 'M'}}},
      {"lead bytes at the end", {{"a", 'A'}, {"\xC3", 'M'}, {"\xE2", 'M'}, {"\xF0", 'M'}}},
      {"lead F8-FF", {{"\xF8\x80\x80\x80", 'M'}, {"a", 'A'}, {"\xFF", 'M'}, {";", 'A'}}},
      {"stray continuation bytes",
       {{"\x80", 'M'}, {"\xBF", 'M'}, {"a", 'A'}, {"\xE2\x82\xAC", 'W'}, {"\x82", 'M'}}},
      {"overlongs",
       {{"\xC0\xAF", 'N'},
        {"a", 'A'},
        {"\xE0\x80\xAF", 'N'},
        {";", 'A'},
        {"\xC0\x80", 'N'},
        {"\xF0\x80\x80\xAF", 'N'}}},
      {"well formed beside malformed",
       {{"\xC3\xA9", 'W'}, {"\xC3", 'M'}, {"\xC3\x89", 'W'}, {"b", 'A'}, {"\xA9", 'M'}}},
      {"lead cut short before a zero",
       {{"a", 'A'}, {"\xE2\x82", 'M'}, {"\0"s, 'Z'}, {"b", 'A'}, {"\xC3", 'M'}, {"\0"s, 'Z'}}},
      {"U+FFFD after a stray byte", {{"\xFF", 'M'}, {"\xEF\xBF\xBD", 'W'}}},
      {"U+FFFD beside the malformed characters that read as it",
       {{"x", 'A'},
        {"\xEF\xBF\xBD", 'W'},
        {"\xE2\x82", 'M'},
        {"\xEF\xBF\xBD", 'W'},
        {"\xC0\xAF", 'N'},
        {";", 'A'},
        {"\xEF\xBF", 'M'},
        {"\xEF\xBF\xBD", 'W'}}},
      {"the last values of the planes",
       {{"\xEF\xBF\xBE", 'W'},
        {"a", 'A'},
        {"\xEF\xBF\xBF", 'W'},
        {"\xF4\x8F\xBF\xBF", 'W'},
        {"\0"s, 'Z'},
        {"\xF4\x8F\xBF", 'M'},
        {"\xEF\xBF\xBD", 'W'},
        {"b", 'A'}}},
  };
  return kShapes;
}

constexpr std::uint32_t kMalformed = 0xFFFD;

// The value of a character of the table.
std::uint32_t ValueOf(const TChar& c) {
  switch (c.kind) {
    case 'A':
      return static_cast<unsigned char>(c.bytes[0]);
    case 'Z':
      return 0;
    case 'W': {
      // Well formed by construction: the lead's low bits, then six bits a byte.
      const auto lead = static_cast<unsigned char>(c.bytes[0]);
      std::uint32_t value = lead & (0x3Fu >> (c.bytes.size() - 1));
      for (std::size_t i = 1; i < c.bytes.size(); ++i) {
        value = value << 6 | (static_cast<unsigned char>(c.bytes[i]) & 0x3Fu);
      }
      return value;
    }
    default:
      return kMalformed;
  }
}

// The case mappings of the table's characters: ASCII letters and é/É move,
// nothing else does.
std::string Upper(const TChar& c) {
  if (c.kind == 'A' && c.bytes[0] >= 'a' && c.bytes[0] <= 'z') {
    return std::string(1, static_cast<char>(c.bytes[0] - 'a' + 'A'));
  }
  return c.bytes == "\xC3\xA9" ? "\xC3\x89" : c.bytes;
}
std::string Lower(const TChar& c) {
  if (c.kind == 'A' && c.bytes[0] >= 'A' && c.bytes[0] <= 'Z') {
    return std::string(1, static_cast<char>(c.bytes[0] - 'A' + 'a'));
  }
  return c.bytes == "\xC3\x89" ? "\xC3\xA9" : c.bytes;
}

template <class TString>
class MalformedUtf8Walk : public TextOps<TString> {
 protected:
  // The shape's characters as a string of the kind holds them: a
  // reference kind borrows up to the first zero unit.
  static std::vector<TChar> Held(const TShape& shape) {
    std::vector<TChar> chars;
    for (const TChar& c : shape.chars) {
      if (TString::kIsReference && c.kind == 'Z') break;
      chars.push_back(c);
    }
    return chars;
  }
  static std::string Join(const std::vector<TChar>& chars, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += chars[i].bytes;
    return text;
  }
  // The text that a filter gives: each character mapped, "" drops it.
  template <class TMap>
  static std::string Filtered(const std::vector<TChar>& chars, TMap map) {
    std::string text;
    for (const TChar& c : chars) text += map(c);
    return text;
  }
  // The text that a set rewrite gives: as it is up to the first character
  // the set names, from there each character mapped and an overlong
  // dropped.
  template <class TNamed, class TMap>
  static std::string Rewritten(const std::vector<TChar>& chars, TNamed named, TMap map) {
    std::string text;
    bool begun = false;
    for (const TChar& c : chars) {
      begun = begun || (c.kind != 'N' && named(c));
      text += !begun ? c.bytes : c.kind == 'N' ? std::string() : map(c);
    }
    return text;
  }
  template <class TEdit>
  std::string Edited(const std::string& text, TEdit edit) {
    TString s = this->Make(text);
    edit(s);
    return this->TextOf(s);
  }
};
TYPED_TEST_SUITE(MalformedUtf8Walk, Utf8Kinds);

TYPED_TEST(MalformedUtf8Walk, PositionsAndSubstrings) {
  for (const TShape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const std::vector<TChar> chars = this->Held(shape);
    const std::size_t n = chars.size();
    const std::string text = this->Join(chars, 0, n);
    const TypeParam s = this->Make(text);
    ASSERT_EQ(this->TextOf(s), text);
    EXPECT_EQ(s.GetCharCount(false), static_cast<int>(n));
    std::size_t offset = 0;
    for (std::size_t k = 0; k <= n; ++k) {
      SCOPED_TRACE(k);
      const int at = static_cast<int>(k);
      EXPECT_EQ(s.GetPointerAt(at), s.GetText() + offset);
      EXPECT_EQ(this->TextOf(s.Left(at)), this->Join(chars, 0, k));
      EXPECT_EQ(this->TextOf(s.Mid(at)), this->Join(chars, k, n));
      EXPECT_EQ(this->TextOf(s.Mid(at, 1)), this->Join(chars, k, std::min(k + 1, n)));
      EXPECT_EQ(this->TextOf(s.Right(at)), this->Join(chars, n - k, n));
      if (k < n) offset += chars[k].bytes.size();
    }
    EXPECT_EQ(this->Edited(text, [&](TypeParam& r) { r.Reverse(static_cast<int>(n), false); }),
              [&] {
                std::string reversed;
                for (std::size_t i = n; i-- > 0;) reversed += chars[i].bytes;
                return reversed;
              }());
  }
}

TYPED_TEST(MalformedUtf8Walk, SearchesBothWays) {
  for (const TShape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const std::vector<TChar> chars = this->Held(shape);
    const TypeParam s = this->Make(this->Join(chars, 0, chars.size()));
    // Every ASCII probe, U+FFFD, which every malformed character reads as
    // and the character U+FFFD is, and the last values of the planes.
    for (const std::uint32_t probe :
         {std::uint32_t{'a'}, std::uint32_t{'b'}, std::uint32_t{';'}, std::uint32_t{'x'},
          kMalformed, std::uint32_t{0xFFFE}, std::uint32_t{0xFFFF}, std::uint32_t{0x10FFFF}}) {
      SCOPED_TRACE(probe);
      int first = -1;
      int last = -1;
      for (std::size_t i = 0; i < chars.size(); ++i) {
        if (ValueOf(chars[i]) != probe) continue;
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
      }
      EXPECT_EQ(s.Find(static_cast<int>(probe)), first);
      EXPECT_EQ(s.ReverseFind(static_cast<int>(probe)), last);
      if (probe < 0x80) {
        const char pattern[] = {static_cast<char>(probe), 0};
        EXPECT_EQ(s.Find(pattern), first);
        EXPECT_EQ(s.ReverseFind(pattern), last);
      }
    }
    // A malformed character's bytes are found only where they are that
    // character, never inside another one.
    for (std::size_t i = 0; i < chars.size(); ++i) {
      if (chars[i].kind != 'M') continue;
      int first = -1;
      int last = -1;
      for (std::size_t j = 0; j < chars.size(); ++j) {
        if (chars[j].bytes != chars[i].bytes) continue;
        if (first < 0) first = static_cast<int>(j);
        last = static_cast<int>(j);
      }
      EXPECT_EQ(s.Find(chars[i].bytes.c_str()), first);
      EXPECT_EQ(s.ReverseFind(chars[i].bytes.c_str()), last);
    }
  }
}

TYPED_TEST(MalformedUtf8Walk, Tokens) {
  for (const TShape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const std::vector<TChar> chars = this->Held(shape);
    const TypeParam s = this->Make(this->Join(chars, 0, chars.size()));
    std::vector<std::string> expected(1);
    for (const TChar& c : chars) {
      if (c.bytes == ";") {
        expected.emplace_back();
      } else {
        expected.back() += c.bytes;
      }
    }
    for (const bool oneChar : {false, true}) {
      std::vector<std::string> tokens;
      int position = 0;
      for (bool reached = false; !reached;) {
        tokens.push_back(this->TextOf(
            oneChar ? s.Tokenize(std::uint32_t{';'}, position, nullptr, false, 0, &reached)
                    : s.Tokenize(";", position, nullptr, false, 0, &reached)));
      }
      EXPECT_EQ(tokens, expected);
    }
  }
}

TYPED_TEST(MalformedUtf8Walk, FiltersTrimAndCase) {
  for (const TShape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    const std::vector<TChar> chars = this->Held(shape);
    const std::string text = this->Join(chars, 0, chars.size());
    const auto is = [](const TChar& c, const char* ascii) {
      return c.kind == 'A' && std::string(ascii).find(c.bytes[0]) != std::string::npos;
    };
    // What a set naming U+FFFD holds: the character itself and every
    // malformed character, which reads as it; never an overlong.
    const auto isFFFD = [](const TChar& c) { return c.kind != 'N' && ValueOf(c) == kMalformed; };
    const auto drop = [](const TChar&) { return std::string(); };
    const auto unless = [](auto named, auto map) {
      return [named, map](const TChar& c) { return named(c) ? map(c) : c.bytes; };
    };
    const auto isXZ = [&](const TChar& c) { return is(c, "xz"); };
    const auto isAB = [&](const TChar& c) { return is(c, "ab"); };
    const auto isSemicolon = [&](const TChar& c) { return is(c, ";"); };

    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.RemoveChars("xz"); }),
              this->Rewritten(chars, isXZ, unless(isXZ, drop)));
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.RemoveChars("\xEF\xBF\xBD"); }),
              this->Rewritten(chars, isFFFD, unless(isFFFD, drop)));
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.KeepOnly("ab"); }),
              this->Filtered(chars, [&](const TChar& c) { return isAB(c) ? c.bytes : ""; }));
    EXPECT_EQ(
        this->Edited(text, [](TypeParam& r) { r.KeepOnly("ab\xEF\xBF\xBD"); }),
        this->Filtered(chars, [&](const TChar& c) { return isAB(c) || isFFFD(c) ? c.bytes : ""; }));
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.Translate("ab;", "AB,"); }),
              this->Rewritten(
                  chars, [&](const TChar& c) { return is(c, "ab;"); },
                  [&](const TChar& c) {
                    if (isAB(c)) return Upper(c);
                    return isSemicolon(c) ? std::string(",") : c.bytes;
                  }));
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.Translate("\xEF\xBF\xBD", "?"); }),
              this->Rewritten(chars, isFFFD,
                              unless(isFFFD, [](const TChar&) { return std::string("?"); })));
    const auto isAOrFFFD = [&](const TChar& c) { return is(c, "a") || isFFFD(c); };
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.ReplaceAnyOf("a\xEF\xBF\xBD", '_'); }),
              this->Rewritten(chars, isAOrFFFD,
                              unless(isAOrFFFD, [](const TChar&) { return std::string("_"); })));

    // Squeeze and RemoveSections rewrite the whole text: an overlong goes
    // wherever it stands. A run of ';' becomes one '_'; with ';' as both
    // delimiters every ';' toggles a section.
    std::string squeezed;
    std::string outsideSections;
    bool inSection = false;
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const TChar& c = chars[i];
      if (isSemicolon(c)) {
        if (i == 0 || !isSemicolon(chars[i - 1])) squeezed += '_';
        inSection = !inSection;
      } else if (c.kind != 'N') {
        squeezed += c.bytes;
        if (!inSection) outsideSections += c.bytes;
      }
    }
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.Squeeze(";", '_', nullptr); }), squeezed);
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.RemoveSections(";", ";", false); }),
              outsideSections);
    // Title case lowers the text and raises the first character of each
    // word (the table has no blanks: one word); a malformed character and
    // an overlong keep their bytes, as no length changes.
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.MakeTitleCase(); }),
              this->Filtered(chars, [&](const TChar& c) {
                return &c == &chars.front() ? Upper({Lower(c), c.kind}) : Lower(c);
              }));

    // A trim matches by value alone: every malformed character is U+FFFD.
    std::size_t end = chars.size();
    while (end > 0 && (is(chars[end - 1], "b;") || ValueOf(chars[end - 1]) == kMalformed)) --end;
    EXPECT_EQ(this->Edited(text, [](TypeParam& r) { r.TrimRight("b;\xEF\xBF\xBD"); }),
              this->Join(chars, 0, end));

    for (const bool quick : {false, true}) {
      EXPECT_EQ(this->Edited(text, [&](TypeParam& r) { r.MakeUpper(quick); }),
                this->Filtered(chars, Upper));
      EXPECT_EQ(this->Edited(text, [&](TypeParam& r) { r.MakeLower(quick); }),
                this->Filtered(chars, Lower));
    }
  }
}

// A delimiter text is walked as the text is: "\xC4\xF0" is two malformed
// characters, never the 'İ' (C4 B0) of a text.
TYPED_TEST(MalformedUtf8Walk, DelimitersAreWalkedAsTheText) {
  const TypeParam s = this->Make("x\xC4\xB0y");
  int position = 0;
  bool reached = false;
  EXPECT_EQ(this->TextOf(s.Tokenize("\xC4\xF0", position, nullptr, false, 0, &reached)),
            "x\xC4\xB0y");
  EXPECT_TRUE(reached);
  position = 0;
  EXPECT_EQ(this->TextOf(s.TokenizeSequence("\xC4\xF0", position, nullptr, false, 0, &reached)),
            "x\xC4\xB0y");
  EXPECT_EQ(s.FindClosingDelimiter("x", "\xC4\xF0", false, 0, 0), -1);
  EXPECT_EQ(s.FindClosingDelimiter("x", "y", false, 0, 0), 2);
  const TypeParam t = this->Make("x\xC4\xF0y");
  EXPECT_EQ(t.FindClosingDelimiter("x", "\xC4\xF0", false, 0, 0), 1);
}

// On all six kinds the characters whose values a walk might take for its
// own markers (U+FFFD, U+FFFE, U+FFFF, U+10FFFF: one unit each, the last a
// pair on the UTF-16 kinds) are characters like any other to every
// rewriter: kept where nothing names them, so a text with nothing to change
// is not written; removed or mapped where a set names them.
template <class TString>
class MarkerValues : public InPlaceEdits<TString> {};
TYPED_TEST_SUITE(MarkerValues, AllKinds);

TYPED_TEST(MarkerValues, AreCharactersToEveryRewriter) {
  using S = TypeParam;
  using TEdit = typename InPlaceEdits<S>::TEdit;
  const auto t = [](std::string_view utf8) { return InPlaceEdits<S>::T(utf8); };
  const auto c = [](std::uint32_t value) { return InPlaceEdits<S>::C(value); };
  constexpr std::string_view kText =
      "a\xEF\xBF\xBD"
      "b\xEF\xBF\xBE\xEF\xBF\xBF(\xF4\x8F\xBF\xBF)c";
  const auto all = t("a..c()\xEF\xBF\xBD\xEF\xBF\xBE\xEF\xBF\xBF\xF4\x8F\xBF\xBF");
  const auto xz = t("xz");
  const auto upperXZ = t("XZ");
  const auto ab = t("ab");
  const auto upperAB = t("AB");
  const auto a = t("a");
  const auto b = t("b");
  const auto aToC = t("a..c");
  const auto space = t(" ");
  const auto open = t("(");
  const auto close = t(")");
  const auto x = t("x");
  const auto fffe = t("\xEF\xBF\xBE");
  const TEdit kEdits[] = {
      {"RemoveChars, nothing named", kText, [&](S& s) { s.RemoveChars(xz.c_str()); }, kText, false},
      {"Translate, nothing named", kText, [&](S& s) { s.Translate(xz.c_str(), upperXZ.c_str()); },
       kText, false},
      {"ReplaceAnyOf, nothing named", kText, [&](S& s) { s.ReplaceAnyOf(xz.c_str(), '_'); }, kText,
       false},
      {"KeepOnly, everything named", kText, [&](S& s) { s.KeepOnly(all.c_str()); }, kText, false},
      {"Squeeze, no run", kText, [&](S& s) { s.Squeeze(space.c_str(), '_', nullptr); }, kText,
       false},
      {"Translate after a member", kText, [&](S& s) { s.Translate(ab.c_str(), upperAB.c_str()); },
       "A\xEF\xBF\xBD"
       "B\xEF\xBF\xBE\xEF\xBF\xBF(\xF4\x8F\xBF\xBF)c",
       true},
      {"RemoveChars after a member", kText, [&](S& s) { s.RemoveChars(b.c_str()); },
       "a\xEF\xBF\xBD\xEF\xBF\xBE\xEF\xBF\xBF(\xF4\x8F\xBF\xBF)c", true},
      {"ReplaceAnyOf after a member", kText, [&](S& s) { s.ReplaceAnyOf(a.c_str(), '_'); },
       "_\xEF\xBF\xBD"
       "b\xEF\xBF\xBE\xEF\xBF\xBF(\xF4\x8F\xBF\xBF)c",
       true},
      {"KeepOnly drops what is not named", kText, [&](S& s) { s.KeepOnly(aToC.c_str()); }, "abc",
       true},
      {"RemoveSections around U+10FFFF", kText,
       [&](S& s) { s.RemoveSections(open.c_str(), close.c_str(), false); },
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBE\xEF\xBF\xBF"
       "c",
       true},
      {"MakeTitleCase", kText, [](S& s) { s.MakeTitleCase(); },
       "A\xEF\xBF\xBD"
       "b\xEF\xBF\xBE\xEF\xBF\xBF(\xF4\x8F\xBF\xBF)c",
       true},
      {"U+FFFD named", kText, [&](S& s) { s.RemoveChars(c(0xFFFD)); },
       "ab\xEF\xBF\xBE\xEF\xBF\xBF(\xF4\x8F\xBF\xBF)c", true},
      {"U+FFFF named", kText, [&](S& s) { s.Translate(c(0xFFFF), x.c_str()); },
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBEx(\xF4\x8F\xBF\xBF)c",
       true},
      {"U+FFFE named", kText, [&](S& s) { s.KeepOnly(fffe.c_str()); }, "\xEF\xBF\xBE", true},
  };
  for (const TEdit& e : kEdits) this->Check(e);
}

}  // namespace
