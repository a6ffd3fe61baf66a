// VKUtf8Case.cpp - the two UTF-8 case-mapping cores.
//
// The cores are templates over the mapping so that the lower and upper forms
// map ASCII inline, exactly as UnicodeToLower and UnicodeToUpper do, instead
// of making an indirect call per byte of mostly-ASCII text. Those two also
// map ASCII a block at a time (16 bytes with SSE2, else a 64-bit word) and
// a two-byte character (Greek, Cyrillic, Latin extensions) with one load
// from the direct tables, in all three forms: the same-length one, the one
// pass when the buffer has room for the longest result, and the measuring
// pass with the write after it for any other size.
#include "chardata/VKUtf8Case.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "chardata/VKCaseMapping.h"
#include "chardata/VKCaseTableIndex.h"
#include "chardata/VKUtf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define VK_UTF8CASE_SSE2 1
#endif

namespace {

struct TByPointer {
  VKCodePointMapping mapping;
  std::uint32_t operator()(std::uint32_t c) const { return mapping(c); }
};

// The ASCII letters from `first` on (A or a) in a block of ASCII bytes get
// their bit 0x20 flipped: set for lower, cleared for upper.
#if VK_UTF8CASE_SSE2
inline __m128i FlipLetters(__m128i bytes, char first) noexcept {
  // ASCII bytes are positive as signed bytes.
  const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(first - 1)),
                                       _mm_cmplt_epi8(bytes, _mm_set1_epi8(first + 26)));
  return _mm_xor_si128(bytes, _mm_and_si128(letter, _mm_set1_epi8(0x20)));
}
#endif
inline std::uint64_t FlipLetters(std::uint64_t word, char first) noexcept {
  // Each byte is below 0x80, so no sum carries into the next byte: the top
  // bit of a byte tells whether it reached `first`, and whether it passed
  // the last letter.
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  const std::uint64_t fromFirst = word + kOnes * static_cast<std::uint64_t>(0x80 - first);
  const std::uint64_t pastLast = word + kOnes * static_cast<std::uint64_t>(0x80 - first - 26);
  return word ^ ((fromFirst & ~pastLast & kOnes * 0x80) >> 2);
}

struct TLower {
  static constexpr char kFirst = 'A';
  // The UTF-8 bytes of a two-byte character's mapping, or 0 (see
  // UnicodeTwoByteLower).
  static unsigned TwoByte(std::uint32_t codePoint) { return UnicodeTwoByteLower[codePoint]; }
  std::uint32_t operator()(std::uint32_t c) const {
    if (c < 0x80) return c - 0x41 <= 0x5A - 0x41 ? c + 0x20 : c;
    const VKCaseMapping* record = UnicodeCaseRecord(c);
    return record ? record->lower : c;
  }
};

struct TUpper {
  static constexpr char kFirst = 'a';
  static unsigned TwoByte(std::uint32_t codePoint) { return UnicodeTwoByteUpper[codePoint]; }
  std::uint32_t operator()(std::uint32_t c) const {
    if (c < 0x80) return c - 0x61 <= 0x7A - 0x61 ? c - 0x20 : c;
    const VKCaseMapping* record = UnicodeCaseRecord(c);
    return record ? record->upper : c;
  }
};

// Whether a mapped value takes the place of its source bytes. The text is
// walked with the bounded step: a lead byte never takes an ASCII byte after
// it (a separator or letter stays itself), and a malformed or overlong
// sequence reads as U+FFFD, which no mapping changes, so its bytes stay as
// they are (C0 80 never becomes a terminator). A value UTF-8 cannot carry
// keeps its source bytes too.
bool Replaces(std::uint32_t decoded, std::uint32_t mapped) noexcept {
  return mapped != decoded && Utf8CanEncode(mapped);
}

// The value a mapping is asked for: a character that is not the shortest
// form of a code point (a malformed one, read as U+FFFD, or a complete
// non-shortest sequence) is not a character any mapping may replace, so it
// maps to itself and keeps its bytes. The form is told by the bytes read:
// the character U+FFFD itself (EF BF BD) is asked like any other. Only a
// value read as U+FFFD or one UTF-8 cannot carry may come from such bytes,
// so every other character is mapped without reading its bytes again.
template <class TMap>
std::uint32_t MapDecoded(const char* start, const char* end, std::uint32_t decoded, TMap& map) {
  if ((decoded == kUtf8MalformedValue || !Utf8CanEncode(decoded)) &&
      Utf8ReadSequence(start, static_cast<int>(end - start)).form != VKUtf8Form::kWellFormed) {
    return decoded;
  }
  return map(decoded);
}

template <class TMap>
void MapSameLength(char* text, TMap map) noexcept {
  if (text == nullptr) return;
  for (char* read = text; *read != 0;) {
    char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = MapDecoded(start, read, decoded, map);
    if (Replaces(decoded, mapped) && Utf8EncodedLength(mapped) == read - start) {
      Utf8EncodeCodePoint(start, mapped);
    }
  }
}

// Writes the mapped text from text into out and terminates it. out may be
// text itself when no value grows: the write position then never passes the
// read position, and kept bytes copied forward never overwrite unread ones.
template <class TMap>
void WriteMapped(const char* text, char* out, TMap map) noexcept {
  for (const char* read = text; *read != 0;) {
    const char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = MapDecoded(start, read, decoded, map);
    if (Replaces(decoded, mapped)) {
      Utf8EncodeCodePoint(out, mapped);
    } else if (out == start) {
      out += read - start;  // in place and nothing has shrunk yet
    } else {
      while (start != read) *out++ = *start++;
    }
  }
  *out = 0;
}

template <class TMap>
std::uint32_t MapInBuffer(char* text, std::uint32_t size, TMap map) {
  if (text == nullptr || size == 0) return kUtf8MapInvalidArgument;

  // Measure in 64 bits: the mapped text can be half as long again as the
  // source, which a 32-bit total cannot hold for the largest texts.
  std::uint64_t total = 0;
  bool inPlace = true;
  for (const char* read = text; *read != 0;) {
    const char* start = read;
    const std::uint32_t decoded = Utf8DecodeNext(read);
    const std::uint32_t mapped = MapDecoded(start, read, decoded, map);
    const auto sourceLength = static_cast<std::uint64_t>(read - start);
    if (Replaces(decoded, mapped)) {
      const auto mappedLength = static_cast<std::uint64_t>(Utf8EncodedLength(mapped));
      total += mappedLength;
      if (mappedLength > sourceLength) inPlace = false;
    } else {
      total += sourceLength;
    }
  }
  if (total >= size) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(total + 1 < kMax ? total + 1 : kMax);
  }

  if (inPlace) {
    WriteMapped(text, text, map);
  } else {
    const std::unique_ptr<char[]> mappedText(new char[total + 1]);
    WriteMapped(text, mappedText.get(), map);
    std::memcpy(text, mappedText.get(), total + 1);
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The lower and upper mappings: ASCII a block at a time, two-byte characters
// by one load from the direct tables, everything else by the general step.
// They give exactly what MapSameLength and MapInBuffer give for the same
// per-code-point mapping.

// Where a pass over the text puts the mapped bytes.
enum class TWrite {
  kInPlace,     // over the text, out never past read: stops before a character
                // whose mapped bytes would overwrite bytes not yet read
  kSameLength,  // over the text, only mappings of the source's length: out is read
  kElsewhere,   // into another buffer that the whole mapped text fits
};

// Whether the two bytes at lead and next have the form of a two-byte
// character (110xxxxx 10xxxxxx), and if so its code point. The overlong
// leads C0 and C1 pass too: their code points are ASCII, which the tables
// send to the general step.
inline bool TwoByteCodePoint(unsigned lead, unsigned next, std::uint32_t& codePoint) noexcept {
  codePoint = (lead & 0x1Fu) << 6 | (next & 0x3Fu);
  return ((lead | next << 8) & 0xC0E0u) == 0x80C0u;
}

// Maps the text from read (a sequence start) up to end (its terminator),
// writing at out as kWrite says; read[1] is read at every character, so end
// must hold the terminator. A kInPlace pass that stops leaves read and out
// at the character it could not write; every other pass ends at end.
template <TWrite kWrite, class TMap>
void MapForward(char*& readAt, char* const end, char*& outAt, TMap map) noexcept {
  char* read = readAt;
  char* out = outAt;
  while (read != end) {
#if VK_UTF8CASE_SSE2
    if (end - read >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(read));
      const __m128i mapped = FlipLetters(bytes, TMap::kFirst);
      const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
      // A store covers only bytes already loaded, as out never passes read
      // (or writes another buffer).
      if (high == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), mapped);
        read += 16;
        out += 16;
        continue;
      }
      // The ASCII bytes before the first other one, stored exactly: a wider
      // store would reach bytes that the next block loads, which then waits
      // for the store to retire instead of taking its bytes from it.
      const int ascii = std::countr_zero(high);
      if (ascii >= 8) {
        std::uint64_t first;
        std::uint64_t last;
        std::memcpy(&first, read, sizeof first);
        std::memcpy(&last, read + ascii - 8, sizeof last);
        first = FlipLetters(first, TMap::kFirst);
        last = FlipLetters(last, TMap::kFirst);
        std::memcpy(out, &first, sizeof first);
        std::memcpy(out + ascii - 8, &last, sizeof last);
      } else {
        for (int i = 0; i < ascii; ++i)
          out[i] = static_cast<char>(map(static_cast<unsigned char>(read[i])));
      }
      read += ascii;
      out += ascii;
    }
#else
    if (end - read >= 8) {
      std::uint64_t word;
      std::memcpy(&word, read, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        word = FlipLetters(word, TMap::kFirst);
        std::memcpy(out, &word, sizeof word);
        read += 8;
        out += 8;
        continue;
      }
    }
#endif
    while (read != end && static_cast<unsigned char>(*read) < 0x80) {
      *out++ = static_cast<char>(map(static_cast<unsigned char>(*read++)));
#if VK_UTF8CASE_SSE2
      break;  // the block step takes the next ASCII bytes
#endif
    }
    // A run of other characters (Greek or Cyrillic words, CJK text) one by
    // one, with the single ASCII bytes between its words (spaces): a longer
    // ASCII run goes back to the block step.
    while (read != end) {
      const auto lead = static_cast<unsigned char>(read[0]);
      const auto next = static_cast<unsigned char>(read[1]);
      // A two-byte character that maps to two bytes, the common case of
      // these scripts, without the general steps.
      std::uint32_t codePoint;
      if (TwoByteCodePoint(lead, next, codePoint)) {
        const unsigned bytes = TMap::TwoByte(codePoint);
        if (bytes != 0) {
          out[0] = static_cast<char>(bytes & 0xFF);
          out[1] = static_cast<char>(bytes >> 8);
          out += 2;
          read += 2;
          continue;
        }
      } else if (lead < 0x80) {
        if (next < 0x80) break;
        *out++ = static_cast<char>(map(lead));
        ++read;
        continue;
      }
      char* start = read;
      const std::uint32_t decoded = Utf8DecodeNext(read);
      const std::uint32_t mapped = MapDecoded(start, read, decoded, map);
      const int length = Utf8EncodedLength(mapped);
      if (Replaces(decoded, mapped) && (kWrite != TWrite::kSameLength || length == read - start)) {
        if (kWrite == TWrite::kInPlace && out + length > read) {
          readAt = start;
          outAt = out;
          return;
        }
        Utf8EncodeCodePoint(out, mapped);
      } else if (kWrite != TWrite::kElsewhere && out == start) {
        out += read - start;
      } else {
        while (start != read) *out++ = *start++;
      }
    }
  }
  readAt = read;
  outAt = out;
}

// The byte length of the mapped text from text up to end (its terminator),
// and whether any character's mapping is longer than the character. Walks
// exactly as MapForward does.
template <class TMap>
std::uint64_t MeasureMapped(const char* text, const char* const end, bool& grows,
                            TMap map) noexcept {
  // The change in length: ASCII maps to ASCII and adds nothing.
  std::int64_t change = 0;
  bool longer = false;
  const char* read = text;
  while (read != end) {
#if VK_UTF8CASE_SSE2
    if (end - read >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(read));
      const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
      if (high == 0) {
        read += 16;
        continue;
      }
      read += std::countr_zero(high);
    }
#else
    if (end - read >= 8) {
      std::uint64_t word;
      std::memcpy(&word, read, sizeof word);
      if ((word & 0x8080808080808080u) == 0) {
        read += 8;
        continue;
      }
    }
#endif
    while (read != end && static_cast<unsigned char>(*read) < 0x80) ++read;
    while (read != end) {
      const auto lead = static_cast<unsigned char>(read[0]);
      const auto next = static_cast<unsigned char>(read[1]);
      std::uint32_t codePoint;
      if (TwoByteCodePoint(lead, next, codePoint)) {
        if (TMap::TwoByte(codePoint) != 0) {
          read += 2;  // two bytes for two
          continue;
        }
      } else if (lead < 0x80) {
        if (next < 0x80) break;
        ++read;
        continue;
      }
      const char* start = read;
      const std::uint32_t decoded = Utf8DecodeNext(read);
      const std::uint32_t mapped = MapDecoded(start, read, decoded, map);
      if (Replaces(decoded, mapped)) {
        const int length = Utf8EncodedLength(mapped);
        change += length - (read - start);
        longer |= length > read - start;
      }
    }
  }
  grows = longer;
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(end - text) + change);
}

// Whether a byte from text up to end may lead a character whose mapping is
// longer than the character. Without one the text maps to at most its own
// length.
bool MayGrow(const char* read, const char* const end) noexcept {
  constexpr unsigned kSpan = kUnicodeCaseGrowLeadLast - kUnicodeCaseGrowLeadFirst;
#if VK_UTF8CASE_SSE2
  // A byte is in the range when its distance from the first, taken as an
  // unsigned byte, is at most the span.
  const __m128i first = _mm_set1_epi8(static_cast<char>(kUnicodeCaseGrowLeadFirst));
  const __m128i span = _mm_set1_epi8(static_cast<char>(kSpan));
  for (; end - read >= 16; read += 16) {
    const __m128i offset =
        _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(read)), first);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(offset, span), offset)) != 0) return true;
  }
#endif
  for (; read != end; ++read) {
    if (static_cast<unsigned char>(*read) - kUnicodeCaseGrowLeadFirst <= kSpan) return true;
  }
  return false;
}

template <class TMap>
void MapCaseSameLength(char* text, TMap map) noexcept {
  if (text == nullptr) return;
  char* read = text;
  char* out = text;
  MapForward<TWrite::kSameLength>(read, text + std::strlen(text), out, map);
}

// MapInBuffer for the lower and upper mappings. Of their mappings only
// two-byte sequences grow, to three bytes, so a text of n bytes maps to at
// most n + n / 2. A buffer that holds that much is mapped in one pass:
// forward in place until a code point grows, then the unread rest moves to
// the end of the buffer, and the result, written from where it stood, can
// no longer catch up with the bytes it reads. In a buffer that holds the
// text, a text without a byte that leads a growing character is mapped in
// that one pass too. Any other text is measured first, which leaves it
// unchanged when it does not fit; one that fits and does not grow is then
// mapped in place, one that grows through a temporary buffer.
template <class TMap>
std::uint32_t MapCaseInBuffer(char* text, std::uint32_t size, TMap map) {
  if (text == nullptr || size == 0) return kUtf8MapInvalidArgument;
  const std::size_t length = std::strlen(text);
  char* read = text;
  char* out = text;
  char* end = text + length;
  if (length + length / 2 >= size && (length >= size || MayGrow(text, end))) {
    bool grows = false;
    const std::uint64_t total = MeasureMapped(text, end, grows, map);
    if (total >= size) {
      constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
      return static_cast<std::uint32_t>(total + 1 < kMax ? total + 1 : kMax);
    }
    if (grows) {
      const std::unique_ptr<char[]> mappedText(new char[total + 1]);
      out = mappedText.get();
      MapForward<TWrite::kElsewhere>(read, end, out, map);
      *out = 0;
      std::memcpy(text, mappedText.get(), total + 1);
      return 0;
    }
    // Nothing grows, so the in-place pass never stops.
    MapForward<TWrite::kInPlace>(read, end, out, map);
    *out = 0;
    return 0;
  }
  // Where the text may grow, the buffer has room for the longest result.
  MapForward<TWrite::kInPlace>(read, end, out, map);
  if (read != end) {
    const auto rest = static_cast<std::size_t>(end - read);
    char* const moved = text + (size - 1 - rest);
    std::memmove(moved, read, rest + 1);
    read = moved;
    end = moved + rest;
    MapForward<TWrite::kInPlace>(read, end, out, map);
  }
  *out = 0;
  return 0;
}

}  // namespace

void Utf8MapSameLength(char* text, VKCodePointMapping mapping) noexcept {
  MapSameLength(text, TByPointer{mapping});
}

void Utf8ToLowerSameLength(char* text) noexcept { MapCaseSameLength(text, TLower{}); }

void Utf8ToUpperSameLength(char* text) noexcept { MapCaseSameLength(text, TUpper{}); }

std::uint32_t Utf8MapInBuffer(char* text, std::uint32_t size, VKCodePointMapping mapping) {
  return MapInBuffer(text, size, TByPointer{mapping});
}

std::uint32_t Utf8ToLower(char* text, std::uint32_t size) {
  return MapCaseInBuffer(text, size, TLower{});
}

std::uint32_t Utf8ToUpper(char* text, std::uint32_t size) {
  return MapCaseInBuffer(text, size, TUpper{});
}
