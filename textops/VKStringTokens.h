// VKStringTokens.h - tokenizing a text call by call, and splitting it.
//
// The tokenizer keeps no state: the caller's position is the whole state.
// Each call scans from the position, returns the next token as a new
// string and moves the position past the delimiter that ended it. A
// delimiter is any one character of a set, or one whole sequence of
// characters; a quote character protects the stretch up to the next equal
// character, quotes included in the token; skipEmpty passes over empty
// tokens, skipCount passes over that many tokens and returns the one after
// them, and *reachedEnd (when given) says that the token ran to the end.
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textops/VKStringTokens.cpp.
//
// Positions and counts here are always bytes on the UTF-8 kinds (units on
// the UTF-16 kinds): a tokenizer loop hands them back unchanged, so they are
// never converted. A position inside a UTF-8 sequence is read as if a
// character started there. The UTF-16 kinds take the character step of
// chardata/VKUtf16.h: a surrogate pair is one character, its code point,
// which only a pair of the set (or the same pair in a sequence) matches; a
// lone surrogate is a character of its own that only the same lone unit
// matches, so no token ends or begins inside a pair. A position inside a
// pair reads its low unit as a lone one.
//
// A member form reads the string's own text with a count of its length
// plus one, so the position at the end is accepted: a text that ends with a
// delimiter gives one more, empty, token. It reads the whole stored length:
// a zero unit inside it is a character that no delimiter or quote is, and
// the tokens behind it are returned too. A caller's text ends at its first
// zero. A null text, or a position
// outside 0 .. count - 1, gives the empty token and leaves the position and
// the flag as they were. The token owns exact-size storage, or is the
// shared empty text. The position and the flag are written only once the
// token is built: a call that fails for want of memory leaves both as they
// were, so that the caller may catch and ask again.
#ifndef VK_TEXTOPS_VKSTRINGTOKENS_H
#define VK_TEXTOPS_VKSTRINGTOKENS_H
#include <cstdint>
#include <type_traits>
#include <vector>

#include "string/VKStringKind.h"
#include "textops/VKCharSet.h"

template <class TWidth, class TStorage>
class VKStringTokens {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;
  // A code point on the UTF-8 kinds, one unit on the UTF-16 kinds.
  using Char = std::conditional_t<Kind::kIsWide, Unit, std::uint32_t>;

 public:
  // Any one character of delimiters ends a token; null or empty: none does.
  TString Tokenize(const Unit* delimiters, int& position, const Unit* quotes, bool skipEmpty,
                   int skipCount, bool* reachedEnd) const;
  // The one character delimiter ends a token; 0: none does.
  TString Tokenize(Char delimiter, int& position, const Unit* quotes, bool skipEmpty, int skipCount,
                   bool* reachedEnd) const;
  // The whole sequence, in order, ends a token.
  TString TokenizeSequence(const Unit* sequence, int& position, const Unit* quotes, bool skipEmpty,
                           int skipCount, bool* reachedEnd) const;

  // The same on a caller's text. count bounds the position and must not
  // exceed the text's length plus one (checked in debug builds only: a
  // check on every call would make a tokenizer loop quadratic). Pass the
  // length plus one for the member behaviour at the end.
  static TString Tokenize(const Unit* text, int count, const Unit* delimiters, int& position,
                          const Unit* quotes, bool skipEmpty, int skipCount, bool* reachedEnd);
  static TString Tokenize(const Unit* text, int count, Char delimiter, int& position,
                          const Unit* quotes, bool skipEmpty, int skipCount, bool* reachedEnd);
  static TString TokenizeSequence(const Unit* text, int count, const Unit* sequence, int& position,
                                  const Unit* quotes, bool skipEmpty, int skipCount,
                                  bool* reachedEnd);

  // Internal steps

  // The core of every form. anyOf: a delimiter is one member of delimiters;
  // otherwise it is the set's entries as a sequence. Both sets' case
  // folding is honoured (the public forms build them unfolded). end is the
  // stored end of a string's own text, before which a zero unit is a
  // character that no delimiter or quote is; null: the text ends at its
  // first zero.
  static TString _Tokenize(const Unit* text, int count, const VKCharSet<Unit>& delimiters,
                           bool anyOf, bool skipEmpty, const VKCharSet<Unit>& quotes, int& position,
                           int skipCount, bool* reachedEnd, const Unit* end = nullptr);

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

// Cuts text (null reads as empty) at every character that is a member of
// delimiters (its case folding honoured) into pieces: n delimiters give
// n + 1 pieces, an empty text one empty piece. trimBlanks strips spaces,
// tabs, CR and LF around each piece; skipEmpty then drops the empty ones.
// Without append the vector is emptied first (its capacity stays).
void Split(const char* text, std::vector<VKString<TUtf8, TOwned>>& pieces,
           const VKCharSet<char>& delimiters, bool trimBlanks, bool skipEmpty, bool append);
void Split(const VKWChar* text, std::vector<VKString<TUtf16, TOwned>>& pieces,
           const VKCharSet<VKWChar>& delimiters, bool trimBlanks, bool skipEmpty, bool append);

#endif  // VK_TEXTOPS_VKSTRINGTOKENS_H
