// VKStringFileUrl.h - between local paths and "file:" URLs.
//
// MakeFileUrl turns a local path into a file URL: a drive path gets
// "file:///", a UNC path '\\server\share' becomes 'file://server/share',
// text that already is a URL (or begins with "file:") stays one, and a
// relative path gets no prefix. MakeFilePath goes the other way: it strips
// "file:" and the slashes that belong to it, percent-decodes and writes '\'
// separators. Both work on text alone, never on the file system. A group of
// members of the string kinds (see string/VKStringKind.h); bodied in
// pathurl/VKStringFileUrl.cpp.
//
// The rules are those of the application's Windows paths: a drive letter
// ('C:') or a UNC root ('\\server') makes a local path, and the path side
// is written with '\'. A rooted POSIX path is neither: it is plain text, so
// MakeFileUrl("/home/anna/a b.pdf") gives "/home/anna/a%20b.pdf" (no
// "file://"), and MakeFilePath("file:///home/anna/a%20b.txt") gives
// "home\anna\a b.txt" (the root goes with the scheme's slashes;
// "file:/home/anna/x.txt" gives "\home\anna\x.txt"). A Linux caller that
// wants "file:///home/anna/a%20b.pdf" encodes the path itself
// (PercentEncode(0), pathurl/VKStringPercent.h) and puts "file://" before
// it.
//
// Whether a text with a ':' (or two leading separators) is a URL is asked
// of the application's hook of the string's width (pathurl/VKPathUrlHook.h)
// once per call; without a hook a text is a URL when it holds "://".
//
// A conversion that changes nothing leaves a shared string shared and a
// borrowed text borrowed; removing leading blanks or the scheme from a
// borrowed text borrows its tail. Errors of the string kinds, the percent
// coding and the hook pass through; the string then keeps what the steps
// before produced.
#ifndef VK_PATHURL_VKSTRINGFILEURL_H
#define VK_PATHURL_VKSTRINGFILEURL_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringFileUrl {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // In place. Leading blanks (space, tab, CR, LF) go first; an empty rest
  // stays empty. Plain text (no ':', not two leading separators) and URLs
  // are decoded before they are encoded, so their escapes survive; drive
  // and UNC paths are encoded as they stand ('%' becomes '%25'). Then every
  // byte of mode 0 is escaped and every '\' becomes '/'.
  TString& MakeFileUrl();
  // In place. Leading blanks go; a text that does not begin with "file:"
  // (exactly, in lower case) is left as it is then. Otherwise the scheme
  // goes with the slashes that belong to it ('file:///C:/x' and
  // 'file://C:/x' give 'C:\x', a host after "file://" keeps both slashes and
  // becomes a UNC path), the rest is percent-decoded and every '/' becomes
  // '\'.
  TString& MakeFilePath();

  // A new string of the kind from a zero-terminated text (null or empty:
  // the empty string), converted in place. On the reference kinds the
  // result borrows the caller's text as long as no step changed it.
  static TString ToFileUrl(const Unit* text);
  static TString ToFilePath(const Unit* text);

 private:
  // Drops what precedes `at` (inside the text): a borrowed text borrows its
  // tail, any other is moved to the front.
  void _DropTo(const Unit* at);
  // The new string of ToFileUrl and ToFilePath, converted by convert(s).
  template <class TConvert>
  static TString _Converted(const Unit* text, TConvert convert);
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGFILEURL_H
