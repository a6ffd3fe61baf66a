// VKStringNormalizePath.cpp - normalising the path or URL a string holds.
#include "pathurl/VKStringNormalizePath.h"

#include "pathurl/VKNormalizePath.h"
#include "string/VKString.h"

// A read-only pass over the stored length decides whether anything would change; only then is the
// buffer made writable and rewritten in place.
template <class TWidth, class TStorage>
auto VKStringNormalizePath<TWidth, TStorage>::NormalizePath(bool dropDot, bool resolveDotDot)
    -> TString& {
  TString& s = Self();
  const int length = s.GetLength();
  if constexpr (Kind::kIsWide) {
    if (!WideNormalizePathChanges(s.GetText(), length, dropDot, resolveDotDot)) return s;
    // Must come before _Text(), since gaining own storage can move the text; the normaliser's
    // return value then becomes the stored length.
    s._MakeWritable();
    s._SetLength(WideNormalizePath(s._Text(), dropDot, resolveDotDot));
  } else {
    if (!Utf8NormalizePathChanges(s.GetText(), length, dropDot, resolveDotDot)) return s;
    s._MakeWritable();
    s._SetLength(Utf8NormalizePath(s._Text(), dropDot, resolveDotDot));
  }
  return s;
}

template <class TWidth, class TStorage>
auto VKStringNormalizePath<TWidth, TStorage>::NormalizeIfAbsolute() -> TString& {
  TString& s = Self();
  const auto* const text = s.GetText();
  // The colon search runs last, and a colon anywhere counts: 'a/../b' is left alone, while
  // 'a/../b:c' and '/a/../b' are normalised.
  const bool absolute = text[0] == 0 || text[0] == '/' || text[0] == '\\' || s.Find(':') >= 0;
  return absolute ? NormalizePath(true, true) : s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringNormalizePath)
