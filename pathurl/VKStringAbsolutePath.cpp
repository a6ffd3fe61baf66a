// VKStringAbsolutePath.cpp - resolving a relative path or URL against a base.
#include "pathurl/VKStringAbsolutePath.h"

#include <utility>

#include "pathurl/VKPathUrlHook.h"
#include "string/VKString.h"

namespace {

// Both public members funnel into _MakeAbsolute, which edits an owned copy of the base: the hook
// first, then the cut to its directory, then the default directory, then the join. The join
// depends on whether the relative text starts with a separator. The result moves into out as the
// last step, so the input texts stay readable until then even when they lie in the string being
// replaced.
template <class Unit>
constexpr bool IsSeparator(Unit c) noexcept {
  return c == Unit('/') || c == Unit('\\');
}

}  // namespace

template <class TWidth, class TStorage>
auto VKStringAbsolutePath<TWidth, TStorage>::GetAbsolutePath(const Unit* base,
                                                             const Unit* defaultDir, bool dropDot,
                                                             bool resolveDotDot) const -> TString {
  TString out;
  _MakeAbsolute(out, Self(), base, defaultDir, dropDot, resolveDotDot);
  return out;
}

template <class TWidth, class TStorage>
auto VKStringAbsolutePath<TWidth, TStorage>::MakeAbsolute(const Unit* base, const Unit* defaultDir,
                                                          bool dropDot, bool resolveDotDot)
    -> TString& {
  TString& s = Self();
  _MakeAbsolute(s, s, base, defaultDir, dropDot, resolveDotDot);
  return s;
}

template <class TWidth, class TStorage>
void VKStringAbsolutePath<TWidth, TStorage>::_MakeAbsolute(TString& out, const TString& relative,
                                                           const Unit* base, const Unit* defaultDir,
                                                           bool dropDot, bool resolveDotDot) {
  using TOwnedText = typename Kind::Owned;
  const Unit* const relativeText = relative.GetText();
  const int relativeLength = relative.GetLength();
  const auto keepRelative = [&] {
    if (&out != &relative) out = relative;
  };
  // With a length of 1, index 1 reads the terminator, so the second test needs no length check.
  if (relativeLength == 0 || (IsSeparator(relativeText[0]) && IsSeparator(relativeText[1])) ||
      relative.Find(':') >= 0) {
    keepRelative();
    return;
  }

  // The hook works on an owned string of its width, so the copy is one.
  TOwnedText baseCopy;
  if (base != nullptr) baseCopy.Append(base);
  // A null base still reaches the hook, as an empty copy it may fill.
  if (VKPathUrlHook<Unit>* const hook = GetPathUrlHook<Unit>()) hook->AdjustBase(baseCopy);

  // The file name goes, the directory stays; a URL's host is no file name.
  static constexpr Unit kSeparators[] = {Unit('/'), Unit('\\'), 0};
  if (const Unit* const last = baseCopy.FindLastOfPtr(kSeparators)) {
    const Unit* const text = baseCopy.GetText();
    const auto at = last - text;
    if (at >= 2 && *last == Unit('/') && text[at - 1] == Unit('/') && text[at - 2] == Unit(':')) {
      baseCopy += '/';
    } else {
      baseCopy.Truncate(VKCharIndex(static_cast<int>(at + 1), true));
    }
  }
  // Also reached when the hook emptied the copy. The default names a directory, so nothing is cut
  // from it: 'C:\work' becomes 'C:\work\'.
  if (baseCopy.GetLength() == 0) {
    if (defaultDir != nullptr) baseCopy.Append(defaultDir);
    const int length = baseCopy.GetLength();
    if (length > 0 && !IsSeparator(baseCopy.GetText()[length - 1])) baseCopy += '\\';
  }

  if (IsSeparator(relativeText[0])) {
    static constexpr Unit kScheme[] = {Unit(':'), Unit('/'), Unit('/'), 0};
    const Unit* const text = baseCopy.GetText();
    if (const Unit* const scheme = baseCopy.FindPtr(kScheme)) {
      // Scheme and host, then the rooted text with URL separators.
      const int afterScheme = static_cast<int>(scheme - text) + 3;
      if (const Unit* const hostEnd = baseCopy.FindPtr('/', VKCharIndex(afterScheme, true))) {
        baseCopy.Truncate(VKCharIndex(static_cast<int>(hostEnd - text), true));
        baseCopy.Append(relativeText, relativeLength);
      } else {
        baseCopy.Append(relativeText + 1, relativeLength - 1);
      }
      baseCopy.ReplaceChar('\\', '/');
    } else if (const Unit* const colon = baseCopy.FindPtr(':')) {
      baseCopy.Truncate(VKCharIndex(static_cast<int>(colon - text) + 1, true));
      baseCopy.Append(relativeText, relativeLength);
    } else {
      // Without a ':' the base offers no root to join to, and the edited copy is dropped.
      keepRelative();
      return;
    }
  } else {
    baseCopy.Append(relativeText, relativeLength);
    // 'C:\dir\' with '..\x' becomes 'C:\x' when resolveDotDot is set.
    if (dropDot || resolveDotDot) baseCopy.NormalizePath(dropDot, resolveDotDot);
  }
  out.MoveFrom(std::move(baseCopy));
}

VK_INSTANTIATE_STRING_GROUP(VKStringAbsolutePath)
