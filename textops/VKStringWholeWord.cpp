// VKStringWholeWord.cpp - finding a word only where it stands alone.
#include "textops/VKStringWholeWord.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "chardata/VKSetIndex.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKAlignedSearch.h"
#include "textops/VKPrefixMatcher.h"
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
// The find members' reverse search works on a string's own text and stored
// length; this one looks back from any end.
template <class Unit>
int FindBackward(const Unit* text, int end, const Unit* word, int wordLength) noexcept {
  const Unit* const hit = VKSearchUnitsBackward(text, static_cast<std::size_t>(end), word,
                                                static_cast<std::size_t>(wordLength));
  return hit != nullptr ? static_cast<int>(hit - text) : -1;
}

// The delimiters as the lookup of their set text: walked while the set is
// short, indexed once it is long and asked often (chardata/VKSetIndex.h),
// so that a search with many rejected candidates tests each side in O(log
// k). 0 is never a delimiter.
template <class Unit>
auto DelimiterLookup(const Unit* delimiters) noexcept {
  return VKSetTextLookup(delimiters);
}

// Whether the occurrence at candidate has a delimiter or the text's edge on
// both sides. It must also begin and end on the walk's character
// boundaries: a word that begins with a continuation byte or a low
// surrogate, or ends in a lead byte or a high surrogate, is never found
// inside a character. The delimiters beside it are whole characters.
template <class Unit, class TLookup>
bool StandsAlone(const Unit* text, int length, int candidate, int wordLength,
                 const TLookup& isDelimiter) noexcept {
  if (!VKIsCharacterStart(text, text + candidate) ||
      !VKIsCharacterStart(text, text + candidate + wordLength)) {
    return false;
  }
  if (candidate > 0) {
    const Unit* before = text + candidate;
    if constexpr (std::is_same_v<Unit, VKWChar>) {
      if (!isDelimiter.Contains(Utf16ReadCharBefore(before, text))) return false;
    } else {
      if (!isDelimiter.Contains(Utf8DecodePrevious(before, text))) return false;
    }
  }
  const int after = candidate + wordLength;
  if (after >= length) return true;
  const Unit* next = text + after;
  if constexpr (std::is_same_v<Unit, VKWChar>) {
    return isDelimiter.Contains(Utf16ReadChar(next, text + length));
  } else {
    return isDelimiter.Contains(Utf8DecodeNext(next));
  }
}

// The position past the first character at candidate, never past the
// terminator: where the next candidate after a rejected one may start.
int PastFirstCharacter(const VKWChar*, int candidate) noexcept { return candidate + 1; }
int PastFirstCharacter(const char* text, int candidate) noexcept {
  const char* next = text + candidate;
  Utf8StepForward(next, 1);
  return static_cast<int>(next - text);
}

}  // namespace

template <class TWidth, class TStorage>
int VKStringWholeWord<TWidth, TStorage>::_FindWholeWordStreaming(const Unit* text, int length,
                                                                 const Unit* word, int wordLength,
                                                                 const Unit* delimiters,
                                                                 int position,
                                                                 bool reverse) noexcept {
  VKPrefixMatcher<Unit> matcher(word, static_cast<std::size_t>(wordLength), reverse);
  if (!matcher.Ready()) return kNoMemory;
  const auto isDelimiter = DelimiterLookup(delimiters);
  if (reverse) {
    // Fed from the end, an occurrence completes on its first unit.
    for (int at = position - 1; at >= 0; --at) {
      if (!matcher.Step(text[at])) continue;
      if (StandsAlone(text, length, at, wordLength, isDelimiter)) return at;
    }
    return -1;
  }
  // A rejected candidate moves the next one past its first character, as
  // the plain walk does.
  int allowed = position;
  for (int at = position; at < length; ++at) {
    if (!matcher.Step(text[at])) continue;
    const int candidate = at - wordLength + 1;
    if (candidate < allowed) continue;
    if (StandsAlone(text, length, candidate, wordLength, isDelimiter)) return candidate;
    allowed = PastFirstCharacter(text, candidate);
  }
  return -1;
}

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
  // What the rejected candidates have cost so far, a compare of the word
  // each: past the units walked (and a start-up), the rest goes to the
  // prefix matcher, which reads each unit once, so a text with a near hit
  // at every place stays linear.
  const int from = position;
  std::int64_t compared = 0;
  const auto isDelimiter = DelimiterLookup(delimiters);
  for (;;) {
    if (!reverse && position >= length) return -1;
    const int candidate = reverse ? FindBackward(text, position, word, wordLength)
                                  : FindForward(text, length, position, word, wordLength);
    if (candidate < 0) return -1;
    if (StandsAlone(text, length, candidate, wordLength, isDelimiter)) return candidate;
    // Backwards, the next candidate must start before this one, but may end
    // inside it: an earlier occurrence that overlaps a rejected one still
    // counts.
    position = reverse ? candidate + wordLength - 1 : PastFirstCharacter(text, candidate);
    compared += wordLength;
    const int walked = reverse ? from - position : position - from;
    if (compared > 4096 + std::int64_t{walked}) {
      const int found =
          _FindWholeWordStreaming(text, length, word, wordLength, delimiters, position, reverse);
      if (found != kNoMemory) return found;
      compared = std::numeric_limits<std::int64_t>::min();  // no memory: stay on this walk
    }
  }
}

template <class TWidth, class TStorage>
int VKStringWholeWord<TWidth, TStorage>::FindWholeWord(const Unit* word, VKCharIndex start,
                                                       bool reverse) const noexcept {
  return FindWholeWord(word, kDefaultDelimiters<Unit>, start, reverse);
}

VK_INSTANTIATE_STRING_GROUP(VKStringWholeWord)
