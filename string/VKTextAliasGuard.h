// VKTextAliasGuard.h - a text operand read from where an edit cannot
// disturb it.
//
// An edit that takes a text (to insert, append, repeat or replace with, or
// to look for) and writes before it has read all of it must not read it
// from the string's own storage: the edit's moves would shift it, and a
// growth would free it, while it is still read. The guard copies such an
// operand first, with its terminator (a short one stays in the guard);
// any other operand is read where it lies. A block that other holders
// share, and a caller's text that a reference record borrows, need no
// copy: the edit takes storage of its own and leaves them as they were.
// VKConcatAliasGuard (string/VKStringConcat.h) does the same for the text
// pieces of a concatenation expression.
//
// An edit that reads all it needs of its operand before its first write
// (a trim finds both ends first, a rewrite into a new block reads the old
// text until the end) needs no guard.
#ifndef VK_STRING_VKTEXTALIASGUARD_H
#define VK_STRING_VKTEXTALIASGUARD_H
#include <cstddef>
#include <string>

template <class CharT>
class VKTextAliasGuard {
 public:
  // count units of text (zeros included; null: none), and the string
  // about to be edited.
  template <class TString>
  VKTextAliasGuard(const TString& target, const CharT* text, std::size_t count) : m_text(text) {
    if (count > 0 && target._StorageHolds(text)) {
      m_copy.assign(text, count);
      m_text = m_copy.c_str();
    }
  }
  // The copy points into the guard itself.
  VKTextAliasGuard(const VKTextAliasGuard&) = delete;
  VKTextAliasGuard& operator=(const VKTextAliasGuard&) = delete;

  // The operand to read: the caller's, or the copy; a copy is terminated.
  const CharT* Get() const noexcept { return m_text; }

 private:
  std::basic_string<CharT> m_copy;
  const CharT* m_text;
};

#endif  // VK_STRING_VKTEXTALIASGUARD_H
