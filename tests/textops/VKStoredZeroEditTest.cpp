// VKStoredZeroEditTest.cpp - the edits, substrings and rewrites on a string
// whose stored text holds a zero unit, at its start, inside it or at its
// end, against a model in std::basic_string.
//
// A zero inside the stored length is one character (one code point on the
// UTF-8 kinds): no member loses the text behind it, positions past it count
// it, and a string operand that begins with one is a text like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "string/VKStringConcat.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class StoredZero : public TextOps<TString> {
 protected:
  using Unit = typename TString::Unit;
  using Text = std::basic_string<Unit>;
  using TOwned = std::conditional_t<TString::kIsWide, VKWideString, VKUtf8String>;
  using TShared = std::conditional_t<TString::kIsWide, VKSharedWideString, VKSharedUtf8String>;

  // ASCII with '0' standing for a zero unit.
  static Text Z(const char* ascii) {
    Text units;
    for (const char* p = ascii; *p != 0; ++p) units.push_back(*p == '0' ? Unit{0} : Unit(*p));
    return units;
  }
  template <class TKind = TString>
  static TKind Counted(const Text& units) {
    return TKind(units.data(), static_cast<int>(units.size()));
  }
  static Text Of(const TString& s) { return Text(s.GetText(), s.GetLength()); }
};
TYPED_TEST_SUITE(StoredZero, AllKinds);

// One edit of the table: what it does to the string, and to the model.
template <class TString>
struct TEditCase {
  const char* name;
  std::function<void(TString&)> edit;
  std::function<std::basic_string<typename TString::Unit>(
      const std::basic_string<typename TString::Unit>&)>
      model;
};

TYPED_TEST(StoredZero, EveryMemberKeepsTheTextBehindTheZero) {
  using Text = typename TestFixture::Text;
  using Unit = typename TypeParam::Unit;
  using TOwned = typename TestFixture::TOwned;
  using TShared = typename TestFixture::TShared;
  const auto z = [](const char* ascii) { return TestFixture::Z(ascii); };
  // A copy of its own: a reference kind's substring borrows from the
  // string it is then assigned to.
  const auto own = [](const TypeParam& r) { return TypeParam(r.GetText(), r.GetLength()); };
  const auto upper = [](Text t) {
    for (Unit& u : t) u = u >= 'a' && u <= 'z' ? static_cast<Unit>(u - 0x20) : u;
    return t;
  };
  const auto lower = [](Text t) {
    for (Unit& u : t) u = u >= 'A' && u <= 'Z' ? static_cast<Unit>(u + 0x20) : u;
    return t;
  };
  // Runs of spaces to one '_'; trimmed: none at the start or the end.
  const auto squeeze = [](const Text& t, bool trim) {
    Text out;
    for (std::size_t i = 0; i < t.size();) {
      if (t[i] != ' ') {
        out.push_back(t[i++]);
        continue;
      }
      std::size_t j = i;
      while (j < t.size() && t[j] == ' ') ++j;
      if (!trim || (i > 0 && j < t.size())) out.push_back('_');
      i = j;
    }
    return out;
  };
  const auto separated = [](const Text& t) {
    Text out;
    for (std::size_t i = 0; i < t.size(); ++i) {
      out.push_back(t[i]);
      if (i % 2 == 1 && i + 1 < t.size()) out.push_back(',');
    }
    return out;
  };
  const auto title = [](Text t) {
    bool start = true;
    for (Unit& u : t) {
      const bool blank = u == ' ';
      if (start && !blank && u >= 'a' && u <= 'z') u = static_cast<Unit>(u - 0x20);
      start = blank;
    }
    return t;
  };
  const auto tail = [](const Text& t, std::size_t from) {
    return from > t.size() ? Text() : t.substr(from);
  };
  const auto right = [](const Text& t, std::size_t n) {
    return n >= t.size() ? t : t.substr(t.size() - n);
  };
  const auto replaced = [](Text t, const Text& find, const Text& with) {
    for (std::size_t at = t.find(find); at != Text::npos; at = t.find(find, at + with.size())) {
      t.replace(at, find.size(), with);
    }
    return t;
  };
  const Text comma = z(",");
  const Text x = z("X");
  const Text space = z(" ");
  const Text underscore = z("_");
  const Text none;
  const Text zeroAB = z("0ab");
  const Text zeroDot = z("0.");
  const Text bZero = z("b0");

  // Each position as code points and, on the UTF-8 kinds, as bytes: all
  // texts are ASCII, so both name the same unit.
  for (const bool inBytes : {false, true}) {
    const auto at = [inBytes](int n) { return VKCharIndex(n, inBytes); };
    std::vector<TEditCase<TypeParam>> cases = {
        {"Truncate(length - 1)", [&](TypeParam& s) { s.Truncate(at(s.GetLength() - 1)); },
         [](const Text& t) { return t.substr(0, t.size() - 1); }},
        {"Truncate(past the end)", [&](TypeParam& s) { s.Truncate(at(40)); },
         [](const Text& t) { return t; }},
        {"DropTail(past the end)", [&](TypeParam& s) { s.DropTail(at(40)); },
         [](const Text& t) { return t; }},
        {"Cut(4)", [&](TypeParam& s) { s.Cut(at(4)); },
         [](const Text& t) { return t.substr(0, 4); }},
        {"Cut(pos past the end, X)", [&](TypeParam& s) { s.Cut(at(40), x.c_str()); },
         [](const Text& t) { return t; }},
        {"Cut(length - 1, X)", [&](TypeParam& s) { s.Cut(at(s.GetLength() - 1), x.c_str()); },
         [&](const Text& t) { return t.substr(0, t.size() - 1) + x; }},
        {"Left(length - 1) assigned", [&](TypeParam& s) { s = own(s.Left(at(s.GetLength() - 1))); },
         [](const Text& t) { return t.substr(0, t.size() - 1); }},
        {"Left(past the end) assigned", [&](TypeParam& s) { s = own(s.Left(at(40))); },
         [](const Text& t) { return t; }},
        {"Mid(1)", [&](TypeParam& s) { s = own(s.Mid(at(1))); },
         [&](const Text& t) { return tail(t, 1); }},
        {"Mid(length - 2)", [&](TypeParam& s) { s = own(s.Mid(at(s.GetLength() - 2))); },
         [&](const Text& t) { return tail(t, t.size() - 2); }},
        {"Mid(1, past the end)", [&](TypeParam& s) { s = own(s.Mid(at(1), 40)); },
         [&](const Text& t) { return tail(t, 1); }},
        {"Mid(2) of Mid(1)",
         [&](TypeParam& s) {
           const TypeParam first = s.Mid(at(1));  // a reference kind borrows from s
           s = own(first.Mid(at(2)));
         },
         [&](const Text& t) { return tail(t, 3); }},
        {"Right(length - 1)", [&](TypeParam& s) { s = own(s.Right(at(s.GetLength() - 1))); },
         [&](const Text& t) { return right(t, t.size() - 1); }},
        {"Right(2)", [&](TypeParam& s) { s = own(s.Right(at(2))); },
         [&](const Text& t) { return right(t, 2); }},
        {"GetPointerAt(1) to the stored end",
         [&](TypeParam& s) {
           const Unit* const p = s.GetPointerAt(at(1));
           s = TypeParam(p, static_cast<int>(s.GetEnd() - p));
         },
         [&](const Text& t) { return tail(t, 1); }},
        {"KeepFrom(1)", [&](TypeParam& s) { s.KeepFrom(at(1)); },
         [&](const Text& t) { return tail(t, 1); }},
        {"KeepRight(length - 1)", [&](TypeParam& s) { s.KeepRight(at(s.GetLength() - 1)); },
         [&](const Text& t) { return right(t, t.size() - 1); }},
        {"AssignTail(a copy, 1)",
         [&](TypeParam& s) {
           const TypeParam source(s);
           TypeParam target(TestFixture::Counted(x));
           target.AssignTail(source, at(1));
           s = TypeParam(target.GetText(), target.GetLength());
         },
         [&](const Text& t) { return tail(t, 1); }},
        {"AssignTail(itself, 2)", [&](TypeParam& s) { s.AssignTail(s, at(2)); },
         [&](const Text& t) { return tail(t, 2); }},
        {"Squeeze", [&](TypeParam& s) { s.Squeeze(space.c_str(), '_', none.c_str()); },
         [&](const Text& t) { return squeeze(t, false); }},
        {"SqueezeAndTrim",
         [&](TypeParam& s) { s.SqueezeAndTrim(space.c_str(), '_', none.c_str()); },
         [&](const Text& t) { return squeeze(t, true); }},
        {"InsertSeparators(2, \",\")",
         [&](TypeParam& s) { s.InsertSeparators(2, comma.c_str(), false); },
         [&](const Text& t) { return separated(t); }},
        {"MakeUpper(full)", [](TypeParam& s) { s.MakeUpper(false); }, upper},
        {"MakeUpper(quick)", [](TypeParam& s) { s.MakeUpper(true); }, upper},
        {"MakeLower(full) of the upper case",
         [](TypeParam& s) { s.MakeUpper(true).MakeLower(false); },
         [&](const Text& t) { return lower(upper(t)); }},
        {"MakeLower(quick) of the upper case",
         [](TypeParam& s) { s.MakeUpper(false).MakeLower(true); },
         [&](const Text& t) { return lower(upper(t)); }},
        {"MakeTitleCase", [](TypeParam& s) { s.MakeTitleCase(); }, title},
        {"Fill(owned \\0ab, 2, 1)",
         [&](TypeParam& s) { s.Fill(TestFixture::template Counted<TOwned>(zeroAB), 2, at(1)); },
         [&](const Text& t) { return t.substr(0, 1) + zeroAB + zeroAB; }},
        {"Fill(shared \\0ab, 2, length)",
         [&](TypeParam& s) {
           s.Fill(TestFixture::template Counted<TShared>(zeroAB), 2, at(s.GetLength()));
         },
         [&](const Text& t) { return t + zeroAB + zeroAB; }},
        {"Fill(concatenation \\0ab + b\\0, 1, 0)",
         [&](TypeParam& s) {
           const TOwned a = TestFixture::template Counted<TOwned>(zeroAB);
           const TOwned b = TestFixture::template Counted<TOwned>(bZero);
           s.Fill(a + b, 1, at(0));
         },
         [&](const Text& t) {
           (void)t;
           return zeroAB + bZero;
         }},
        {"Insert(owned \\0ab, 1)",
         [&](TypeParam& s) { s.Insert(TestFixture::template Counted<TOwned>(zeroAB), at(1)); },
         [&](const Text& t) { return t.substr(0, 1) + zeroAB + t.substr(1); }},
        {"Replace(each b by b\\0, equal length as a zero-led text)",
         [&](TypeParam& s) {
           s.Replace(TestFixture::template Counted<TOwned>(z("b")),
                     TestFixture::template Counted<TOwned>(z("0")), 0);
         },
         [&](const Text& t) { return replaced(t, z("b"), z("0")); }},
        {"Replace(each ' b' by \\0., equal length)",
         [&](TypeParam& s) {
           s.Replace(TestFixture::template Counted<TOwned>(z(" b")),
                     TestFixture::template Counted<TOwned>(zeroDot), 0);
         },
         [&](const Text& t) { return replaced(t, z(" b"), zeroDot); }},
        {"Reverse(the whole text)", [&](TypeParam& s) { s.Reverse(s.GetLength(), true); },
         [](Text t) {
           std::reverse(t.begin(), t.end());
           return t;
         }},
    };
    for (const char* ascii : {"0a  b c", "a  b0c  d", "a  b c0"}) {
      const Text units = z(ascii);
      for (const auto& c : cases) {
        TypeParam s = TestFixture::Counted(units);
        // A second holder on the shared kinds: the edit copies, the holder keeps.
        const TypeParam holder(s);
        c.edit(s);
        EXPECT_EQ(TestFixture::Of(s), c.model(units))
            << c.name << " on \"" << ascii << "\" (0: a zero unit), inBytes " << inBytes;
        EXPECT_EQ(TestFixture::Of(holder), units) << c.name << " on \"" << ascii << "\"";
      }
    }
  }
}

// Normalising the own line breaks rewrites the whole stored text: a zero
// is a character of its line, and the lines behind it are normalised too.
TYPED_TEST(StoredZero, NormalizingLineBreaksKeepsTheTextBehindTheZero) {
  using Text = typename TestFixture::Text;
  using Unit = typename TypeParam::Unit;
  // Every break (CR LF, lone CR, lone LF) as the form's units.
  const auto normalized = [](const Text& t, const Text& form) {
    Text out;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\r' || t[i] == '\n') {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        out += form;
      } else {
        out.push_back(t[i]);
      }
    }
    return out;
  };
  for (const char* form : {"\r\n", "\n", "\r"}) {
    const Text breakUnits = TestFixture::Z(form);
    for (const char* ascii : {"0a\rb\nc", "a\r\n0b\rc\n", "a\nb\r\n0", "ab0c\r\nd"}) {
      const Text units = TestFixture::Z(ascii);
      TypeParam s = TestFixture::Counted(units);
      const TypeParam holder(s);
      const std::basic_string<Unit> breakText(breakUnits);
      s.NormalizeLineBreaks(breakText.c_str());
      EXPECT_EQ(TestFixture::Of(s), normalized(units, breakUnits))
          << "form " << breakUnits.size() << " units on text " << units.size() << " units";
      EXPECT_EQ(TestFixture::Of(holder), units);
    }
  }
}

// An owned string takes over a shared one whose text begins with a zero:
// the stored length, not the first unit, says whether it is empty.
TYPED_TEST(StoredZero, AnOwnedTargetTakesOverAZeroLedSharedText) {
  if constexpr (TypeParam::kIsOwned) {
    using TShared = typename TestFixture::TShared;
    const auto units = TestFixture::Z("0ab");
    TShared source = TestFixture::template Counted<TShared>(units);
    TypeParam target = TestFixture::Counted(TestFixture::Z("xyz"));
    target.MoveFrom(std::move(source));
    EXPECT_EQ(TestFixture::Of(target), units);
    EXPECT_EQ(source.GetLength(), 0);

    // One with a second holder is copied, and the holder keeps it.
    TShared held = TestFixture::template Counted<TShared>(units);
    const TShared other(held);
    TypeParam copy = TestFixture::Counted(TestFixture::Z("xyz"));
    copy.MoveFrom(std::move(held));
    EXPECT_EQ(TestFixture::Of(copy), units);
    EXPECT_EQ((typename TestFixture::Text(other.GetText(), other.GetLength())), units);
  } else {
    GTEST_SKIP() << "the owned kinds take over a shared text";
  }
}

// A code-point position after a zero counts it as one code point, and one
// past the last code point reaches the end: on UTF-8 text with characters
// of several bytes the two units differ.
TYPED_TEST(StoredZero, CodePointPositionsCountTheZero) {
  if constexpr (!TypeParam::kIsWide) {
    using Text = typename TestFixture::Text;
    // a, U+00E9 (two bytes), a zero, c, U+00FC: five code points, seven bytes.
    const Text units = Text("a\xC3\xA9") + Text(1, '\0') + Text("c\xC3\xBC");
    TypeParam s = TestFixture::Counted(units);
    const auto own = [](const TypeParam& r) { return TypeParam(r.GetText(), r.GetLength()); };
    EXPECT_EQ(s.GetCharCount(false), 5);
    EXPECT_EQ(TestFixture::Of(own(s.Mid(3))), units.substr(4));
    EXPECT_EQ(TestFixture::Of(own(s.Right(2))), units.substr(4));
    EXPECT_EQ(TestFixture::Of(own(s.Left(3))), units.substr(0, 4));
    EXPECT_EQ(TestFixture::Of(own(s.Mid(2, 2))), units.substr(3, 2));
    TypeParam truncated(s);
    truncated.Truncate(4);
    EXPECT_EQ(TestFixture::Of(truncated), units.substr(0, 5));
    truncated = s;
    truncated.Truncate(5);
    EXPECT_EQ(TestFixture::Of(truncated), units);
    TypeParam padded(s);
    padded.Pad(std::uint32_t{'-'}, VKCharIndex(6), false);
    EXPECT_EQ(TestFixture::Of(padded), units + "-");
  } else {
    GTEST_SKIP() << "UTF-16 positions are units";
  }
}

}  // namespace
