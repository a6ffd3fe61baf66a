// VKStringWholeWord.h - finding a word only where it stands alone.
//
// A group of members of the string kinds (see string/VKStringKind.h),
// bodied in textops/VKStringWholeWord.cpp. An occurrence counts when the
// text's own ends or delimiter characters touch it on both sides; the word
// is matched exactly, as a run of bytes (units), only where it begins and
// ends on character boundaries (a surrogate pair is one character). The result is a byte
// offset on the UTF-8 kinds whatever inBytes says (inBytes governs only how
// the start is read), a unit offset on the UTF-16 kinds; -1 when absent.
// The whole stored text is searched (textops/VKStringFind.h); a zero inside
// it is no delimiter, so a word it touches does not stand alone.
#ifndef VK_TEXTOPS_VKSTRINGWHOLEWORD_H
#define VK_TEXTOPS_VKSTRINGWHOLEWORD_H
#include "string/VKStringKind.h"
#include "textops/VKCharIndex.h"

template <class TWidth, class TStorage>
class VKStringWholeWord {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Forwards from start, or with reverse backwards from start as an
  // exclusive end (kVKToEnd: from the end). A null or empty word or
  // delimiter text gives -1.
  [[nodiscard]] int FindWholeWord(const Unit* word, const Unit* delimiters, VKCharIndex start,
                                  bool reverse) const noexcept;
  // With the default delimiters: space , . ; : ! ? CR LF " < > ( ) [ ]
  [[nodiscard]] int FindWholeWord(const Unit* word, VKCharIndex start, bool reverse) const noexcept;

  // Internal steps

  // The same search through the prefix matcher, every unit read once; the
  // answer of the plain walk, or kNoMemory when the matcher had none.
  static int _FindWholeWordStreaming(const Unit* text, int length, const Unit* word, int wordLength,
                                     const Unit* delimiters, int position, bool reverse) noexcept;
  static constexpr int kNoMemory = -2;

 private:
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTOPS_VKSTRINGWHOLEWORD_H
