// VKUtf8CharTest.cpp - one code point held as UTF-8 bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "chardata/VKUtf8Char.h"
#include "tests/chardata/VKExactText.h"

namespace {

TEST(VKUtf8Char, EncodesOrRefuses) {
  struct TCase {
    std::uint32_t codePoint;
    std::string_view bytes;
    int length;
  };
  using namespace std::string_view_literals;
  const TCase kCases[] = {
      {0x41, "A", 1},
      {0, "\0"sv, 1},  // a zero code point is one zero byte, of length 1
      {0x7F, "\x7F", 1},
      {0xE9, "\xC3\xA9", 2},
      {0x20AC, "\xE2\x82\xAC", 3},
      {0x10FFFF, "\xF4\x8F\xBF\xBF", 4},
      {0xD800, "", 0},
      {0xDFFF, "", 0},
      {0x110000, "", 0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << c.codePoint);
    const VKUtf8Char ch(c.codePoint);
    EXPECT_EQ(ch.length, c.length);
    EXPECT_EQ(Hex(std::string_view(ch.bytes, ch.length)), Hex(c.bytes));
    EXPECT_EQ(ch.bytes[ch.length], 0);
  }
}

}  // namespace
