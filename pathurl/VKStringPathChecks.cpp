// VKStringPathChecks.cpp - closing separators, relative paths, file names,
// comparable paths and prefixes.
#include "pathurl/VKStringPathChecks.h"

#include <cstdint>
#include <type_traits>

#include "chardata/VKUtf8.h"
#include "pathurl/VKPathFolding.h"
#include "platform/VKWideCase.h"
#include "string/VKString.h"

namespace {

bool IsSeparator(std::uint32_t c) noexcept { return c == '/' || c == '\\'; }

template <class TUnit>
bool IsRelative(const TUnit* text, bool rootIsAbsolute) noexcept {
  if (text == nullptr || *text == 0) return false;
  for (const TUnit* p = text; *p != 0; ++p) {
    if (*p == ':') return false;
  }
  if (!IsSeparator(static_cast<std::uint32_t>(text[0]))) return true;
  if (rootIsAbsolute) return false;
  return !IsSeparator(static_cast<std::uint32_t>(text[1]));
}

// Every character that a file name refuses is ASCII.
bool IsForbiddenInFileName(std::uint32_t c) noexcept {
  switch (c) {
    case '\r':
    case '\n':
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      return true;
    default:
      return false;
  }
}

constexpr int kMaxFileNameLength = 260;

struct TNarrowNames {
  static int CompareNoCase(const char* a, const char* b, int n) noexcept {
    return Utf8CompareNoCaseN(a, b, n);
  }
  static constexpr const char* kThree[] = {"CON", "PRN", "NUL", "AUX"};
  static constexpr const char* kNumbered[] = {"COM", "LPT"};
  static constexpr const char* kClock = "CLOCK$";
};
struct TWideNames {
  static int CompareNoCase(const VKWChar* a, const VKWChar* b, int n) noexcept {
    return VKWideCompareNoCaseN(a, b, static_cast<std::size_t>(n));
  }
  static constexpr const VKWChar* kThree[] = {u"CON", u"PRN", u"NUL", u"AUX"};
  static constexpr const VKWChar* kNumbered[] = {u"COM", u"LPT"};
  static constexpr const VKWChar* kClock = u"CLOCK$";
};

// Whether the name before the first dot (baseLength characters) is a
// device; fourth is the fourth character, when there is one.
template <class TNames, class TUnit>
bool IsDeviceName(const TUnit* text, int baseLength, const TUnit* fourth) noexcept {
  if (baseLength == 3) {
    for (const TUnit* name : TNames::kThree) {
      if (TNames::CompareNoCase(text, name, 3) == 0) return true;
    }
  } else if (baseLength == 4) {
    if (*fourth < '1' || *fourth > '9') return false;
    for (const TUnit* name : TNames::kNumbered) {
      if (TNames::CompareNoCase(text, name, 3) == 0) return true;
    }
  } else if (baseLength == 6) {
    return TNames::CompareNoCase(text, TNames::kClock, 6) == 0;
  }
  return false;
}

template <class TNames, class TUnit>
bool IsValidName(const TUnit* text) noexcept {
  if (text == nullptr || *text == 0) return false;
  int count = 0;
  int firstDot = -1;
  bool onlyDots = true;
  const TUnit* fourth = nullptr;
  for (const TUnit* p = text; *p != 0;) {
    if (count == kMaxFileNameLength) return false;
    if (count == 3) fourth = p;
    std::uint32_t c;
    if constexpr (std::is_same_v<TUnit, char>) {
      // Bounded: a lead byte never takes the ASCII byte after it.
      c = Utf8DecodeNext(p);
    } else {
      c = *p++;
    }
    if (c == '.') {
      if (firstDot < 0) firstDot = count;
    } else {
      if (IsForbiddenInFileName(c)) return false;
      onlyDots = false;
    }
    ++count;
  }
  if (onlyDots) return false;
  const int baseLength = firstDot > 0 ? firstDot : count;
  return !IsDeviceName<TNames>(text, baseLength, fourth);
}

// The steps of MakeComparablePath that do not touch case: '\' made '/', and
// with normalize the doubled separators and dot segments removed.
template <class TString>
void MakeSeparatorsAlike(TString& s, bool normalize) {
  s.ReplaceChar('\\', '/');
  if (normalize) s.NormalizePath(true, true);
}

// Both paths made comparable, but not lowered: they compare by the folding
// every no-case member shares, character by character as the relative-path
// walk compares them (pathurl/VKPathFolding.h), so that a malformed
// sequence matches only the same bytes, as it did in the lowered copies.
// Lowering first would change no other answer but one, and that one by
// width: U+0130 lowers to "i" plus U+0307 by the full mapping on UTF-8 and
// to "i" on UTF-16, while it folds to itself.
template <class TOwned, class TUnit>
bool Equal(const TUnit* a, const TUnit* b, bool normalize) {
  TOwned left(a != nullptr ? a : TOwned::NullText(), kVKToEnd, true);
  TOwned right(b != nullptr ? b : TOwned::NullText(), kVKToEnd, true);
  MakeSeparatorsAlike(left, normalize);
  MakeSeparatorsAlike(right, normalize);
  const TUnit* const l = left.GetText();
  const TUnit* const r = right.GetText();
  return vk_path::FoldedTextsEqual(l, l + left.GetLength(), r, r + right.GetLength());
}

}  // namespace

bool IsRelativePath(const char* text, bool rootIsAbsolute) noexcept {
  return IsRelative(text, rootIsAbsolute);
}

bool IsRelativePath(const VKWChar* text, bool rootIsAbsolute) noexcept {
  return IsRelative(text, rootIsAbsolute);
}

bool IsValidFileName(const char* text) noexcept { return IsValidName<TNarrowNames>(text); }

bool IsValidFileName(const VKWChar* text) noexcept { return IsValidName<TWideNames>(text); }

bool PathsEqual(const char* a, const char* b, bool normalize) {
  return Equal<VKUtf8String>(a, b, normalize);
}

bool PathsEqual(const VKWChar* a, const VKWChar* b, bool normalize) {
  return Equal<VKWideString>(a, b, normalize);
}

template <class TWidth, class TStorage>
auto VKStringPathChecks<TWidth, TStorage>::AddTrailingSeparator() -> TString& {
  TString& s = Self();
  s.TrimRight();
  const int length = s.GetLength();
  if (length == 0 || IsSeparator(static_cast<std::uint32_t>(s.GetText()[length - 1]))) return s;
  s += s.FindPtr('\\') != nullptr ? '\\' : '/';
  return s;
}

template <class TWidth, class TStorage>
auto VKStringPathChecks<TWidth, TStorage>::GetWithTrailingSeparator() const -> TString {
  TString copy(Self());
  copy.AddTrailingSeparator();
  return copy;
}

template <class TWidth, class TStorage>
bool VKStringPathChecks<TWidth, TStorage>::IsValidFileName() const noexcept {
  const TString& s = Self();
  // The C-text check ends at the first zero.
  if (TWidth::CountUnits(s.GetText()) != s.GetLength()) return false;
  return ::IsValidFileName(s.GetText());
}

template <class TWidth, class TStorage>
auto VKStringPathChecks<TWidth, TStorage>::MakeComparablePath(bool normalize) -> TString& {
  TString& s = Self();
  s.MakeLower(!normalize);
  MakeSeparatorsAlike(s, normalize);
  return s;
}

template <class TWidth, class TStorage>
auto VKStringPathChecks<TWidth, TStorage>::StripSchemeOrDrive() -> TString& {
  TString& s = Self();
  const Unit* rest = s.FindPtr(':');
  if (rest == nullptr) return s;
  for (++rest; IsSeparator(static_cast<std::uint32_t>(*rest));) ++rest;
  s._DropPrefix(rest);
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringPathChecks)
