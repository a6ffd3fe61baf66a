// VKStringQuotedPrintable.cpp - quoted-printable encoding of UTF-16 text.
//
// The result is built in a string of its own and then replaces the text, so
// a failed allocation leaves the string as it was. It starts with room for
// the source's length; a step that must grow covers the units not yet read
// and at least half the room again, so a text that needs few escapes is
// resized rarely and one escaped throughout costs a bounded number of
// copies, however long. A result that grew is cut to its exact length.
#include "pathurl/VKStringQuotedPrintable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "chardata/VKUtf16.h"
#include "string/VKString.h"

namespace {

// A line holding this many units or more ends after its next piece with a
// soft break: with pieces of at most three units no line passes 76.
constexpr int kSoftBreakColumn = 70;

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Whether a unit stands for itself in the middle of a line: tab and the
// printable ASCII characters but '=' ('.' is decided by the column).
constexpr bool IsLiteral(char16_t unit) noexcept {
  return unit == u'\t' || (unit >= 0x20 && unit <= 0x7E && unit != u'=');
}

bool HasInObjectBuffer(const VKWideString& s) noexcept {
  return !s._IsNullText() && (s._Flags() & VKStringHeader::kFlagInObjectBuffer) != 0;
}

// The output under construction: its text, capacity and write position.
class TEncoded {
 public:
  explicit TEncoded(std::int64_t sourceLength) {
    m_out._ResizeStorage(static_cast<int>(sourceLength), 0);
    m_capacity = m_out._Capacity();
  }

  // Room for `units` more units; a step that must grow takes what is
  // written so far, these units and one unit for each of the `unread` units,
  // and no less than one and a half times the present room (within the
  // largest length).
  void Room(std::int64_t units, std::int64_t unread) {
    if (m_at + units <= m_capacity) return;
    const std::int64_t needed = m_at + units + unread;
    if (needed > VKWideString::kToEnd) VKThrowBadArrayLength();
    const std::int64_t grown =
        std::min<std::int64_t>(m_capacity + m_capacity / 2, VKWideString::kToEnd);
    Resize(std::max(needed, grown));
  }
  void Put(char16_t unit) noexcept { m_out._Text()[m_at++] = unit; }
  // "=" and the two hexadecimal digits of a unit up to U+00FF.
  void PutEscape(char16_t unit) noexcept {
    Put(u'=');
    Put(kHexDigits[unit >> 4]);
    Put(kHexDigits[unit & 0xF]);
  }
  void PutLineBreak() noexcept {
    Put(u'\r');
    Put(u'\n');
  }
  // The last unit written, 0 when none.
  char16_t Last() const noexcept { return m_at == 0 ? u'\0' : m_out.GetText()[m_at - 1]; }
  void DropLast() noexcept { --m_at; }

  VKWideString& Finish() {
    if (m_grown && m_at < m_capacity) Resize(m_at);
    m_out._SetStringEnd(static_cast<int>(m_at));
    return m_out;
  }

 private:
  void Resize(std::int64_t total) {
    m_out._ResizeStorage(static_cast<int>(total), VKWideString::kResizeExact |
                                                      VKWideString::kResizeTerminate |
                                                      VKWideString::kResizeKeep);
    m_capacity = total;
    m_grown = true;
  }

  VKWideString m_out;
  std::int64_t m_capacity = 0;
  std::int64_t m_at = 0;
  bool m_grown = false;  // whether a step grew the room
};

}  // namespace

template <class TWidth, class TStorage>
auto VKStringQuotedPrintable<TWidth, TStorage>::EncodeQuotedPrintable()
    -> TString& requires(Kind::kIsWide&& Kind::kIsOwned) {
  TString& s = Self();
  if (s.GetLength() == 0) return s;
  const VKWChar* const source = s.GetText();
  const std::int64_t end = Utf16Length(source);
  TEncoded out(end);
  int column = 0;  // units on the current line
  char16_t previous = 0;
  for (std::int64_t i = 0; i < end; ++i) {
    const char16_t unit = source[i];
    const std::int64_t unread = end - i - 1;
    if (unit == u'\r') {
      // A blank right before the break is escaped, so that the line does
      // not end in white space. A blank that a soft break followed already
      // stands before that break's '=' and stays.
      if ((previous == u' ' || previous == u'\t') && out.Last() == previous) {
        out.Room(4, unread);
        out.DropLast();
        out.PutEscape(previous);
      } else {
        out.Room(2, unread);
      }
      out.PutLineBreak();
      column = 0;
      previous = unit;
      continue;
    }
    if (unit == u'\n' && previous == u'\r') {
      previous = unit;  // the LF of a CR LF pair, written with the CR
      continue;
    }
    const bool softBreak = column >= kSoftBreakColumn;
    int pieceUnits = 1;
    if (IsLiteral(unit) && !(unit == u'.' && column == 0)) {
      out.Room(1 + (softBreak ? 3 : 0), unread);
      out.Put(unit);
    } else if (unit > 0xFF) {
      // One '?' for the character: a surrogate pair is one.
      if (Utf16CharLength(source + i, source + end) == 2) ++i;
      out.Room(1 + (softBreak ? 3 : 0), unread);
      out.Put(u'?');
    } else {
      pieceUnits = 3;
      out.Room(3 + (softBreak ? 3 : 0), unread);
      out.PutEscape(unit);
    }
    if (softBreak) {
      out.Put(u'=');
      out.PutLineBreak();
      column = 0;
    } else {
      column += pieceUnits;
    }
    previous = unit;
  }
  VKWideString& encoded = out.Finish();
  // A text in an in-object buffer cannot change hands: it is copied (and a
  // failed copy leaves the string as it was).
  if (HasInObjectBuffer(s) || HasInObjectBuffer(encoded)) {
    s.Assign(encoded.GetText(), encoded.GetLength());
  } else {
    s = std::move(encoded);
  }
  return s;
}

VK_INSTANTIATE_STRING_GROUP(VKStringQuotedPrintable)
