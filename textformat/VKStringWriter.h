// VKStringWriter.h - the two-pass appender over a string of any kind.
//
// The caller runs the same appends twice in a loop over NextPass:
//
//   VKStringWriter<VKUtf8String> writer(target);
//   while (writer.NextPass()) writer << name << ':' << std::uint32_t{0xE9};
//
// The first pass only adds up where the text will end; the second NextPass
// gives the target room for exactly that, once; the second pass copies each
// piece once. Appends outside the loop, or a second pass that writes more
// than was measured, still work: a writing append grows a short target by
// itself (see VKTextAppendStep.h).
//
// The writer owns nothing. It keeps the target terminated and its length
// marked stale after every writing append, and never stores a length. A
// piece that lies in the target's own storage (the target itself among
// them) is copied aside before the target grows.
#ifndef VK_TEXTFORMAT_VKSTRINGWRITER_H
#define VK_TEXTFORMAT_VKSTRINGWRITER_H
#include <cstdint>

#include "chardata/VKChar.h"
#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textformat/VKTextAppendStep.h"

template <class TTarget>
class VKStringWriter;

// One writer per target kind; the UTF-8 writers count bytes, the UTF-16
// writers UTF-16 units.
template <class TWidth, class TStorage>
class VKStringWriter<VKString<TWidth, TStorage>> {
 public:
  using TTarget = VKString<TWidth, TStorage>;
  using Unit = typename TWidth::Unit;
  using TOwnedString = VKString<TWidth, TOwned>;
  using TSharedString = VKString<TWidth, TShared>;
  static constexpr bool kIsWide = TTarget::kIsWide;

  // Appends after the target's present text. A positive growthStep grows a
  // short target to the needed size plus that many units, instead of the
  // geometric rule; it matters only outside the two-pass protocol.
  explicit VKStringWriter(TTarget& target, int growthStep = 0)
      : m_target(&target),
        m_startOffset(target.GetLength()),
        m_position(m_startOffset),
        m_growthStep(growthStep) {}

  // True twice (the measure pass, then the write pass), false on every later
  // call. The second call readies the target for exactly the measured end.
  bool NextPass();

  // The running end: in the measure pass where the pieces so far will end,
  // in the write pass the end of what has been written.
  int GetPosition() const noexcept { return m_position; }

  // Strings of the target's width, owned or shared: their GetLength units.
  VKStringWriter& operator<<(const TOwnedString& text) {
    Append(text);
    return *this;
  }
  VKStringWriter& operator<<(const TSharedString& text) {
    Append(text);
    return *this;
  }
  // A byte as it is (UTF-8; 0x80-0xFF unconverted, a zero byte too), or the
  // unit of its unsigned value (UTF-16).
  VKStringWriter& operator<<(char c) {
    Append(c);
    return *this;
  }
  // A zero-terminated text; null is the empty text.
  VKStringWriter& operator<<(const Unit* text) {
    Append(text, -1);
    return *this;
  }
  // UTF-8 writers: the code point's UTF-8 form. A surrogate or a value above
  // U+10FFFF writes nothing, though the measure pass counted 3 or 4 for it.
  VKStringWriter& operator<<(std::uint32_t codePoint) requires(!kIsWide) {
    Append(codePoint);
    return *this;
  }
  // UTF-16 writers: the unit as it is, a zero unit and a lone surrogate too.
  VKStringWriter& operator<<(VKWChar unit) requires(kIsWide) {
    Append(unit);
    return *this;
  }
  // UTF-8 text of a known length, or up to its terminator.
  VKStringWriter& operator<<(const VKUtf8View& view) requires(!kIsWide) {
    Append(view.text, view.length);
    return *this;
  }
  // An expression would be rendered into a temporary string on each pass.
  VKStringWriter& operator<<(const VKStringConcat<Unit>&) = delete;
  void Append(const VKStringConcat<Unit>&) = delete;

  void Append(const TOwnedString& text) { _Add(text.GetText(), text.GetLength()); }
  void Append(const TSharedString& text) { _Add(text.GetText(), text.GetLength()); }
  void Append(char c) {
    if constexpr (kIsWide) {
      Append(static_cast<VKWChar>(static_cast<unsigned char>(c)));
    } else {
      _AddLocal(&c, 1);
    }
  }
  // length units of text; a negative length means up to the terminator.
  // A null text writes nothing.
  void Append(const Unit* text, int length) {
    const int n = vk_text_append::TextLength<TWidth>(text, length);
    _Add(text, text == nullptr ? 0 : n, n);
  }
  void Append(std::uint32_t codePoint) requires(!kIsWide) {
    if (!m_writeMode) {
      m_position = vk_text_append::CountedEnd(m_position, Utf8EncodedLength(codePoint));
      return;
    }
    char bytes[4];
    char* end = bytes;
    Utf8EncodeCodePoint(end, codePoint);
    _AddLocal(bytes, static_cast<int>(end - bytes));
  }
  void Append(VKWChar unit) requires(kIsWide) { _AddLocal(&unit, 1); }

 private:
  // n units of a piece that may lie in the target; `measured` is what the
  // measure pass counts for it, which differs from n only for a null text
  // given a length.
  void _Add(const Unit* piece, int n) { _Add(piece, n, n); }
  void _Add(const Unit* piece, int n, int measured) {
    if (!m_writeMode) {
      m_position = vk_text_append::CountedEnd(m_position, measured);
      return;
    }
    m_position = vk_text_append::WriteAt<true>(*m_target, m_position, piece, n, m_growthStep);
  }
  // A piece in the writer's own local buffer.
  void _AddLocal(const Unit* piece, int n) {
    if (!m_writeMode) {
      m_position = vk_text_append::CountedEnd(m_position, n);
      return;
    }
    m_position = vk_text_append::WriteAt<false>(*m_target, m_position, piece, n, m_growthStep);
  }
  // Room for exactly the measured end, the text kept, the target writable.
  void _Prepare();

  TTarget* m_target;
  std::int32_t m_startOffset;
  std::int32_t m_position;
  std::int32_t m_growthStep;
  bool m_writeMode = false;
  // Stops at 2: a counter that wrapped would start the passes over.
  std::uint8_t m_passCount = 0;
};

template <class TWidth, class TStorage>
bool VKStringWriter<VKString<TWidth, TStorage>>::NextPass() {
  if (m_passCount >= 2) return false;
  if (m_passCount == 1) {
    // Readied before the state changes: a failed growth leaves the writer
    // measured, and the target as it was (a reference may already own its text).
    _Prepare();
    m_writeMode = true;
    m_position = m_startOffset;
  }
  ++m_passCount;
  return true;
}

template <class TWidth, class TStorage>
void VKStringWriter<VKString<TWidth, TStorage>>::_Prepare() {
  if (m_position > vk_text_append::kMaxCapacity<Unit>) VKThrowBadArrayLength();
  TTarget& target = *m_target;
  target._MakeWritable(m_position, TTarget::kWritableKeep | TTarget::kWritableRoom);
}

#endif
