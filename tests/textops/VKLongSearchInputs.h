// VKLongSearchInputs.h - long texts full of near hits, and the patterns
// searched in them, for the tests that check a search against a plain model
// on inputs long enough to take its linear path.
//
// Each text is ASCII, so a position is the same in bytes, code points and
// UTF-16 units. The patterns are 17 to 300 characters: runs of the
// text's repeated letter with one other letter at either end, and stretches
// cut from the text itself, so that both misses and hits are many.
#ifndef VK_TESTS_TEXTOPS_VKLONGSEARCHINPUTS_H
#define VK_TESTS_TEXTOPS_VKLONGSEARCHINPUTS_H
#include <random>
#include <string>
#include <vector>

struct TLongSearch {
  std::string text;
  std::vector<std::string> patterns;
};

// Texts of about 12,000 characters over `alphabet`, the first letter far
// more often than the others, with the patterns for each.
inline std::vector<TLongSearch> LongSearches(const std::string& alphabet) {
  std::mt19937 random(58);
  std::vector<TLongSearch> searches;
  for (const int rare : {0, 50, 400}) {  // per mille of letters other than the first
    TLongSearch s;
    std::uniform_int_distribution<int> mille(0, 999);
    std::uniform_int_distribution<std::size_t> other(1, alphabet.size() - 1);
    for (int i = 0; i < 12000; ++i) {
      s.text += mille(random) < rare ? alphabet[other(random)] : alphabet[0];
    }
    const char first = alphabet[0];
    const char last = alphabet.back();
    for (const std::size_t m : {17, 40, 300}) {
      s.patterns.push_back(std::string(m - 1, first) + last);
      s.patterns.push_back(last + std::string(m - 1, first));
      s.patterns.push_back(std::string(m, first));
      for (const std::size_t at : {std::size_t{0}, s.text.size() / 3, s.text.size() - m}) {
        s.patterns.push_back(s.text.substr(at, m));
      }
    }
    searches.push_back(std::move(s));
  }
  return searches;
}

// Texts of near misses spaced k units apart ("a" + k x "b" repeated to
// 20,000 characters, k = 1, 8, 17, 64, 257), each with three 'z' planted
// in the same place of their piece and blanks around the stretch of the
// second. The patterns of 40, 300 and 2,000 characters: the stretches that
// end two units past each 'z' (found there only, after a near miss at
// every piece, the middle one standing alone between blanks), and the
// text's start cut to m units with unit m - 2 changed (found nowhere).
inline std::vector<TLongSearch> SpacedSearches() {
  std::vector<TLongSearch> searches;
  for (const std::size_t k : {1, 8, 17, 64, 257}) {
    TLongSearch s;
    const std::string piece = "a" + std::string(k, 'b');
    while (s.text.size() < 20000) s.text += piece;
    const std::size_t period = piece.size();
    const auto inPiece = [period](std::size_t at) { return at - at % period + period / 2; };
    const std::size_t planted[] = {inPiece(4000), inPiece(10000), inPiece(16000)};
    for (const std::size_t at : planted) s.text[at] = 'z';
    for (const std::size_t m : {40, 300, 2000}) {
      for (const std::size_t at : planted) s.patterns.push_back(s.text.substr(at + 2 - m, m));
      std::string miss = s.text.substr(0, m);
      miss[m - 2] = 'z';
      s.patterns.push_back(miss);
    }
    // The blanks come last, so that the patterns keep the units around them.
    s.text[planted[1] + 2 - 2000 - 1] = ' ';
    s.text[planted[1] + 2] = ' ';
    searches.push_back(std::move(s));
  }
  return searches;
}

#endif  // VK_TESTS_TEXTOPS_VKLONGSEARCHINPUTS_H
