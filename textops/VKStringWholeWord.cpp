// VKStringWholeWord.cpp - finding a word only where it stands alone.
#include "textops/VKStringWholeWord.h"

#include <cstring>
#include <string>
#include <string_view>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKUnitSearch.h"

namespace {

template <class Unit>
constexpr Unit kDefaultDelimiters[] = {' ', ',', '.', ';', ':', '!', '?', '\r', '\n',
                                       '"', '<', '>', '(', ')', '[', ']', 0};

template <class Unit>
int UnitLength(const Unit* text) noexcept {
  return static_cast<int>(std::basic_string_view<Unit>(text).size());
}

// The first occurrence of word (W units, at least one) at or after `from`
// in text[0, length), or -1.
template <class Unit>
int FindForward(const Unit* text, int length, int from, const Unit* word, int wordLength) noexcept {
  const Unit* const hit = VKSearchUnits(text + from, static_cast<std::size_t>(length - from), word,
                                        static_cast<std::size_t>(wordLength));
  return hit != nullptr ? static_cast<int>(hit - text) : -1;
}

// The last occurrence of word (W units) that ends at or before `end`, or -1.
// On UTF-8 text a candidate starts only on a character's first byte, never
// on a continuation byte. The find members' reverse search works on a
// string's own text and stored length; this one walks back from any end.
template <class Unit>
int FindBackward(const Unit* text, int end, const Unit* word, int wordLength) noexcept {
  if (end < wordLength) return -1;
  int at = end - wordLength;
  for (;;) {
    if constexpr (std::is_same_v<Unit, char>) {
      while ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        if (at == 0) return -1;
        --at;
      }
    }
    if (text[at] == word[0] &&
        std::basic_string_view<Unit>(text + at, static_cast<std::size_t>(wordLength)) ==
            std::basic_string_view<Unit>(word, static_cast<std::size_t>(wordLength)))
      return at;
    if (at == 0) return -1;
    --at;
  }
}

// Whether the character is one of the delimiters; 0 (also a sequence that
// decodes to it) never is, though a lookup would find the set's terminator.
bool IsDelimiter(const char* delimiters, std::uint32_t c) noexcept {
  return c != 0 && Utf8FindChar(delimiters, c) != nullptr;
}
bool IsDelimiter(const VKWChar* delimiters, VKWChar c) noexcept {
  if (c == 0) return false;
  for (; *delimiters != 0; ++delimiters) {
    if (*delimiters == c) return true;
  }
  return false;
}

}  // namespace

template <class TWidth, class TStorage>
int VKStringWholeWord<TWidth, TStorage>::FindWholeWord(const Unit* word, const Unit* delimiters,
                                                       VKCharIndex start,
                                                       bool reverse) const noexcept {
  if (word == nullptr || *word == 0 || delimiters == nullptr || *delimiters == 0) return -1;
  const TString& s = Self();
  const Unit* const text = s.GetText();
  const int length = s.GetLength();
  const int wordLength = UnitLength(word);
  VKCharIndex pos = start;
  if (!s._NormalizeStoredIndex(pos, !reverse, reverse, length)) return -1;
  int position = pos.index;
  for (;;) {
    if (!reverse && position >= length) return -1;
    const int candidate = reverse ? FindBackward(text, position, word, wordLength)
                                  : FindForward(text, length, position, word, wordLength);
    if (candidate < 0) return -1;
    bool left = candidate == 0;
    if (!left) {
      if constexpr (Kind::kIsWide) {
        left = IsDelimiter(delimiters, text[candidate - 1]);
      } else {
        const char* before = text + candidate;
        left = IsDelimiter(delimiters, Utf8DecodePrevious(before, text));
      }
    }
    if (left) {
      const int after = candidate + wordLength;
      if (after >= length) return candidate;
      if constexpr (Kind::kIsWide) {
        if (IsDelimiter(delimiters, text[after])) return candidate;
      } else {
        const char* next = text + after;
        if (IsDelimiter(delimiters, Utf8DecodeNext(next))) return candidate;
      }
    }
    if (reverse) {
      // The next candidate must start before this one, but may end inside
      // it: an earlier occurrence that overlaps a rejected one still counts.
      position = candidate + wordLength - 1;
    } else {
      // Past this candidate's first character, never past the terminator.
      const Unit* next = text + candidate;
      if constexpr (Kind::kIsWide) {
        ++next;
      } else {
        Utf8StepForward(next, 1);
      }
      position = static_cast<int>(next - text);
    }
  }
}

template <class TWidth, class TStorage>
int VKStringWholeWord<TWidth, TStorage>::FindWholeWord(const Unit* word, VKCharIndex start,
                                                       bool reverse) const noexcept {
  return FindWholeWord(word, kDefaultDelimiters<Unit>, start, reverse);
}

VK_INSTANTIATE_STRING_GROUP(VKStringWholeWord)
