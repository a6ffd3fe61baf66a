// VKStringLineBreaks.h - normalising line breaks, the first lines of a
// text, offsets to lines and columns and back.
//
// A group of members of the string kinds (see string/VKStringKind.h);
// bodied in textformat/VKLineBreaks.cpp.
//
// A break is CR LF, a CR not followed by LF, or an LF. The string's own
// text is read over its stored length: a zero unit inside it is a
// character of its line, neither a break nor a blank.
#ifndef VK_TEXTFORMAT_VKSTRINGLINEBREAKS_H
#define VK_TEXTFORMAT_VKSTRINGLINEBREAKS_H
#include "string/VKStringKind.h"

template <class TWidth, class TStorage>
class VKStringLineBreaks {
  using Kind = VKStringKind<TWidth, TStorage>;
  using TString = typename Kind::String;
  using Unit = typename Kind::Unit;

 public:
  // `text` with every break replaced by lineBreak (CR, LF or CR LF;
  // anything else leaves the string unchanged); null texts read as empty.
  // text may be this string's own text.
  TString& AssignNormalizedLineBreaks(const Unit* text, const Unit* lineBreak);
  TString& AssignCRLineBreaks(const Unit* text);
  TString& AssignCRLFLineBreaks(const Unit* text);
  TString& AssignLFLineBreaks(const Unit* text);
  TString& NormalizeLineBreaks(const Unit* lineBreak);
  // text itself when all its breaks already have the form of lineBreak (the
  // string untouched), else this string's text after normalising into it.
  const Unit* NormalizeIfNeeded(const Unit* text, const Unit* lineBreak);
  // The form of the first break, or a copy of defaultBreak when none.
  TString GetLineBreak(const Unit* defaultBreak) const;
  // Whether the character at position is CR or LF; any position outside
  // 0..length gives false.
  bool IsLineBreakAt(int position, bool inBytes) const;
  // The first count lines with the breaks between them; skipEmpty drops
  // empty lines, trim strips blanks around each, and continuation is
  // appended when non-blank text follows what was taken.
  TString GetFirstLines(int count, bool skipEmpty, bool trim, const Unit* continuation) const;
  // Offsets, lines and columns count bytes (UTF-8) or units (UTF-16) from 0.
  // False when offset lies inside a CR LF pair, beyond the end or below 0.
  bool OffsetToLineColumn(int offset, int* line, int* column) const;
  // The offset of column `column` of line `line`, true when the text
  // reaches it: false only when the line ends in a break before the column,
  // the offset then at that break. The last line has no break: a column past
  // its end, and a line beyond the last, give the text's length and true. A
  // line or column below 0 counts as 0.
  bool LineColumnToOffset(int line, int column, int* offset) const;

 private:
  TString& Self() noexcept { return static_cast<TString&>(*this); }
  const TString& Self() const noexcept { return static_cast<const TString&>(*this); }
};

#endif  // VK_TEXTFORMAT_VKSTRINGLINEBREAKS_H
