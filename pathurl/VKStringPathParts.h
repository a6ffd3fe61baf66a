// VKStringPathParts.h - a path taken apart: extension, directory, file
// name and parent.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in pathurl/VKStringPathParts.cpp. The text alone decides: nothing
// touches the file system, nothing is normalised, a URL is a path like any
// other. The separators are '/' and '\' and nothing else, so 'C:file.txt'
// is all file name. Only GetExtension asks the application's hook
// (pathurl/VKPathUrlHook.h).
//
// Pointer results point into the string's own text and stay valid until the
// string is next changed or destroyed. On the reference kinds a file name
// after a separator, and an extension found by the library's own search and
// not lower-cased, are borrowed views of the source's text: the caller keeps
// the source alive and unchanged while it uses them. A whole text comes back
// as each kind copies; every other result is a copy of its own.
//
// The in-place members change nothing (a shared string stays shared, a
// borrowed text borrowed) when there is nothing to cut.
#ifndef VK_PATHURL_VKSTRINGPATHPARTS_H
#define VK_PATHURL_VKSTRINGPATHPARTS_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringPathParts {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // The '.' that opens the extension: the last dot of the text, when no
  // space, '#', '%', ';', '/' or '\' follows it (so a dot inside a directory
  // name never counts, nor a fragment, an escape or a ';' version). A dot at
  // the very end opens an empty extension. Null when there is none. The
  // text after the dot is read to the stored length: a zero unit there is
  // a character like any other.
  const Unit* FindExtensionDot() const noexcept;
  // The last '/' or '\', or the character after it with pastSeparator; null
  // when the text has neither.
  const Unit* FindLastSeparator(bool pastSeparator) const noexcept;

  // The extension without its dot, or the empty string. The hook of the
  // string's width supplies it when it will; lowerCase lowers the result
  // by the full case mapping whatever its source.
  TString GetExtension(bool lowerCase) const;
  // The text before the extension's dot, or the whole text.
  TString GetWithoutExtension() const;
  TString& RemoveExtension();

  // The text before the last separator, with it when withSeparator is set;
  // empty when there is no separator.
  TString GetDirectory(bool withSeparator) const;
  // The same cut in place; without a separator the string becomes empty.
  TString& RemoveFileName(bool keepSeparator);

  // The text after the last separator, or the whole text.
  TString GetFileName() const;
  // Removes everything up to and including the last separator.
  TString& KeepFileName();

  // The directory `levels` up (1 or less: the one holding the last path
  // element), with its closing separator when withSeparator is set. The
  // last character never counts as a separator, so a trailing one is no
  // level. Empty when there are not enough separators.
  TString GetParent(bool withSeparator, int levels) const;

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGPATHPARTS_H
