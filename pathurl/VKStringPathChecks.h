// VKStringPathChecks.h - a directory's closing separator, relative paths,
// file names that Windows accepts, paths compared as paths, and a scheme or
// drive prefix removed.
//
// A group of members of the string kinds (see string/VKStringKind.h) and
// the free functions on plain zero-terminated texts that they share; bodied
// in pathurl/VKStringPathChecks.cpp. The text alone decides: nothing asks
// the file system or the hook. Separators are '/' and '\'; a null text reads
// as the empty text everywhere.
#ifndef VK_PATHURL_VKSTRINGPATHCHECKS_H
#define VK_PATHURL_VKSTRINGPATHCHECKS_H
#include "chardata/VKChar.h"
#include "string/VKStringKind.h"

// Whether the text is a relative path: not empty, no ':' anywhere, and not
// rooted. A text that begins with one separator is relative unless
// rootIsAbsolute is set (the Windows rule, where '\x' lies on the current
// drive: a rooted POSIX path, "/home/anna", is relative without the flag);
// one that begins with two never is.
[[nodiscard]] bool IsRelativePath(const char* text, bool rootIsAbsolute) noexcept;
[[nodiscard]] bool IsRelativePath(const VKWChar* text, bool rootIsAbsolute) noexcept;

// Whether the text can name a file: 1 to 260 characters (code points on
// UTF-8 text, units on UTF-16 text), none of CR, LF, '\', '/', ':', '*',
// '?', '"', '<', '>', '|', not dots alone, and no reserved device name
// ("CON", "PRN", "NUL", "AUX", "COM1"-"COM9", "LPT1"-"LPT9", "CLOCK$",
// in any case) before the first dot that is not the first character. It
// is a check of the text: 'name.' and ' ' pass. UTF-8 text is walked with
// the bounded step, so no forbidden character hides behind a malformed
// lead byte.
[[nodiscard]] bool IsValidFileName(const char* text) noexcept;
[[nodiscard]] bool IsValidFileName(const VKWChar* text) noexcept;

// Whether two paths are the same regardless of case once both have their
// '\' made '/' and, with normalize, their doubled separators and dot
// segments removed (as MakeComparablePath does); without normalize trailing
// and doubled separators and dot segments all count. Case is compared by the
// simple case folding, as Equals(..., false) does, not by lowering, so both
// widths agree: 'Äpfel' and 'äPFEL', 'ſ' and 'S', the Kelvin sign and 'k'
// are equal, 'İ' (U+0130) equals only itself. Unlike Equals, a malformed
// UTF-8 sequence equals only the same bytes, as in GetRelativePath: two
// names no one can read are not one path.
[[nodiscard]] bool PathsEqual(const char* a, const char* b, bool normalize);
[[nodiscard]] bool PathsEqual(const VKWChar* a, const VKWChar* b, bool normalize);

template <class TWidth, class TStorage>
class VKStringPathChecks {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // Removes trailing blanks (space, tab, CR, LF); then a text that does not
  // end in a separator gets one: '\' when it holds a '\' anywhere, else '/'.
  // The empty text stays empty.
  TString& AddTrailingSeparator();
  // A copy (as the kind copies) given the same treatment.
  TString GetWithTrailingSeparator() const;

  // IsValidFileName on the string's text; a zero unit inside its stored
  // length, which no file system takes in a name, makes it invalid.
  [[nodiscard]] bool IsValidFileName() const noexcept;

  // Writes the string in a form for comparison: lowered (by the full case
  // mapping with normalize, else the length-keeping one: on the UTF-16 kinds
  // only A-Z), every '\' made '/', and with normalize the doubled
  // separators and dot segments removed. PathsEqual takes the same steps
  // but the lowering, and compares case by the folding.
  TString& MakeComparablePath(bool normalize);

  // Removes everything up to the first ':' and the separators right after
  // it ('file:///C:/x' becomes 'C:/x'); a text without ':' is unchanged.
  TString& StripSchemeOrDrive();

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_PATHURL_VKSTRINGPATHCHECKS_H
