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

// The member tokenizers walk the whole stored length: a zero is a character
// of its token, never a delimiter or a quote, and the tokens behind it are
// returned, the last one ending at the stored end.
TYPED_TEST(StoredZero, TokenizingReturnsTheTokensBehindTheZero) {
  using Text = typename TestFixture::Text;
  using Char = typename TypeParam::Char;
  const auto z = [](const char* ascii) { return TestFixture::Z(ascii); };
  // The pieces between the delimiters (a sequence, or any one unit of a
  // set), none cut inside a pair of '"'.
  const auto split = [](const Text& t, const Text& delimiter, bool anyOf) {
    std::vector<Text> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < t.size();) {
      if (t[i] == '"') {
        const std::size_t close = t.find('"', i + 1);
        i = close == Text::npos ? t.size() : close + 1;
        continue;
      }
      const bool cut = anyOf ? delimiter.find(t[i]) != Text::npos
                             : t.compare(i, delimiter.size(), delimiter) == 0;
      if (!cut) {
        ++i;
        continue;
      }
      pieces.push_back(t.substr(start, i - start));
      i += anyOf ? 1 : delimiter.size();
      start = i;
    }
    pieces.push_back(t.substr(start));
    return pieces;
  };
  const Text quote = z("\"");
  const Text set = z(",;");
  const Text pair = z("<>");
  const Text longSequence(17, '<');
  using TTokenizer = std::function<TypeParam(const TypeParam&, int&, bool*)>;
  struct TCase {
    const char* name;
    Text delimiter;
    bool anyOf;
    TTokenizer next;
  };
  const std::vector<TCase> cases = {
      {"set", set, true,
       [&](const TypeParam& s, int& at, bool* end) {
         return s.Tokenize(set.c_str(), at, quote.c_str(), false, 0, end);
       }},
      {"character", z(";"), true,
       [&](const TypeParam& s, int& at, bool* end) {
         return s.Tokenize(Char{';'}, at, quote.c_str(), false, 0, end);
       }},
      {"sequence", pair, false,
       [&](const TypeParam& s, int& at, bool* end) {
         return s.TokenizeSequence(pair.c_str(), at, quote.c_str(), false, 0, end);
       }},
      {"long sequence", longSequence, false,
       [&](const TypeParam& s, int& at, bool* end) {
         return s.TokenizeSequence(longSequence.c_str(), at, quote.c_str(), false, 0, end);
       }},
  };
  for (const TCase& c : cases) {
    const Text d = c.delimiter;
    const std::vector<Text> texts = {
        z("0a") + d + z("b"),          z("a") + d + z("0") + d + z("b\"0") + d + z("\"c"),
        z("a") + d + z("b0"),          z("ab0"),
        z("a\"b0") + d + z("c\"") + d, z("a") + d + z("0") + d,
    };
    for (const Text& units : texts) {
      const TypeParam s = TestFixture::Counted(units);
      std::vector<Text> tokens;
      int position = 0;
      bool reachedEnd = false;
      while (!reachedEnd && tokens.size() <= units.size()) {
        tokens.push_back(TestFixture::Of(TypeParam(c.next(s, position, &reachedEnd))));
      }
      EXPECT_EQ(tokens, split(units, d, c.anyOf)) << c.name << " on " << units.size() << " units";
      EXPECT_EQ(position, static_cast<int>(units.size())) << c.name;
    }
  }
}

// The closing delimiter is looked for over the whole stored length: a zero
// is a character that no delimiter or escape is, and an escape hides it.
TYPED_TEST(StoredZero, TheClosingDelimiterIsFoundBehindTheZero) {
  using Text = typename TestFixture::Text;
  using Char = typename TypeParam::Char;
  const auto z = [](const char* ascii) { return TestFixture::Z(ascii); };
  // '(' opens, ')' closes while open, '\' hides the next unit; every
  // text is ASCII, so a unit index is a code-point index.
  const auto closing = [](const Text& t) {
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\\') {
        ++i;
      } else if (t[i] == '(') {
        ++depth;
      } else if (t[i] == ')' && depth > 0 && --depth == 0) {
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  for (const char* ascii : {"0(a(0)b)c)", "(a0(b)0)", "a(\\0)", "(0\\)0)", "(ab0", "(a)0"}) {
    const Text units = z(ascii);
    const TypeParam s = TestFixture::Counted(units);
    for (const bool inBytes : {false, true}) {
      EXPECT_EQ(s.FindClosingDelimiter(Char{'('}, Char{')'}, Char{'\\'}, false,
                                       VKCharIndex(0, inBytes), 0),
                closing(units))
          << units.size() << " units";
    }
  }
  // The text forms, with a delimiter short enough to compare where it
  // may start and one long enough to be looked for ahead.
  for (const std::size_t width : {std::size_t{2}, std::size_t{17}}) {
    const Text open(width, '<');
    const Text close(width, '>');
    const Text units = z("0") + open + z("x0y") + close + z("0");
    const TypeParam s = TestFixture::Counted(units);
    EXPECT_EQ(s.FindClosingDelimiter(open.c_str(), close.c_str(), false, VKCharIndex(0), 0),
              static_cast<int>(width + 4))
        << width;
  }
}

// The first break, the first lines and the line and column of an offset
// are read over the whole stored length: a zero is a character of its
// line, neither a break nor a blank.
TYPED_TEST(StoredZero, TheLineReadersReadTheLinesBehindTheZero) {
  using Text = typename TestFixture::Text;
  const auto z = [](const char* ascii) { return TestFixture::Z(ascii); };
  const auto isBlank = [](auto u) { return u == ' ' || u == '\t' || u == '\r' || u == '\n'; };
  const auto breakAt = [](const Text& t, std::size_t i) -> std::size_t {
    if (t[i] == '\r') return i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
    return t[i] == '\n' ? 1 : 0;
  };
  // The first count lines with the breaks between them, as GetFirstLines
  // documents them.
  const auto firstLines = [&](const Text& t, int count, bool skipEmpty, bool trim,
                              const Text& continuation) {
    Text out;
    Text pendingBreak;
    std::size_t check = t.size();
    bool complete = false;
    for (std::size_t start = 0;;) {
      std::size_t end = start;
      while (end < t.size() && breakAt(t, end) == 0) ++end;
      const std::size_t breakLength = end < t.size() ? breakAt(t, end) : 0;
      std::size_t b = start;
      std::size_t e = end;
      if (trim) {
        while (b < e && isBlank(t[b])) ++b;
        while (e > b && isBlank(t[e - 1])) --e;
      }
      if (skipEmpty && b == e && breakLength > 0) {
        start = end + breakLength;
        continue;
      }
      if (skipEmpty && b == e) break;
      if (count <= 0) {
        check = start;
        break;
      }
      out += pendingBreak + t.substr(b, e - b);
      pendingBreak = t.substr(end, breakLength);
      if (breakLength == 0) {
        complete = true;
        break;
      }
      --count;
      start = end + breakLength;
    }
    if (!complete && std::any_of(t.begin() + static_cast<std::ptrdiff_t>(check), t.end(),
                                 [&](auto u) { return !isBlank(u); })) {
      out += continuation;
    }
    return out;
  };
  const Text more = z("...");
  const Text fallback = z("|");
  for (const char* ascii : {"0a\r\n b0 \n\nc", "a0\n\n0\r\nb", "a\rb\n0", " 0 \n\r\n0", "ab0"}) {
    const Text units = z(ascii);
    const TypeParam s = TestFixture::Counted(units);
    std::size_t first = 0;
    while (first < units.size() && breakAt(units, first) == 0) ++first;
    const Text firstBreak =
        first < units.size() ? units.substr(first, breakAt(units, first)) : fallback;
    EXPECT_EQ(TestFixture::Of(TypeParam(s.GetLineBreak(fallback.c_str()))), firstBreak);
    for (const int count : {0, 1, 2, 5}) {
      for (const bool skipEmpty : {false, true}) {
        for (const bool trim : {false, true}) {
          EXPECT_EQ(
              TestFixture::Of(TypeParam(s.GetFirstLines(count, skipEmpty, trim, more.c_str()))),
              firstLines(units, count, skipEmpty, trim, more))
              << units.size() << " units, " << count << " lines, skipEmpty " << skipEmpty
              << ", trim " << trim;
        }
      }
    }
  }

  // "a0\nb0c\r\n0": lines "a0", "b0c" and "0".
  const Text units = z("a0\nb0c\r\n0");
  const TypeParam s = TestFixture::Counted(units);
  int line = -1;
  int column = -1;
  EXPECT_TRUE(s.OffsetToLineColumn(5, &line, &column));
  EXPECT_EQ(line, 1);
  EXPECT_EQ(column, 2);
  EXPECT_TRUE(s.OffsetToLineColumn(9, &line, &column));
  EXPECT_EQ(line, 2);
  EXPECT_EQ(column, 1);
  EXPECT_FALSE(s.OffsetToLineColumn(7, &line, &column));
  EXPECT_FALSE(s.OffsetToLineColumn(10, &line, &column));
  int offset = -1;
  EXPECT_TRUE(s.LineColumnToOffset(1, 3, &offset));
  EXPECT_EQ(offset, 6);
  EXPECT_TRUE(s.LineColumnToOffset(2, 1, &offset));
  EXPECT_EQ(offset, 9);
  EXPECT_FALSE(s.LineColumnToOffset(1, 4, &offset));
  EXPECT_EQ(offset, 6);

  // Normalising if needed looks for another form over the whole own text.
  TypeParam mixed = TestFixture::Counted(z("a0\nb\r\nc"));
  const Text lf = z("\n");
  mixed.NormalizeIfNeeded(mixed.GetText(), lf.c_str());
  EXPECT_EQ(TestFixture::Of(mixed), z("a0\nb\nc"));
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
