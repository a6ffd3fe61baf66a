// VKStringAffixes.cpp - prefix and suffix tests.
#include "textops/VKStringAffixes.h"

#include <cstring>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "platform/VKWideCase.h"
#include "string/VKString.h"

bool Utf8StartsWith(const char* text, const char* prefix, bool ignoreCase) noexcept {
  if (prefix == nullptr || *prefix == 0) return false;
  if (text == nullptr) return false;
  if (!ignoreCase) return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
  while (*prefix != 0) {
    // The text's end (or a zero inside the stored text) is tested by
    // itself: no prefix character reads as 0.
    if (*text == 0) return false;
    if (UnicodeFold(Utf8DecodeNext(text)) != UnicodeFold(Utf8DecodeNext(prefix))) return false;
  }
  return true;
}

namespace {

// WideStartsWith for a text whose unit before is `before` (0 at its start):
// the text's first unit folds after it, so a prefix test that begins on
// the low half of a pair reads it as part of the pair.
bool WideStartsWithAfter(VKWChar before, const VKWChar* text, const VKWChar* prefix,
                         bool ignoreCase) noexcept {
  if (prefix == nullptr || *prefix == 0) return false;
  if (text == nullptr) return false;
  if (!ignoreCase) {
    for (; *prefix != 0; ++prefix, ++text) {
      if (*text != *prefix) return false;
    }
    return true;
  }
  // Each unit folds after the one before it, so a pair folds as its code
  // point.
  for (VKWChar prefixBefore = 0; *prefix != 0; before = *text++, prefixBefore = *prefix++) {
    if (*text == 0 ||
        VKWideFoldUnitAfter(before, *text) != VKWideFoldUnitAfter(prefixBefore, *prefix))
      return false;
  }
  return true;
}

}  // namespace

bool WideStartsWith(const VKWChar* text, const VKWChar* prefix, bool ignoreCase) noexcept {
  return WideStartsWithAfter(0, text, prefix, ignoreCase);
}

bool Utf8EndsWith(const char* text, int length, const char* suffix, int suffixLength,
                  bool ignoreCase) noexcept {
  if (suffix == nullptr || suffixLength <= 0 || text == nullptr || length <= 0) return false;
  if (!ignoreCase) {
    if (length < suffixLength) return false;
    return std::memcmp(text + length - suffixLength, suffix,
                       static_cast<std::size_t>(suffixLength)) == 0;
  }
  // Both walks are bounded by their own text's first byte. Folding may
  // change a character's byte count either way (U+212A, three bytes, folds
  // to 'k'; U+023A, two, to U+2C65, three), so the byte lengths decide
  // nothing and either walk may run out first.
  const char* at = text + length;
  const char* suffixAt = suffix + suffixLength;
  while (suffixAt > suffix) {
    if (at == text) return false;
    if (UnicodeFold(Utf8DecodePrevious(at, text)) !=
        UnicodeFold(Utf8DecodePrevious(suffixAt, suffix)))
      return false;
  }
  return true;
}

bool WideEndsWith(const VKWChar* text, int length, const VKWChar* suffix, int suffixLength,
                  bool ignoreCase) noexcept {
  if (suffix == nullptr || suffixLength <= 0 || text == nullptr || length < suffixLength)
    return false;
  const VKWChar* at = text + length - suffixLength;
  if (!ignoreCase) {
    for (int i = 0; i < suffixLength; ++i) {
      if (at[i] != suffix[i]) return false;
    }
    return true;
  }
  // The text's units fold after the ones before them in the text, so a
  // suffix may begin on the low half of a pair the text holds whole, as
  // the exact test lets it; the suffix's first unit begins its text.
  VKWChar before = at == text ? 0 : at[-1];
  VKWChar suffixBefore = 0;
  for (int i = 0; i < suffixLength; before = at[i], suffixBefore = suffix[i], ++i) {
    if (VKWideFoldUnitAfter(before, at[i]) != VKWideFoldUnitAfter(suffixBefore, suffix[i]))
      return false;
  }
  return true;
}

bool Utf8EndsWithChar(const char* text, int length, std::uint32_t codePoint) noexcept {
  if (text == nullptr || length <= 0) return false;
  const char* at = text + length;
  return Utf8DecodePrevious(at, text) == codePoint;
}

bool WideEndsWithChar(const VKWChar* text, int length, VKWChar unit) noexcept {
  // The last character, as the walk from text reads it: the low half of a
  // pair is no character of its own.
  return text != nullptr && length > 0 && text[length - 1] == unit &&
         Utf16IsCharacterStart(text, text + length - 1);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::StartsWith(const Unit* prefix, VKCharIndex start,
                                                   bool ignoreCase) const noexcept {
  if (prefix == nullptr || *prefix == 0 || start.index < 0) return false;
  const TString& s = Self();
  const int from = s._ToStoredByteIndex(start);
  if (s.GetLength() < from) return false;
  // A zero inside the stored text ends the prefix test as the terminator
  // does: no prefix holds a zero, so neither can match there.
  if constexpr (Kind::kIsWide) {
    const Unit* const text = s.GetText();
    return WideStartsWithAfter(from == 0 ? 0 : text[from - 1], text + from, prefix, ignoreCase);
  } else {
    return Utf8StartsWith(s.GetText() + from, prefix, ignoreCase);
  }
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::StartsWith(const Unit* prefix,
                                                   VKCharIndex start) const noexcept {
  return StartsWith(prefix, start, false);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::StartsWithNoCase(const Unit* prefix,
                                                         VKCharIndex start) const noexcept {
  return StartsWith(prefix, start, true);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::WideStartsWithNoCase(const Unit* prefix) const noexcept
    requires(Kind::kIsWide) {
  return WideStartsWith(Self().GetText(), prefix, true);
}

namespace {

template <class TString, class Unit>
bool EndsWithCore(const TString& s, const Unit* suffix, int suffixLength,
                  bool ignoreCase) noexcept {
  if constexpr (TString::kIsWide) {
    return WideEndsWith(s.GetText(), s.GetLength(), suffix, suffixLength, ignoreCase);
  } else {
    return Utf8EndsWith(s.GetText(), s.GetLength(), suffix, suffixLength, ignoreCase);
  }
}

}  // namespace

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::EndsWith(const Owned& suffix) const noexcept {
  return EndsWithCore(Self(), suffix.GetText(), suffix.GetLength(), false);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::EndsWith(const Unit* suffix) const noexcept {
  return EndsWithCore(Self(), suffix, VKCheckedTextLength(suffix), false);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::EndsWith(const Unit* suffix,
                                                 int suffixLength) const noexcept {
  return EndsWithCore(Self(), suffix, suffixLength, false);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::EndsWith(Char character) const noexcept {
  const TString& s = Self();
  if constexpr (Kind::kIsWide) {
    return WideEndsWithChar(s.GetText(), s.GetLength(), character);
  } else {
    return Utf8EndsWithChar(s.GetText(), s.GetLength(), character);
  }
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::EndsWithNoCase(const Owned& suffix) const noexcept {
  return EndsWithCore(Self(), suffix.GetText(), suffix.GetLength(), true);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::EndsWithNoCase(const Unit* suffix) const noexcept {
  return EndsWithCore(Self(), suffix, VKCheckedTextLength(suffix), true);
}

template <class TWidth, class TStorage>
bool VKStringAffixes<TWidth, TStorage>::EndsWithNoCase(const Unit* suffix,
                                                       int suffixLength) const noexcept {
  return EndsWithCore(Self(), suffix, suffixLength, true);
}

VK_INSTANTIATE_STRING_GROUP(VKStringAffixes)
