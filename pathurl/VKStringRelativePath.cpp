// VKStringRelativePath.cpp - a path rewritten as seen from a base directory.
//
// Both texts are compared as working copies, lowered by the length-keeping
// mapping and with '\' made '/'. Every offset found on the copies applies to
// the path itself: the copies differ from it only by same-length changes and
// at most a closing separator and trimmed blanks at the end.
#include "pathurl/VKStringRelativePath.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"

namespace {

template <class TOwned>
void MakeComparableCopy(TOwned& copy) {
  copy.MakeLower(true);
  copy.ReplaceChar('\\', '/');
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
  const int pathCopyLength = pathCopy.GetLength();
  const Unit* const b = baseCopy.GetText();
  const Unit* const p = pathCopy.GetText();

  if (pathCopyLength >= baseLength &&
      std::memcmp(p, b, static_cast<std::size_t>(baseLength) * sizeof(Unit)) == 0) {
    if (isDirectory && baseLength >= path.GetLength()) {
      out.AssignChar('.');
    } else if (inPlace) {
      out.KeepFrom(VKCharIndex(baseLength, true));
    } else {
      out = path._MidOrThrow(VKCharIndex(baseLength, true));
    }
    return;
  }

  if (goUp) {
    // The common beginning must hold a drive letter's ':' as its second
    // character; M is the last separator after it (or the ':' itself).
    int secondCharacter = 1;
    if constexpr (!Kind::kIsWide) secondCharacter = Utf8BoundedSequenceLength(p);
    int mark = -1;
    bool drive = false;
    bool refused = false;
    for (int i = 0; i < pathCopyLength && i < baseLength && p[i] == b[i]; ++i) {
      if (!drive) {
        if (p[i] != ':') continue;
        if (i != secondCharacter) {
          refused = true;
          break;
        }
        drive = true;
        mark = i;
      } else if (p[i] == '/') {
        mark = i;
      }
    }
    if (!refused && mark >= 0) {
      const int from = mark + 1;
      // '/' is ASCII: every one of its bytes (units) is a character, even
      // in malformed text.
      const auto steps = from < baseLength ? std::count(b + from, b + baseLength, Unit('/')) : 0;
      Owned result;
      result._FillRepeat(kStepUp<Unit>, 3, static_cast<int>(steps), 0);
      if (from < path.GetLength()) result.Append(path.GetText() + from, path.GetLength() - from);
      // Built apart from out, so a tail read from out itself is complete.
      out.MoveFrom(std::move(result));
      return;
    }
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
