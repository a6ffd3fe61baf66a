// VKNormalizePath.cpp - lexical normalisation of a path or URL in a buffer.
//
// One walk serves both widths and both uses: rewriting the text, and
// telling whether a rewrite would change anything. The probe runs the
// same steps and compares where the rewrite would store; until the first
// unit that differs the buffer holds exactly what the rewrite would have
// left there, so every decision that reads back the written text reads
// the same units in both.
#include "pathurl/VKNormalizePath.h"

#include <type_traits>

#include "chardata/VKUtf8.h"

namespace {

template <class Unit>
constexpr bool IsSeparator(Unit c) noexcept {
  return c == Unit('/') || c == Unit('\\');
}

// The units of a character that is no separator, dot or colon: a whole
// bounded UTF-8 character, or one UTF-16 unit.
inline int CharacterUnits(const char* at) noexcept { return Utf8BoundedSequenceLength(at); }
inline int CharacterUnits(const VKWChar*) noexcept { return 1; }

// Where the walk writes. Position j of the output is text[j - shift]; with
// a shift of 1 the output's position 0 is the separator that the "./" form
// reads as standing in front of the rest: it is never stored and always
// reads as a separator.
template <class Unit, bool kApply>
struct TOutput {
  using Text = std::conditional_t<kApply, Unit*, const Unit*>;
  Text text;
  int shift;
  bool differs = false;

  Unit At(int j) const noexcept { return j < shift ? Unit('/') : text[j - shift]; }
  void Put(int j, Unit c) noexcept {
    if (j < shift) return;
    if constexpr (kApply) {
      text[j - shift] = c;
    } else {
      differs = differs || text[j - shift] != c;
    }
  }
};

// Rewrites the text (kApply) or probes it. Returns the new length; the
// probe returns -1 as soon as a unit would change.
template <bool kApply, class Unit>
int Normalize(std::conditional_t<kApply, Unit*, const Unit*> text, bool dropDot,
              bool resolveDotDot) noexcept {
  if (text == nullptr) return 0;
  int cursor = 0;
  int colon = 0;
  while (text[colon] != 0 && text[colon] != Unit(':')) ++colon;
  if (text[colon] != 0) cursor = colon + 1;

  bool rooted = false;
  if (IsSeparator(text[cursor])) {
    rooted = true;
    if (IsSeparator(text[cursor + 1])) cursor += 2;
  }

  TOutput<Unit, kApply> out{text, 0};
  int read;
  int base;
  if (cursor == 0 && text[0] == Unit('.') && IsSeparator(text[1])) {
    // Dropping the "./" pairs always shortens the text.
    if constexpr (!kApply) return -1;
    int skip = 2;
    while (text[skip] == Unit('.') && IsSeparator(text[skip + 1])) skip += 2;
    // The separator of the last pair stands in for the one in front; the
    // output lags the input by at least one unit, so writes never pass reads.
    read = skip - 1;
    base = 0;
    out.shift = 1;
  } else {
    read = cursor;
    while (text[read] != 0 && !IsSeparator(text[read])) read += CharacterUnits(text + read);
    if (text[read] == 0) return read;
    base = read;
  }

  int write = base;
  while (text[read] != 0) {
    if constexpr (!kApply) {
      if (out.differs) return -1;
    }
    const Unit c = text[read];
    if (!IsSeparator(c)) {
      for (int n = CharacterUnits(text + read); n > 0; --n) out.Put(write++, text[read++]);
      continue;
    }
    const Unit next = text[read + 1];
    if (IsSeparator(next)) {  // a run keeps its last separator
      ++read;
      continue;
    }
    if (next == Unit('.')) {
      const Unit second = text[read + 2];
      if (second == 0 || IsSeparator(second)) {
        if (dropDot) {
          read += 2;
          continue;
        }
      } else if (second == Unit('.') && resolveDotDot &&
                 (text[read + 3] == 0 || IsSeparator(text[read + 3]))) {
        if (write == base) {
          // Above the root there is nothing; a relative path keeps the
          // segment, since what it climbs out of is not in the text.
          if (rooted) {
            read += 3;
            continue;
          }
        } else {
          // A dot or dot-dot segment that stayed is no segment to remove.
          const bool afterDot = out.At(write - 1) == Unit('.') &&
                                ((write - 2 >= base && IsSeparator(out.At(write - 2))) ||
                                 (write - 3 >= base && out.At(write - 2) == Unit('.') &&
                                  IsSeparator(out.At(write - 3))));
          if (!afterDot) {
            int back = write - 1;
            while (back > base && !IsSeparator(out.At(back))) --back;
            write = back;  // the next separator written overwrites it
            read += 3;
            continue;
          }
        }
      }
    }
    out.Put(write++, c);
    ++read;
  }

  // With nothing after the base, the base itself stays: a root, or the
  // separator after a protected head.
  int length = (write == base ? base + 1 : write) - out.shift;
  if constexpr (kApply) {
    if (length == 0) text[length++] = Unit('.');  // only the "./" form empties
    if (text[length] != 0) text[length] = 0;
    return length;
  } else {
    return out.differs ? -1 : length;
  }
}

}  // namespace

int Utf8NormalizePath(char* text, bool dropDot, bool resolveDotDot) noexcept {
  return Normalize<true, char>(text, dropDot, resolveDotDot);
}

int WideNormalizePath(VKWChar* text, bool dropDot, bool resolveDotDot) noexcept {
  return Normalize<true, VKWChar>(text, dropDot, resolveDotDot);
}

bool Utf8NormalizePathChanges(const char* text, int length, bool dropDot,
                              bool resolveDotDot) noexcept {
  return Normalize<false, char>(text, dropDot, resolveDotDot) != length;
}

bool WideNormalizePathChanges(const VKWChar* text, int length, bool dropDot,
                              bool resolveDotDot) noexcept {
  return Normalize<false, VKWChar>(text, dropDot, resolveDotDot) != length;
}
