// VKStringCompare.cpp - equality, equality ignoring a set, counting, blanks.
#include "textops/VKStringCompare.h"

#include <cstring>

#include "chardata/VKSetIndex.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "platform/VKWideCase.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"

namespace {

constexpr char kEmpty[] = "";
constexpr VKWChar kEmptyWide[] = {0};

const char* OrEmpty(const char* text) noexcept { return text != nullptr ? text : kEmpty; }
const VKWChar* OrEmpty(const VKWChar* text) noexcept { return text != nullptr ? text : kEmptyWide; }

bool ExactlyEqual(const char* a, const char* b) noexcept { return std::strcmp(a, b) == 0; }
bool ExactlyEqual(const VKWChar* a, const VKWChar* b) noexcept {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// The next character of text that is not in the set, or the terminator;
// `length` receives its count of bytes or units (0 at the end). Characters
// are read by VKCharSet::DecodeNext: code points on UTF-8, on UTF-16 a
// surrogate pair as its code point and any other unit as its value. The
// end is tested before membership: the set's own terminator would
// otherwise count the text's terminator as a member and the walk would
// read on past it.
template <class TUnit, class TLookup>
const TUnit* SkipIgnored(const TUnit* at, const TLookup& set, int& length) noexcept {
  for (;;) {
    if (*at == 0) {
      length = 0;
      return at;
    }
    const TUnit* next = at;
    const std::uint32_t value = VKCharSet<TUnit>::DecodeNext(next);
    if (!set.Contains(value)) {
      length = static_cast<int>(next - at);
      return at;
    }
    at = next;
  }
}

bool IsBlankUnit(std::uint32_t c) noexcept {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Occurrences in [text, end), zero units inside it included; 0 is never
// counted, so a zero is passed as one unit.
int CountIn(const char* text, const char* end, std::uint32_t codePoint) noexcept {
  if (codePoint == 0) return 0;
  int count = 0;
  while (text < end) count += Utf8DecodeStored(text) == codePoint;
  return count;
}

// A surrogate counts only where it stands alone, its boundaries those of
// the walk from begin.
int CountIn(const VKWChar* begin, const VKWChar* text, const VKWChar* end, VKWChar unit) noexcept {
  if (unit == 0) return 0;
  int count = 0;
  if (Utf16IsSurrogate(unit)) {
    for (; text < end; ++text)
      count += *text == unit && Utf16IsWholeCharacters(begin, end, text, 1);
    return count;
  }
  for (; text < end; ++text) count += *text == unit;
  return count;
}

// Whether the string's stored text holds a zero before its end. Such a zero
// is a character that no text holds, so the string then equals no text,
// whatever the case or the ignored set: a comparison that agrees up to
// the first zero (as C texts do) still differs there.
template <class TWidth, class TString>
bool HoldsZero(const TString& s) noexcept {
  return TWidth::CountUnits(s.GetText()) != s.GetLength();
}

}  // namespace

int Utf8CountChar(const char* text, std::uint32_t codePoint) noexcept {
  if (text == nullptr) return 0;
  return CountIn(text, text + std::strlen(text), codePoint);
}

int WideCountChar(const VKWChar* text, VKWChar unit) noexcept {
  if (text == nullptr) return 0;
  return CountIn(text, text, text + TUtf16::CountUnits(text), unit);
}

bool Utf8IsBlank(const char* text) noexcept {
  for (text = OrEmpty(text); *text != 0; ++text) {
    if (!IsBlankUnit(static_cast<unsigned char>(*text))) return false;
  }
  return true;
}

bool WideIsBlank(const VKWChar* text) noexcept {
  for (text = OrEmpty(text); *text != 0; ++text) {
    if (!IsBlankUnit(*text)) return false;
  }
  return true;
}

bool Utf8IsWhitespace(const char* text) noexcept {
  for (text = OrEmpty(text); *text != 0;) {
    if (IsBlankUnit(static_cast<unsigned char>(*text))) {
      ++text;
    } else if (static_cast<unsigned char>(text[0]) == 0xC2 &&
               static_cast<unsigned char>(text[1]) == 0xA0) {
      text += 2;
    } else {
      return false;
    }
  }
  return true;
}

bool WideIsWhitespace(const VKWChar* text) noexcept {
  for (text = OrEmpty(text); *text != 0; ++text) {
    if (!IsBlankUnit(*text) && *text != 0x00A0) return false;
  }
  return true;
}

template <class TWidth, class TStorage>
bool VKStringCompare<TWidth, TStorage>::Equals(const Unit* a, const Unit* b,
                                               bool caseSensitive) noexcept {
  a = OrEmpty(a);
  b = OrEmpty(b);
  if (caseSensitive) return ExactlyEqual(a, b);
  if constexpr (Kind::kIsWide) {
    return VKWideCompareNoCase(a, b) == 0;
  } else {
    return Utf8CompareNoCase(a, b) == 0;
  }
}

template <class TWidth, class TStorage>
bool VKStringCompare<TWidth, TStorage>::Equals(const Unit* other,
                                               bool caseSensitive) const noexcept {
  return Equals(Self().GetText(), other, caseSensitive) && !HoldsZero<TWidth>(Self());
}

template <class TWidth, class TStorage>
bool VKStringCompare<TWidth, TStorage>::EqualsIgnoring(const Unit* other,
                                                       const Unit* ignoreSet) const noexcept {
  const TString& s = Self();
  const Unit* a = s.GetText();
  const Unit* b = OrEmpty(other);
  if (ignoreSet == nullptr || *ignoreSet == 0) return ExactlyEqual(a, b) && !HoldsZero<TWidth>(s);
  // The walks end on the string's first zero: equal only if that is the
  // end of its stored text (HoldsZero, read off where the walk stopped).
  const Unit* const end = a + s.GetLength();
  // One lookup for both texts: walked while the set is short, indexed once
  // it is long (chardata/VKSetIndex.h).
  const auto ignored = VKSetTextLookup(ignoreSet);
  for (;;) {
    int lengthA = 0;
    int lengthB = 0;
    a = SkipIgnored(a, ignored, lengthA);
    b = SkipIgnored(b, ignored, lengthB);
    // The kept characters compare by their units, so that an empty set and
    // a set that drops nothing agree with exact equality.
    if (lengthA != lengthB ||
        std::memcmp(a, b, static_cast<std::size_t>(lengthA) * sizeof(Unit)) != 0)
      return false;
    if (lengthA == 0) return a == end;
    a += lengthA;
    b += lengthB;
  }
}

template <class TWidth, class TStorage>
int VKStringCompare<TWidth, TStorage>::Count(Char character, VKCharIndex start) const noexcept {
  const TString& s = Self();
  const int from = start.index < 0 ? 0 : s._ToStoredByteIndex(start);
  const int length = s.GetLength();
  if (length < from) return 0;
  if constexpr (Kind::kIsWide) {
    return CountIn(s.GetText(), s.GetText() + from, s.GetText() + length, character);
  } else {
    return CountIn(s.GetText() + from, s.GetText() + length, character);
  }
}

VK_INSTANTIATE_STRING_GROUP(VKStringCompare)
