// VKStringRelativePath.h - a path rewritten as seen from a base directory.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in pathurl/VKStringRelativePath.cpp. The base is a file's path (or
// a directory given with its closing separator); its directory is the text
// up to and including its last '/' or '\'. A path inside it becomes its
// tail; with goUp a path elsewhere under the same drive letter becomes "..\"
// steps and the rest of the path; anything else comes back unchanged.
//
// The comparison ignores case character by character through the simple
// case folding, as every no-case member does and alike on both widths
// ('Äpfel' and 'äpfel', 'STRAẞE' and 'straße', the Kelvin sign and 'k' are
// one directory), and treats '/' and '\' alike, but the result is cut from
// the path as the caller wrote it: a folded character may take another
// number of bytes in the base, and every offset counts the path's own text.
// Nothing is normalised, the file system is not asked and neither is the
// hook. Offsets are bytes on the UTF-8 kinds and units on the UTF-16 kinds.
//
// On the reference kinds a tail inside the base is a borrowed view of the
// path's text: the caller keeps the path alive and unchanged while it uses
// the result.
#ifndef VK_PATHURL_VKSTRINGRELATIVEPATH_H
#define VK_PATHURL_VKSTRINGRELATIVEPATH_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringRelativePath {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // base (null or empty: defaultDir, given a closing separator, is the
  // base directory; a base without any separator has an empty directory,
  // which holds every path). isDirectory: the path names a directory, and
  // the base directory itself gives ".".
  TString GetRelativePath(const Unit* base, const Unit* defaultDir, bool goUp,
                          bool isDirectory) const;
  TString& MakeRelative(const Unit* base, const Unit* defaultDir, bool goUp, bool isDirectory);

  // Internal steps

  // Writes path relative to the base into out; out may be path itself.
  static void _MakeRelative(TString& out, const TString& path, const Unit* base,
                            const Unit* defaultDir, bool goUp, bool isDirectory);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGRELATIVEPATH_H
