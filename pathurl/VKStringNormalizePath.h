// VKStringNormalizePath.h - normalising the path or URL a string holds.
//
// The string's text goes through the buffer normaliser of its width
// (pathurl/VKNormalizePath.h) in place. A group of members of the string
// kinds (see string/VKStringKind.h); bodied in
// pathurl/VKStringNormalizePath.cpp.
//
// The text is first checked: when normalising would change nothing, nothing
// is written, so a shared string stays shared and a borrowed text borrowed.
// Otherwise the storage becomes the string's own (a shared block is copied,
// a borrowed text taken over), keeping its capacity; running out of memory
// there is the only error. The normaliser reads up to the first zero unit:
// a string holding a zero inside its stored length ends there afterwards.
#ifndef VK_PATHURL_VKSTRINGNORMALIZEPATH_H
#define VK_PATHURL_VKSTRINGNORMALIZEPATH_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringNormalizePath {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // Collapses runs of separators; dropDot removes dot segments,
  // resolveDotDot resolves dot-dot segments against the segment before.
  TString& NormalizePath(bool dropDot, bool resolveDotDot);
  // NormalizePath(true, true) on an absolute text: one that is empty,
  // holds a ':' or begins with '/' or '\'. Any other text is left as it is.
  TString& NormalizeIfAbsolute();

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGNORMALIZEPATH_H
