// VKStringAbsolutePath.h - resolving a relative path or URL against a base.
//
// The base names a file ('C:\dir\doc.txt', 'scheme://host/dir/page'); the
// relative text is read from the directory that holds it. A relative text
// with one leading separator is joined to the base's root instead: scheme
// and host of a URL base, the drive (or scheme) of a base with a ':'. A
// default directory stands in when there is no base. Only the text is
// read: no file system, no current directory. A group of members of the
// string kinds (see string/VKStringKind.h); bodied in
// pathurl/VKStringAbsolutePath.cpp.
//
// Texts that are already full are left alone: an empty one, one holding a
// ':' anywhere, one beginning with two separators. The application's hook
// (pathurl/VKPathUrlHook.h) may adjust a copy of the base before anything
// else is done with it, once per resolution and only for a text that is
// resolved. Normalising (pathurl/VKNormalizePath.h) runs only on a plain
// join and only when a flag asks for it.
//
// base and defaultDir are zero-terminated texts of the kind's width; null
// reads as empty. They may point into this string's own text.
#ifndef VK_PATHURL_VKSTRINGABSOLUTEPATH_H
#define VK_PATHURL_VKSTRINGABSOLUTEPATH_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringAbsolutePath {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // This string resolved against base, as a new string; this one is not
  // changed. A text that is not resolved comes back as a copy by the
  // kind's rule (a shared block shared, a borrowed text borrowed).
  TString GetAbsolutePath(const Unit* base, const Unit* defaultDir, bool dropDot,
                          bool resolveDotDot) const;
  // This string replaced by its resolved form. Should copying, joining or
  // the hook throw, the string keeps its old value.
  TString& MakeAbsolute(const Unit* base, const Unit* defaultDir, bool dropDot, bool resolveDotDot);

  // Internal steps

  // The core of both: writes relative resolved against base into out,
  // which may be relative itself. out is assigned only at the end.
  static void _MakeAbsolute(TString& out, const TString& relative, const Unit* base,
                            const Unit* defaultDir, bool dropDot, bool resolveDotDot);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGABSOLUTEPATH_H
