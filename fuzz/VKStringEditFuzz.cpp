// VKStringEditFuzz.cpp - sequences of string edits from arbitrary units, on
// all six kinds, against a std::basic_string model.
//
// The input is a program: each step picks an edit (assignment, append,
// operator+=, AssignText, _InsertText, Mid, Right, concatenation, copies,
// moves, borrowing, capacities, single characters; and from textops/ the
// substrings, cuts, deletions, trims, splice, fill, insert, pad, reserve and the replacing edits)
// and its arguments. String operands (owned, shared, concatenations) are read to their stored
// length and often begin with a zero unit; a zero inside the string is a character to every
// member, one code point in a position. Texts come in heap blocks of exactly their units, and
// sources inside the string's own text are picked on purpose. After every step the string and every
// copy taken earlier must hold what the model says (a copy-on-write block written through would
// show in a copy), with its terminator, and a text a reference record borrowed is never written.
// Positions in code points are converted on the model with the UTF-8 primitives, which VKUtf8Fuzz
// checks on their own; the edits that read characters are modelled over the model walks: UTF-8
// (VKModelUtf8Walk), where every malformed character is U+FFFD, and the UTF-16 character step
// (VKModelUtf16Walk), where a surrogate pair is one character and a lone surrogate its unit. The
// UTF-16 kinds' pieces hold surrogate pairs, lone highs and lows and pairs turned round
// (VKDrawSurrogates) beside arbitrary units.
//
// Further steps check every edit that takes a text, a set or a delimiter against itself: with its
// operands inside the target's own text it must give what it gives with a copy of them (see "The
// operand inside the target's own text" below).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "chardata/VKUtf8.h"
#include "fuzz/VKFuzzSupport.h"
#include "string/VKString.h"
#include "textformat/VKJoin.h"

namespace {

constexpr int kSteps = 48;
constexpr std::size_t kLongestModel = 1 << 14;

template <class TString>
class TEditRun {
 public:
  using Unit = typename TString::Unit;
  using TText = std::basic_string<Unit>;
  static constexpr bool kWide = TString::kIsWide;
  static constexpr int kToEnd = TString::kToEnd;
  using TOwnedKind = std::conditional_t<kWide, VKWideString, VKUtf8String>;
  using TSharedKind = std::conditional_t<kWide, VKSharedWideString, VKSharedUtf8String>;

  TEditRun(const std::uint8_t* data, std::size_t size) : m_input(data, size) {}

  void Run() {
    for (int step = 0; step < kSteps && m_input.remaining_bytes() > 0; ++step) {
      if (m_model.size() > kLongestModel) {
        m_s.Empty();
        m_model.clear();
      }
      const int edit = Step();
      // VK_FUZZ_TRACE=1 names each step, for reading a saved crash input.
      if (Tracing()) {
        std::fprintf(stderr, "%s step %d: edit %d (%s), model %zu units, string %d\n",
                     kWide ? "wide" : "utf8", step, edit, m_name, m_model.size(), m_s.GetLength());
      }
      Check(m_s, m_model);
      for (int i = 0; i < 3; ++i) Check(m_copies[i], m_copyModels[i]);
      for (std::size_t i = 0; i < m_borrowed.size(); ++i) {
        VK_FUZZ_CHECK(TText(m_borrowed[i]->Get(), m_borrowed[i]->Size()) == m_borrowedUnits[i]);
      }
    }
  }

 private:
  static bool Tracing() { return std::getenv("VK_FUZZ_TRACE") != nullptr; }

  static void Check(const TString& s, const TText& model) {
    VK_FUZZ_CHECK(s.GetLength() == static_cast<int>(model.size()));
    VK_FUZZ_CHECK(std::memcmp(s.GetText(), model.data(), model.size() * sizeof(Unit)) == 0);
    VK_FUZZ_CHECK(s.GetText()[model.size()] == 0);
    if (s._OwnsText() && !s._IsNullText())
      VK_FUZZ_CHECK(s._Capacity() >= static_cast<std::int64_t>(model.size()));
  }

  // Arbitrary units, zeros, U+FFFD, U+FFFE, U+FFFF and U+10FFFF among them,
  // and on the UTF-16 kinds surrogate pairs and lone surrogates, in a block
  // of exactly their number.
  std::unique_ptr<VKHeapText<Unit>> Piece() {
    const std::string bytes = m_input.ConsumeRandomLengthString(kWide ? 64 : 32);
    // The values a walk might take for its own markers come often
    // (VKDrawMarkers), beside the malformed bytes.
    if constexpr (kWide) {
      TText units = VKDrawMarkers(VKDrawSurrogates(VKBytesToUnits(bytes)));
      // One more surrogate stretch where the input says (none for 0): the
      // input's bytes seldom spell one.
      const auto draw = m_input.ConsumeIntegral<std::uint8_t>();
      if (draw != 0) units.insert((draw >> 3u) % (units.size() + 1), VKSurrogateForm(draw));
      return std::make_unique<VKHeapText<Unit>>(units);
    } else {
      return std::make_unique<VKHeapText<Unit>>(VKDrawMarkers(bytes));
    }
  }
  int Units(int limit) { return m_input.ConsumeIntegralInRange<int>(-1, std::max(limit, 0)); }
  // A position or count as the members take it: sometimes kToEnd.
  int Count(int limit) {
    const int pick = m_input.ConsumeIntegralInRange<int>(-2, std::max(limit, 0) + 2);
    return pick == -2 ? kToEnd : pick;
  }
  bool InBytes() { return m_input.ConsumeBool(); }

  static TText UpToZero(const Unit* text) { return TText(text); }
  static TText UpToZero(const TText& text) { return VKUpToZero(text); }

  // The length that Mid, Right and _InsertText compare positions with.
  std::int64_t CountFor(bool inBytes) const { return StoredCount(m_model, inBytes); }
  // A stored text's length in code points (UTF-8, unless inBytes; a zero
  // unit is one) or units.
  static std::int64_t StoredCount(const TText& model, bool inBytes) {
    if constexpr (!kWide) {
      if (!inBytes) return Utf8CountStoredCodePoints(model.data(), model.data() + model.size());
    }
    return static_cast<std::int64_t>(model.size());
  }
  // A position or count in code points from units offset `from` of a stored
  // text as units: the walk counts a zero unit as one and stops at the end.
  static std::size_t ModelUnits(const TText& model, std::size_t from, int n, bool inBytes) {
    if constexpr (!kWide) {
      if (!inBytes && n != kToEnd) {
        return static_cast<std::size_t>(
            Utf8StoredByteOffset(model.data() + from, model.data() + model.size(), n));
      }
    }
    return static_cast<std::size_t>(n);
  }
  // A position or count in code points (UTF-8, unless inBytes) as units.
  std::size_t ToUnits(const Unit* from, int n, bool inBytes) const {
    if constexpr (!kWide) {
      if (!inBytes && n != kToEnd) return static_cast<std::size_t>(Utf8ByteOffset(from, n));
    }
    return static_cast<std::size_t>(n);
  }
  // Where Right's last n characters start (n below CountFor).
  std::size_t RightStart(int n, bool inBytes) const {
    if constexpr (!kWide) {
      if (!inBytes) {
        const char* at = m_model.c_str() + m_model.size();
        Utf8StepBackward(at, n, m_model.c_str());
        return static_cast<std::size_t>(at - m_model.c_str());
      }
    }
    return m_model.size() - static_cast<std::size_t>(n);
  }
  // The UTF-8 of a code point; nothing for 0 and for what UTF-8 cannot carry.
  static TText Encoded(std::uint32_t codePoint) {
    char bytes[4];
    char* end = bytes;
    if (codePoint != 0) Utf8EncodeCodePoint(end, codePoint);
    return TText(bytes, end);
  }
  // The tail a Mid or Right delivers from units offset on: the rest of the
  // stored text, zeros included.
  TText Tail(std::size_t offset) const { return m_model.substr(offset); }

  // --- Splice, fill, insert, pad and reserve (textops/) ---

  // Where a position edits, in units, or -1 when it changes nothing: a
  // code-point position past the end becomes the end, a byte or unit
  // position past it and kToEnd change nothing.
  std::int64_t EditPoint(int pos, bool inBytes) const {
    if (pos < 0) return -1;
    const std::int64_t at =
        pos == 0 ? 0 : static_cast<std::int64_t>(ModelUnits(m_model, 0, pos, inBytes));
    return at > static_cast<std::int64_t>(m_model.size()) ? -1 : at;
  }
  // A code point's UTF-8 form with 0 as one zero byte; nothing for what
  // UTF-8 cannot carry.
  static TText EncodedWithZero(std::uint32_t codePoint) {
    return codePoint == 0 ? TText(1, Unit{0}) : Encoded(codePoint);
  }
  // An operand: a piece of its own, or a stretch of the string's own text
  // (from, with its units in the model).
  struct TOperand {
    std::unique_ptr<VKHeapText<Unit>> piece;
    const Unit* text = nullptr;
    TText units;  // up to its first zero
  };
  TOperand Operand() {
    TOperand operand;
    const int length = static_cast<int>(m_model.size());
    if (m_input.ConsumeBool() && length > 0) {
      const int from = m_input.ConsumeIntegralInRange<int>(0, length - 1);
      operand.text = m_s.GetText() + from;
      operand.units = UpToZero(m_model.substr(static_cast<std::size_t>(from)));
    } else {
      operand.piece = Piece();
      operand.text = operand.piece->Get();
      operand.units = UpToZero(operand.text);
    }
    return operand;
  }

  void TextOpsStep(int edit) {
    const bool inBytes = InBytes();
    switch (edit) {
      case 22: {  // Splice a text, or a code point or unit
        const int pos = Count(static_cast<int>(CountFor(inBytes)));
        const int count = Count(static_cast<int>(CountFor(inBytes)));
        const std::int64_t at = EditPoint(pos, inBytes);
        TText text;
        if (m_input.ConsumeBool()) {
          const auto value = m_input.ConsumeIntegral<std::uint32_t>();
          if constexpr (kWide) {
            m_s.Splice({pos, inBytes}, count, static_cast<Unit>(value));
            if (static_cast<Unit>(value) != 0) text.assign(1, static_cast<Unit>(value));
          } else {
            m_s.Splice({pos, inBytes}, count, value);
            text = Encoded(value);
          }
        } else {
          TOperand operand = Operand();
          m_s.Splice({pos, inBytes}, count, operand.text);
          text = operand.units;
        }
        if (text.empty() || at < 0) break;
        std::int64_t removed = 0;
        if (count > 0) {
          const auto units = static_cast<std::int64_t>(
              ModelUnits(m_model, static_cast<std::size_t>(at), count, inBytes));
          removed = std::min<std::int64_t>(units, static_cast<std::int64_t>(m_model.size()) - at);
        }
        m_model.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), text);
        break;
      }
      case 23: {  // Fill with a text, or _FillRepeat with a count of units
        TOperand operand = Operand();
        const int count = m_input.ConsumeIntegralInRange<int>(-1, 4);
        const int pos = Count(static_cast<int>(CountFor(inBytes)));
        const std::int64_t at = EditPoint(pos, inBytes);
        TText text = operand.units;
        if (m_input.ConsumeBool() && !text.empty()) {
          const int length = m_input.ConsumeIntegralInRange<int>(0, static_cast<int>(text.size()));
          text.resize(static_cast<std::size_t>(length));
          m_s._FillRepeat(operand.text, length, count, {pos, inBytes});
        } else {
          m_s.Fill(operand.text, count, {pos, inBytes});
        }
        if (text.empty() || at < 0 || count <= 0) break;
        m_model.resize(static_cast<std::size_t>(at));
        for (int i = 0; i < count; ++i) m_model += text;
        break;
      }
      case 24: {  // Insert a text, or a code point or unit (0 included)
        const int pos = Count(static_cast<int>(CountFor(inBytes)));
        const std::int64_t at = EditPoint(pos, inBytes);
        TText text;
        if (m_input.ConsumeBool()) {
          const auto value = m_input.ConsumeIntegral<std::uint32_t>();
          if constexpr (kWide) {
            m_s.Insert(static_cast<Unit>(value), {pos, inBytes});
            text.assign(1, static_cast<Unit>(value));
          } else {
            m_s.Insert(value, {pos, inBytes});
            text = EncodedWithZero(value);
          }
        } else {
          TOperand operand = Operand();
          m_s.Insert(operand.text, {pos, inBytes});
          text = operand.units;
        }
        if (!text.empty() && at >= 0) m_model.insert(static_cast<std::size_t>(at), text);
        break;
      }
      case 25: {  // Pad at either end (fill 0 included)
        const auto value = m_input.ConsumeIntegral<std::uint32_t>();
        // INT_MIN: width - current must not wrap into a huge pad.
        const int width = m_input.ConsumeBool() ? INT_MIN
                                                : m_input.ConsumeIntegralInRange<int>(
                                                      -1, static_cast<int>(CountFor(inBytes)) + 6);
        const bool atStart = m_input.ConsumeBool();
        TText fill;
        std::int64_t current = static_cast<std::int64_t>(m_model.size());
        if constexpr (kWide) {
          m_s.Pad(static_cast<Unit>(value), {width, inBytes}, atStart);
          fill.assign(1, static_cast<Unit>(value));
        } else {
          m_s.Pad(value, {width, inBytes}, atStart);
          if (!inBytes || Utf8EncodedLength(value) == 1) fill = EncodedWithZero(value);
          if (!inBytes) current = StoredCount(m_model, false);
        }
        if (fill.empty() || width <= current) break;
        TText fills;
        for (std::int64_t i = current; i < width; ++i) fills += fill;
        if (atStart) {
          m_model.insert(0, fills);
        } else {
          m_model += fills;
        }
        break;
      }
      case 26: {  // owned kinds: Reserve and ReserveNoCopy in the caller's unit
        if constexpr (TString::kIsOwned) {
          const int count =
              m_input.ConsumeIntegralInRange<int>(-1, static_cast<int>(m_model.size()) + 4);
          const std::int64_t capacity = std::int64_t{count} * (kWide || inBytes ? 1 : 4);
          if (m_input.ConsumeBool()) {
            m_s.Reserve(count, inBytes);
            if (count == 0) m_model.clear();
          } else {
            const bool grows = count > 0 && capacity > m_s._Capacity();
            m_s.ReserveNoCopy(count, inBytes);
            if (grows) m_model.clear();
          }
        }
        break;
      }
    }
  }

  // What each edit number does, for the trace; an aliasing check names
  // the member it runs.
  static constexpr const char* kEditNames[] = {"Assign a count of units",
                                               "Assign from the own text",
                                               "Append a count of units",
                                               "Append a zero-terminated text",
                                               "Append from the own text",
                                               "+= a string or itself",
                                               "AssignText",
                                               "_InsertText of a piece",
                                               "_InsertText from the own text",
                                               "Mid",
                                               "Right",
                                               "keep a copy",
                                               "back to a copy",
                                               "Empty",
                                               "construct and move",
                                               "concatenation",
                                               "borrow a text",
                                               "SetBufferSize, ShrinkToLength",
                                               "MakeUnique",
                                               "Reserve(capacity)",
                                               "+= a character",
                                               "the whole text one character",
                                               "Splice",
                                               "Fill, _FillRepeat",
                                               "Insert",
                                               "Pad",
                                               "Reserve, ReserveNoCopy",
                                               "Replace",
                                               "ReplaceChar",
                                               "ReplaceAnyOf",
                                               "CollapseDoubleSpaces, MakeTitleCase",
                                               "string operands led by a zero",
                                               "Left",
                                               "Mid window",
                                               "GetPointerAt, GetRightPointer",
                                               "Truncate, Cut, DropTail by a count",
                                               "Truncate at a pointer",
                                               "KeepFrom",
                                               "KeepRange",
                                               "KeepRight",
                                               "AssignTail",
                                               "Swap",
                                               "Delete, Remove, Cut by a range",
                                               "Cut(pos, text) with a piece",
                                               "Cut(pos, text) from the own text",
                                               "Cut(pos, character)",
                                               "trims with blanks or a set",
                                               "trims with one character"};

  // One edit; returns its number.
  int Step() {
    const int length = static_cast<int>(m_model.size());
    constexpr int kMainEdits = 32 + kSubstringEdits;
    static_assert(std::size(kEditNames) == kMainEdits);
    const int edit = m_input.ConsumeIntegralInRange<int>(0, kMainEdits + kAliasEdits - 1);
    if (edit >= kMainEdits) {
      AliasEdit(edit - kMainEdits);
      return edit;
    }
    m_name = kEditNames[edit];
    if (edit > 31) {
      SubstringEdit(edit - 32);
      return edit;
    }
    switch (edit) {
      case 0: {  // Assign a count of units
        auto piece = Piece();
        const int count = Units(static_cast<int>(piece->Size()));
        m_s.Assign(piece->Get(), count);
        m_model = count > 0 ? TText(piece->Get(), static_cast<std::size_t>(count)) : TText();
        break;
      }
      case 1: {  // Assign from inside the string's own text
        const int pos = m_input.ConsumeIntegralInRange<int>(0, length);
        const int count = m_input.ConsumeIntegralInRange<int>(0, length - pos);
        m_s.Assign(m_s.GetText() + pos, count);
        // Its own pointer leaves the text, whatever the count.
        if (pos != 0)
          m_model = m_model.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count));
        break;
      }
      case 2: {  // Append a count of units
        auto piece = Piece();
        const int count = Units(static_cast<int>(piece->Size()));
        m_s.Append(piece->Get(), count);
        if (count > 0) m_model.append(piece->Get(), static_cast<std::size_t>(count));
        break;
      }
      case 3: {  // Append a zero-terminated text
        auto piece = Piece();
        m_s.Append(piece->Get());
        m_model += UpToZero(piece->Get());
        break;
      }
      case 4: {  // Append from inside the string's own text
        const int pos = m_input.ConsumeIntegralInRange<int>(0, length);
        const int count = m_input.ConsumeIntegralInRange<int>(0, length - pos);
        m_s.Append(m_s.GetText() + pos, count);
        m_model += m_model.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(count));
        break;
      }
      case 5: {  // += another string, or itself
        if (m_input.ConsumeBool()) {
          m_s += m_s;
          m_model += TText(m_model);
        } else {
          auto piece = Piece();
          const TString other(piece->Get(), static_cast<int>(piece->Size()));
          m_s += other;
          m_model.append(piece->Get(), piece->Size());
        }
        break;
      }
      case 6: {  // AssignText: code points (UTF-8), bytes or units, or to the end
        auto piece = Piece();
        const bool inBytes = InBytes();
        const bool units = kWide || inBytes;
        int count = Count(static_cast<int>(piece->Size()));
        if (units && count != kToEnd) count = std::min(count, static_cast<int>(piece->Size()));
        m_s.AssignText(piece->Get(), count, inBytes);
        if (count <= 0) {
          m_model.clear();
        } else if (count == kToEnd) {
          m_model = UpToZero(piece->Get());
        } else {
          m_model = TText(piece->Get(), ToUnits(piece->Get(), count, inBytes));
        }
        break;
      }
      case 7:    // _InsertText of a piece
      case 8: {  // _InsertText from inside the string's own text
        const bool own = m_input.ConsumeBool() && length > 0;
        std::unique_ptr<VKHeapText<Unit>> piece;
        const Unit* text = nullptr;
        TText inserted;
        int count = 0;
        if (own) {
          const int from = m_input.ConsumeIntegralInRange<int>(0, length - 1);
          count = m_input.ConsumeIntegralInRange<int>(1, length - from);
          text = m_s.GetText() + from;
          inserted =
              m_model.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
        } else {
          piece = Piece();
          count = Units(static_cast<int>(piece->Size()));
          text = piece->Get();
          if (count > 0) inserted.assign(text, static_cast<std::size_t>(count));
        }
        const bool inBytes = InBytes();
        const int pos = Count(static_cast<int>(CountFor(inBytes)));
        const bool inserts =
            *text != 0 && count > 0 && pos >= 0 && pos <= CountFor(inBytes || pos == kToEnd);
        const std::size_t at = pos > 0 ? ModelUnits(m_model, 0, pos, inBytes) : 0;
        m_s._InsertText(text, count, pos, inBytes);
        if (inserts) m_model.insert(at, inserted);
        break;
      }
      case 9: {  // Mid, both forms
        const bool inBytes = InBytes();
        const int pos = Count(static_cast<int>(CountFor(inBytes)));
        const Unit sentinel[] = {'#', 0};
        TString out(sentinel, 1);
        m_s.Mid(out, pos, inBytes);
        const Unit* at = sentinel;
        m_s.Mid(at, pos, inBytes);
        if (pos <= 0) {
          Check(out, m_model);
          VK_FUZZ_CHECK(at == m_s.GetText());
        } else if (pos > CountFor(inBytes)) {
          Check(out, TText(sentinel));
          VK_FUZZ_CHECK(at == sentinel);
        } else {
          const std::size_t offset = ModelUnits(m_model, 0, pos, inBytes);
          Check(out, Tail(offset));
          VK_FUZZ_CHECK(at == m_s.GetText() + offset);
        }
        break;
      }
      case 10: {  // Right, both forms
        const bool inBytes = InBytes();
        const int n = Count(static_cast<int>(CountFor(inBytes)));
        const Unit sentinel[] = {'#', 0};
        TString out(sentinel, 1);
        m_s.Right(out, n, inBytes);
        const Unit* at = sentinel;
        m_s.Right(at, n, inBytes);
        if (n < 0) {
          Check(out, TText(sentinel));
          VK_FUZZ_CHECK(at == sentinel);
        } else if (n >= CountFor(inBytes)) {
          Check(out, m_model);
          VK_FUZZ_CHECK(at == m_s.GetText());
        } else {
          const std::size_t offset = RightStart(n, inBytes);
          Check(out, Tail(offset));
          VK_FUZZ_CHECK(at == m_s.GetText() + offset);
        }
        break;
      }
      case 11: {  // keep a copy: shares, borrows or copies as the kind does
        const int slot = m_input.ConsumeIntegralInRange<int>(0, 2);
        m_copies[slot] = m_s;
        m_copyModels[slot] = m_model;
        break;
      }
      case 12: {  // back to a copy, by copy or by move
        const int slot = m_input.ConsumeIntegralInRange<int>(0, 2);
        m_model = m_copyModels[slot];
        if (m_input.ConsumeBool()) {
          m_s = m_copies[slot];
        } else {
          // A moved-from string reads as empty, a record that only borrowed
          // its text too.
          m_s = std::move(m_copies[slot]);
          m_copyModels[slot].clear();
        }
        break;
      }
      case 13:
        m_s.Empty();
        m_model.clear();
        break;
      case 14: {  // construction, then move assignment
        auto piece = Piece();
        const int size = static_cast<int>(piece->Size());
        TText model;
        TString made = [&] {
          switch (m_input.ConsumeIntegralInRange<int>(0, 2)) {
            case 0: {
              const int count = Units(size);
              if (count > 0) model.assign(piece->Get(), static_cast<std::size_t>(count));
              return TString(piece->Get(), count);
            }
            case 1: {
              const bool inBytes = InBytes();
              int count = Count(size);
              if ((kWide || inBytes) && count != kToEnd) count = std::min(count, size);
              if (count == kToEnd) {
                model = UpToZero(piece->Get());
              } else if (count > 0) {
                model.assign(piece->Get(), ToUnits(piece->Get(), count, inBytes));
              }
              return TString(piece->Get(), count, inBytes);
            }
            default: {
              const int end = m_input.ConsumeIntegralInRange<int>(0, size);
              model.assign(piece->Get(), static_cast<std::size_t>(end));
              return TString(piece->Get(), piece->Get() + end);
            }
          }
        }();
        Check(made, model);
        m_s = std::move(made);
        m_model = model;
        break;
      }
      case 15: {  // concatenation, with the string itself as an operand
        auto piece = Piece();
        const Unit* text = piece->Get();
        const TText tail = UpToZero(text);
        if (m_input.ConsumeBool()) {
          m_s.AssignConcat(m_s + text);
          m_model += tail;
        } else {
          const TString other(text, static_cast<int>(piece->Size()));
          m_s += other + m_s;
          m_model += TText(text, piece->Size()) + m_model;
        }
        break;
      }
      case 16: {  // reference kinds: borrow a text that outlives the string
        if constexpr (TString::kIsReference) {
          auto piece = Piece();
          m_s = static_cast<const Unit*>(piece->Get());
          m_model = UpToZero(piece->Get());
          m_borrowedUnits.emplace_back(piece->Get(), piece->Size());
          m_borrowed.push_back(std::move(piece));
        }
        break;
      }
      case 17: {  // owned kinds: an exact capacity
        if constexpr (TString::kIsOwned) {
          if (m_input.ConsumeBool()) {
            m_s.ShrinkToLength();
            break;
          }
          const bool inBytes = InBytes();
          const int count = m_input.ConsumeIntegralInRange<int>(-1, length + 4);
          const std::size_t capacity = static_cast<std::size_t>(count) * (kWide || inBytes ? 1 : 4);
          m_s.SetBufferSize(count, inBytes);
          // A cut text keeps what fits, zeros included.
          if (count >= 0 && capacity < m_model.size()) m_model.resize(capacity);
        }
        break;
      }
      case 18: {  // shared kinds: a block of its own, of a capacity that may cut the text
        if constexpr (TString::kIsShared) {
          const int capacity = m_input.ConsumeIntegralInRange<int>(-1, length);
          m_s.MakeUnique(capacity);
          if (capacity >= 0 && static_cast<std::size_t>(capacity) < m_model.size()) {
            m_model.resize(static_cast<std::size_t>(capacity));
          }
        }
        break;
      }
      case 19: {  // room that keeps the text
        // Every kind keeps its whole text, zeros inside included.
        const int capacity = m_input.ConsumeIntegralInRange<int>(-1, length + 8);
        m_s.Reserve(capacity);
        break;
      }
      case 20: {  // += one code point (UTF-8) or unit (UTF-16)
        const auto value = m_input.ConsumeIntegral<std::uint32_t>();
        if constexpr (kWide) {
          m_s += static_cast<Unit>(value);
          if (static_cast<Unit>(value) != 0) m_model += static_cast<Unit>(value);
        } else {
          m_s += value;
          m_model += Encoded(value);
        }
        break;
      }
      case 22:
      case 23:
      case 24:
      case 25:
      case 26:
        TextOpsStep(edit);
        break;
      case 27:  // Replace, ReplaceChar, ReplaceAnyOf, CollapseDoubleSpaces, MakeTitleCase
      case 28:
      case 29:
      case 30:
        ReplaceEdit(edit - 27);
        break;
      case 31:
        StringOperandEdit();
        break;
      case 21: {  // the whole text one character, code point or unit
        const auto value = m_input.ConsumeIntegral<std::uint32_t>();
        const auto byte = static_cast<unsigned char>(value);
        if (m_input.ConsumeBool()) {
          m_s.AssignChar(static_cast<char>(byte));
          // A byte 0x80-0xFF is U+0080..U+00FF.
          if constexpr (kWide) {
            m_model = byte != 0 ? TText(1, static_cast<Unit>(byte)) : TText();
          } else {
            m_model = Encoded(byte);
          }
        } else if constexpr (kWide) {
          m_s.AssignCodePoint(static_cast<Unit>(value));
          m_model = static_cast<Unit>(value) != 0 ? TText(1, static_cast<Unit>(value)) : TText();
        } else {
          m_s.AssignCodePoint(value);
          m_model = Encoded(value);
        }
        break;
      }
    }
    return edit;
  }

  // --- Substrings, deleting and trimming (textops/) ---

  static constexpr int kSubstringEdits = 16;

  // Where a window (pos, count) lies, as the window members find it: the
  // start and the units it holds, or false when pos is not inside the text.
  bool Window(int pos, bool inBytes, int count, std::size_t& start, std::size_t& units) const {
    std::int64_t wanted = count;
    if (pos < 0) {
      wanted += pos;
      pos = 0;
    }
    start = pos == 0 ? 0 : ModelUnits(m_model, 0, pos, inBytes);
    if (pos == kToEnd || start >= m_model.size()) return false;
    const std::size_t left = m_model.size() - start;
    if (wanted < 0) {
      units = 0;
    } else {
      const std::size_t asked = ModelUnits(m_model, start, static_cast<int>(wanted), inBytes);
      units = std::min(left, asked);
    }
    return true;
  }
  // The offset of GetPointerAt(pos), or npos for null.
  std::size_t PointerAt(const TText& model, int pos, bool inBytes) const {
    if (pos <= 0) return 0;
    if (pos > StoredCount(model, inBytes)) return TText::npos;
    return ModelUnits(model, 0, pos, inBytes);
  }
  // Whether a trim removes c: one of the values of the set's characters up
  // to its zero, or equal to the one character; a zero never.
  static bool InSet(const TText& set, std::uint32_t c) {
    if (c == 0) return false;
    const std::vector<std::uint32_t> members = Values(set);
    return std::find(members.begin(), members.end(), c) != members.end();
  }
  // The characters of a text as the members walk it.
  static std::vector<VKModelChar> Walk(const TText& text) {
    if constexpr (kWide) {
      return VKModelUtf16Walk(text.data(), text.size());
    } else {
      return VKModelUtf8Walk(text.data(), text.size());
    }
  }
  // The values of a text's characters.
  static std::vector<std::uint32_t> Values(const TText& text) {
    std::vector<std::uint32_t> values;
    for (const VKModelChar& c : Walk(text)) values.push_back(c.value);
    return values;
  }
  void TrimModel(bool left, bool right, int form, const TText& set, std::uint32_t c) {
    const auto removed = [&](std::uint32_t v) {
      if (form == 1) return v == ' ' || v == '\t' || v == '\r' || v == '\n';
      if (form == 2) return v != 0 && v == c;
      return InSet(set, v);
    };
    // The blanks are bytes on the UTF-8 kinds; no pair is one.
    const bool byUnits = form == 1 && !kWide;
    if (left) {
      std::size_t at = 0;
      if (byUnits) {
        while (at < m_model.size() && m_model[at] != 0 &&
               removed(static_cast<unsigned char>(m_model[at])))
          ++at;
      } else {
        for (const VKModelChar& ch : Walk(m_model)) {
          if (ch.value == 0 || !removed(ch.value)) break;
          at = ch.start + ch.length;
        }
      }
      m_model.erase(0, at);
    }
    if (right) {
      std::size_t cut = m_model.size();
      if (byUnits) {
        while (cut > 0 && m_model[cut - 1] != 0 &&
               removed(static_cast<unsigned char>(m_model[cut - 1])))
          --cut;
      } else {
        const std::vector<VKModelChar> chars = Walk(m_model);
        for (auto ch = chars.rbegin(); ch != chars.rend(); ++ch) {
          if (ch->value == 0 || !removed(ch->value)) break;
          cut = ch->start;
        }
      }
      m_model.resize(cut);
    }
  }

  void SubstringEdit(int edit) {
    const bool inBytes = InBytes();
    const int limit = static_cast<int>(CountFor(inBytes));
    switch (edit) {
      case 0: {  // Left
        const int n = Count(limit);
        const TString result = m_s.Left(VKCharIndex(n, inBytes));
        if (n < 0) {
          Check(result, TText());
        } else if (n >= CountFor(inBytes)) {
          Check(result, m_model);
        } else {
          Check(result, m_model.substr(0, ModelUnits(m_model, 0, n, inBytes)));
        }
        break;
      }
      case 1: {  // Mid, the window
        const int pos = Count(limit) - (m_input.ConsumeBool() ? limit : 0);
        const int count = m_input.ConsumeBool() ? Count(limit) : m_input.ConsumeIntegral<int>();
        std::size_t start = 0, units = 0;
        const TString result = m_s.Mid(VKCharIndex(pos, inBytes), count);
        Check(result,
              Window(pos, inBytes, count, start, units) ? m_model.substr(start, units) : TText());
        break;
      }
      case 2: {  // GetPointerAt, GetRightPointer
        const int n = Count(limit);
        const std::size_t at = PointerAt(m_model, n, inBytes);
        const Unit* p = m_s.GetPointerAt(VKCharIndex(n, inBytes));
        VK_FUZZ_CHECK(at == TText::npos ? p == nullptr : p == m_s.GetText() + at);
        const Unit* r = m_s.GetRightPointer(VKCharIndex(n, inBytes));
        if (n < 0) {
          VK_FUZZ_CHECK(r == nullptr);
        } else if (n >= CountFor(inBytes)) {
          VK_FUZZ_CHECK(r == m_s.GetText());
        } else {
          VK_FUZZ_CHECK(r == m_s.GetText() + RightStart(n, inBytes));
        }
        break;
      }
      case 3: {  // Truncate, Cut, DropTail by a count
        const int n = Count(limit) - (m_input.ConsumeBool() ? 1 : 0);
        switch (m_input.ConsumeIntegralInRange<int>(0, 2)) {
          case 0:
            m_s.Truncate(VKCharIndex(n, inBytes));
            break;
          case 1:
            m_s.Cut(VKCharIndex(n, inBytes));
            break;
          default:
            m_s.DropTail(VKCharIndex(n, inBytes));
            break;
        }
        if (n <= 0) {
          m_model.clear();
        } else {
          const std::size_t end = ModelUnits(m_model, 0, n, inBytes);
          if (end < m_model.size()) m_model.resize(end);
        }
        break;
      }
      case 4: {  // Truncate at a pointer into the text
        const std::size_t end = m_input.ConsumeIntegralInRange<std::size_t>(0, m_model.size());
        m_s.Truncate(m_s.GetText() + end);
        if (end < m_model.size()) m_model.resize(end);
        break;
      }
      case 5: {  // KeepFrom
        const int from = Count(limit) - (m_input.ConsumeBool() ? limit : 0);
        const std::size_t at = PointerAt(m_model, from, inBytes);
        m_s.KeepFrom(VKCharIndex(from, inBytes));
        m_model = at == TText::npos ? TText() : m_model.substr(at);
        break;
      }
      case 6: {  // KeepRange
        const int pos = Count(limit) - (m_input.ConsumeBool() ? limit : 0);
        const int count = m_input.ConsumeBool() ? Count(limit) : m_input.ConsumeIntegral<int>();
        std::size_t start = 0, units = 0;
        const bool found = Window(pos, inBytes, count, start, units);
        m_s.KeepRange(VKCharIndex(pos, inBytes), count);
        m_model = found ? m_model.substr(start, units) : TText();
        break;
      }
      case 7: {  // KeepRight
        const int n = Count(limit) - (m_input.ConsumeBool() ? limit : 0);
        const bool whole = n >= CountFor(inBytes);
        const std::size_t at = n < 0 || whole ? 0 : RightStart(n, inBytes);
        m_s.KeepRight(VKCharIndex(n, inBytes));
        if (n < 0) {
          m_model.clear();
        } else if (!whole) {
          m_model = m_model.substr(at);
        }
        break;
      }
      case 8: {  // AssignTail from itself, or from a tail of itself kept alive
        const int from = Count(limit);
        if (m_input.ConsumeBool()) {
          const std::size_t at = PointerAt(m_model, from, inBytes);
          m_s.AssignTail(m_s, VKCharIndex(from, inBytes));
          m_model = at == TText::npos ? TText() : m_model.substr(at);
          break;
        }
        const int tailFrom = Count(limit);
        const std::size_t tailAt = PointerAt(m_model, tailFrom, inBytes);
        // A reference source views this string's own text: the case where
        // the tail lies in the target's block.
        m_sources.push_back(std::make_unique<TString>(m_s.Mid(VKCharIndex(tailFrom, inBytes))));
        const TText source = tailFrom <= 0           ? m_model
                             : tailAt == TText::npos ? TText()
                                                     : Tail(tailAt);
        const std::size_t at = PointerAt(source, from, inBytes);
        m_s.AssignTail(*m_sources.back(), VKCharIndex(from, inBytes));
        m_model = at == TText::npos ? TText() : source.substr(at);
        break;
      }
      case 9: {  // Swap with a kept copy
        const int slot = m_input.ConsumeIntegralInRange<int>(0, 2);
        m_s.Swap(m_copies[slot]);
        std::swap(m_model, m_copyModels[slot]);
        break;
      }
      case 10: {  // Delete, Remove, Cut by a range
        const int pos = Count(limit) - (m_input.ConsumeBool() ? limit : 0);
        const int count = m_input.ConsumeBool() ? Count(limit) : m_input.ConsumeIntegral<int>();
        std::size_t start = 0, units = 0;
        const bool negative = std::int64_t{count} + std::min(pos, 0) < 0;
        const bool found = !negative && Window(pos, inBytes, count, start, units);
        switch (m_input.ConsumeIntegralInRange<int>(0, 2)) {
          case 0:
            m_s.Delete(VKCharIndex(pos, inBytes), count);
            break;
          case 1:
            m_s.Remove(VKCharIndex(pos, inBytes), count);
            break;
          default:
            m_s.Cut(VKCharIndex(pos, inBytes), count);
            break;
        }
        if (found) m_model.erase(start, units);
        break;
      }
      case 11:    // Cut(pos, text) with a piece
      case 12: {  // or with a text from inside the string itself
        const int pos = Count(limit) - (m_input.ConsumeBool() ? limit : 0);
        std::unique_ptr<VKHeapText<Unit>> piece;
        const Unit* text = nullptr;
        TText replacement;
        if (edit == 12) {
          const std::size_t from = m_input.ConsumeIntegralInRange<std::size_t>(0, m_model.size());
          text = m_s.GetText() + from;
          replacement = UpToZero(m_model.substr(from));
        } else if (m_input.ConsumeBool()) {
          piece = Piece();
          text = piece->Get();
          replacement = UpToZero(text);
        }
        const std::size_t at = pos <= 0 ? 0 : ModelUnits(m_model, 0, pos, inBytes);
        m_s.Cut(VKCharIndex(pos, inBytes), text);
        if (pos != kToEnd && at < m_model.size()) m_model = m_model.substr(0, at) + replacement;
        break;
      }
      case 13: {  // Cut(pos, character)
        const int pos = Count(limit);
        const auto value = m_input.ConsumeIntegral<std::uint32_t>();
        const std::size_t at = pos <= 0 ? 0 : ModelUnits(m_model, 0, pos, inBytes);
        bool cuts = pos != kToEnd && at < m_model.size();
        TText replacement;
        if constexpr (kWide) {
          m_s.Cut(VKCharIndex(pos, inBytes), static_cast<Unit>(value));
          if (static_cast<Unit>(value) != 0) replacement.assign(1, static_cast<Unit>(value));
        } else {
          m_s.Cut(VKCharIndex(pos, inBytes), value);
          if (value != 0 && !Utf8CanEncode(value)) cuts = false;
          replacement = Encoded(value);
        }
        if (cuts) m_model = m_model.substr(0, at) + replacement;
        break;
      }
      case 14:                                                       // trims with blanks or a set
      case 15: {                                                     // trims with one character
        const int side = m_input.ConsumeIntegralInRange<int>(0, 2);  // left, right, both
        const int form = edit == 15 ? 2 : m_input.ConsumeIntegralInRange<int>(0, 1);
        const auto piece = Piece();
        const TText set = UpToZero(piece->Get());
        const auto value = m_input.ConsumeIntegral<std::uint32_t>();
        const auto unit = static_cast<Unit>(value);
        const std::uint32_t c = kWide ? static_cast<std::uint16_t>(unit) : value;
        if (form == 0) {
          const Unit* setText = m_input.ConsumeBool() ? piece->Get() : nullptr;
          if (side == 0) m_s.TrimLeft(setText);
          if (side == 1) m_s.TrimRight(setText);
          if (side == 2) m_s.Trim(setText);
          TrimModel(side != 1, side != 0, form, setText == nullptr ? TText() : set, c);
        } else if (form == 1) {
          if (side == 0) m_s.TrimLeft();
          if (side == 1) m_s.TrimRight();
          if (side == 2) m_s.Trim();
          TrimModel(side != 1, side != 0, form, set, c);
        } else {
          if constexpr (kWide) {
            if (side == 0) m_s.TrimLeft(unit);
            if (side == 1) m_s.TrimRight(unit);
            if (side == 2) m_s.Trim(unit);
          } else {
            if (side == 0) m_s.TrimLeft(value);
            if (side == 1) m_s.TrimRight(value);
            if (side == 2) m_s.Trim(value);
          }
          TrimModel(side != 1, side != 0, form, set, c);
        }
        break;
      }
    }
  }

  // --- String operands, read to their stored length ---

  // A piece's units, zeros included, behind a zero unit half the time.
  TText StringUnits() {
    const auto piece = Piece();
    TText units(piece->Get(), piece->Size());
    if (m_input.ConsumeBool()) units.insert(units.begin(), Unit{0});
    return units;
  }
  // Calls use with the units as an owned string, a shared one or a
  // concatenation of the two halves.
  template <class TUse>
  void AsStringOperand(const TText& units, TUse use) {
    using TOwnedText = TOwnedKind;
    using TSharedText = TSharedKind;
    const auto half = units.size() / 2;
    switch (m_input.ConsumeIntegralInRange<int>(0, 2)) {
      case 0:
        use(TOwnedText(units.data(), static_cast<int>(units.size())));
        break;
      case 1:
        use(TSharedText(units.data(), static_cast<int>(units.size())));
        break;
      default: {
        const TOwnedText head(units.data(), static_cast<int>(half));
        const TSharedText rest(units.data() + half, static_cast<int>(units.size() - half));
        use(head + rest);
        break;
      }
    }
  }

  void StringOperandEdit() {
    const bool inBytes = InBytes();
    const TText units = StringUnits();
    switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: {  // Fill
        const int count = m_input.ConsumeIntegralInRange<int>(-1, 4);
        const int pos = Count(static_cast<int>(CountFor(inBytes)));
        const std::int64_t at = EditPoint(pos, inBytes);
        AsStringOperand(units, [&](const auto& text) { m_s.Fill(text, count, {pos, inBytes}); });
        if (units.empty() || at < 0 || count <= 0) break;
        m_model.resize(static_cast<std::size_t>(at));
        for (int i = 0; i < count; ++i) m_model += units;
        break;
      }
      case 1: {  // Insert
        const int pos = Count(static_cast<int>(CountFor(inBytes)));
        const std::int64_t at = EditPoint(pos, inBytes);
        AsStringOperand(units, [&](const auto& text) { m_s.Insert(text, {pos, inBytes}); });
        if (!units.empty() && at >= 0) m_model.insert(static_cast<std::size_t>(at), units);
        break;
      }
      case 2: {  // Replace: a find from the string's own text or the units, by the units
        TText find = units;
        if (m_input.ConsumeBool() && !m_model.empty()) {
          const auto from = m_input.ConsumeIntegralInRange<std::size_t>(0, m_model.size() - 1);
          const auto n = m_input.ConsumeIntegralInRange<std::size_t>(1, m_model.size() - from);
          find = m_model.substr(from, n);
        }
        const TText replacement = StringUnits();
        const int maxCount = m_input.ConsumeIntegralInRange<int>(-1, 4);
        using TOwnedText = TOwnedKind;
        const TOwnedText findText(find.data(), static_cast<int>(find.size()));
        AsStringOperand(replacement,
                        [&](const auto& with) { m_s.Replace(findText, with, maxCount); });
        ModelReplace(m_model, find, replacement, maxCount);
        break;
      }
      default: {  // MoveFrom a string of the kind it takes over
        if constexpr (TString::kIsOwned) {
          TSharedKind source(units.data(), static_cast<int>(units.size()));
          std::optional<TSharedKind> holder;
          if (m_input.ConsumeBool()) holder.emplace(source);
          m_s.MoveFrom(std::move(source));
        } else {
          TOwnedKind source(units.data(), static_cast<int>(units.size()));
          m_s.MoveFrom(std::move(source));
        }
        m_model = units;
        break;
      }
    }
  }

  // --- Replacing edits ---

  // A text operand: a piece, the string's own text from a position, or null.
  TText ReplaceOperand(const Unit*& text, std::unique_ptr<VKHeapText<Unit>>& keep) {
    switch (m_input.ConsumeIntegralInRange<int>(0, 3)) {
      case 0:
        text = nullptr;
        return TText();
      case 1: {
        const int pos = m_input.ConsumeIntegralInRange<int>(0, static_cast<int>(m_model.size()));
        text = m_s.GetText() + pos;
        return UpToZero(m_model.substr(static_cast<std::size_t>(pos)));
      }
      default:
        keep = Piece();
        text = keep->Get();
        return UpToZero(keep->Get());
    }
  }
  // From the left, never overlapping; only where the find begins and ends
  // on character starts of the model walk.
  static void ModelReplace(TText& model, const TText& find, const TText& replacement,
                           int maxCount) {
    if (find.empty() || maxCount < 0) return;
    std::vector<bool> isStart(model.size() + 1, false);
    for (const VKModelChar& c : Walk(model)) isStart[c.start] = true;
    isStart[model.size()] = true;
    TText out;
    int done = 0;
    for (std::size_t at = 0; at < model.size();) {
      if ((maxCount == 0 || done < maxCount) && isStart[at] && at + find.size() <= model.size() &&
          isStart[at + find.size()] && model.compare(at, find.size(), find) == 0) {
        out += replacement;
        at += find.size();
        ++done;
      } else {
        out += model[at++];
      }
    }
    model = out;
  }

  void ReplaceEdit(int which) {
    switch (which) {
      case 0: {  // Replace
        const Unit* find = nullptr;
        const Unit* replacement = nullptr;
        std::unique_ptr<VKHeapText<Unit>> keepFind, keepReplacement;
        const TText findUnits = ReplaceOperand(find, keepFind);
        const TText replacementUnits = ReplaceOperand(replacement, keepReplacement);
        const int maxCount = m_input.ConsumeIntegralInRange<int>(-1, 4);
        m_s.Replace(find, replacement, maxCount);
        ModelReplace(m_model, findUnits, replacementUnits, maxCount);
        break;
      }
      case 1: {  // ReplaceChar
        constexpr std::uint32_t kChars[] = {0,      'a',     ' ',    0x7F,    0xE9,
                                            0x20AC, 0x1F600, 0xD800, 0x110000};
        const std::uint32_t oldChar = kChars[m_input.ConsumeIntegralInRange<int>(0, 8)];
        const std::uint32_t newChar = kChars[m_input.ConsumeIntegralInRange<int>(0, 8)];
        if constexpr (kWide) {
          // A unit that is half of a pair is not that character.
          const auto from = static_cast<Unit>(oldChar);
          const auto to = static_cast<Unit>(newChar);
          m_s.ReplaceChar(from, to);
          if (from != 0 && to != 0) {
            for (const VKModelChar& c : Walk(m_model)) {
              if (c.value == from) m_model[c.start] = to;
            }
          }
        } else {
          m_s.ReplaceChar(oldChar, newChar);
          if (oldChar != 0 && newChar != 0 && Utf8CanEncode(oldChar))
            ModelReplace(m_model, Encoded(oldChar), Encoded(newChar), 0);
        }
        break;
      }
      case 2: {  // ReplaceAnyOf, with a set that may be the string's own text
        const Unit* set = nullptr;
        std::unique_ptr<VKHeapText<Unit>> keepSet;
        const TText setUnits = ReplaceOperand(set, keepSet);
        const auto replacement = static_cast<Unit>(m_input.ConsumeIntegral<std::uint8_t>() & 0x8F);
        m_s.ReplaceAnyOf(set, replacement);
        if constexpr (kWide) {
          // Members by character: a pair in the set names its code point, a
          // lone surrogate only a lone one; each member becomes one unit.
          if (replacement == 0) break;
          const std::vector<std::uint32_t> members = Values(setUnits);
          TText out;
          for (const VKModelChar& c : Walk(m_model)) {
            if (c.value != 0 &&
                std::find(members.begin(), members.end(), c.value) != members.end()) {
              out += replacement;
            } else {
              out += m_model.substr(c.start, c.length);
            }
          }
          m_model = out;
        } else {
          if (static_cast<signed char>(replacement) <= 0 || setUnits.empty()) break;
          // Members by value, a malformed character U+FFFD; a complete
          // sequence that is not the shortest form is no member and, from
          // the first member on, dropped.
          const std::vector<std::uint32_t> members = Values(setUnits);
          const auto isMember = [&](std::uint32_t v) {
            return v != 0 && std::find(members.begin(), members.end(), v) != members.end();
          };
          TText out;
          bool found = false;
          for (const VKModelChar& c : VKModelUtf8Walk(m_model.data(), m_model.size())) {
            if (!c.nonShortest && isMember(c.value)) {
              out += replacement;
              found = true;
            } else if (!found || !c.nonShortest) {
              out += m_model.substr(c.start, c.length);
            }
          }
          if (found) m_model = out;
        }
        break;
      }
      case 3: {
        if (m_input.ConsumeBool()) {  // CollapseDoubleSpaces
          const Unit* replacement = nullptr;
          std::unique_ptr<VKHeapText<Unit>> keepReplacement;
          const TText replacementUnits = ReplaceOperand(replacement, keepReplacement);
          m_s.CollapseDoubleSpaces(replacement);
          // A space is a character of its own in any bytes.
          TText out;
          for (std::size_t at = 0; at < m_model.size(); ++at) {
            if (m_model[at] == ' ' && at + 1 < m_model.size() && m_model[at + 1] == ' ') {
              out += replacementUnits;
            } else {
              out += m_model[at];
            }
          }
          m_model = out;
        } else {  // MakeTitleCase: no model of the case table; the result
                  // must still be a well-kept text that no copy sees.
          const auto zeros = std::count(m_model.begin(), m_model.end(), Unit{0});
          m_s.MakeTitleCase();
          m_model = TText(m_s.GetText(), static_cast<std::size_t>(m_s.GetLength()));
          // Zero units are characters of their words: all of them stay.
          VK_FUZZ_CHECK(std::count(m_model.begin(), m_model.end(), Unit{0}) == zeros);
        }
        break;
      }
    }
  }

  // --- The operand inside the target's own text ---
  //
  // Every edit that takes a text, a set or a delimiter (the core's appends
  // and assignments, the edits of textops/, and those of pathurl/ and
  // textformat/ that edit in place) runs with its operands pointing into the
  // target's own text, and must give what the same edit gives with an
  // independent copy of the same characters. The targets: the string under
  // test as earlier steps left it (shared with the kept copies, borrowing,
  // with whatever capacity), and fresh strings of the kind holding its text
  // in a block of exactly its length, in a block with room to spare, and,
  // on the shared kinds, in a block a second string shares, on the
  // reference kinds, borrowed from a caller together with a second record.
  // Their texts are kept short, so that an edit that grows by the square of
  // its operand's length (a replacement that is the text itself) stays fast.

  static constexpr int kAliasEdits = 19;
  // Past 254 entries a set spills to the heap.
  static constexpr std::size_t kAliasUnits = 320;

  // An operand: null, a piece apart from every string (kept with the
  // borrowed texts, so that a record may borrow it and it must come out
  // unchanged), or the target's own text from an offset, up to its end.
  struct TAliasOperand {
    int form = 0;  // 0 null, 1 piece, 2 the target's text
    const VKHeapText<Unit>* piece = nullptr;
    std::size_t offset = 0;  // beyond the text: its terminator
  };
  TAliasOperand AliasOperand() {
    TAliasOperand operand;
    const int pick = m_input.ConsumeIntegralInRange<int>(0, 7);
    operand.form = pick == 0 ? 0 : pick == 1 ? 1 : 2;
    if (operand.form == 1) {
      auto piece = Piece();
      m_borrowedUnits.emplace_back(piece->Get(), piece->Size());
      m_borrowed.push_back(std::move(piece));
      operand.piece = m_borrowed.back().get();
    } else if (operand.form == 2) {
      operand.offset = m_input.ConsumeIntegralInRange<std::size_t>(0, kAliasUnits);
    }
    return operand;
  }
  static std::string Describe(const TAliasOperand& o) {
    if (o.form == 0) return "null";
    if (o.form == 1) return "a piece of " + std::to_string(o.piece->Size()) + " units";
    return "the own text from " + std::to_string(o.offset);
  }
  // The operands as one target reads them: its text, of `length` units.
  struct TOperands {
    const Unit* a;
    std::size_t aUnits;  // from a to the end of its text, zeros included
    const Unit* b;
    std::size_t bUnits;
  };
  static const Unit* At(const TAliasOperand& o, const Unit* text, std::size_t length,
                        std::size_t& units) {
    if (o.form == 0) {
      units = 0;
      return nullptr;
    }
    if (o.form == 1) {
      units = o.piece->Size();
      return o.piece->Get();
    }
    const std::size_t offset = std::min(o.offset, length);
    units = length - offset;
    return text + offset;
  }
  static TOperands Resolve(const TAliasOperand& a, const TAliasOperand& b, const Unit* text,
                           std::size_t length) {
    TOperands operands{};
    operands.a = At(a, text, length, operands.aUnits);
    operands.b = At(b, text, length, operands.bUnits);
    return operands;
  }

  // What the edit makes of text with its operands read from a copy of it.
  template <class TEdit>
  static TText Expected(const TText& text, const TAliasOperand& a, const TAliasOperand& b,
                        const TEdit& edit) {
    const VKHeapText<Unit> apart(text);
    TString s(text.data(), static_cast<int>(text.size()));
    edit(s, Resolve(a, b, apart.Get(), text.size()));
    // Read before the copy goes: a record may borrow from it.
    return TText(s.GetText(), static_cast<std::size_t>(s.GetLength()));
  }

  enum class THolding { kExact, kRoomy, kHeld };
  template <class TEdit>
  void AliasRun(THolding holding, const TText& text, const TAliasOperand& a, const TAliasOperand& b,
                const TEdit& edit) {
    if (Tracing()) {
      static constexpr const char* kHoldings[] = {"exact block", "block with room",
                                                  "second holder or borrowed"};
      std::fprintf(stderr, "  %s, operands %s and %s: %s, %zu units\n", m_name, Describe(a).c_str(),
                   Describe(b).c_str(), kHoldings[static_cast<int>(holding)], text.size());
    }
    std::unique_ptr<VKHeapText<Unit>> borrowed;
    TString s = [&] {
      if constexpr (TString::kIsReference) {
        if (holding == THolding::kHeld) {
          borrowed = std::make_unique<VKHeapText<Unit>>(text);
          TString r;
          r = static_cast<const Unit*>(borrowed->Get());
          return r;
        }
      }
      TString fresh(text.data(), static_cast<int>(text.size()));
      if (holding == THolding::kRoomy) fresh.Reserve(static_cast<int>(text.size() * 2 + 8));
      return fresh;
    }();
    // A borrowed text ends at its first zero, and so does a shared one that
    // grew: its length is counted again.
    const TText held(s.GetText(), static_cast<std::size_t>(s.GetLength()));
    std::optional<TString> second;
    if (holding == THolding::kHeld) second.emplace(s);  // shares, or borrows the same text
    const TText expected = Expected(held, a, b, edit);
    edit(s, Resolve(a, b, s.GetText(), held.size()));
    Check(s, expected);
    if (second) Check(*second, held);
    if (borrowed) VK_FUZZ_CHECK(TText(borrowed->Get(), borrowed->Size()) == text);
  }

  template <class TEdit>
  void AliasCheck(const char* name, const TAliasOperand& a, const TAliasOperand& b,
                  const TEdit& edit) {
    m_name = name;
    const TText text = m_model.substr(0, kAliasUnits);
    AliasRun(THolding::kExact, text, a, b, edit);
    AliasRun(THolding::kRoomy, text, a, b, edit);
    if constexpr (!TString::kIsOwned) AliasRun(THolding::kHeld, text, a, b, edit);
    if (m_model.size() <= kAliasUnits) {
      // The string under test; Run then checks it, its copies and the
      // borrowed texts.
      if (Tracing()) std::fprintf(stderr, "  %s on the string under test\n", m_name);
      const TText expected = Expected(m_model, a, b, edit);
      edit(m_s, Resolve(a, b, m_s.GetText(), m_model.size()));
      m_model = expected;
    }
  }

  // A character argument: a code point (UTF-8 kinds) or a unit.
  typename TString::Char AliasChar() {
    constexpr std::uint32_t kChars[] = {0, 'a', ' ', '-', 0xE9, 0x20AC, 0x1F600, 0xD800};
    const std::uint32_t value = kChars[m_input.ConsumeIntegralInRange<int>(0, 7)];
    return static_cast<typename TString::Char>(value);
  }

  void AliasEdit(int which) {
    using TOwnedText = VKString<std::conditional_t<kWide, TUtf16, TUtf8>, TOwned>;
    const TAliasOperand a = AliasOperand();
    const TAliasOperand b = AliasOperand();
    const bool inBytes = InBytes();
    const bool flag = m_input.ConsumeBool();
    const bool flag2 = m_input.ConsumeBool();
    const int limit = static_cast<int>(std::min(m_model.size(), kAliasUnits));
    const int pos = Count(limit);
    const int count = m_input.ConsumeIntegralInRange<int>(-1, 6);
    const auto unit = static_cast<Unit>(m_input.ConsumeIntegral<std::uint8_t>() & 0x8F);
    switch (which) {
      case 0: {
        const int side = m_input.ConsumeIntegralInRange<int>(0, 2);
        const char* const names[] = {"TrimLeft(set)", "TrimRight(set)", "Trim(set)"};
        AliasCheck(names[side], a, b, [side](TString& s, const TOperands& o) {
          if (side == 0) s.TrimLeft(o.a);
          if (side == 1) s.TrimRight(o.a);
          if (side == 2) s.Trim(o.a);
        });
        break;
      }
      case 1:
        AliasCheck(flag ? "SqueezeAndTrim(runs, quotes)" : "Squeeze(runs, quotes)", a, b,
                   [flag, unit](TString& s, const TOperands& o) {
                     if (flag) {
                       s.SqueezeAndTrim(o.a, unit, o.b);
                     } else {
                       s.Squeeze(o.a, unit, o.b);
                     }
                   });
        break;
      case 2: {
        const int form = m_input.ConsumeIntegralInRange<int>(0, 2);
        const auto c = AliasChar();
        const char* const names[] = {"Translate(from, to)", "Translate(from, char)",
                                     "Translate(char, to)"};
        AliasCheck(names[form], a, b, [form, c](TString& s, const TOperands& o) {
          if (form == 0) s.Translate(o.a, o.b);
          if (form == 1) s.Translate(o.a, c);
          if (form == 2) s.Translate(c, o.b);
        });
        break;
      }
      case 3:
        AliasCheck(flag ? "KeepOnly(set)" : "RemoveChars(set)", a, b,
                   [flag](TString& s, const TOperands& o) {
                     if (flag) {
                       s.KeepOnly(o.a);
                     } else {
                       s.RemoveChars(o.a);
                     }
                   });
        break;
      case 4:
        AliasCheck("RemoveSections(open, close)", a, b,
                   [flag](TString& s, const TOperands& o) { s.RemoveSections(o.a, o.b, flag); });
        break;
      case 5:
        AliasCheck("ReplaceAnyOf(set)", a, b,
                   [unit](TString& s, const TOperands& o) { s.ReplaceAnyOf(o.a, unit); });
        break;
      case 6:
        AliasCheck("Replace(find, replacement)", a, b,
                   [count](TString& s, const TOperands& o) { s.Replace(o.a, o.b, count); });
        break;
      case 7:
        AliasCheck("CollapseDoubleSpaces(replacement)", a, b,
                   [](TString& s, const TOperands& o) { s.CollapseDoubleSpaces(o.a); });
        break;
      case 8: {
        const int removed = Count(limit);
        AliasCheck("Splice(pos, count, text)", a, b,
                   [pos, removed, inBytes](TString& s, const TOperands& o) {
                     s.Splice({pos, inBytes}, removed, o.a);
                   });
        break;
      }
      case 9:
        AliasCheck("Insert(text, pos)", a, b, [pos, inBytes](TString& s, const TOperands& o) {
          s.Insert(o.a, {pos, inBytes});
        });
        break;
      case 10: {
        const int length = m_input.ConsumeIntegralInRange<int>(0, 8);
        AliasCheck(flag ? "_FillRepeat(text, length, count, pos)" : "Fill(text, count, pos)", a, b,
                   [flag, length, count, pos, inBytes](TString& s, const TOperands& o) {
                     if (flag) {
                       const int units = std::min(length, static_cast<int>(o.aUnits));
                       s._FillRepeat(o.a, units, count, {pos, inBytes});
                     } else {
                       s.Fill(o.a, count, {pos, inBytes});
                     }
                   });
        break;
      }
      case 11:
        AliasCheck("Cut(pos, text)", a, b, [pos, inBytes](TString& s, const TOperands& o) {
          s.Cut(VKCharIndex(pos, inBytes), o.a);
        });
        break;
      case 12: {
        const int form = m_input.ConsumeIntegralInRange<int>(0, 5);
        const int n = Count(limit);
        const char* const names[] = {"Append(text, count)",     "Append(text)",
                                     "Assign(text, count)",     "AssignText(text, count, inBytes)",
                                     "AssignRange(begin, end)", "_InsertText(text, count, pos)"};
        // The assignments keep the text as it is when handed its own text
        // pointer, whatever the count: a copy would cut it.
        TAliasOperand from = a;
        if (form >= 2 && form <= 4) from.offset = std::max<std::size_t>(from.offset, 1);
        AliasCheck(names[form], from, b, [form, n, pos, inBytes](TString& s, const TOperands& o) {
          // Counted forms read no further than the operand's own text.
          const int units = std::min(n, static_cast<int>(o.aUnits));
          if (form == 0) s.Append(o.a, units);
          if (form == 1) s.Append(o.a);
          if (form == 2) s.Assign(o.a, units);
          if (form == 3 && o.a != nullptr) {
            s.AssignText(o.a, kWide || inBytes ? units : n, inBytes);
          }
          if (form == 4 && o.a != nullptr) s.AssignRange(o.a, o.a + std::max(units, 0));
          if (form == 5) s._InsertText(o.a, units, pos, inBytes);
        });
        break;
      }
      case 13:
        AliasCheck("MakeAbsolute(base, defaultDir)", a, b,
                   [flag, flag2](TString& s, const TOperands& o) {
                     s.MakeAbsolute(o.a, o.b, flag, flag2);
                   });
        break;
      case 14:
        AliasCheck("MakeRelative(base, defaultDir)", a, b,
                   [flag, flag2](TString& s, const TOperands& o) {
                     s.MakeRelative(o.a, o.b, flag, flag2);
                   });
        break;
      case 15:
        AliasCheck("XmlEscape(extraSet)", a, b,
                   [flag](TString& s, const TOperands& o) { s.XmlEscape(flag, o.a); });
        break;
      case 16:
        AliasCheck("InsertSeparators(groupSize, separator)", a, b,
                   [count, flag](TString& s, const TOperands& o) {
                     s.InsertSeparators(count, o.a, flag);
                   });
        break;
      case 17: {
        const int form = m_input.ConsumeIntegralInRange<int>(0, 4);
        const char* const names[] = {
            "NormalizeLineBreaks(lineBreak)", "AssignNormalizedLineBreaks(text, lineBreak)",
            "AssignCRLineBreaks(text)", "AssignCRLFLineBreaks(text)", "AssignLFLineBreaks(text)"};
        // Handed the string's own text pointer, the assignments rewrite the
        // string where it stands (a text already in form stays as it is,
        // zero units and all), which NormalizeLineBreaks checks; a copy of
        // it would be a text up to its first zero.
        TAliasOperand text = a;
        if (form != 0) text.offset = std::max<std::size_t>(text.offset, 1);
        AliasCheck(names[form], text, b, [form](TString& s, const TOperands& o) {
          if (form == 0) s.NormalizeLineBreaks(o.a);
          if (form == 1) s.AssignNormalizedLineBreaks(o.a, o.b);
          if (form == 2) s.AssignCRLineBreaks(o.a);
          if (form == 3) s.AssignCRLFLineBreaks(o.a);
          if (form == 4) s.AssignLFLineBreaks(o.a);
        });
        break;
      }
      case 18: {
        std::vector<TOwnedText> items;
        const int itemCount = m_input.ConsumeIntegralInRange<int>(0, 3);
        for (int i = 0; i < itemCount; ++i) {
          const auto piece = Piece();
          items.emplace_back(piece->Get(), static_cast<int>(piece->Size()));
        }
        AliasCheck("Join(items, separator)", a, b,
                   [&items](TString& s, const TOperands& o) { Join(s, items, o.a); });
        break;
      }
    }
  }

  FuzzedDataProvider m_input;
  // Declared before the strings, so that they go after them.
  std::vector<std::unique_ptr<VKHeapText<Unit>>> m_borrowed;
  std::vector<std::unique_ptr<TString>> m_sources;  // tails AssignTail took
  std::vector<TText> m_borrowedUnits;
  TString m_s;
  TText m_model;
  const char* m_name = "";
  TString m_copies[3];
  TText m_copyModels[3];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TEditRun<VKUtf8String>(data, size).Run();
  TEditRun<VKSharedUtf8String>(data, size).Run();
  TEditRun<VKUtf8StringRef>(data, size).Run();
  TEditRun<VKWideString>(data, size).Run();
  TEditRun<VKSharedWideString>(data, size).Run();
  TEditRun<VKWideStringRef>(data, size).Run();
  return 0;
}
