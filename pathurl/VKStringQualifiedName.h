// VKStringQualifiedName.h - a text as a qualified name, prefix ':' local part.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in pathurl/VKStringQualifiedName.cpp. Only the first ':' counts,
// and no part is checked to be a valid name.
//
// On the reference kinds the local part after a colon, and the local name
// MakeQualifiedName returns for an empty prefix, borrow the text they come
// from (the caller keeps it alive and unchanged while using the result);
// the whole text is returned as a reference kind copies. Every other result
// has text of its own, or is the shared empty text.
#ifndef VK_PATHURL_VKSTRINGQUALIFIEDNAME_H
#define VK_PATHURL_VKSTRINGQUALIFIEDNAME_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringQualifiedName {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // The text after the first ':'; without one the whole text (a copy, a
  // further holder of a shared block, a reference kind's copy).
  TString GetLocalName() const;
  // The text before the first ':'; empty without one.
  TString GetPrefix() const;
  // Cuts the string before its first ':', or empties it when there is none
  // (a shared block with other holders is let go of for the shared empty
  // text). A shared string that is cut takes a block of exactly the prefix.
  TString& KeepPrefix();
  // This string, ':' and localName (null reads as empty); localName alone
  // when this string is empty.
  TString MakeQualifiedName(const Unit* localName) const;

 private:
  // The first ':' of the text, or null.
  const Unit* _FindColon() const noexcept;

  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGQUALIFIEDNAME_H
