// VKStringPrintf.h - printf-style formatting of the owned kinds.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textformat/VKPrintf.cpp, whose formatter serves both widths.
//
// The string becomes the output, its storage shrunk to the text. A first
// pass formats into a buffer of 1,024 characters of its own and counts the
// whole output; a longer output is formatted again, straight into storage
// of exactly its length. The string is touched only once the length is
// known: an output of more than 0x7FFFFFFF characters throws
// std::bad_array_new_length with the string unchanged. A format or a text
// argument inside the string's own storage is read as if the text were
// formatted elsewhere. A null format formats nothing. A format the
// formatter refuses (%n, positional arguments, unknown conversions)
// leaves the string empty, with room for 1,024 characters. The flag "'"
// (thousands grouping, which the compilers' check accepts on d i u f F g G)
// is taken as printf takes it in the C locale: it groups nothing, whatever
// the program's locale, so Format("%'d", 1234567) gives "1234567";
// InsertSeparators (textformat/VKStringSeparators.h) groups. The floating
// conversions (e E f F g G a A) write the decimal point of the program's
// numeric locale, as printf does: under a setlocale(LC_NUMERIC,
// "de_DE.UTF-8") Format("%.2f", 1.5) gives "1,50"; the C locale, a
// program's own until it sets another, writes "1.50". The text ends
// at its first zero: a %c of 0 ends it there, and nothing formatted after
// it is kept.
//
// The UTF-8 form reads its arguments as printf does, and the compilers
// check a literal format against them as they check printf's (-Wformat,
// part of -Wall): Format("%s", 42) draws a warning. A string is no
// argument: pass its text, Format("%s", name.GetText()), and a UTF-16
// string's as UTF-8, wide.ConvertToUTF8String().GetText(). Its %ls and
// %lc take the platform's wchar_t, as printf's do. The UTF-16 form has no
// such check (no compiler knows a UTF-16 printf); its %s, %ls and %c take
// UTF-16, %hs UTF-8 text. A precision on a text counts units and never cuts
// a surrogate pair: a high surrogate as the last unit it takes is left out.
#ifndef VK_TEXTFORMAT_VKSTRINGPRINTF_H
#define VK_TEXTFORMAT_VKSTRINGPRINTF_H
#include "chardata/VKChar.h"
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringPrintf {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;

 public:
  // Argument 1 is the string itself.
  __attribute__((format(printf, 2, 3))) TString& Format(const char* format,
                                                        ...) requires(Kind::kIsOwned &&
                                                                      !Kind::kIsWide);
  TString& Format(const VKWChar* format, ...) requires(Kind::kIsOwned&& Kind::kIsWide);

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGPRINTF_H
