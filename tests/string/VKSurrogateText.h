// VKSurrogateText.h - random UTF-16 texts weighted toward surrogates, and
// the tests' own model of the UTF-16 character step.
//
// The model reads the rule, not the library: a high surrogate followed by a
// low one is one character, its code point; any other unit, a lone
// surrogate too, is a character of its own whose value is the unit. The
// texts put every case of the rule side by side: pairs (the cased letters
// beyond the BMP among them), lone high and low surrogates, a pair turned
// round, a high surrogate as the last unit, next to ASCII letters, blanks,
// zero units and BMP letters whose case mapping changes their UTF-8
// length. Seeded: a failure repeats.
#ifndef VK_TESTS_STRING_VKSURROGATETEXT_H
#define VK_TESTS_STRING_VKSURROGATETEXT_H
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

class TSurrogateText {
 public:
  explicit TSurrogateText(std::uint32_t seed) : m_engine(seed) {}

  // About half of the pieces are surrogates: pairs, lone ones, a pair
  // turned round; now and then the text ends in a high surrogate.
  std::u16string Any(int pieces) {
    std::u16string out;
    for (int i = 0; i < pieces; ++i) {
      switch (Pick(0, 9)) {
        case 0:
          out += LoneHigh();
          break;
        case 1:
          out += LoneLow();
          break;
        case 2: {
          const std::u16string pair = Pair();
          out += pair[1];
          out += pair[0];
          break;
        }
        case 3:
        case 4:
          out += Pair();
          break;
        default:
          out += Bmp();
          break;
      }
    }
    if (Pick(0, 3) == 0) out += LoneHigh();
    return out;
  }

  // Whole characters only, no lone surrogate: a text UTF-8 holds as it is.
  std::u16string WellFormed(int pieces) {
    std::u16string out;
    for (int i = 0; i < pieces; ++i) {
      if (Pick(0, 1) == 0) {
        out += Pair();
      } else {
        out += Bmp();
      }
    }
    return out;
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

 private:
  char16_t LoneHigh() {
    constexpr char16_t kHighs[] = {0xD800, 0xD801, 0xD83D, 0xDBFF};
    return Pick(0, 1) == 0 ? kHighs[Pick(0, 3)] : static_cast<char16_t>(Pick(0xD800, 0xDBFF));
  }
  char16_t LoneLow() {
    constexpr char16_t kLows[] = {0xDC00, 0xDC28, 0xDE00, 0xDFFF};
    return Pick(0, 1) == 0 ? kLows[Pick(0, 3)] : static_cast<char16_t>(Pick(0xDC00, 0xDFFF));
  }

  // Mostly a cased letter of Deseret, Osage, Old Hungarian, Warang Citi or
  // Adlam, else any code point beyond the BMP.
  std::u16string Pair() {
    struct TRange {
      char32_t first, last;
    };
    constexpr TRange kCased[] = {{0x10400, 0x1044F},
                                 {0x104B0, 0x104FB},
                                 {0x10C80, 0x10CF2},
                                 {0x118A0, 0x118DF},
                                 {0x1E900, 0x1E943}};
    constexpr char32_t kOthers[] = {0x10000, 0x10FFFF, 0x1F600, 0x1D400, 0x10450, 0x1E944};
    char32_t c;
    if (Pick(0, 2) != 0) {
      const TRange& range = kCased[Pick(0, static_cast<int>(std::size(kCased)) - 1)];
      c = static_cast<char32_t>(Pick(static_cast<int>(range.first), static_cast<int>(range.last)));
    } else if (Pick(0, 1) == 0) {
      c = kOthers[Pick(0, static_cast<int>(std::size(kOthers)) - 1)];
    } else {
      c = static_cast<char32_t>(Pick(0x10000, 0x10FFFF));
    }
    return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
            static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
  }

  // ASCII letters, blanks and a zero unit; letters with a case whose other
  // case takes another UTF-8 length (U+023A and U+2C65, the dotless i, the
  // Kelvin sign); the units right around the surrogates.
  char16_t Bmp() {
    constexpr char16_t kUnits[] = {u'a',   u'Z',   u'm',   u' ',   u'\t',  u'\n',  u'.',   u'7',
                                   0,      0x00E9, 0x00C9, 0x00DF, 0x1E9E, 0x0131, 0x0130, 0x023A,
                                   0x2C65, 0x212A, 0x03A3, 0x03C3, 0x03C2, 0x0414, 0x0434, 0x01C5,
                                   0xD7FF, 0xE000, 0xFFFD, 0xFFFF, 0x4E00, 0xFF21};
    if (Pick(0, 4) == 0) {
      const int unit = Pick(1, 0xFFFF - 0x800);
      return static_cast<char16_t>(unit < 0xD800 ? unit : unit + 0x800);
    }
    return kUnits[Pick(0, static_cast<int>(std::size(kUnits)) - 1)];
  }

  std::mt19937 m_engine;
};

inline bool IsHighSurrogateUnit(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogateUnit(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The characters of text as the walk from its start takes them, each as
// its units.
inline std::vector<std::u16string> CharactersOf(const std::u16string& text) {
  std::vector<std::u16string> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogateUnit(text[i]) && i + 1 < text.size() && IsLowSurrogateUnit(text[i + 1])) {
      out.push_back(text.substr(i, 2));
      ++i;
    } else {
      out.push_back(text.substr(i, 1));
    }
  }
  return out;
}

// The value of one character of CharactersOf: a pair's code point, else
// the unit.
inline char32_t ValueOf(const std::u16string& character) {
  if (character.size() == 2) {
    return 0x10000 + ((static_cast<char32_t>(character[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(character[1]) - 0xDC00);
  }
  return character[0];
}

// The units of a character value: a pair above U+FFFF, else the unit.
inline std::u16string UnitsOf(char32_t value) {
  if (value <= 0xFFFF) return std::u16string(1, static_cast<char16_t>(value));
  return {static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)),
          static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF))};
}

#endif  // VK_TESTS_STRING_VKSURROGATETEXT_H
