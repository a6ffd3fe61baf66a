// VKStringSqueeze.cpp - runs of set characters squeezed to one character.
//
// One walk serves two passes. The probe only reads: it finds the first step
// of the walk that changes the text (and, where the caller needs it, the
// length of the result), so that a string whose text is already squeezed is
// never unshared or copied. The rewrite then starts at that step, in place:
// up to there the output equals the input and the read and write positions
// coincide, and every step begins with nothing carried over from the last.
#include "textops/VKStringSqueeze.h"

#include <cstdint>
#include <type_traits>

#include "chardata/VKUtf8.h"
#include "string/VKString.h"
#include "textops/VKCharSet.h"
#include "textops/VKCharSetLookup.h"

namespace {

// Where the probe's walk writes: nowhere, it only counts and compares with
// the text under it while both positions coincide.
template <class TUnit>
struct TProbeOutput {
  const TUnit* text;
  std::int64_t length = 0;
  bool differs = false;

  bool Empty() const noexcept { return length == 0; }
  void Keep(const TUnit* from, const TUnit* to) noexcept { length += to - from; }
  void Put(TUnit c) noexcept {
    // Read only while in step with the input, where text[length] is the
    // first unit of the run being replaced, inside the text.
    if (!differs && text[length] != c) differs = true;
    ++length;
  }
};

// The rewrite's output: never ahead of the read position, so a forward copy
// is safe in place.
template <class TUnit>
struct TWriteOutput {
  TUnit* text;
  TUnit* out;

  bool Empty() const noexcept { return out == text; }
  void Keep(const TUnit* from, const TUnit* to) noexcept {
    while (from < to) *out++ = *from++;
  }
  void Put(TUnit c) noexcept { *out++ = c; }
};

template <class TUnit>
class TSqueezer {
  using Entry = typename VKCharSet<TUnit>::Entry;

 public:
  // The sets read their texts into entries of their own, so a set text
  // may lie in the text that the rewrite moves.
  TSqueezer(const TUnit* runSet, TUnit replacement, const TUnit* quotes, bool trimEnds)
      : m_runs(runSet, false),
        m_quotes(quotes, false),
        m_runMembers(m_runs),
        m_quoteMembers(m_quotes),
        m_replacement(Replacement(replacement)),
        m_trimEnds(trimEnds) {}

  struct TProbe {
    std::int64_t firstChange;  // offset of the first changing step, or -1
    std::int64_t length;       // of the result; only when asked for
  };
  // The walks read [text, end), a zero unit inside it as a character.
  TProbe Probe(const TUnit* text, const TUnit* end, bool wantLength) const noexcept {
    TProbeOutput<TUnit> output{text};
    TProbe result{-1, -1};
    for (const TUnit* read = text; read < end;) {
      const TUnit* const step = read;
      bool ended = false;
      read = Step(read, end, output, ended);
      if (result.firstChange < 0 && (output.differs || output.length != read - text)) {
        result.firstChange = step - text;
        if (!wantLength) return result;
      }
      if (ended) break;
    }
    if (result.firstChange >= 0) result.length = output.length;
    return result;
  }

  // Rewrites text in place from the step at offset from and terminates it;
  // the new length.
  std::int64_t Rewrite(TUnit* text, const TUnit* end, std::int64_t from) const noexcept {
    TWriteOutput<TUnit> output{text, text + from};
    for (const TUnit* read = text + from; read < end;) {
      bool ended = false;
      read = Step(read, end, output, ended);
      if (ended) break;
    }
    *output.out = 0;
    return output.out - text;
  }

 private:
  static TUnit Replacement(TUnit c) noexcept {
    if constexpr (std::is_same_v<TUnit, char>) {
      // One ASCII byte, whatever the caller passed: a byte 0x80-0xFF alone
      // would be a malformed sequence.
      const auto byte = static_cast<unsigned char>(c);
      return byte >= 0x01 && byte <= 0x7F ? c : ' ';
    } else {
      return c != 0 ? c : u' ';
    }
  }

  // Whether the character read from [from, to) is written back: on UTF-8
  // all but a complete sequence that is not the shortest form of its value
  // (an overlong, a surrogate, a value beyond U+10FFFF); a malformed
  // character keeps its bytes.
  static bool Writable(const TUnit* from, const TUnit* to) noexcept {
    if constexpr (std::is_same_v<TUnit, char>) {
      return !Utf8IsNonShortestForm(from, to);
    } else {
      (void)from;
      (void)to;
      return true;
    }
  }

  template <class TOutput>
  void Keep(const TUnit* from, const TUnit* to, TOutput& output) const noexcept {
    if (Writable(from, to)) output.Keep(from, to);
  }

  // The character at read, which lies before end; a zero unit is one unit.
  static Entry Next(const TUnit*& read) noexcept { return VKCharSet<TUnit>::DecodeStored(read); }

  // One character, quoted stretch or run from read; returns where the next
  // step begins. ended: a trimmed run reached the end.
  template <class TOutput>
  const TUnit* Step(const TUnit* read, const TUnit* end, TOutput& output,
                    bool& ended) const noexcept {
    const TUnit* const start = read;
    const Entry c = Next(read);
    // A character that cannot be written back is named by no set: it is
    // dropped wherever it stands, as every rewriter drops it.
    if (!Writable(start, read)) return read;
    if (m_quoteMembers.Contains(c)) {
      Keep(start, read, output);
      while (read < end) {
        const TUnit* const from = read;
        const Entry d = Next(read);
        Keep(from, read, output);
        if (d == c && Writable(from, read)) break;
      }
      return read;
    }
    if (m_runMembers.Contains(c)) {
      // A run stops before a quote, which then opens its stretch, and
      // before a character no set names.
      while (read < end) {
        const TUnit* const from = read;
        const Entry d = Next(read);
        if (!Writable(from, read) || !m_runMembers.Contains(d) || m_quoteMembers.Contains(d)) {
          read = from;
          break;
        }
      }
      if (m_trimEnds) {
        if (read == end) {
          ended = true;
          return read;
        }
        // Nothing written yet: the run leads the result.
        if (output.Empty()) return read;
      }
      output.Put(m_replacement);
      return read;
    }
    Keep(start, read, output);
    return read;
  }

  const VKCharSet<TUnit> m_runs;
  const VKCharSet<TUnit> m_quotes;
  // Walked while short, indexed once long (chardata/VKSetIndex.h).
  const VKCharSetLookup<TUnit> m_runMembers;
  const VKCharSetLookup<TUnit> m_quoteMembers;
  const TUnit m_replacement;
  const bool m_trimEnds;
};

}  // namespace

template <class TWidth, class TStorage>
int VKStringSqueeze<TWidth, TStorage>::_Squeeze(Unit* text, const Unit* runSet, Unit replacement,
                                                const Unit* quotes, bool trimEnds) {
  if (text == nullptr) return 0;
  // A caller's C text, to its first zero.
  const Unit* const end = text + VKCheckedTextLength(text);
  const TSqueezer<Unit> squeezer(runSet, replacement, quotes, trimEnds);
  return static_cast<int>(squeezer.Rewrite(text, end, 0));
}

template <class TWidth, class TStorage>
auto VKStringSqueeze<TWidth, TStorage>::_SqueezeString(const Unit* runSet, Unit replacement,
                                                       const Unit* quotes, bool trimEnds)
    -> TString& {
  TString& s = Self();
  if (s.GetLength() == 0) return s;
  const TSqueezer<Unit> squeezer(runSet, replacement, quotes, trimEnds);
  bool othersHold = false;
  if constexpr (Kind::kIsShared) othersHold = s._Flags() != 0;
  const int length = s.GetLength();
  const auto probe = squeezer.Probe(s.GetText(), s.GetText() + length, othersHold);
  if (probe.firstChange < 0) return s;
  if constexpr (Kind::kIsShared) {
    if (othersHold && probe.length == 0) {
      s._MakeWritable(0, TString::kWritableRoom);  // gives up the share: the shared empty text
      return s;
    }
  }
  s._MakeWritable();
  s._SetStringEnd(
      static_cast<int>(squeezer.Rewrite(s._Text(), s._Text() + length, probe.firstChange)));
  return s;
}

template <class TWidth, class TStorage>
auto VKStringSqueeze<TWidth, TStorage>::Squeeze(const Unit* runSet, Unit replacement,
                                                const Unit* quotes) -> TString& {
  return _SqueezeString(runSet, replacement, quotes, false);
}

template <class TWidth, class TStorage>
auto VKStringSqueeze<TWidth, TStorage>::SqueezeAndTrim(const Unit* runSet, Unit replacement,
                                                       const Unit* quotes) -> TString& {
  return _SqueezeString(runSet, replacement, quotes, true);
}

VK_INSTANTIATE_STRING_GROUP(VKStringSqueeze)
