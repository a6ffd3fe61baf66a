// VKStringFileUrl.cpp - between local paths and "file:" URLs.
//
// Every character these conversions look at (blanks, separators, ':',
// the scheme) is ASCII, and ASCII bytes are characters of their own in
// UTF-8 however malformed the text around them, so the UTF-8 kinds search
// bytes: a stray lead byte can never hide a separator. The one step that
// counts characters (the character after "file://x") steps with the
// bounded UTF-8 step, or on UTF-16 with the character step, over a
// surrogate pair whole.
#include "pathurl/VKStringFileUrl.h"

#include <cstddef>
#include <type_traits>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "pathurl/VKPathUrlHook.h"
#include "string/VKString.h"
#include "textops/VKStringAffixes.h"
#include "textops/VKStringTrim.h"
#include "textops/VKUnitSearch.h"

namespace {

// The literals of both widths.
template <class TUnit>
struct TUrlTexts;
template <>
struct TUrlTexts<char> {
  static constexpr const char* kScheme = "file:";
  static constexpr const char* kHostPrefix = "file://";
  static constexpr const char* kRootPrefix = "file:///";
  static constexpr const char* kUrlMark = "://";
};
template <>
struct TUrlTexts<VKWChar> {
  static constexpr const VKWChar* kScheme = u"file:";
  static constexpr const VKWChar* kHostPrefix = u"file://";
  static constexpr const VKWChar* kRootPrefix = u"file:///";
  static constexpr const VKWChar* kUrlMark = u"://";
};

template <class TUnit>
constexpr bool IsSeparator(TUnit c) noexcept {
  return c == TUnit{'/'} || c == TUnit{'\\'};
}

template <class TUnit>
bool StartsWithScheme(const TUnit* text, bool ignoreCase) noexcept {
  if constexpr (std::is_same_v<TUnit, char>) {
    return Utf8StartsWith(text, TUrlTexts<char>::kScheme, ignoreCase);
  } else {
    return WideStartsWith(text, TUrlTexts<VKWChar>::kScheme, ignoreCase);
  }
}

template <class TUnit>
bool Holds(const TUnit* text, int length, TUnit unit) noexcept {
  return VKSearchUnit(text, static_cast<std::size_t>(length), unit) != nullptr;
}

}  // namespace

template <class TWidth, class TStorage>
void VKStringFileUrl<TWidth, TStorage>::_DropTo(const Unit* at) {
  TString& s = Self();
  if (at == s.GetText()) return;
  if constexpr (Kind::kIsReference) {
    // The tail of a caller's text is a text of the caller's too; a
    // character inside the record itself is not.
    if (!s._OwnsText() && !s._IsInlineText()) {
      const int remaining = static_cast<int>(s.GetEnd() - at);
      s = at;
      s._SetLength(remaining);
      return;
    }
  }
  s._DropPrefix(at);
}

template <class TWidth, class TStorage>
auto VKStringFileUrl<TWidth, TStorage>::MakeFileUrl() -> TString& {
  using Texts = TUrlTexts<Unit>;
  TString& s = Self();
  if constexpr (Kind::kIsWide) {
    _DropTo(WideSkipBlanks(s));
  } else {
    _DropTo(Utf8SkipBlanks(s));
  }
  const int length = s.GetLength();
  if (length == 0) return s;
  const Unit* const text = s.GetText();
  const bool twoSeparators = length >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]);
  if (!twoSeparators && !Holds(text, length, Unit{':'})) {
    s.PercentDecode();  // plain text: relative, or rooted without a drive
  } else {
    VKPathUrlHook<Unit>* const hook = GetPathUrlHook<Unit>();
    const bool isUrl = hook != nullptr ? !hook->IsNotUrl(text)
                                       : VKSearchUnits(text, static_cast<std::size_t>(length),
                                                       Texts::kUrlMark, 3) != nullptr;
    if (isUrl || StartsWithScheme(text, true)) {
      s.PercentDecode();
    } else if (text[0] == Unit{'\\'} && text[1] == Unit{'\\'}) {
      s._SpliceOrThrow(0, 2, Texts::kHostPrefix, 7);
      // A server name that stands alone gets its closing separator.
      const Unit* const url = s.GetText();
      const int urlLength = s.GetLength();
      bool separated = false;
      for (int i = 7; i < urlLength && !separated; ++i) separated = IsSeparator(url[i]);
      if (!separated) s.Append(Texts::kRootPrefix + 7, 1);
    } else {
      s._InsertText(Texts::kRootPrefix, 8, 0, true);
    }
  }
  s.PercentEncode(0);
  s.ReplaceChar(Unit{'\\'}, Unit{'/'});
  return s;
}

template <class TWidth, class TStorage>
auto VKStringFileUrl<TWidth, TStorage>::MakeFilePath() -> TString& {
  TString& s = Self();
  if constexpr (Kind::kIsWide) {
    _DropTo(WideSkipBlanks(s));
  } else {
    _DropTo(Utf8SkipBlanks(s));
  }
  const Unit* const text = s.GetText();
  if (!StartsWithScheme(text, false)) return s;
  const int length = s.GetLength();
  // How much of the start belongs to the scheme. Every character removed is
  // ASCII, so the count is the same in bytes and in code points.
  int cut = 5;
  if (length > 7 && text[5] == Unit{'/'} && text[6] == Unit{'/'}) {
    const Unit seventh = text[7];
    if (seventh == Unit{'/'}) {
      cut = 8;
    } else {
      int eighthAt;
      if constexpr (Kind::kIsWide) {
        eighthAt = 7 + Utf16CharLength(text + 7, text + length);
      } else {
        eighthAt = 7 + Utf8BoundedSequenceLength(text + 7);
      }
      const Unit eighth = eighthAt < length ? text[eighthAt] : Unit{0};
      if (eighth == Unit{':'}) {
        cut = 7;  // a drive letter right after "file://"
      } else if (seventh == Unit{'\\'}) {
        cut = eighth == Unit{'\\'} ? 7 : 8;
      }
      // Otherwise a host name: both slashes stay and start a UNC path.
    }
  }
  _DropTo(text + cut);
  s.PercentDecode();
  s.ReplaceChar(Unit{'/'}, Unit{'\\'});
  return s;
}

template <class TWidth, class TStorage>
template <class TConvert>
auto VKStringFileUrl<TWidth, TStorage>::_Converted(const Unit* text, TConvert convert) -> TString {
  TString result;
  if (text == nullptr || *text == 0) return result;
  if constexpr (Kind::kIsReference) {
    result = text;
  } else {
    result.Assign(text, VKCheckedTextLength(text));
  }
  convert(result);
  return result;
}

template <class TWidth, class TStorage>
auto VKStringFileUrl<TWidth, TStorage>::ToFileUrl(const Unit* text) -> TString {
  return _Converted(text, [](TString& s) { s.MakeFileUrl(); });
}

template <class TWidth, class TStorage>
auto VKStringFileUrl<TWidth, TStorage>::ToFilePath(const Unit* text) -> TString {
  return _Converted(text, [](TString& s) { s.MakeFilePath(); });
}

VK_INSTANTIATE_STRING_GROUP(VKStringFileUrl)
