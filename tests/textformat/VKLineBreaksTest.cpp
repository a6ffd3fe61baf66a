// VKLineBreaksTest.cpp - line breaks, first lines, and offsets as lines and columns.
#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <string>

#include "string/VKString.h"
#include "tests/textformat/VKTextFormatTestKinds.h"
#include "textformat/VKLineBreaks.h"
#include "textformat/VKTextBuilder.h"
#include "textformat/VKTextConstants.h"

namespace {

TEST(TextConstants, NineTextsInTheirOrder) {
  const char* const narrow[] = {"\r\n", "\r",      "\n",          "\t",         "\r",
                                "/\\",  " \t\r\n", " \t\r\n\xA0", "\\/:*?\"<>|"};
  for (int i = 0; i < kTextConstantCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(TextConstants[i], narrow[i]);
    const std::string text(narrow[i]);
    std::u16string wide;
    // Going through unsigned char keeps 0xA0 from being sign-extended to 0xFFA0 where char is
    // signed.
    for (unsigned char c : text) wide += static_cast<char16_t>(c);
    EXPECT_EQ(std::u16string(TextConstantsW[i]), wide);  // 0xA0 becomes U+00A0
  }
  // Pointers are compared here, not texts: entries 1 and 4 are the same object on each width.
  EXPECT_EQ(TextConstants[1], TextConstants[4]);
  EXPECT_EQ(TextConstantsW[1], TextConstantsW[4]);
  // Space, tab, CR, LF and the single byte 0xA0; encoded as UTF-8 the last would take two bytes
  // and the length would be 6.
  EXPECT_EQ(std::char_traits<char>::length(TextConstants[7]), 5u);  // one byte, not UTF-8
}

template <class T>
class LineBreaks : public ::testing::Test {};
TYPED_TEST_SUITE(LineBreaks, AllKinds);

struct TNormalizeCase {
  const char* text;
  const char* lineBreak;
  const char* expected;
};
// A CR directly before an LF counts as one break with it; each other CR or LF is a break of its
// own. "\r\r\n\n\r" therefore holds four breaks, CR, CR LF, LF and CR, and becomes four times the
// chosen form.
constexpr TNormalizeCase kNormalizeCases[] = {
    {"a\r\nb\rc\n", "\n", "a\nb\nc\n"},
    {"a\r\nb\rc\n", "\r", "a\rb\rc\r"},
    {"a\nb\r\nc\r", "\r\n", "a\r\nb\r\nc\r\n"},
    {"a\r\n\r\n\n\r\rb", "\n", "a\n\n\n\n\nb"},
    {"\r\r\n\n\r", "\r\n", "\r\n\r\n\r\n\r\n"},
    {"a\r\nb\r\n", "\r\n", "a\r\nb\r\n"},  // already in the form
    {"no breaks", "\r\n", "no breaks"},
    {"", "\n", ""},
};

TYPED_TEST(LineBreaks, EveryBreakTakesTheChosenForm) {
  for (const TNormalizeCase& c : kNormalizeCases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " to " +
                 ::testing::PrintToString(std::string(c.lineBreak)));
    const auto text = Lit<TypeParam>(c.text);
    const auto lineBreak = Lit<TypeParam>(c.lineBreak);
    // Starts with an old text, so a result that was appended instead of assigned would show.
    TypeParam s = MakeAscii<TypeParam>("previous");
    s.AssignNormalizedLineBreaks(text.c_str(), lineBreak.c_str());
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(c.expected));
    // In place, from the string's own text.
    TypeParam own = Make<TypeParam>(text);
    own.NormalizeLineBreaks(lineBreak.c_str());
    EXPECT_EQ(TextOf(own), Lit<TypeParam>(c.expected));
  }
}

TYPED_TEST(LineBreaks, TheNamedForms) {
  const auto text = Lit<TypeParam>("a\r\nb\rc\nd");
  // One string for all three calls, so each result has to replace the one before it.
  TypeParam s;
  s.AssignCRLineBreaks(text.c_str());
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("a\rb\rc\rd"));
  s.AssignLFLineBreaks(text.c_str());
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("a\nb\nc\nd"));
  s.AssignCRLFLineBreaks(text.c_str());
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("a\r\nb\r\nc\r\nd"));
}

// The break must be exactly one of the three forms. A text that merely starts with a valid form,
// such as "\n\n" or "\r\n\r", is refused as a whole, and a refusal changes nothing.
TYPED_TEST(LineBreaks, AnUnsupportedBreakLeavesTheString) {
  const auto text = Lit<TypeParam>("a\nb");
  for (const char* lineBreak : {"\t", "", "\r\n\r", "\n\r", "\n\n", "x"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(lineBreak)));
    TypeParam s = MakeAscii<TypeParam>("keep\r\n");
    const auto form = Lit<TypeParam>(lineBreak);
    s.AssignNormalizedLineBreaks(text.c_str(), form.c_str());
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("keep\r\n"));
    // When the form is refused, the caller gets back the very pointer it passed in.
    EXPECT_EQ(s.NormalizeIfNeeded(text.c_str(), form.c_str()), text.c_str());
    EXPECT_EQ(TextOf(s), Lit<TypeParam>("keep\r\n"));
  }
  TypeParam s = MakeAscii<TypeParam>("keep");
  // A null break is refused like an unknown one, which is not the same as a null text below.
  s.AssignNormalizedLineBreaks(text.c_str(), nullptr);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("keep"));
  // A null text with a valid break is the empty text.
  const auto lf = Lit<TypeParam>("\n");
  s.AssignNormalizedLineBreaks(nullptr, lf.c_str());
  EXPECT_EQ(s.GetLength(), 0);
  s = MakeAscii<TypeParam>("keep");
  // The two-unit form gets its own check, since a null text has to be handled for it as well as
  // for the single-unit forms.
  const auto crlf = Lit<TypeParam>("\r\n");
  s.AssignNormalizedLineBreaks(nullptr, crlf.c_str());
  EXPECT_EQ(s.GetLength(), 0);
}

// The result is a pointer to a text in the wanted form: the argument itself when nothing has to
// change, else the string's own text after it took the converted copy. A caller must therefore not
// assume that the string holds the result.
TYPED_TEST(LineBreaks, NormalizeIfNeededCopiesOnlyWhenNeeded) {
  const auto lf = Lit<TypeParam>("\n");
  const auto good = Lit<TypeParam>("a\nb\n");
  TypeParam s = MakeAscii<TypeParam>("untouched");
  EXPECT_EQ(s.NormalizeIfNeeded(good.c_str(), lf.c_str()), good.c_str());
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("untouched"));
  const auto mixed = Lit<TypeParam>("a\r\nb");
  const auto* result = s.NormalizeIfNeeded(mixed.c_str(), lf.c_str());
  EXPECT_EQ(result, s.GetText());
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("a\nb"));
}

// The source is the tail "\ra\rb" of the string's own text. With "\n" the result is as long as the
// tail, with "\r\n" it is longer, so both an overwrite and a growth of the storage are tried while
// the source lies in it.
TYPED_TEST(LineBreaks, ATextInsideTheOwnStorageIsReadFromACopy) {
  for (const char* lineBreak : {"\n", "\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(lineBreak)));
    TypeParam s = MakeAscii<TypeParam>("xx\ra\rb");
    const auto form = Lit<TypeParam>(lineBreak);
    s.AssignNormalizedLineBreaks(s.GetText() + 2, form.c_str());
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(std::string(lineBreak) == "\n" ? "\na\nb" : "\r\na\r\nb"));
  }
  // Already in the form: a reference record must not borrow the copy, which
  // dies with the call; the empty tail neither.
  for (int at : {2, 5}) {
    SCOPED_TRACE(at);
    TypeParam s = MakeAscii<TypeParam>("xx\r\na");
    const auto crlf = Lit<TypeParam>("\r\n");
    s.AssignNormalizedLineBreaks(s.GetText() + at, crlf.c_str());
    EXPECT_EQ(TextOf(s), Lit<TypeParam>(at == 2 ? "\r\na" : ""));
  }
}

TYPED_TEST(LineBreaks, ABreakInsideTheOwnStorageIsReadFromACopy) {
  // The break lies in the block that the new text replaces.
  const auto text = Lit<TypeParam>("a\r\nb\rc");
  TypeParam s = MakeAscii<TypeParam>("xy\n");
  // The operand is the "\n" at offset 2 of the old text; it has to be read before the block that
  // holds it is reused or freed.
  s.AssignNormalizedLineBreaks(text.c_str(), s.GetText() + 2);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("a\nb\nc"));
  s = MakeAscii<TypeParam>("xy\r\n");
  s.AssignNormalizedLineBreaks(text.c_str(), s.GetText() + 2);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("a\r\nb\r\nc"));
  // Both from the own text.
  s = MakeAscii<TypeParam>("a\rb\n");
  // Offset 3 is the final "\n", so the source is the whole text and the break its last unit.
  s.AssignNormalizedLineBreaks(s.GetText(), s.GetText() + 3);
  EXPECT_EQ(TextOf(s), Lit<TypeParam>("a\nb\n"));
}

// The first break alone decides, so "a\r\nb\r" gives CR LF although a lone CR follows. The default
// counts only for a text with no break, and a null default then gives an empty string.
TYPED_TEST(LineBreaks, TheFormOfTheFirstBreak) {
  struct TCase {
    const char* text;
    const char* defaultBreak;  // null: none
    const char* expected;
  };
  const TCase cases[] = {
      {"a\rb\n", "\n", "\r"},   {"a\nb\r\n", "\r", "\n"}, {"a\r\nb\r", "\n", "\r\n"},
      {"none", "\r\n", "\r\n"}, {"none", nullptr, ""},    {"", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    const TypeParam s = MakeAscii<TypeParam>(c.text);
    const auto defaultBreak = Lit<TypeParam>(c.defaultBreak != nullptr ? c.defaultBreak : "");
    const TypeParam form =
        s.GetLineBreak(c.defaultBreak != nullptr ? defaultBreak.c_str() : nullptr);
    EXPECT_EQ(TextOf(form), Lit<TypeParam>(c.expected));
  }
}

// In "a\r\nb" both halves of the CR LF count as a break position. Position 4 is the terminator;
// all positions beyond it or below 0 must answer false without reading there.
TYPED_TEST(LineBreaks, BreakAtAPositionAndNeverOutsideTheText) {
  const TypeParam s = MakeAscii<TypeParam>("a\r\nb");
  struct TCase {
    int position;
    bool expected;
  };
  const TCase cases[] = {{0, false}, {1, true},   {2, true},        {3, false},      {4, false},
                         {5, false}, {-1, false}, {INT_MAX, false}, {INT_MIN, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.position);
    // In ASCII a character is one unit, so the flag that picks the way of counting makes no
    // difference; LineBreaksUtf8 covers the texts where it does.
    EXPECT_EQ(s.IsLineBreakAt(c.position, false), c.expected);
    EXPECT_EQ(s.IsLineBreakAt(c.position, true), c.expected);
  }
}

// The first character takes two bytes, so the LF is code point 1 but byte 2. The flag chooses
// between the two: false counts code points, true counts bytes.
TEST(LineBreaksUtf8, PositionsInCodePointsOrBytes) {
  const VKUtf8String s("\xC3\xA9\nb", 4);
  EXPECT_TRUE(s.IsLineBreakAt(1, false));
  EXPECT_FALSE(s.IsLineBreakAt(1, true));  // inside the two-byte character
  EXPECT_TRUE(s.IsLineBreakAt(2, true));
  // The text has three code points, so 3 is already the terminator.
  EXPECT_FALSE(s.IsLineBreakAt(3, false));
  EXPECT_FALSE(s.IsLineBreakAt(9, false));  // beyond the last code point: the terminator
  EXPECT_FALSE(s.IsLineBreakAt(100, true));
}

// Characters of two, three and four bytes stand right beside the breaks, so a conversion that
// miscounts a sequence would damage one of them.
TEST(LineBreaksUtf8, MultiByteCharactersSurvive) {
  const char* text = "\xE2\x82\xAC\r\n\xC3\xA4\r\xF0\x9F\x98\x80";
  VKUtf8String s;
  s.AssignLFLineBreaks(text);
  EXPECT_STREQ(s.GetText(), "\xE2\x82\xAC\n\xC3\xA4\n\xF0\x9F\x98\x80");
  s.AssignCRLFLineBreaks(text);
  EXPECT_STREQ(s.GetText(), "\xE2\x82\xAC\r\n\xC3\xA4\r\n\xF0\x9F\x98\x80");
}

// A lead byte takes only the continuation bytes that follow it, so no break
// is ever part of a malformed character: measuring and writing agree.
TEST(LineBreaksUtf8, MalformedUtf8NeverSwallowsABreak) {
  struct TCase {
    const char* text;
    const char* lineBreak;
    const char* expected;
  };
  // 0xC3 announces two bytes, but in "a\xC3\nb" no continuation follows, so it stands alone and
  // the LF is still found. Taking the announced length on trust would swallow the break, or in
  // "\xC3\r\n" the CR, and then leave a lone LF to be expanded again.
  const TCase cases[] = {
      {"a\xC3\nb", "\r", "a\xC3\rb"},
      {"a\xE2\r\nb", "\n", "a\xE2\nb"},
      {"\xC3\r\n\n", "\r\n", "\xC3\r\n\r\n"},
      {"\xC3\r\n\xC3\r\n\xC3\r\n\n", "\r\n", "\xC3\r\n\xC3\r\n\xC3\r\n\r\n"},
      {"\xF0\x9F\r\xE2\x82\n\x80\r", "\r\n", "\xF0\x9F\r\n\xE2\x82\r\n\x80\r\n"},
      {"\xC3\xA4\xA4\r", "\n", "\xC3\xA4\xA4\n"},  // a stray continuation stays a character
      {"x\xF4", "\r\n", "x\xF4"},                  // cut short by the terminator
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " to " +
                 ::testing::PrintToString(std::string(c.lineBreak)));
    const std::string text(c.text);
    VKUtf8String s;
    s.AssignNormalizedLineBreaks(c.text, c.lineBreak);
    EXPECT_EQ(std::string(s.GetText()), c.expected);
    // Compares the stored length with the text really written, which would differ if measuring and
    // writing split a malformed sequence differently.
    EXPECT_EQ(s.GetLength(), static_cast<int>(std::string(c.expected).size()));
    VKUtf8String own(c.text, static_cast<int>(text.size()));
    own.NormalizeLineBreaks(c.lineBreak);
    EXPECT_EQ(std::string(own.GetText()), c.expected);
  }
}

// Converting one string must not show in another that shares its block, nor in a text it borrowed.
TEST(LineBreaksKinds, OtherHoldersAndBorrowedTextsStayAsTheyWere) {
  for (const char16_t* lineBreak : {u"\n", u"\r\n"}) {
    VKSharedWideString a(u"a\rb", 3);
    VKSharedWideString b(a);
    // For "\n" the result is as long as the old text, so it would fit the shared block; b must
    // still move to its own one or a would change too.
    b.NormalizeLineBreaks(lineBreak);
    EXPECT_EQ(std::u16string(a.GetText()), u"a\rb");
    EXPECT_EQ(std::u16string(b.GetText()), std::u16string(u"a") + lineBreak + u"b");
  }
  const char* caller = "a\rb";
  VKUtf8StringRef r;
  r = caller;
  r.NormalizeLineBreaks("\n");
  EXPECT_STREQ(r.GetText(), "a\nb");
  EXPECT_STREQ(caller, "a\rb");
  // A text already in CR LF form is borrowed, not copied.
  const char* crlf = "x\r\ny";
  r.AssignCRLFLineBreaks(crlf);
  // Pointer equality: the reference string points at the caller's characters and made no copy, so
  // they have to outlive it.
  EXPECT_EQ(r.GetText(), crlf);
  // The form of the first break as a view of the constant text.
  const VKUtf8StringRef form = r.GetLineBreak(nullptr);
  EXPECT_EQ(form.GetText(), TextConstants[0]);
}

// The search gives a pointer to the first break that differs from the wanted form, or null when
// there is none. For "a\r\nb\nc" and "\r\n" the pair at 1 is passed over and the LF at 4 is found.
// A form that is not one of the three gives null as well, so null does not prove that the text is
// normalized.
TEST(FindOtherLineBreak, TheFirstBreakOfAnotherForm) {
  struct TCase {
    const char* text;
    const char* lineBreak;
    int expected;  // -1: none
  };
  const TCase cases[] = {
      {"a\r\nb\nc", "\r\n", 4}, {"a\r\nb\rc", "\r\n", 4}, {"a\nb\r\nc", "\n", 3},
      {"a\r\nb", "\r", 1},  // the pair is reported at its CR
      {"a\rb\nc", "\r", 3},     {"a\nb", "\n", -1},       {"a\nb", "\t", -1},
      {"a\nb", "", -1},         {"a\rb", "\r\n\r", -1},   {"a\rb", "\r\r", -1},
      {"", "\n", -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " / " +
                 ::testing::PrintToString(std::string(c.lineBreak)));
    const char* found = FindOtherLineBreak(c.text, c.lineBreak);
    EXPECT_EQ(found == nullptr ? -1 : found - c.text, c.expected);
    // The table is ASCII, so widening each char gives the same text for the UTF-16 function, and
    // the expected offsets hold for both.
    const std::u16string text(c.text, c.text + std::strlen(c.text));
    const std::u16string form(c.lineBreak, c.lineBreak + std::strlen(c.lineBreak));
    const VKWChar* wide = FindOtherLineBreakW(text.c_str(), form.c_str());
    EXPECT_EQ(wide == nullptr ? -1 : wide - text.c_str(), c.expected);
  }
  EXPECT_EQ(FindOtherLineBreak(nullptr, "\n"), nullptr);
  EXPECT_EQ(FindOtherLineBreak("a\rb", nullptr), nullptr);
}

// The break after a line is written only once another line follows it. In "a\r\n\r\nb" with count
// 2 the result is "a", CR LF and the empty second line; the break after that one is dropped before
// the continuation. The continuation appears only if something other than blanks and breaks is
// left.
TYPED_TEST(LineBreaks, FirstLines) {
  struct TCase {
    const char* text;
    int count;
    bool skipEmpty;
    bool trim;
    const char* expected;
  };
  const TCase cases[] = {
      {"a\nb\nc", 2, false, false, "a\nb..."},
      {"a\nb\nc", 3, false, false, "a\nb\nc"},
      {"a\r\n\r\nb", 2, false, false, "a\r\n..."},
      {"a\r\n\r\nb", 2, true, false, "a\r\nb"},
      {"  a  \n\tb", 5, false, true, "a\nb"},
      {"a\nb", 0, false, false, "..."},
      {"a\n", 5, false, false, "a\n"},
      {"a\n", 5, true, false, "a"},
      {"\n\r\n\r", 3, true, false, ""},
      {"a\n  \n", 1, false, false, "a"},  // only blanks follow
      {"a\rb\r\nc", 2, false, false, "a\rb..."},
      {"", 2, false, false, ""},
  };
  const auto continuation = Lit<TypeParam>("...");
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " count " +
                 std::to_string(c.count));
    const TypeParam s = MakeAscii<TypeParam>(c.text);
    const TypeParam lines = s.GetFirstLines(c.count, c.skipEmpty, c.trim, continuation.c_str());
    EXPECT_EQ(TextOf(lines), Lit<TypeParam>(c.expected));
  }
  const TypeParam s = MakeAscii<TypeParam>("a\nb\nc");
  EXPECT_EQ(TextOf(s.GetFirstLines(1, false, false, nullptr)), Lit<TypeParam>("a"));
  // The builder's growth: the needed length + 64.
  EXPECT_EQ(s.GetFirstLines(1, false, false, nullptr)._Capacity(), 65);
}

// The first lines as the builder's growth by 64 gave them, one append at a
// time: the model of GetFirstLines' text and final capacity.
template <class TString>
TString FirstLinesModel(const TString& s, int count, bool skipEmpty, bool trim,
                        const typename TString::Unit* continuation) {
  using Unit = typename TString::Unit;
  const auto isBreak = [](Unit c) { return c == Unit{'\r'} || c == Unit{'\n'}; };
  // Breaks count as blank, so a rest made of empty or blank lines does not call for the
  // continuation.
  const auto isBlank = [&](Unit c) { return c == Unit{' '} || c == Unit{'\t'} || isBreak(c); };
  TString result;
  int cursor = 0;
  // The break of the last line taken, kept back until the next line is really appended; this is
  // why the result does not end in the break of a line that was cut off. It points into the source
  // text, so each break keeps its original form.
  const Unit* pendingBreak = nullptr;
  int pendingLength = 0;
  const Unit* p = s.GetText();
  // Where the rest of the text starts once the loop stops; the continuation is decided from here.
  const Unit* check = nullptr;
  int wanted = count;
  for (;;) {
    const Unit* lineEnd = p;
    while (*lineEnd != 0 && !isBreak(*lineEnd)) ++lineEnd;
    // The unit after a CR can be read without a bounds check, since at worst it is the terminator.
    const int breakLength =
        *lineEnd == Unit{'\r'} ? (lineEnd[1] == Unit{'\n'} ? 2 : 1) : (*lineEnd != 0 ? 1 : 0);
    const Unit* const next = lineEnd + breakLength;
    const Unit* e = lineEnd;
    // Only the bounds p and e move; next was fixed before, so trimming cannot lose the way to the
    // following line.
    if (trim) {
      while (p < e && isBlank(*p)) ++p;
      while (e > p && isBlank(e[-1])) --e;
    }
    // A skipped line neither uses up the count nor replaces the pending break, so "a\r\n\r\nb"
    // with count 2 still reaches "b".
    if (skipEmpty && p == e) {
      // An empty line at the terminator is the end of the text. check then points at an empty
      // rest, and no continuation follows.
      if (*p == 0) {
        check = p;
        break;
      }
      p = next;
      continue;
    }
    // Tested after the skipping, so that with skipEmpty the rest starts at a line that has
    // content.
    if (wanted <= 0) {
      check = p;
      break;
    }
    // AppendAt moves the cursor on and grows by the needed length plus 64. Break and line are two
    // appends, as the final capacity depends on where each growth happens.
    if (pendingLength > 0) AppendAt(result, pendingBreak, cursor, 64, pendingLength);
    AppendAt(result, p, cursor, 64, static_cast<int>(e - p));
    pendingBreak = lineEnd;
    pendingLength = breakLength;
    // A line without a break is the last one, so nothing can be left for a continuation.
    if (breakLength == 0) return result;
    --wanted;
    p = next;
  }
  if (continuation != nullptr && *continuation != 0) {
    for (const Unit* q = check; *q != 0; ++q) {
      // One unit that is not blank settles it; the break below keeps the continuation from being
      // appended again.
      if (!isBlank(*q)) {
        AppendAt(result, continuation, cursor, 64);
        break;
      }
    }
  }
  return result;
}

TYPED_TEST(LineBreaks, FirstLinesOfManyLinesMatchTheModel) {
  // 30,000 lines of every kind: short and long, empty, blank, each break.
  std::string text;
  const char* const lines[] = {"x", "", "  y \t", "a line of some length", " ", "zz"};
  const char* const breaks[] = {"\n", "\r\n", "\r", "\n\n"};
  // 7 leaves 1 when divided by 6, and 5 leaves 1 when divided by 4, so both tables are walked in
  // order and the pairing repeats every 12 rounds. "\n\n" adds an empty line of its own, so the
  // 30,000 rounds hold 37,500 breaks.
  for (int i = 0; i < 30000; ++i) {
    text += lines[(i * 7) % 6];
    text += breaks[(i * 5) % 4];
  }
  const TypeParam s = MakeAscii<TypeParam>(text.c_str());
  // s ends in a break and tail in a line without one, which are the two ways for the text to run
  // out.
  const TypeParam tail = MakeAscii<TypeParam>((text + "last").c_str());
  const auto dots = Lit<TypeParam>("...");
  struct TCase {
    int count;
    bool skipEmpty;
    bool trim;
  };
  // INT_MAX and 40000 lie above the number of lines, so the whole text is taken; 20000 and 12345
  // stop within it, and 1 and 0 are the small limits.
  const TCase cases[] = {{INT_MAX, false, false}, {INT_MAX, true, true}, {20000, false, true},
                         {12345, true, false},    {1, false, false},     {0, false, false},
                         {40000, true, false}};
  for (const TypeParam* source : {&s, &tail}) {
    for (const TCase& c : cases) {
      // The null is cast to the pointer type because both entries of the braced list must have the
      // same type for auto to deduce it.
      for (const auto* continuation :
           {dots.c_str(), static_cast<decltype(dots.c_str())>(nullptr)}) {
        SCOPED_TRACE(::testing::Message() << c.count << " " << c.skipEmpty << " " << c.trim << " "
                                          << (continuation != nullptr));
        const TypeParam got = source->GetFirstLines(c.count, c.skipEmpty, c.trim, continuation);
        const TypeParam model =
            FirstLinesModel(*source, c.count, c.skipEmpty, c.trim, continuation);
        EXPECT_EQ(TextOf(got), TextOf(model));
        // Equal text is not enough: the capacity must also be what the appends, growing by 64 at a
        // time, would have left.
        EXPECT_EQ(got._Capacity(), model._Capacity());
      }
    }
  }
}

TYPED_TEST(LineBreaks, OffsetsToLinesAndColumns) {
  const TypeParam s = MakeAscii<TypeParam>("ab\r\ncd");
  struct TCase {
    int offset;
    int line;
    int column;
    bool exact;
  };
  const TCase cases[] = {
      {0, 0, 0, true},   {2, 0, 2, true},   {3, 1, 0, false},  // between CR and LF
      {4, 1, 0, true},   {5, 1, 1, true},   {6, 1, 2, true},
      {10, 1, 2, false}, {-1, 0, 0, false}, {INT_MAX, 1, 2, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.offset);
    // No case expects -7, so the value shows whether the call wrote its outputs even when it
    // returned false.
    int line = -7;
    int column = -7;
    EXPECT_EQ(s.OffsetToLineColumn(c.offset, &line, &column), c.exact);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(column, c.column);
  }
}

TYPED_TEST(LineBreaks, LinesAndColumnsToOffsets) {
  const TypeParam s = MakeAscii<TypeParam>("ab\r\ncd\re\n");
  struct TCase {
    int line;
    int column;
    int offset;
    bool inLine;
  };
  const TCase cases[] = {
      {1, 1, 5, true}, {0, 5, 2, false},  // the column lies beyond the line's break
      {3, 0, 9, true}, {9, 0, 9, true},  {1, 9, 6, false},
      {2, 1, 8, true}, {-4, 1, 1, true}, {0, -2, 0, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.column));
    int offset = -7;
    EXPECT_EQ(s.LineColumnToOffset(c.line, c.column, &offset), c.inLine);
    EXPECT_EQ(offset, c.offset);
  }
  const TypeParam t = MakeAscii<TypeParam>("ab\r\ncd");
  int offset = -7;
  EXPECT_TRUE(t.LineColumnToOffset(3, 0, &offset));  // beyond the last line: the end
  EXPECT_EQ(offset, 6);
  EXPECT_TRUE(t.LineColumnToOffset(1, 9, &offset));
  EXPECT_EQ(offset, 6);
}

TEST(LineBreaksUtf8, OffsetsCountBytes) {
  const VKUtf8String s("\xC3\xA9\nx", 4);
  int line = 0;
  int column = 0;
  EXPECT_TRUE(s.OffsetToLineColumn(2, &line, &column));
  EXPECT_EQ(line, 0);
  EXPECT_EQ(column, 2);
  int offset = 0;
  EXPECT_TRUE(s.LineColumnToOffset(1, 1, &offset));
  EXPECT_EQ(offset, 4);
}

}  // namespace
