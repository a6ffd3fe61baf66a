// VKLineBreaks.cpp - normalising line breaks, the first lines of a text,
// and offsets as lines and columns.
//
// Normalising to one character never lengthens the text, so it runs in one
// pass and may write over the text it reads. Normalising to CR LF counts
// the result first (in 64 bits) and allocates once; a text whose breaks
// are all CR LF already is taken as it is.
#include "textformat/VKLineBreaks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "string/VKTextAliasGuard.h"
#include "textformat/VKStringLineBreaks.h"
#include "textformat/VKTextBuilder.h"
#include "textformat/VKTextConstants.h"

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';

template <class Unit>
bool IsBreakChar(Unit c) noexcept {
  return c == Unit{kCR} || c == Unit{kLF};
}

template <class Unit>
bool IsBlank(Unit c) noexcept {
  return c == Unit{' '} || c == Unit{'\t'} || IsBreakChar(c);
}

// The units of the break that starts at p: 2 for CR LF, 1 for a lone CR or
// an LF, 0 for anything else.
template <class Unit>
int BreakLength(const Unit* p) noexcept {
  if (*p == Unit{kCR}) return p[1] == Unit{kLF} ? 2 : 1;
  return *p == Unit{kLF} ? 1 : 0;
}

template <class Unit>
const Unit* const* Constants() noexcept {
  if constexpr (sizeof(Unit) == 1) {
    return TextConstants;
  } else {
    return TextConstantsW;
  }
}

// The first break in text of another form than lineBreak, or null. end is
// the stored end of a string's own text, before which a zero unit is a
// character that no break is; null: text ends at its first zero.
template <class Unit>
const Unit* FindOther(const Unit* text, const Unit* lineBreak, const Unit* end) noexcept {
  if (lineBreak == nullptr || !IsBreakChar(lineBreak[0])) return nullptr;
  const Unit first = lineBreak[0];
  const Unit second = lineBreak[1];
  if (second != 0 && (second != Unit{kLF} || lineBreak[2] != 0)) return nullptr;
  if (text == nullptr) return nullptr;
  if (end == nullptr) end = text;
  for (const Unit* p = text; *p != 0 || p < end; ++p) {
    if (!IsBreakChar(*p)) continue;
    if (*p != first) {
      // With a lone-CR form the CR of a pair was taken as a break of that
      // form; the pair is reported where it starts.
      if (*p == Unit{kLF} && p > text && p[-1] == Unit{kCR}) return p - 1;
      return p;
    }
    if (second != 0) {
      if (p[1] != second) return p;
      ++p;
    }
  }
  return nullptr;
}

// Which form a lineBreak asks for: 1 for CR or LF, 2 for CR LF, 0 for any
// other text, which normalising leaves alone.
template <class Unit>
int BreakForm(const Unit* lineBreak) noexcept {
  if (lineBreak == nullptr || !IsBreakChar(lineBreak[0])) return 0;
  if (lineBreak[1] == 0) return 1;
  if (lineBreak[0] == Unit{kCR} && lineBreak[1] == Unit{kLF} && lineBreak[2] == 0) return 2;
  return 0;
}

// The units of the character at p, which is no break and not the end: a
// UTF-8 sequence only as far as its continuation bytes go, so that a break
// after a malformed lead stays a break; a UTF-16 unit alone. Measuring and
// writing both step with it, so the count and the text always agree.
template <class Unit>
int CharLength(const Unit* p) noexcept {
  if constexpr (sizeof(Unit) == 1) {
    return Utf8BoundedSequenceLength(p);
  } else {
    return 1;
  }
}

// The units of the character at p, which lies before the end: a zero unit
// inside the length is one unit, kept as it is.
template <class Unit>
int StoredCharLength(const Unit* p) noexcept {
  const int n = CharLength(p);
  return n > 0 ? n : 1;
}

// Writes the units from in to end into out with every break replaced by
// lineBreak (one or two units); returns the end. out may lie at or before
// in in one buffer.
template <class Unit>
Unit* WriteNormalized(Unit* out, const Unit* in, const Unit* end, const Unit* lineBreak,
                      int breakUnits) noexcept {
  while (in < end) {
    const int length = BreakLength(in);
    if (length == 0) {
      // Forwards unit by unit: out may lie before in, never after.
      for (int n = StoredCharLength(in); n > 0; --n) *out++ = *in++;
      continue;
    }
    for (int i = 0; i < breakUnits; ++i) *out++ = lineBreak[i];
    in += length;
  }
  return out;
}

// The length of the units from in to end with every break as CR LF.
template <class Unit>
std::int64_t CountAsCRLF(const Unit* in, const Unit* end) noexcept {
  std::int64_t count = 0;
  while (in < end) {
    const int length = BreakLength(in);
    if (length == 0) {
      const int n = StoredCharLength(in);
      count += n;
      in += n;
    } else {
      count += 2;
      in += length;
    }
  }
  return count;
}

// text holds length units: the string's stored length when it is the own
// text, zero units inside it included, or a caller's counted text.
template <class TString>
void NormalizeToOne(TString& s, const typename TString::Unit* text, int length,
                    const typename TString::Unit* lineBreak) {
  if (text == s.GetText()) {
    // The own text, rewritten in place: a borrowed or shared one is copied first.
    s._MakeWritable();
    text = s.GetText();
  } else {
    s._MakeWritable(length, TString::kWritableKeep | TString::kWritableRoom);
  }
  s._SetStringEnd(WriteNormalized(s._Text(), text, text + length, lineBreak, 1));
}

// mayBorrow: text is the caller's, which a reference record may borrow; a
// copy made here dies with the call.
template <class TString>
void NormalizeToCRLF(TString& s, const typename TString::Unit* text, int length, bool mayBorrow) {
  using Unit = typename TString::Unit;
  using TOwnedString = VKString<std::conditional_t<TString::kIsWide, TUtf16, TUtf8>, TOwned>;
  const bool own = text == s.GetText();
  const std::int64_t count = CountAsCRLF(text, text + length);
  if (count == length) {
    // Every break is CR LF already.
    if (own) return;
    if constexpr (TString::kIsReference) {
      if (mayBorrow) {
        s = text;
        return;
      }
    }
    s.Assign(text, length);
    return;
  }
  if (count > TString::kToEnd) VKThrowBadArrayLength();
  const Unit* const lineBreak = Constants<Unit>()[0];
  if (TString::kIsShared || own) {
    TOwnedString fresh(static_cast<int>(count), true, false);
    fresh._SetStringEnd(WriteNormalized(fresh._Text(), text, text + length, lineBreak, 2));
    s.MoveFrom(std::move(fresh));
    return;
  }
  s.ReserveForOverwrite(static_cast<int>(count));
  s._SetStringEnd(WriteNormalized(s._Text(), text, text + length, lineBreak, 2));
}

}  // namespace

const char* FindOtherLineBreak(const char* text, const char* lineBreak) noexcept {
  return FindOther<char>(text, lineBreak, nullptr);
}

const VKWChar* FindOtherLineBreakW(const VKWChar* text, const VKWChar* lineBreak) noexcept {
  return FindOther<VKWChar>(text, lineBreak, nullptr);
}

template <class TWidth, class TStorage>
typename VKStringLineBreaks<TWidth, TStorage>::TString&
VKStringLineBreaks<TWidth, TStorage>::AssignNormalizedLineBreaks(const Unit* text,
                                                                 const Unit* lineBreak) {
  static constexpr Unit kEmpty[] = {0};
  TString& s = Self();
  const int form = BreakForm(lineBreak);
  if (form == 0) return s;
  // The break is one or two units; a copy of them stays readable when the
  // break lies in this string's own storage, which the walk replaces.
  const Unit breakUnits[3] = {lineBreak[0], form == 2 ? lineBreak[1] : Unit{0}, 0};
  lineBreak = breakUnits;
  // A text elsewhere in this string's own storage would be overwritten or
  // freed under the walk: it is read from a copy (with its terminator, so an
  // empty one is copied too). The own text itself is rewritten in place.
  // The own text is normalised over its stored length, zero units inside it
  // and the text behind them included; a caller's text up to its first zero.
  // (Null is never the own text; said first, so that the compiler does not
  // take the empty text below for the own one and warn of its header.)
  const bool own = text != nullptr && text == s.GetText();
  if (text == nullptr) text = kEmpty;
  const int length = own ? s.GetLength() : VKCheckedTextLength(text);
  const VKTextAliasGuard<Unit> source(s, text, own ? 0 : std::size_t(length) + 1);
  const bool copied = source.Get() != text;
  text = source.Get();
  if (form == 1) {
    NormalizeToOne(s, text, length, lineBreak);
  } else {
    NormalizeToCRLF(s, text, length, !copied);
  }
  return s;
}

template <class TWidth, class TStorage>
typename VKStringLineBreaks<TWidth, TStorage>::TString&
VKStringLineBreaks<TWidth, TStorage>::AssignCRLineBreaks(const Unit* text) {
  return AssignNormalizedLineBreaks(text, Constants<Unit>()[1]);
}

template <class TWidth, class TStorage>
typename VKStringLineBreaks<TWidth, TStorage>::TString&
VKStringLineBreaks<TWidth, TStorage>::AssignCRLFLineBreaks(const Unit* text) {
  return AssignNormalizedLineBreaks(text, Constants<Unit>()[0]);
}

template <class TWidth, class TStorage>
typename VKStringLineBreaks<TWidth, TStorage>::TString&
VKStringLineBreaks<TWidth, TStorage>::AssignLFLineBreaks(const Unit* text) {
  return AssignNormalizedLineBreaks(text, Constants<Unit>()[2]);
}

template <class TWidth, class TStorage>
typename VKStringLineBreaks<TWidth, TStorage>::TString&
VKStringLineBreaks<TWidth, TStorage>::NormalizeLineBreaks(const Unit* lineBreak) {
  return AssignNormalizedLineBreaks(Self().GetText(), lineBreak);
}

template <class TWidth, class TStorage>
const typename VKStringLineBreaks<TWidth, TStorage>::Unit*
VKStringLineBreaks<TWidth, TStorage>::NormalizeIfNeeded(const Unit* text, const Unit* lineBreak) {
  TString& s = Self();
  // The own text is read over its stored length, as normalising reads it.
  const Unit* const end = text != nullptr && text == s.GetText() ? text + s.GetLength() : nullptr;
  if (BreakForm(lineBreak) == 0 || FindOther(text, lineBreak, end) == nullptr) return text;
  AssignNormalizedLineBreaks(text, lineBreak);
  return s.GetText();
}

template <class TWidth, class TStorage>
typename VKStringLineBreaks<TWidth, TStorage>::TString
VKStringLineBreaks<TWidth, TStorage>::GetLineBreak(const Unit* defaultBreak) const {
  const TString& s = Self();
  // The whole stored length is read: a zero unit inside it is no break.
  const Unit* p = s.GetText();
  const Unit* const end = p + s.GetLength();
  while (p < end && !IsBreakChar(*p)) ++p;
  const int length = BreakLength(p);
  TString result;
  if constexpr (Kind::kIsReference) {
    // Views of constant texts, or the record's own one-character text.
    if (length == 2) {
      result = Constants<Unit>()[0];
    } else if (length == 1) {
      result = TString(static_cast<char>(*p));
    } else if (defaultBreak != nullptr) {
      result = defaultBreak;
    }
  } else if (length > 0) {
    result = TString(p, length);
  } else if (defaultBreak != nullptr) {
    result = TString(defaultBreak, VKCheckedLength(std::char_traits<Unit>::length(defaultBreak)));
  }
  return result;
}

template <class TWidth, class TStorage>
bool VKStringLineBreaks<TWidth, TStorage>::IsLineBreakAt(int position, bool inBytes) const {
  const TString& s = Self();
  if (position < 0) return false;
  int at = position;
  if constexpr (!Kind::kIsWide) {
    if (!inBytes && position != TString::kToEnd) at = s._ToUnits(s.GetText(), position, false);
  }
  // The terminator and anything beyond the text are no break.
  if (at >= s.GetLength()) return false;
  return IsBreakChar(s.GetText()[at]);
}

template <class TWidth, class TStorage>
typename VKStringLineBreaks<TWidth, TStorage>::TString
VKStringLineBreaks<TWidth, TStorage>::GetFirstLines(int count, bool skipEmpty, bool trim,
                                                    const Unit* continuation) const {
  const TString& s = Self();
  // The builder's growth by 64 units past the need copies the whole result
  // every 64 units. Two passes instead: the first measures and follows that
  // growth to the capacity it would end on, the result takes that capacity
  // once, and the second writes into it.
  constexpr int kGrowBy = 64;
  constexpr std::int64_t kMaxCapacity = vk_text_append::kMaxCapacity<Unit>;
  TString result;
  std::int64_t capacity = 0;  // what the growth by kGrowBy would give
  int cursor = 0;
  // The lines run to the stored length: a zero unit inside it is a
  // character of its line, neither a break nor a blank.
  const Unit* const end = s.GetText() + s.GetLength();
  for (const bool write : {false, true}) {
    if (write) {
      // Without units the result never grew; its empty appends still run.
      if (cursor > 0) EnsureCapacity(result, cursor, static_cast<int>(capacity - cursor));
      cursor = 0;
    }
    const auto append = [&](const Unit* piece, std::int64_t n) {
      if (!write) {
        cursor = vk_text_append::CountedEnd(cursor, n);
        if (cursor > capacity) capacity = std::min<std::int64_t>(cursor + kGrowBy, kMaxCapacity);
        if (cursor > capacity) capacity = cursor;
      } else {
        AppendAt(result, piece, cursor, kGrowBy, static_cast<int>(n));
      }
    };
    const Unit* pendingBreak = nullptr;
    int pendingLength = 0;
    const Unit* p = s.GetText();
    const Unit* check = nullptr;  // where the continuation looks for more text
    int wanted = count;
    bool complete = false;
    for (;;) {
      const Unit* lineEnd = p;
      while (lineEnd < end && !IsBreakChar(*lineEnd)) ++lineEnd;
      const int breakLength = BreakLength(lineEnd);
      const Unit* const next = lineEnd + breakLength;
      const Unit* e = lineEnd;
      if (trim) {
        while (p < e && IsBlank(*p)) ++p;
        while (e > p && IsBlank(e[-1])) --e;
      }
      if (skipEmpty && p == e) {
        if (p == end) {
          check = p;
          break;
        }
        p = next;
        continue;
      }
      if (wanted <= 0) {
        check = p;
        break;
      }
      if (pendingLength > 0) append(pendingBreak, pendingLength);
      append(p, VKCheckedLength(e - p));
      pendingBreak = lineEnd;
      pendingLength = breakLength;
      if (breakLength == 0) {  // the text ends with this line
        complete = true;
        break;
      }
      --wanted;
      p = next;
    }
    if (!complete && continuation != nullptr && *continuation != 0) {
      for (const Unit* q = check; q < end; ++q) {
        if (!IsBlank(*q)) {
          append(continuation, VKCheckedLength(std::char_traits<Unit>::length(continuation)));
          break;
        }
      }
    }
  }
  // The builder leaves the length to be counted: the lines may hold zero
  // units, so the written length is stored.
  result._SetStringEnd(cursor);
  return result;
}

template <class TWidth, class TStorage>
bool VKStringLineBreaks<TWidth, TStorage>::OffsetToLineColumn(int offset, int* line,
                                                              int* column) const {
  // Over the stored length: a zero unit inside it is a character of its line.
  const Unit* const text = Self().GetText();
  const Unit* const end = text + Self().GetLength();
  const Unit* p = text;
  const Unit* start = text;
  int lines = 0;
  while (p - text < offset && p < end) {
    const int length = BreakLength(p);
    if (length == 0) {
      ++p;
      continue;
    }
    p += length;
    ++lines;
    start = p;
  }
  if (line != nullptr) *line = lines;
  if (column != nullptr) *column = static_cast<int>(p - start);
  return p - text == offset;
}

template <class TWidth, class TStorage>
bool VKStringLineBreaks<TWidth, TStorage>::LineColumnToOffset(int line, int column,
                                                              int* offset) const {
  const Unit* const text = Self().GetText();
  const Unit* const end = text + Self().GetLength();
  const Unit* p = text;
  for (int skipped = 0; skipped < line && p < end;) {
    const int length = BreakLength(p);
    if (length == 0) {
      ++p;
      continue;
    }
    p += length;
    ++skipped;
  }
  for (int walked = 0; walked < column && p < end; ++walked, ++p) {
    if (IsBreakChar(*p)) {
      if (offset != nullptr) *offset = static_cast<int>(p - text);
      return false;
    }
  }
  if (offset != nullptr) *offset = static_cast<int>(p - text);
  return true;
}

VK_INSTANTIATE_STRING_GROUP(VKStringLineBreaks)
