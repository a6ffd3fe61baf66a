// VKWideAsciiTest.cpp - ASCII letter case of UTF-16 text in place.
#include <gtest/gtest.h>

#include <string>

#include "chardata/VKWideAscii.h"

namespace {

// Runs each row's text through the in-place lower and upper mappings and compares the whole
// string, so a unit changed by mistake fails as surely as a letter missed.
TEST(WideAscii, MapsOnlyAsciiLetters) {
  struct TCase {
    std::u16string text, lower, upper;
  };
  // U+0141 and U+0161 end in the bytes of 'A' and 'a' (0x41, 0x61), so a mapping that tested only
  // the low byte would change them.
  const TCase kCases[] = {
      {u"", u"", u""},
      {u"abc\u00FF", u"abc\u00FF", u"ABC\u00FF"},
      {u"@AZ[`az{", u"@az[`az{", u"@AZ[`AZ{"},  // the units next to the letters stay
      {u"\u00C4\u00E4Q\u0161\uFF21", u"\u00C4\u00E4q\u0161\uFF21", u"\u00C4\u00E4Q\u0161\uFF21"},
      {u"\u0041\u0141\u0061\u0161", u"\u0061\u0141\u0061\u0161", u"\u0041\u0141\u0041\u0161"},
  };
  for (const TCase& c : kCases) {
    std::u16string lower = c.text;
    WideAsciiToLower(lower.data());
    EXPECT_TRUE(lower == c.lower);
    std::u16string upper = c.text;
    WideAsciiToUpper(upper.data());
    EXPECT_TRUE(upper == c.upper);
  }
  // Null must be accepted; a crash is the only way these two calls can fail.
  WideAsciiToLower(nullptr);
  WideAsciiToUpper(nullptr);
}

}  // namespace
