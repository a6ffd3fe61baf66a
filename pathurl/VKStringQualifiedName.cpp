// VKStringQualifiedName.cpp - a text as a qualified name, prefix ':' local part.
//
// The members copy through the core's constructors and tail steps rather
// than the substring group's no-throw forms: running out of memory here
// reaches the caller.
#include "pathurl/VKStringQualifiedName.h"

#include "string/VKString.h"

template <class TWidth, class TStorage>
auto VKStringQualifiedName<TWidth, TStorage>::_FindColon() const noexcept -> const Unit* {
  // ':' is ASCII: on the UTF-8 kinds it never lies inside a character.
  return Self().FindPtr(static_cast<typename Kind::Char>(':'));
}

template <class TWidth, class TStorage>
auto VKStringQualifiedName<TWidth, TStorage>::GetLocalName() const -> TString {
  const TString& s = Self();
  const Unit* const colon = _FindColon();
  if (colon == nullptr) return TString(s);
  TString local;
  s.Mid(local, static_cast<int>(colon + 1 - s.GetText()), true);
  return local;
}

template <class TWidth, class TStorage>
auto VKStringQualifiedName<TWidth, TStorage>::GetPrefix() const -> TString {
  const TString& s = Self();
  const Unit* const colon = _FindColon();
  if (colon == nullptr) return TString();
  return TString(s.GetText(), static_cast<int>(colon - s.GetText()));
}

template <class TWidth, class TStorage>
auto VKStringQualifiedName<TWidth, TStorage>::KeepPrefix() -> TString& {
  TString& s = Self();
  const Unit* const colon = _FindColon();
  if (colon == nullptr) {
    s._EmptyText();
  } else {
    s.Truncate(VKCharIndex(static_cast<int>(colon - s.GetText()), true));
  }
  return s;
}

template <class TWidth, class TStorage>
auto VKStringQualifiedName<TWidth, TStorage>::MakeQualifiedName(const Unit* localName) const
    -> TString {
  const TString& s = Self();
  const int localLength = localName == nullptr ? 0 : VKCheckedTextLength(localName);
  if (s.GetLength() == 0) {
    if constexpr (Kind::kIsReference) {
      TString borrowed;
      borrowed = localName;  // null gives the owned empty text
      return borrowed;
    } else {
      return TString(localName, localLength);
    }
  }
  using TPieces = VKConcatPieces<Unit>;
  static constexpr Unit kEmpty[1] = {0};
  const VKStringConcat<Unit> prefix(TPieces::Text(s.GetText(), s.GetLength()),
                                    TPieces::CodePoint(':'));
  const VKStringConcat<Unit> whole(
      prefix, TPieces::Text(localName == nullptr ? kEmpty : localName, localLength));
  return TString(whole);
}

VK_INSTANTIATE_STRING_GROUP(VKStringQualifiedName)
