// VKStringTranslate.h - translating characters from one set to another, and
// removing the members of a set, in place.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringTranslate.cpp. Sets are compared exactly: code
// points on the UTF-8 kinds; on the UTF-16 kinds characters by the step of
// chardata/VKUtf16.h, a surrogate pair as its code point and a lone
// surrogate as its unit, so a pair in a set names that code point only and
// a lone surrogate only a lone surrogate of the text. A character is
// written back as its units: a pair stays a pair. A null or empty set
// text, and the character 0, give an empty set.
//
// Only a character the set names starts the rewrite: the text before the
// first one is never rewritten, and a string that holds none is never
// unshared or copied out of a borrowed text. The rest is rewritten in one
// pass. On the UTF-8 kinds, from the first named character on, a sequence
// that is not the shortest form of its value (textops/VKSetRewrite.h) is
// dropped. A malformed character reads as U+FFFD and, unless that is in
// the set, keeps its bytes; the character U+FFFD itself (EF BF BD) is a
// character like any other. Zero units inside the stored length are kept.
#ifndef VK_TEXTOPS_VKSTRINGTRANSLATE_H
#define VK_TEXTOPS_VKSTRINGTRANSLATE_H
#include "string/VKStringKind.h"

template <class TUnit>
class VKCharSet;

template <class TWidth, class TStorage>
class VKStringTranslate {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  using Char = typename Kind::Char;

 public:
  // Each character of from becomes the character at the same position of
  // to, or is dropped when to is shorter; a character that from holds twice
  // takes the partner of its first position. An empty from changes nothing;
  // an empty to removes every character of from. A partner that needs more
  // units than its character (more bytes on the UTF-8 kinds, a pair for a
  // single unit on the UTF-16 kinds) grows the storage to the most units a
  // character takes (4 bytes, 2 units) per character first
  // (std::bad_array_new_length when that passes the largest length); on the
  // UTF-8 kinds a partner UTF-8 cannot carry drops the character. May throw std::bad_alloc while
  // unsharing, copying or growing; the string is then unchanged.
  TString& Translate(const Unit* from, const Unit* to);
  // Only the first character of from maps to `to`; the others are dropped.
  TString& Translate(const Unit* from, Char to);
  // Only the first character of to is used.
  TString& Translate(Char from, const Unit* to);
  // ReplaceChar(from, to).
  TString& Translate(Char from, Char to);

  // Drops every character of set, or every `c`.
  TString& RemoveChars(const Unit* set);
  TString& RemoveChars(Char c);

  // Internal steps

  // The rewrites behind the public forms, over sets built without case
  // folding; they read the entries in order, duplicates included.
  TString& _Translate(const VKCharSet<Unit>& from, const VKCharSet<Unit>& to);
  TString& _RemoveChars(const VKCharSet<Unit>& set);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGTRANSLATE_H
