// VKStringFindFuzz.cpp - the forward and backward searches of the string
// kinds against simple models.
//
// A text, a pattern (often cut from the text), a set and a position come
// from the input. UTF-16, whatever the units: every search must find only
// whole characters of the character step (VKModelUtf16Walk), a pair as its
// code point, as the standard string's find and rfind checked at character
// boundaries and a walk over the characters give them. UTF-8,
// whatever the bytes: a text search from a byte start must find the first
// (or last) byte match that begins and ends on character starts of the
// model walk (VKModelUtf8Walk), and every form, code points included, must
// equal a model over the characters of that walk, where every malformed
// character is U+FFFD. Each text is searched twice: up to its first zero, borrowed
// in a block of exactly its units (so a read past either end is reported),
// and whole, zeros included, in an owned string, where a zero is one more
// character that no pattern or set holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"
#include "textops/VKStringFind.h"
#include "textops/VKStringReverseFind.h"

namespace {

constexpr int kAbsent = -1;

template <class TString>
void CheckHit(const TString& s, const typename TString::Unit* hit, int index, bool inBytes) {
  if (hit == nullptr) {
    VK_FUZZ_CHECK(index == kAbsent);
    return;
  }
  VK_FUZZ_CHECK(hit >= s.GetText() && hit <= s.GetText() + s.GetLength());
  VK_FUZZ_CHECK(s._IndexOfHit(hit, inBytes) == index);
}

// The characters of a UTF-16 text by the character step (VKModelUtf16Walk):
// where each begins, and whether a unit offset (the length included) is a
// boundary between two of them.
struct TWideWalk {
  std::vector<VKModelChar> chars;
  std::vector<bool> isStart;
};

TWideWalk WalkWide(const std::u16string& text) {
  TWideWalk walk{VKModelUtf16Walk(text.data(), text.size()), {}};
  walk.isStart.assign(text.size() + 1, false);
  for (const VKModelChar& c : walk.chars) walk.isStart[c.start] = true;
  walk.isStart[text.size()] = true;
  return walk;
}

// Whether the characters of a set text hold value.
bool SetHolds(const std::u16string& set, std::uint32_t value) {
  for (const VKModelChar& c : VKModelUtf16Walk(set.data(), set.size())) {
    if (c.value == value) return true;
  }
  return false;
}

// UTF-16, from a position on a character boundary: every search finds only
// whole characters. A text search finds the first (or last) unit match
// that begins and ends on boundaries, a unit finds only a character that
// is that unit (never half of a pair), and a set find walks the characters,
// a pair as its code point. From a position inside a pair only the bounds
// of what the searches give are checked.
template <class TString>
void CheckWide(const TString& s, const std::u16string& text, const std::u16string& pattern,
               const std::u16string& set, int position) {
  VK_FUZZ_CHECK(std::u16string(s.GetText(), s.GetLength()) == text);
  const int length = static_cast<int>(text.size());
  const TWideWalk walk = WalkWide(text);
  const auto whole = [&](std::size_t at, std::size_t size) {
    return walk.isStart[at] && walk.isStart[at + size];
  };
  const auto lone = [&](std::size_t at) { return walk.isStart[at] && walk.isStart[at + 1]; };
  const int start = std::max(position, 0);
  const bool inText = position <= length;
  const int end = std::min(position, length);
  if (position > 0 && position < length && !walk.isStart[static_cast<std::size_t>(position)]) {
    for (const int found :
         {s.Find(pattern.c_str(), position), s.ReverseFind(pattern.c_str(), position),
          s.FindFirstOf(set.c_str(), position), s.FindFirstNotOf(set.c_str(), position),
          s.FindLastOf(set.c_str(), position), s.FindLastNotOf(set.c_str(), position)}) {
      VK_FUZZ_CHECK(found >= kAbsent && found <= length);
    }
    return;
  }

  // Forwards: a negative start is 0, one past the length finds nothing.
  int expected = kAbsent;
  if (!pattern.empty() && inText) {
    for (std::size_t at = text.find(pattern, start); at != std::u16string::npos;
         at = text.find(pattern, at + 1)) {
      if (whole(at, pattern.size())) {
        expected = static_cast<int>(at);
        break;
      }
    }
  }
  VK_FUZZ_CHECK(s.Find(pattern.c_str(), position) == expected);
  VK_FUZZ_CHECK(s.Find(pattern.c_str(), {position, true}) == expected);
  CheckHit(s, s.FindPtr(pattern.c_str(), position), expected, false);
  if (!pattern.empty()) {
    expected = kAbsent;
    for (std::size_t at = inText ? text.find(pattern[0], start) : std::u16string::npos;
         at != std::u16string::npos; at = text.find(pattern[0], at + 1)) {
      if (lone(at)) {
        expected = static_cast<int>(at);
        break;
      }
    }
    VK_FUZZ_CHECK(s.Find(pattern[0], position) == expected);
  }
  int firstOf = kAbsent;
  int firstNotOf = kAbsent;
  if (!set.empty() && inText) {
    for (const VKModelChar& c : walk.chars) {
      if (static_cast<int>(c.start) < start) continue;
      const bool held = c.value != 0 && SetHolds(set, c.value);
      if (held && firstOf == kAbsent) firstOf = static_cast<int>(c.start);
      if (!held && firstNotOf == kAbsent) firstNotOf = static_cast<int>(c.start);
    }
  }
  VK_FUZZ_CHECK(s.FindFirstOf(set.c_str(), position) == firstOf);
  VK_FUZZ_CHECK(s.FindFirstNotOf(set.c_str(), position) == firstNotOf);

  // Backwards: a negative end finds nothing, one past the length is the length.
  expected = kAbsent;
  if (position >= 0 && !pattern.empty() && static_cast<int>(pattern.size()) <= end) {
    for (std::size_t at = text.rfind(pattern, end - pattern.size()); at != std::u16string::npos;
         at = at == 0 ? std::u16string::npos : text.rfind(pattern, at - 1)) {
      if (whole(at, pattern.size())) {
        expected = static_cast<int>(at);
        break;
      }
    }
  }
  VK_FUZZ_CHECK(s.ReverseFind(pattern.c_str(), position) == expected);
  VK_FUZZ_CHECK(s.FindLast(pattern.c_str(), {position, true}) == expected);
  if (!pattern.empty()) {
    expected = kAbsent;
    for (std::size_t at = position <= 0 ? std::u16string::npos : text.rfind(pattern[0], end - 1);
         at != std::u16string::npos;
         at = at == 0 ? std::u16string::npos : text.rfind(pattern[0], at - 1)) {
      if (lone(at)) {
        expected = static_cast<int>(at);
        break;
      }
    }
    VK_FUZZ_CHECK(s.ReverseFind(pattern[0], position) == expected);
  }
  int lastOf = kAbsent;
  int lastNotOf = kAbsent;
  if (!set.empty() && position > 0) {
    for (const VKModelChar& c : walk.chars) {
      if (static_cast<int>(c.start) >= end) break;
      const bool held = c.value != 0 && SetHolds(set, c.value);
      if (held) lastOf = static_cast<int>(c.start);
      if (!held) lastNotOf = static_cast<int>(c.start);
    }
  }
  VK_FUZZ_CHECK(s.FindLastOf(set.c_str(), position) == lastOf);
  VK_FUZZ_CHECK(s.FindLastNotOf(set.c_str(), position) == lastNotOf);
}

// The characters of a UTF-8 text as the model walks them: the byte offset
// of each, then the length, and the value of each.
struct TWalk {
  std::vector<int> starts;
  std::vector<std::uint32_t> values;
  std::vector<bool> isStart;  // per byte offset, the length included
};

TWalk WalkText(const std::string& text) {
  TWalk walk;
  walk.isStart.assign(text.size() + 1, false);
  for (const VKModelChar& c : VKModelUtf8Walk(text.data(), text.size())) {
    walk.starts.push_back(static_cast<int>(c.start));
    walk.values.push_back(c.value);
    walk.isStart[c.start] = true;
  }
  walk.starts.push_back(static_cast<int>(text.size()));
  walk.isStart[text.size()] = true;
  return walk;
}

// The byte offset of the first (or last) match of pattern in text[from, to)
// that begins and ends on character starts; kAbsent when there is none.
int AlignedMatch(const std::string& text, const TWalk& walk, const std::string& pattern, int from,
                 int to, bool backward) {
  const int m = static_cast<int>(pattern.size());
  if (m == 0 || to - from < m) return kAbsent;
  for (int i = 0; i <= to - from - m; ++i) {
    const int p = backward ? to - m - i : from + i;
    if (walk.isStart[p] && walk.isStart[p + m] && text.compare(p, pattern.size(), pattern) == 0) {
      return p;
    }
  }
  return kAbsent;
}

// Any bytes: the byte-start text searches, and the bounds of every search.
template <class TString>
void CheckUtf8Bytes(const TString& s, const std::string& text, const std::string& pattern,
                    const std::string& set, int position, char32_t character) {
  VK_FUZZ_CHECK(std::string(s.GetText(), s.GetLength()) == text);
  const TWalk walk = WalkText(text);
  const int length = static_cast<int>(text.size());
  const int start = std::max(position, 0);
  int expected =
      position > length ? kAbsent : AlignedMatch(text, walk, pattern, start, length, false);
  VK_FUZZ_CHECK(s.Find(pattern.c_str(), {position, true}) == expected);

  const int end = std::min(position, length);
  expected = position < 0 ? kAbsent : AlignedMatch(text, walk, pattern, 0, end, true);
  VK_FUZZ_CHECK(s.ReverseFind(pattern.c_str(), {position, true}) == expected);

  for (bool inBytes : {false, true}) {
    const VKCharIndex at{position, inBytes};
    const auto code = static_cast<int>(character);
    CheckHit(s, s.FindPtr(pattern.c_str(), at), s.Find(pattern.c_str(), at), inBytes);
    CheckHit(s, s.FindPtr(code, at), s.Find(code, at), inBytes);
    CheckHit(s, s.FindFirstOfPtr(set.c_str(), at), s.FindFirstOf(set.c_str(), at), inBytes);
    CheckHit(s, s.FindFirstNotOfPtr(set.c_str(), at), s.FindFirstNotOf(set.c_str(), at), inBytes);
    CheckHit(s, s.ReverseFindPtr(pattern.c_str(), at), s.ReverseFind(pattern.c_str(), at), inBytes);
    CheckHit(s, s.ReverseFindCharPtr(code, at), s.ReverseFind(code, at), inBytes);
    CheckHit(s, s.FindLastOfPtr(set.c_str(), at), s.FindLastOf(set.c_str(), at), inBytes);
    CheckHit(s, s.FindLastNotOfPtr(set.c_str(), at), s.FindLastNotOf(set.c_str(), at), inBytes);
  }
}

// Every form against the characters of the model walk, in which a zero
// byte is the code point 0 and every malformed character U+FFFD.
template <class TString>
void CheckUtf8Decoded(const TString& s, const std::string& text, const std::string& pattern,
                      const std::string& set, int position, char32_t character) {
  const TWalk walk = WalkText(text);
  const std::vector<int>& starts = walk.starts;  // then the length
  const std::vector<std::uint32_t>& values = walk.values;
  const int count = static_cast<int>(values.size());
  std::vector<std::uint32_t> members;
  for (const VKModelChar& c : VKModelUtf8Walk(set.data(), set.size())) members.push_back(c.value);
  const auto inSet = [&](std::uint32_t v) {
    return std::find(members.begin(), members.end(), v) != members.end();
  };
  const auto toIndex = [&](int byte) {
    return byte < 0 ? kAbsent
                    : static_cast<int>(std::lower_bound(starts.begin(), starts.end(), byte) -
                                       starts.begin());
  };
  const int length = static_cast<int>(text.size());

  // A code-point start at the end is the end of the text; one past it, like
  // kVKToEnd, lies past the end and finds nothing.
  const int start = std::max(position, 0);
  const bool inText = position != kVKToEnd && start <= count;
  const int from = inText ? starts[std::min(start, count)] : 0;
  int expected = inText ? toIndex(AlignedMatch(text, walk, pattern, from, length, false)) : kAbsent;
  VK_FUZZ_CHECK(s.Find(pattern.c_str(), position) == expected);
  expected = kAbsent;
  if (inText) {
    for (int i = std::min(start, count); i < count; ++i) {
      if (values[i] == character) {
        expected = i;
        break;
      }
    }
    // 0 finds the first zero, else the terminator.
    if (character == 0 && expected == kAbsent) expected = count;
  }
  VK_FUZZ_CHECK(s.Find(static_cast<int>(character), position) == expected);
  int firstOf = kAbsent;
  int firstNotOf = kAbsent;
  if (inText && !members.empty()) {
    for (int i = std::min(start, count); i < count; ++i) {
      if (firstOf == kAbsent && inSet(values[i])) firstOf = i;
      if (firstNotOf == kAbsent && !inSet(values[i])) firstNotOf = i;
    }
  }
  VK_FUZZ_CHECK(s.FindFirstOf(set.c_str(), position) == firstOf);
  VK_FUZZ_CHECK(s.FindFirstNotOf(set.c_str(), position) == firstNotOf);

  const int end = position < 0 ? -1 : std::min(position, count);
  const int endByte = end < 0 ? -1 : starts[end];
  expected = end < 0 ? kAbsent : toIndex(AlignedMatch(text, walk, pattern, 0, endByte, true));
  VK_FUZZ_CHECK(s.ReverseFind(pattern.c_str(), position) == expected);
  int lastChar = kAbsent;
  int lastOf = kAbsent;
  int lastNotOf = kAbsent;
  for (int i = end - 1; i >= 0; --i) {
    if (lastChar == kAbsent && character != 0 && values[i] == character) lastChar = i;
    if (!members.empty() && lastOf == kAbsent && inSet(values[i])) lastOf = i;
    if (!members.empty() && lastNotOf == kAbsent && !inSet(values[i])) lastNotOf = i;
  }
  VK_FUZZ_CHECK(s.ReverseFind(static_cast<int>(character), position) == lastChar);
  VK_FUZZ_CHECK(s.FindLastOf(set.c_str(), position) == lastOf);
  VK_FUZZ_CHECK(s.FindLastNotOf(set.c_str(), position) == lastNotOf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int choice = input.ConsumeIntegralInRange<int>(0, 7);
  int position = input.ConsumeIntegralInRange<int>(-3, 600);
  if (choice == 0) position = kVKToEnd;
  const bool patternFromText = input.ConsumeBool();
  const std::size_t cutAt = input.ConsumeIntegralInRange<std::size_t>(0, 4096);
  const std::size_t cutLength = input.ConsumeIntegralInRange<std::size_t>(0, 80);
  std::string pattern = VKUpToZero(input.ConsumeRandomLengthString(64));
  const std::string set = VKUpToZero(input.ConsumeRandomLengthString(8));
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  // UTF-16: the bytes as units, with surrogate pairs and lone surrogates
  // drawn among them (VKDrawSurrogates). A pattern is a C text: it ends at
  // a zero.
  const std::u16string wideUnits = VKDrawSurrogates(VKBytesToUnits(bytes));
  const std::u16string wideText = VKUpToZero(wideUnits);
  std::u16string widePattern = VKUpToZero(VKDrawSurrogates(VKBytesToUnits(pattern)));
  if (patternFromText && cutAt < wideUnits.size())
    widePattern = VKUpToZero(wideUnits.substr(cutAt, cutLength));
  const std::u16string wideSet = VKUpToZero(VKDrawSurrogates(VKBytesToUnits(set)));
  const VKHeapText<VKWChar> wideBlock(wideText);
  VKWideStringRef wideRef;
  wideRef = wideBlock.Get();
  CheckWide(wideRef, wideText, widePattern, wideSet, position);
  const VKWideString wideOwned(wideUnits.data(), static_cast<int>(wideUnits.size()));
  CheckWide(wideOwned, wideUnits, widePattern, wideSet, position);

  // UTF-8: the bytes as they are.
  const std::string text = VKUpToZero(bytes);
  if (patternFromText && cutAt < bytes.size()) pattern = VKUpToZero(bytes.substr(cutAt, cutLength));
  const VKHeapText<char> block(text);
  VKUtf8StringRef ref;
  ref = block.Get();
  const VKUtf8String owned(bytes.data(), static_cast<int>(bytes.size()));
  char32_t character = 0;
  if (!pattern.empty()) character = VKModelUtf8Walk(pattern.data(), pattern.size())[0].value;
  CheckUtf8Bytes(ref, text, pattern, set, position, character);
  CheckUtf8Bytes(owned, bytes, pattern, set, position, character);
  CheckUtf8Decoded(ref, text, pattern, set, position, character);
  CheckUtf8Decoded(owned, bytes, pattern, set, position, character);
  return 0;
}
