// VKStringPercentTest.cpp - PercentDecode, PercentEncode and _ToUtf8Units.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "pathurl/VKStringPercent.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class PercentCoding : public TextOps<TString> {};
TYPED_TEST_SUITE(PercentCoding, AllKinds);

template <class TString>
class PercentCodingUtf8 : public TextOps<TString> {};
TYPED_TEST_SUITE(PercentCodingUtf8, Utf8Kinds);

template <class TString>
class PercentCodingWide : public TextOps<TString> {};
TYPED_TEST_SUITE(PercentCodingWide, WideKinds);

struct TCodingCase {
  const char* text;  // UTF-8
  const char* expected;
};

struct TEncodeCase {
  const char* text;
  int mode;
  const char* expected;
};

// Texts of both widths, given as UTF-8 (the UTF-16 kinds get the same
// characters).
TYPED_TEST(PercentCoding, DecodeTable) {
  constexpr TCodingCase kCases[] = {
      {"%41b", "Ab"},
      {"x%4a%4A", "xJJ"},
      {"%%", "%"},
      {"%%41", "%41"},  // the text after an escaped '%' is not decoded again
      {"%%%41", "%A"},
      {"a%", "a%"},
      {"100%", "100%"},
      {"%", "%"},
      {"%G1z", "1z"},
      {"%4Gz", "z"},
      {"%4%41", "41"},
      {"a%2", "a"},
      {"abc", "abc"},
      {"", ""},
      {"%e2%82%ac", "\xE2\x82\xAC"},
      {"%C3%BCx", "\xC3\xBCx"},
      {"a%20b%2F%5c", "a b/\\"},
      // A decoded zero ends the text, on both widths.
      {"%00x", ""},
      {"a%00b%41", "a"},
      // A character after a malformed escape goes whole.
      {"5%\xC3\xBC", "5"},
      {"5%4\xC3\xBCx", "5x"},
      {"%\xE2\x82\xAC!", "!"},
      {"%4\xF0\x9F\x98\x80x", "x"},
      // Characters outside escapes survive, beyond Latin-1 too.
      {"M\xC3\xBCller%20x", "M\xC3\xBCller x"},
      {"\xCE\xA9%41",
       "\xCE\xA9"
       "A"},
      {"\xF0\x9F\x98\x80%41\xE2\x82\xAC",
       "\xF0\x9F\x98\x80"
       "A\xE2\x82\xAC"},
  };
  for (const TCodingCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.PercentDecode();
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
  }
}

// Decoded bytes that are no UTF-8 stay bytes on the UTF-8 kinds and become
// U+FFFD on the UTF-16 kinds, one for each ill-formed stretch.
TYPED_TEST(PercentCoding, DecodedBytesThatAreNoUtf8) {
  struct TCase {
    const char* text;
    const char* utf8;
    const char16_t* wide;
  };
  constexpr TCase kCases[] = {
      {"%FF", "\xFF", u"\uFFFD"},
      {"a%C3", "a\xC3", u"a\uFFFD"},
      {"%C3%28", "\xC3(", u"\uFFFD("},
      {"%C3\xC3\xBC", "\xC3\xC3\xBC", u"\uFFFD\u00FC"},  // an escaped lead before a raw character
      {"\xC3\xA9%A9", "\xC3\xA9\xA9", u"\u00E9\uFFFD"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.PercentDecode();
    if constexpr (TypeParam::kIsWide) {
      EXPECT_EQ(this->TextOf(s), c.wide);
    } else {
      EXPECT_EQ(this->TextOf(s), c.utf8);
    }
  }
}

// Ill-formed UTF-8 after a malformed escape: only the bytes that belong to
// the character go, never an ASCII byte after a lone lead byte.
TYPED_TEST(PercentCodingUtf8, MalformedCharacterAfterAnEscapeIsBounded) {
  constexpr TCodingCase kCases[] = {
      {"%\xC3/x", "/x"},
      {"%4\xE2\x82/", "/"},
      {"a%\x80\x80"
       "b",
       "a\x80"
       "b"},
      {"%\xF0\x9F%41", "A"},
  };
  for (const TCodingCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    s.PercentDecode();
    EXPECT_EQ(this->TextOf(s), c.expected);
  }
}

// Only a text with a '%' is written: without one a shared string stays
// shared and a borrowed text borrowed.
TYPED_TEST(PercentCoding, DecodeTouchesStorageOnlyForAPercent) {
  TypeParam plain = this->Make("C:\\dir\\a b");
  TypeParam plainCopy = plain;
  plain.PercentDecode();
  EXPECT_EQ(this->Holders(plain), TypeParam::kIsShared ? 2 : 1);
  if constexpr (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(plain));
  }

  TypeParam escaped = this->Make("a%20b");
  TypeParam escapedCopy = escaped;
  escaped.PercentDecode();
  EXPECT_EQ(this->TextOf(escaped), this->T("a b"));
  EXPECT_EQ(this->TextOf(escapedCopy), this->T("a%20b"));
  EXPECT_EQ(this->Holders(escaped), 1);
  EXPECT_FALSE(this->Borrows(escaped));

  // Decoded to nothing: a shared string takes the shared empty text.
  TypeParam emptied = this->Make("%00abc");
  TypeParam emptiedCopy = emptied;
  emptied.PercentDecode();
  EXPECT_EQ(emptied.GetLength(), 0);
  if constexpr (TypeParam::kIsShared) {
    EXPECT_EQ(this->Holders(emptied), 0);
  }
  EXPECT_EQ(this->TextOf(emptiedCopy), this->T("%00abc"));
}

TYPED_TEST(PercentCoding, EncodeTable) {
  constexpr const char* kAlways = "\x01\x1F \"%<>^`{|}\x7F";
  constexpr const char* kAlwaysEscaped = "%01%1F%20%22%25%3C%3E%5E%60%7B%7C%7D%7F";
  constexpr const char* kDelimiters = "#$&+,/:;=?@";
  constexpr const char* kDelimitersEscaped = "%23%24%26%2B%2C%2F%3A%3B%3D%3F%40";
  constexpr const char* kNever = "AZaz09!'()*-.[]_~";
  constexpr TEncodeCase kCases[] = {
      {"a b", 0, "a%20b"},
      {"C:/x y/100%", 0, "C:/x%20y/100%25"},
      {"C:\\x/y", 0, "C:\\x/y"},
      {"/", 1, "%2F"},
      {":", 1, "%3A"},
      {"?", 1, "%3F"},
      {"\\", 1, "\\"},
      {"\\", 2, "%5C"},
      {"/", 2, "%2F"},
      {"a b/", 3, "a%20b/"},  // other modes act as 0
      {"a b/", -1, "a%20b/"},
      {"\\:", 0x10002, "\\:"},
      {"x\xC3\xBCy", 0, "x%C3%BCy"},
      {"x\xC3\xBCy", 1, "x%C3%BCy"},
      {"x\xC3\xBCy", 2, "x%C3%BCy"},
      {"\xE2\x82\xAC", 0, "%E2%82%AC"},
      {"\xF0\x9F\x98\x80", 2, "%F0%9F%98%80"},
      {"", 0, ""},
      {kAlways, 0, kAlwaysEscaped},
      {kAlways, 1, kAlwaysEscaped},
      {kAlways, 2, kAlwaysEscaped},
      {kDelimiters, 0, kDelimiters},
      {kDelimiters, 1, kDelimitersEscaped},
      {kDelimiters, 2, kDelimitersEscaped},
      {kNever, 0, kNever},
      {kNever, 1, kNever},
      {kNever, 2, kNever},
  };
  for (const TEncodeCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.text << " / mode " << c.mode);
    TypeParam s = this->Make(c.text);
    s.PercentEncode(c.mode);
    EXPECT_EQ(this->TextOf(s), this->T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
  }
}

TYPED_TEST(PercentCodingUtf8, EncodeEveryByteFromUtf8) {
  TypeParam s = this->MakeUnits(std::string("a\xFF\x80z"));
  s.PercentEncode(0);
  EXPECT_EQ(this->TextOf(s), "a%FF%80z");
}

// A lone surrogate is the UTF-8 of U+FFFD.
TYPED_TEST(PercentCodingWide, EncodeLoneSurrogate) {
  TypeParam s = this->MakeUnits(std::u16string{u'a', VKWChar{0xD800}, u'z'});
  s.PercentEncode(0);
  EXPECT_EQ(this->TextOf(s), u"a%EF%BF%BDz");
}

// Nothing to escape: the text is not copied.
TYPED_TEST(PercentCoding, EncodeWithNothingToEscapeLeavesTheStorage) {
  TypeParam s = this->Make("C:/dir/a.txt");
  TypeParam copy = s;
  const auto* const before = s.GetText();
  s.PercentEncode(0);
  EXPECT_EQ(s.GetText(), before);
  EXPECT_EQ(this->Holders(s), TypeParam::kIsShared ? 2 : 1);
  if constexpr (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(s));
  }

  s.PercentEncode(1);
  EXPECT_EQ(this->TextOf(s), this->T("C%3A%2Fdir%2Fa.txt"));
  EXPECT_EQ(this->TextOf(copy), this->T("C:/dir/a.txt"));
  EXPECT_FALSE(this->Borrows(s));
}

// decode(encode(t, mode)) == t for texts of the characters that matter.
TYPED_TEST(PercentCoding, DecodeUndoesEncodeInEveryMode) {
  const char* const kPieces[] = {"a",
                                 "Z",
                                 "%",
                                 "%4",
                                 "%41",
                                 "%%",
                                 " ",
                                 "/",
                                 "\\",
                                 ":",
                                 "#",
                                 "?",
                                 "~",
                                 "\t",
                                 "+",
                                 "\"",
                                 "\xC3\xBC",
                                 "\xE2\x82\xAC",
                                 "\xF0\x9F\x98\x80",
                                 "\x7F",
                                 "\x01"};
  std::mt19937 random(39);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> count(0, 24);
  for (int trial = 0; trial < 300; ++trial) {
    std::string utf8;
    for (int n = count(random); n > 0; --n) utf8 += kPieces[piece(random)];
    for (const int mode : {-1, 0, 1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << utf8 << " / mode " << mode);
      TypeParam s = this->Make(utf8);
      s.PercentEncode(mode);
      s.PercentDecode();
      EXPECT_EQ(this->TextOf(s), this->T(utf8));
    }
  }
}

// Every byte but 0 comes back, well-formed UTF-8 or not.
TYPED_TEST(PercentCodingUtf8, DecodeUndoesEncodeForAnyBytes) {
  std::mt19937 random(3900);
  std::uniform_int_distribution<int> byte(1, 255);
  for (int trial = 0; trial < 200; ++trial) {
    std::string bytes(static_cast<std::size_t>(trial % 40), 'x');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    for (const int mode : {0, 1, 2}) {
      TypeParam s = this->MakeUnits(bytes);
      s.PercentEncode(mode).PercentDecode();
      EXPECT_EQ(this->TextOf(s), bytes) << "mode " << mode;
    }
  }
}

TYPED_TEST(PercentCoding, ToUtf8Units) {
  TypeParam s = this->Make("x\xC3\xBC\xE2\x82\xAC");
  s._ToUtf8Units();
  if constexpr (TypeParam::kIsWide) {
    EXPECT_EQ(this->TextOf(s), (std::u16string{u'x', 0xC3, 0xBC, 0xE2, 0x82, 0xAC}));
  } else {
    EXPECT_EQ(this->TextOf(s), "x\xC3\xBC\xE2\x82\xAC");
  }
  // ASCII is its own UTF-8: nothing is written.
  TypeParam ascii = this->Make("C:/x");
  TypeParam copy = ascii;
  ascii._ToUtf8Units();
  EXPECT_EQ(this->TextOf(ascii), this->T("C:/x"));
  EXPECT_EQ(this->Holders(ascii), TypeParam::kIsShared ? 2 : 1);
  if constexpr (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(ascii));
  }
}

// A read-only text of `units` spaces that costs a megabyte of memory: one
// megabyte of spaces mapped again and again, and a last megabyte with the
// rest of the spaces, the terminator and zeros.
class TRepeatedSpaces {
 public:
  explicit TRepeatedSpaces(std::int64_t units) {
    const std::int64_t full = units / kChunk;
    const int fd = memfd_create("vk-spaces", 0);
    if (fd < 0) return;
    std::vector<char> chunk(kChunk, ' ');
    std::vector<char> last(kChunk, 0);
    for (std::int64_t i = 0; i < units % kChunk; ++i) last[static_cast<std::size_t>(i)] = ' ';
    bool ok = write(fd, chunk.data(), kChunk) == kChunk && write(fd, last.data(), kChunk) == kChunk;
    m_bytes = static_cast<std::size_t>((full + 1) * kChunk);
    void* range =
        ok ? mmap(nullptr, m_bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)
           : MAP_FAILED;
    if (range != MAP_FAILED) {
      m_range = static_cast<char*>(range);
      for (std::int64_t i = 0; i <= full && ok; ++i) {
        ok = mmap(m_range + i * kChunk, kChunk, PROT_READ, MAP_SHARED | MAP_FIXED, fd,
                  i < full ? 0 : kChunk) != MAP_FAILED;
      }
      if (!ok) {
        munmap(m_range, m_bytes);
        m_range = nullptr;
      }
    }
    close(fd);
  }
  ~TRepeatedSpaces() {
    if (m_range != nullptr) munmap(m_range, m_bytes);
  }
  TRepeatedSpaces(const TRepeatedSpaces&) = delete;
  TRepeatedSpaces& operator=(const TRepeatedSpaces&) = delete;
  const char* Get() const noexcept { return m_range; }

 private:
  static constexpr std::int64_t kChunk = std::int64_t{1} << 20;
  char* m_range = nullptr;
  std::size_t m_bytes = 0;
};

// Three times this length is beyond the largest length: in 32 bits the
// size wrapped, and a small block was overrun. The encoder refuses before
// it writes, and the borrowed text stays as it was.
TEST(PercentCodingLimits, EncodedLengthBeyondTheLargestIsRefused) {
  constexpr std::int64_t kUnits = 0x7FFFFFFF / 3 + 1;
  const TRepeatedSpaces spaces(kUnits);
  if (spaces.Get() == nullptr) GTEST_SKIP() << "no address space for the text was given";
  VKUtf8StringRef s;
  s = spaces.Get();
  ASSERT_EQ(s.GetLength(), kUnits);
  EXPECT_THROW(s.PercentEncode(0), std::bad_array_new_length);
  EXPECT_EQ(s.GetText(), spaces.Get());
  EXPECT_FALSE(s._OwnsText());
}

}  // namespace
