// VKStringPathParts.cpp - a path taken apart: extension, directory, file
// name and parent.
//
// Every cut is a byte (unit) offset found by one backward pass; the copy
// forms take Left or Mid with that offset in bytes (their forms that let an
// allocation failure through), the in-place forms Truncate or drop the
// prefix, so the sharing and borrowing rules are the substring members' own.
#include "pathurl/VKStringPathParts.h"

#include <type_traits>
#include <utility>

#include "chardata/VKUtf8.h"
#include "pathurl/VKPathUrlHook.h"
#include "string/VKString.h"

namespace {

template <class TUnit>
struct TPathPartTexts;

template <>
struct TPathPartTexts<char> {
  static constexpr const char* kSeparators = "/\\";
  // What may not follow an extension's dot.
  static constexpr const char* kRefused = " #%;/\\";
};

template <>
struct TPathPartTexts<VKWChar> {
  static constexpr const VKWChar* kSeparators = u"/\\";
  static constexpr const VKWChar* kRefused = u" #%;/\\";
};

}  // namespace

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::FindExtensionDot() const noexcept -> const Unit* {
  const TString& s = Self();
  const Unit* const dot = s.ReverseFindCharPtr('.');
  if (dot == nullptr) return nullptr;
  const Unit* const refused = TPathPartTexts<Unit>::kRefused;
  const Unit* const end = s.GetText() + s.GetLength();
  if constexpr (Kind::kIsWide) {
    for (const Unit* p = dot + 1; p < end; ++p) {
      if (TString::_LookUpInSet(refused, *p) != nullptr) return nullptr;
    }
  } else {
    // The bounded step: a lead byte of malformed text never hides the
    // separator after it, so 'dir.d' C3 '/file' has no extension.
    for (const char* p = dot + 1; p < end;) {
      if (TString::_LookUpInSet(refused, Utf8DecodeStored(p)) != nullptr) return nullptr;
    }
  }
  return dot;
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::FindLastSeparator(bool pastSeparator) const noexcept
    -> const Unit* {
  const Unit* const separator = Self().FindLastOfPtr(TPathPartTexts<Unit>::kSeparators);
  if (separator == nullptr) return nullptr;
  return pastSeparator ? separator + 1 : separator;
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::GetExtension(bool lowerCase) const -> TString {
  const TString& s = Self();
  TString result;
  bool supplied = false;
  // Loaded once: the hook may be removed while this runs.
  if (VKPathUrlHook<Unit>* const hook = GetPathUrlHook<Unit>(); hook != nullptr) {
    typename Kind::Owned extension;
    supplied = hook->SupplyExtension(s.GetText(), extension);
    // A hook that declines gives no extension, whatever it wrote.
    if (supplied) result.MoveFrom(std::move(extension));
  }
  if (!supplied) {
    const Unit* const dot = FindExtensionDot();
    if (dot != nullptr)
      result = s._MidOrThrow(VKCharIndex(static_cast<int>(dot + 1 - s.GetText()), true));
  }
  // An empty result stays the shared empty text.
  if (lowerCase && result.GetLength() > 0) result.MakeLower(false);
  return result;
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::GetWithoutExtension() const -> TString {
  const TString& s = Self();
  const Unit* const dot = FindExtensionDot();
  if (dot == nullptr) return TString(s);
  return s._LeftOrThrow(VKCharIndex(static_cast<int>(dot - s.GetText()), true));
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::RemoveExtension() -> TString& {
  TString& s = Self();
  const Unit* const dot = FindExtensionDot();
  if (dot == nullptr) return s;
  return s.Truncate(VKCharIndex(static_cast<int>(dot - s.GetText()), true));
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::GetDirectory(bool withSeparator) const -> TString {
  const TString& s = Self();
  const Unit* const end = FindLastSeparator(withSeparator);
  if (end == nullptr) return TString();
  return s._LeftOrThrow(VKCharIndex(static_cast<int>(end - s.GetText()), true));
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::RemoveFileName(bool keepSeparator) -> TString& {
  TString& s = Self();
  const Unit* const end = FindLastSeparator(keepSeparator);
  if (end == nullptr) {
    s._EmptyText();
    return s;
  }
  return s.Truncate(VKCharIndex(static_cast<int>(end - s.GetText()), true));
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::GetFileName() const -> TString {
  const TString& s = Self();
  const Unit* const name = FindLastSeparator(true);
  if (name == nullptr) return TString(s);
  // Mid borrows the tail on the reference kinds.
  return s._MidOrThrow(VKCharIndex(static_cast<int>(name - s.GetText()), true));
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::KeepFileName() -> TString& {
  TString& s = Self();
  const Unit* const name = FindLastSeparator(true);
  if (name != nullptr) s._DropPrefix(name);
  return s;
}

template <class TWidth, class TStorage>
auto VKStringPathParts<TWidth, TStorage>::GetParent(bool withSeparator, int levels) const
    -> TString {
  const TString& s = Self();
  // Clamped before counting down, so no value of levels can wrap.
  if (levels < 1) levels = 1;
  const Unit* const text = s.GetText();
  const Unit* end = text + s.GetLength();
  if (end == text) return TString();
  // The last character is never a level, whatever it is.
  if constexpr (Kind::kIsWide) {
    --end;
  } else {
    Utf8DecodePrevious(end, text);
  }
  for (;;) {
    const Unit* separator = nullptr;
    if constexpr (Kind::kIsWide) {
      separator = TString::_FindLastIf(text, end, TPathPartTexts<Unit>::kSeparators, IsFoundW);
    } else {
      separator = TString::_FindLastIf(text, end, TPathPartTexts<Unit>::kSeparators, IsFound);
    }
    if (separator == nullptr) return TString();
    if (--levels == 0) {
      const int offset = static_cast<int>(separator - text) + (withSeparator ? 1 : 0);
      return s._LeftOrThrow(VKCharIndex(offset, true));
    }
    end = separator;
  }
}

VK_INSTANTIATE_STRING_GROUP(VKStringPathParts)
