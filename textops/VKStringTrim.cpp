// VKStringTrim.cpp - removing characters from either end of a string.
//
// Leading characters are found with the skip functions and moved out with
// the core's _DropPrefix; trailing ones are found by walking back from the
// end and cut with Truncate, which unshares or copies only then. Trim finds
// both ends before either write. A 0 (the terminator, or a zero unit inside
// the text) is never removed: the set's own terminator must not make it a
// member. A set is looked up through a VKSetTextLookup
// (chardata/VKSetIndex.h): walked while short, indexed once long.
#include "textops/VKStringTrim.h"

#include "chardata/VKSetIndex.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"

namespace {

template <class TUnit>
constexpr bool IsBlank(TUnit c) noexcept {
  return c == TUnit{' '} || c == TUnit{'\t'} || c == TUnit{'\r'} || c == TUnit{'\n'};
}

// The first character from text on that removed() refuses, or the
// terminator: code points on UTF-8, on UTF-16 characters by the step of
// chardata/VKUtf16.h (a pair as its code point, a lone surrogate as its
// unit), read by VKCharSet::DecodeNext.
template <class TUnit, class TRemoved>
const TUnit* SkipWhile(const TUnit* text, TRemoved removed) noexcept {
  const TUnit* at = text;
  for (;;) {
    const TUnit* next = at;
    const std::uint32_t c = VKCharSet<TUnit>::DecodeNext(next);
    if (c == 0 || !removed(c)) return at;
    at = next;
  }
}

// The start of the run of removed characters that ends at end, bounded by
// text: end itself when the last one is kept.
template <class TUnit, class TRemoved>
const TUnit* BackWhile(const TUnit* text, const TUnit* end, TRemoved removed) noexcept {
  const TUnit* cut = end;
  while (cut > text) {
    const TUnit* previous = cut;
    const std::uint32_t c = VKCharSet<TUnit>::DecodePrevious(previous, text);
    if (c == 0 || !removed(c)) break;
    cut = previous;
  }
  return cut;
}

// Bytes or units, forwards and backwards: for the blanks, which are ASCII
// and never part of another character.
template <class TUnit, class TRemoved>
const TUnit* UnitsSkipWhile(const TUnit* text, TRemoved removed) noexcept {
  while (*text != 0 && removed(*text)) ++text;
  return text;
}
template <class TUnit, class TRemoved>
const TUnit* UnitsBackWhile(const TUnit* text, const TUnit* end, TRemoved removed) noexcept {
  while (end > text && end[-1] != 0 && removed(end[-1])) --end;
  return end;
}

}  // namespace

template <class TStorage>
const char* Utf8SkipSet(const VKString<TUtf8, TStorage>& text, const char* set) noexcept {
  const auto lookup = VKSetTextLookup(set);
  return SkipWhile(text.GetText(), [&lookup](std::uint32_t c) { return lookup.Contains(c); });
}
template <class TStorage>
const char* Utf8SkipBlanks(const VKString<TUtf8, TStorage>& text) noexcept {
  return UnitsSkipWhile(text.GetText(), IsBlank<char>);
}
template <class TStorage>
const char* Utf8SkipChar(const VKString<TUtf8, TStorage>& text, std::uint32_t codePoint) noexcept {
  return SkipWhile(text.GetText(), [codePoint](std::uint32_t c) { return c == codePoint; });
}
template <class TStorage>
const VKWChar* WideSkipSet(const VKString<TUtf16, TStorage>& text, const VKWChar* set) noexcept {
  const auto lookup = VKSetTextLookup(set);
  return SkipWhile(text.GetText(), [&lookup](std::uint32_t c) { return lookup.Contains(c); });
}
template <class TStorage>
const VKWChar* WideSkipBlanks(const VKString<TUtf16, TStorage>& text) noexcept {
  return UnitsSkipWhile(text.GetText(), IsBlank<VKWChar>);
}
template <class TStorage>
const VKWChar* WideSkipChar(const VKString<TUtf16, TStorage>& text, VKWChar unit) noexcept {
  return SkipWhile(text.GetText(), [unit](std::uint32_t c) { return c == unit; });
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimLeft(
    const Unit* set) {
  TString& s = Self();
  if constexpr (Kind::kIsWide) {
    s._DropPrefix(WideSkipSet(s, set));
  } else {
    s._DropPrefix(Utf8SkipSet(s, set));
  }
  return s;
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimLeft() {
  TString& s = Self();
  if constexpr (Kind::kIsWide) {
    s._DropPrefix(WideSkipBlanks(s));
  } else {
    s._DropPrefix(Utf8SkipBlanks(s));
  }
  return s;
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimLeft(
    std::uint32_t codePoint) requires(!Kind::kIsWide) {
  TString& s = Self();
  s._DropPrefix(Utf8SkipChar(s, codePoint));
  return s;
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimLeft(
    Unit unit) requires(Kind::kIsWide) {
  TString& s = Self();
  s._DropPrefix(WideSkipChar(s, unit));
  return s;
}

namespace {

// Removes from s what lies before left (the end of its leading run, found
// by the caller) and its trailing run that removed() accepts, walking back
// no further than left: characters unless byUnits, bytes or units
// otherwise. Both ends are found before the first write, so
// what removed() reads (a set that may lie in the string's own text) is
// read as it was when the call began; the leading move would shift it.
template <bool byUnits, class TString, class TRemoved>
TString& TrimFrom(TString& s, const typename TString::Unit* left, TRemoved removed) {
  using Unit = typename TString::Unit;
  const Unit* const end = s.GetEnd();
  const Unit* cut = end;
  if constexpr (byUnits) {
    cut = UnitsBackWhile(left, end, removed);
  } else {
    cut = BackWhile(left, end, removed);
  }
  const int kept = static_cast<int>(cut - left);
  s._DropPrefix(left);
  if (cut != end) s.Truncate(VKCharIndex(kept, true));
  return s;
}

}  // namespace

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimRight(
    const Unit* set) {
  TString& s = Self();
  const auto lookup = VKSetTextLookup(set);
  return TrimFrom<false>(s, s.GetText(), [&lookup](std::uint32_t c) { return lookup.Contains(c); });
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimRight() {
  return TrimFrom<true>(Self(), Self().GetText(), IsBlank<Unit>);
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimRight(
    std::uint32_t codePoint) requires(!Kind::kIsWide) {
  if (codePoint == 0) return Self();
  return TrimFrom<false>(Self(), Self().GetText(),
                         [codePoint](std::uint32_t c) { return c == codePoint; });
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::TrimRight(
    Unit unit) requires(Kind::kIsWide) {
  if (unit == 0) return Self();
  return TrimFrom<false>(Self(), Self().GetText(), [unit](std::uint32_t c) { return c == unit; });
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::Trim(
    const Unit* set) {
  TString& s = Self();
  // The leading run is found with a lookup of its own: the trailing walk
  // stops at its end, so each asks only its own characters.
  const Unit* left = nullptr;
  if constexpr (Kind::kIsWide) {
    left = WideSkipSet(s, set);
  } else {
    left = Utf8SkipSet(s, set);
  }
  const auto lookup = VKSetTextLookup(set);
  return TrimFrom<false>(s, left, [&lookup](std::uint32_t c) { return lookup.Contains(c); });
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::Trim() {
  TString& s = Self();
  if constexpr (Kind::kIsWide) {
    return TrimFrom<true>(s, WideSkipBlanks(s), IsBlank<Unit>);
  } else {
    return TrimFrom<true>(s, Utf8SkipBlanks(s), IsBlank<Unit>);
  }
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::Trim(
    std::uint32_t codePoint) requires(!Kind::kIsWide) {
  TString& s = Self();
  if (codePoint == 0) return s;
  return TrimFrom<false>(s, Utf8SkipChar(s, codePoint),
                         [codePoint](std::uint32_t c) { return c == codePoint; });
}

template <class TWidth, class TStorage>
typename VKStringTrim<TWidth, TStorage>::TString& VKStringTrim<TWidth, TStorage>::Trim(
    Unit unit) requires(Kind::kIsWide) {
  TString& s = Self();
  if (unit == 0) return s;
  return TrimFrom<false>(s, WideSkipChar(s, unit), [unit](std::uint32_t c) { return c == unit; });
}

VK_INSTANTIATE_STRING_GROUP(VKStringTrim)

#define VK_INSTANTIATE_SKIPS(STORAGE)                                                             \
  template const char* Utf8SkipSet(const VKString<TUtf8, STORAGE>&, const char*) noexcept;        \
  template const char* Utf8SkipBlanks(const VKString<TUtf8, STORAGE>&) noexcept;                  \
  template const char* Utf8SkipChar(const VKString<TUtf8, STORAGE>&, std::uint32_t) noexcept;     \
  template const VKWChar* WideSkipSet(const VKString<TUtf16, STORAGE>&, const VKWChar*) noexcept; \
  template const VKWChar* WideSkipBlanks(const VKString<TUtf16, STORAGE>&) noexcept;              \
  template const VKWChar* WideSkipChar(const VKString<TUtf16, STORAGE>&, VKWChar) noexcept;
VK_INSTANTIATE_SKIPS(TOwned)
VK_INSTANTIATE_SKIPS(TShared)
VK_INSTANTIATE_SKIPS(TBorrowed)
