// VKStringRelativePath.cpp - a path rewritten as seen from a base directory.
//
// Both texts are compared as working copies with '\' made '/', character by
// character through the simple case folding, the one every member that
// ignores case shares. A character may fold to another number of bytes (the
// Kelvin sign, three, folds to 'k', one), so the walk keeps an offset in
// each copy; every offset found in the path's copy applies to the path
// itself: the copy differs from it only by the one-for-one separators and at
// most a closing separator and trimmed blanks at the end.
#include "pathurl/VKStringRelativePath.h"

#include <algorithm>
#include <utility>

#include "chardata/VKUtf8.h"
#include "pathurl/VKPathFolding.h"
#include "string/VKString.h"

namespace {

template <class TOwned>
void MakeComparableCopy(TOwned& copy) {
  copy.ReplaceChar('\\', '/');
}

// What the walk over the copies' common beginning finds. Offsets count the
// bytes (units) of each copy; a mark is the offset of the drive's ':' or of
// the last '/' after it that both copies share, -1 without a drive.
struct TCommonStart {
  bool inside = false;  // the whole base copy matched
  int matchedPath = 0;  // where the match ends in the path's copy
  int pathMark = -1;
  int baseMark = -1;
};

// secondCharacter: the offset of the path copy's second character, where a
// drive letter's ':' must stand.
template <class TUnit>
TCommonStart WalkCommonStart(const TUnit* path, int pathLength, const TUnit* base, int baseLength,
                             int secondCharacter) noexcept {
  TCommonStart found;
  const TUnit* const pathEnd = path + pathLength;
  const TUnit* const baseEnd = base + baseLength;
  const TUnit* p = path;
  const TUnit* b = base;
  bool drive = false;
  bool refused = false;
  for (;;) {
    if (b == baseEnd) {
      found.inside = true;
      break;
    }
    if (p == pathEnd) break;
    const TUnit* const pathAt = p;
    const TUnit* const baseAt = b;
    if (!vk_path::FoldedCharactersEqual(p, pathEnd, b, baseEnd)) break;
    // ':' and '/' fold from nothing else: both copies hold the same one.
    if (refused) continue;
    if (!drive) {
      if (*pathAt != ':') continue;
      if (pathAt - path != secondCharacter) {
        refused = true;
        continue;
      }
      drive = true;
    } else if (*pathAt != '/') {
      continue;
    }
    found.pathMark = static_cast<int>(pathAt - path);
    found.baseMark = static_cast<int>(baseAt - base);
  }
  found.matchedPath = static_cast<int>(p - path);
  return found;
}

template <class TUnit>
constexpr const TUnit* kStepUp = nullptr;
template <>
constexpr const char* kStepUp<char> = "..\\";
template <>
constexpr const VKWChar* kStepUp<VKWChar> = u"..\\";

}  // namespace

template <class TWidth, class TStorage>
void VKStringRelativePath<TWidth, TStorage>::_MakeRelative(TString& out, const TString& path,
                                                           const Unit* base, const Unit* defaultDir,
                                                           bool goUp, bool isDirectory) {
  using Owned = typename Kind::Owned;
  const bool inPlace = &out == &path;

  Owned baseCopy;
  if (base != nullptr && *base != 0) {
    baseCopy.Assign(base, VKCheckedTextLength(base));
    const Unit* const end = baseCopy.FindLastSeparator(true);
    // Without a separator the directory is empty; the default one is not
    // asked then.
    baseCopy.Truncate(
        VKCharIndex(end != nullptr ? static_cast<int>(end - baseCopy.GetText()) : 0, true));
  } else if (defaultDir != nullptr && *defaultDir != 0) {
    baseCopy.Assign(defaultDir, VKCheckedTextLength(defaultDir));
    baseCopy.AddTrailingSeparator();
  }
  MakeComparableCopy(baseCopy);
  const int baseLength = baseCopy.GetLength();

  Owned pathCopy(path.GetText(), path.GetLength());
  if (isDirectory) pathCopy.AddTrailingSeparator();
  MakeComparableCopy(pathCopy);
  const Unit* const b = baseCopy.GetText();
  const Unit* const p = pathCopy.GetText();
  int secondCharacter = 1;
  if constexpr (!Kind::kIsWide) secondCharacter = Utf8BoundedSequenceLength(p);
  const TCommonStart common =
      WalkCommonStart(p, pathCopy.GetLength(), b, baseLength, secondCharacter);

  if (common.inside) {
    if (isDirectory && common.matchedPath >= path.GetLength()) {
      out.AssignChar('.');
    } else if (inPlace) {
      out.KeepFrom(VKCharIndex(common.matchedPath, true));
    } else {
      out = path._MidOrThrow(VKCharIndex(common.matchedPath, true));
    }
    return;
  }

  // With goUp a path under the same drive letter climbs from the base
  // directory to the last directory both share.
  if (goUp && common.pathMark >= 0) {
    const int from = common.pathMark + 1;
    const int baseFrom = common.baseMark + 1;
    // '/' is ASCII: every one of its bytes (units) is a character, even
    // in malformed text.
    const auto steps =
        baseFrom < baseLength ? std::count(b + baseFrom, b + baseLength, Unit('/')) : 0;
    Owned result;
    result._FillRepeat(kStepUp<Unit>, 3, static_cast<int>(steps), 0);
    if (from < path.GetLength()) result.Append(path.GetText() + from, path.GetLength() - from);
    // Built apart from out, so a tail read from out itself is complete.
    out.MoveFrom(std::move(result));
    return;
  }

  if (!inPlace) out = path;
}

template <class TWidth, class TStorage>
auto VKStringRelativePath<TWidth, TStorage>::GetRelativePath(const Unit* base,
                                                             const Unit* defaultDir, bool goUp,
                                                             bool isDirectory) const -> TString {
  TString out;
  _MakeRelative(out, Self(), base, defaultDir, goUp, isDirectory);
  return out;
}

template <class TWidth, class TStorage>
auto VKStringRelativePath<TWidth, TStorage>::MakeRelative(const Unit* base, const Unit* defaultDir,
                                                          bool goUp, bool isDirectory) -> TString& {
  TString& s = Self();
  _MakeRelative(s, s, base, defaultDir, goUp, isDirectory);
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringRelativePath)
