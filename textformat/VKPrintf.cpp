// VKPrintf.cpp - printf-style formatting of the owned kinds.
//
// One formatter serves both widths: the C library's wide printf works on
// the platform's wchar_t, not on UTF-16, and a formatter of our own also
// lets a format from outside be data. It writes no more than the room it is
// given, reads the format only up to its terminator, and refuses what could
// write through an argument or read arguments out of order: %n, positional
// arguments ("%1$d"), unknown conversions and lengths that do not fit their
// conversion. The numbers of the floating conversions come from the C
// library, one conversion at a time, through a format built here, so they
// take the decimal point of the program's numeric locale (LC_NUMERIC).
//
// Conversions: d i o u x X c s p e E f F g G a A and %%, with the flags
// "-+ #0'" (the "'" of grouping groups nothing, as in the C locale), width
// and precision (numbers or *), and the lengths hh h l ll j z t L, each
// reading the argument type printf reads: "l" on an integer a long. In the
// narrow form %s and %c take narrow text, %ls and %lc the platform's
// wchar_t (written as UTF-8), as printf's do, so that what the compilers'
// format check accepts is what is read; in the UTF-16 form %s, %ls, %c and
// %lc take UTF-16, %hs UTF-8 text and %hc a byte (the unit of its value).
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "chardata/VKUtf16.h"
#include "chardata/VKUtf8.h"
#include "platform/VKCodePage.h"
#include "string/VKString.h"
#include "textformat/VKStringPrintf.h"

namespace {

// The output: units beyond the room are counted, not written. The count
// stops growing far beyond any string's size, so no format overflows it.
template <class Unit>
class TSink {
 public:
  static constexpr std::int64_t kCountCeiling = std::int64_t{1} << 62;

  TSink(Unit* buffer, std::int64_t room) noexcept
      : m_buffer(buffer), m_room(buffer == nullptr ? 0 : room) {}

  void Put(Unit u) noexcept {
    if (m_count < m_room) m_buffer[m_count] = u;
    ++m_count;
  }
  void Fill(Unit u, std::int64_t n) noexcept {
    if (n <= 0) return;
    if (m_count < m_room) std::fill_n(m_buffer + m_count, std::min(n, m_room - m_count), u);
    m_count = std::min(m_count + n, kCountCeiling);
  }
  void PutRun(const Unit* text, std::int64_t n) noexcept {
    if (n <= 0) return;
    if (m_count < m_room) std::copy_n(text, std::min(n, m_room - m_count), m_buffer + m_count);
    m_count += n;
  }
  void PutAscii(const char* text, std::int64_t n) noexcept {
    if constexpr (sizeof(Unit) == 1) {
      PutRun(text, n);
    } else {
      for (std::int64_t i = 0; i < n; ++i)
        Put(static_cast<Unit>(static_cast<unsigned char>(text[i])));
    }
  }
  std::int64_t Count() const noexcept { return m_count; }
  void Finish() noexcept {
    if (m_buffer != nullptr) m_buffer[m_count < m_room ? m_count : m_room] = 0;
  }

 private:
  Unit* m_buffer;
  std::int64_t m_room;
  std::int64_t m_count = 0;
};

struct TArgs {
  va_list list;
};

enum class TLength { kNone, kChar, kShort, kLong, kLongLong, kMax, kSize, kPtrdiff, kLongDouble };

struct TSpec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  std::int64_t width = 0;
  std::int64_t precision = -1;  // none
  TLength length = TLength::kNone;
  char conversion = 0;
};

// A run of decimal digits as an int; false when it overflows.
template <class Unit>
bool ReadNumber(const Unit*& p, std::int64_t& value) noexcept {
  value = 0;
  while (*p >= Unit{'0'} && *p <= Unit{'9'}) {
    value = value * 10 + (*p - Unit{'0'});
    if (value > 0x7FFFFFFF) return false;
    ++p;
  }
  return true;
}

bool LengthFits(TLength length, char conversion) noexcept {
  switch (conversion) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      return length != TLength::kLongDouble;
    case 'c':
    case 's':
      return length == TLength::kNone || length == TLength::kShort || length == TLength::kLong;
    case 'p':
      return length == TLength::kNone;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      return length == TLength::kNone || length == TLength::kLong || length == TLength::kLongDouble;
    default:
      return false;  // %n among them: it would write through an argument
  }
}

// Reads the conversion after a '%' (flags, width, precision, length, type);
// false for one that is refused.
template <class Unit>
bool ReadSpec(const Unit*& p, TSpec& spec, TArgs& args) noexcept {
  for (;; ++p) {
    if (*p == Unit{'-'}) {
      spec.left = true;
    } else if (*p == Unit{'+'}) {
      spec.plus = true;
    } else if (*p == Unit{' '}) {
      spec.space = true;
    } else if (*p == Unit{'#'}) {
      spec.alt = true;
    } else if (*p == Unit{'0'}) {
      spec.zero = true;
    } else if (*p == Unit{'\''}) {
      // Grouping of the thousands: printf groups as the locale's numeric
      // category says, and the C locale groups nothing; so does this one.
    } else {
      break;
    }
  }
  if (*p == Unit{'*'}) {
    ++p;
    const int width = va_arg(args.list, int);
    spec.width = width;
    if (width < 0) {
      spec.left = true;
      spec.width = -spec.width;
    }
  } else if (!ReadNumber(p, spec.width)) {
    return false;
  }
  if (*p == Unit{'$'}) return false;  // positional arguments
  if (*p == Unit{'.'}) {
    ++p;
    if (*p == Unit{'*'}) {
      ++p;
      const int precision = va_arg(args.list, int);
      spec.precision = precision < 0 ? -1 : precision;
    } else if (!ReadNumber(p, spec.precision)) {
      return false;
    }
  }
  if (*p == Unit{'h'}) {
    ++p;
    spec.length = TLength::kShort;
    if (*p == Unit{'h'}) {
      ++p;
      spec.length = TLength::kChar;
    }
  } else if (*p == Unit{'l'}) {
    ++p;
    spec.length = TLength::kLong;
    if (*p == Unit{'l'}) {
      ++p;
      spec.length = TLength::kLongLong;
    }
  } else if (*p == Unit{'j'}) {
    ++p;
    spec.length = TLength::kMax;
  } else if (*p == Unit{'z'}) {
    ++p;
    spec.length = TLength::kSize;
  } else if (*p == Unit{'t'}) {
    ++p;
    spec.length = TLength::kPtrdiff;
  } else if (*p == Unit{'L'}) {
    ++p;
    spec.length = TLength::kLongDouble;
  }
  const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Unit>>(*p));
  if (code == 0 || code > 0x7F) return false;
  spec.conversion = static_cast<char>(code);
  ++p;
  return LengthFits(spec.length, spec.conversion);
}

// Spaces around a body of `length` units, as width and '-' ask.
template <class Unit, class TBody>
void PutPadded(TSink<Unit>& out, const TSpec& spec, std::int64_t length, TBody body) {
  const std::int64_t pad = spec.width - length;
  if (!spec.left) out.Fill(Unit{' '}, pad);
  body();
  if (spec.left) out.Fill(Unit{' '}, pad);
}

template <class Unit>
void PutInteger(TSink<Unit>& out, const TSpec& spec, std::uint64_t magnitude, bool negative) {
  const char conversion = spec.conversion;
  const bool isSigned = conversion == 'd' || conversion == 'i';
  const unsigned base = conversion == 'o' ? 8 : (conversion == 'x' || conversion == 'X') ? 16 : 10;
  const char* const digitSet = conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  char digits[24];
  int count = 0;
  if (!(magnitude == 0 && spec.precision == 0)) {
    for (std::uint64_t rest = magnitude; count == 0 || rest != 0; rest /= base) {
      digits[count++] = digitSet[rest % base];
    }
  }
  char prefix[3];
  int prefixLength = 0;
  if (isSigned) {
    if (negative) {
      prefix[prefixLength++] = '-';
    } else if (spec.plus) {
      prefix[prefixLength++] = '+';
    } else if (spec.space) {
      prefix[prefixLength++] = ' ';
    }
  }
  if (spec.alt && base == 16 && magnitude != 0) {
    prefix[prefixLength++] = '0';
    prefix[prefixLength++] = conversion;
  }
  std::int64_t zeros = spec.precision > count ? spec.precision - count : 0;
  // The alternative octal form begins with a 0.
  if (spec.alt && base == 8 && zeros == 0 && (count == 0 || digits[count - 1] != '0')) zeros = 1;
  if (spec.zero && !spec.left && spec.precision < 0) {
    const std::int64_t body = prefixLength + zeros + count;
    if (spec.width > body) zeros += spec.width - body;
  }
  PutPadded(out, spec, prefixLength + zeros + count, [&] {
    out.PutAscii(prefix, prefixLength);
    out.Fill(Unit{'0'}, zeros);
    for (int i = count - 1; i >= 0; --i) out.Put(static_cast<Unit>(digits[i]));
  });
}

template <class Unit>
void PutSigned(TSink<Unit>& out, const TSpec& spec, std::int64_t value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  PutInteger(out, spec, magnitude, negative);
}

std::int64_t ReadSigned(TArgs& args, TLength length) noexcept {
  switch (length) {
    case TLength::kChar:
      return static_cast<signed char>(va_arg(args.list, int));
    case TLength::kShort:
      return static_cast<short>(va_arg(args.list, int));
    case TLength::kLong:
      return va_arg(args.list, long);
    case TLength::kLongLong:
      return va_arg(args.list, long long);
    case TLength::kMax:
      return va_arg(args.list, std::intmax_t);
    case TLength::kSize:
    case TLength::kPtrdiff:
      return va_arg(args.list, std::ptrdiff_t);
    default:
      return va_arg(args.list, int);
  }
}

std::uint64_t ReadUnsigned(TArgs& args, TLength length) noexcept {
  switch (length) {
    case TLength::kChar:
      return static_cast<unsigned char>(va_arg(args.list, unsigned));
    case TLength::kShort:
      return static_cast<unsigned short>(va_arg(args.list, unsigned));
    case TLength::kLong:
      return va_arg(args.list, unsigned long);
    case TLength::kLongLong:
      return va_arg(args.list, unsigned long long);
    case TLength::kMax:
      return va_arg(args.list, std::uintmax_t);
    case TLength::kSize:
      return va_arg(args.list, std::size_t);
    case TLength::kPtrdiff:
      return static_cast<std::uint64_t>(va_arg(args.list, std::ptrdiff_t));
    default:
      return va_arg(args.list, unsigned);
  }
}

// The platform's wchar_t holds one code point a unit on every target of the
// library (Linux: UTF-32).
static_assert(sizeof(wchar_t) == 4, "wchar_t text is read as UTF-32");

// A wchar_t as the code point it stands for; one that is no Unicode scalar
// value (a surrogate, beyond U+10FFFF) is U+FFFD.
std::uint32_t WideCodePoint(wchar_t unit) noexcept {
  const auto value = static_cast<std::uint32_t>(unit);
  return value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ? 0xFFFD : value;
}

// Narrow output of wchar_t text: at most `limit` bytes (negative: no
// limit), never cutting a sequence. Returns the bytes; writes them when out
// is set.
std::int64_t PutWideAsUtf8(TSink<char>* out, const wchar_t* text, std::int64_t limit) {
  std::int64_t bytes = 0;
  for (const wchar_t* p = text; *p != 0 && (limit < 0 || bytes < limit); ++p) {
    const std::uint32_t codePoint = WideCodePoint(*p);
    const int length = Utf8EncodedLength(codePoint);
    if (limit >= 0 && bytes + length > limit) break;
    char encoded[4];
    char* end = encoded;
    Utf8EncodeCodePoint(end, codePoint);
    if (out != nullptr) out->PutAscii(encoded, length);
    bytes += length;
  }
  return bytes;
}

// UTF-8 text as UTF-16, converted as the strings convert it (each
// ill-formed sequence one U+FFFD, the bytes after it kept).
std::u16string Utf8ToUtf16(const char* text) {
  const std::size_t bytes = std::strlen(text);
  if (bytes == 0) return {};
  if (bytes > 0x7FFFFFFF) VKThrowBadArrayLength();
  const auto count = static_cast<std::int32_t>(bytes);
  std::u16string units(static_cast<std::size_t>(VKUtf8ToUtf16(text, count, nullptr, 0)), u'\0');
  const std::int32_t written =
      VKUtf8ToUtf16(text, count, units.data(), static_cast<std::int32_t>(units.size()));
  units.resize(static_cast<std::size_t>(written));
  return units;
}

// The units of `units` that fit `limit` (negative: no limit) without
// cutting a pair.
std::int64_t Utf16Fitting(const std::u16string& units, std::int64_t limit) noexcept {
  const auto size = static_cast<std::int64_t>(units.size());
  if (limit < 0 || limit >= size) return size;
  if (limit > 0 && Utf16IsHighSurrogate(units[static_cast<std::size_t>(limit - 1)]) &&
      Utf16IsLowSurrogate(units[static_cast<std::size_t>(limit)])) {
    return limit - 1;
  }
  return limit;
}

// Text of the output's own width: at most `limit` units, read no further.
template <class Unit>
std::int64_t SameWidthLength(const Unit* text, std::int64_t limit) noexcept {
  std::int64_t n = 0;
  while ((limit < 0 || n < limit) && text[n] != 0) ++n;
  return n;
}

template <class Unit>
void PutString(TSink<Unit>& out, const TSpec& spec, TArgs& args) {
  const bool otherWidth =
      sizeof(Unit) == 1 ? spec.length == TLength::kLong : spec.length == TLength::kShort;
  if (!otherWidth) {
    const Unit* text = va_arg(args.list, const Unit*);
    static constexpr Unit kNull[] = {'(', 'n', 'u', 'l', 'l', ')', 0};
    if (text == nullptr) text = kNull;
    std::int64_t length = SameWidthLength(text, spec.precision);
    if constexpr (sizeof(Unit) == 2) {
      // A precision never cuts a surrogate pair: a high surrogate as the
      // last unit it takes is left out, as the unit after it is not read.
      if (length == spec.precision && length > 0 && Utf16IsHighSurrogate(text[length - 1])) {
        --length;
      }
    }
    PutPadded(out, spec, length, [&] { out.PutRun(text, length); });
    return;
  }
  if constexpr (sizeof(Unit) == 1) {
    const wchar_t* text = va_arg(args.list, const wchar_t*);
    if (text == nullptr) text = L"(null)";
    const std::int64_t length = PutWideAsUtf8(nullptr, text, spec.precision);
    PutPadded(out, spec, length, [&] { PutWideAsUtf8(&out, text, length); });
  } else {
    const char* text = va_arg(args.list, const char*);
    if (text == nullptr) text = "(null)";
    const std::u16string units = Utf8ToUtf16(text);
    const std::int64_t length = Utf16Fitting(units, spec.precision);
    PutPadded(out, spec, length, [&] { out.PutRun(units.data(), length); });
  }
}

template <class Unit>
void PutChar(TSink<Unit>& out, const TSpec& spec, TArgs& args) {
  const int value = va_arg(args.list, int);
  if constexpr (sizeof(Unit) == 1) {
    if (spec.length == TLength::kLong) {  // a wint_t
      const wchar_t unit[2] = {static_cast<wchar_t>(value), 0};
      if (unit[0] == 0) {
        PutPadded(out, spec, 1, [&] { out.Put(0); });
        return;
      }
      const std::int64_t length = PutWideAsUtf8(nullptr, unit, -1);
      PutPadded(out, spec, length, [&] { PutWideAsUtf8(&out, unit, -1); });
      return;
    }
    PutPadded(out, spec, 1, [&] { out.Put(static_cast<char>(value)); });
  } else {
    const VKWChar unit = spec.length == TLength::kShort ? static_cast<unsigned char>(value)
                                                        : static_cast<VKWChar>(value);
    PutPadded(out, spec, 1, [&] { out.Put(unit); });
  }
}

template <class Unit>
void PutPointer(TSink<Unit>& out, const TSpec& spec, TArgs& args) {
  const void* pointer = va_arg(args.list, const void*);
  if (pointer == nullptr) {
    PutPadded(out, spec, 5, [&] { out.PutAscii("(nil)", 5); });
    return;
  }
  TSpec hex = spec;
  hex.conversion = 'x';
  hex.alt = true;
  hex.zero = false;
  hex.precision = -1;
  PutInteger(out, hex, reinterpret_cast<std::uintptr_t>(pointer), false);
}

// Beyond this precision the C library's digits are all zeros: a long
// double has at most 16,445 digits after the point, fewer significant ones,
// and a decimal exponent below 4,933. The library is asked for no more, and
// the zeros beyond are added here, so that a precision as large as an int
// never makes it build the whole text (it fails on one that large).
constexpr std::int64_t kLibraryPrecision = 16500;

// One floating conversion by the C library, without width, '-' and '0',
// which are laid out here; false when the library refuses it.
template <class Unit>
bool PutFloat(TSink<Unit>& out, const TSpec& spec, TArgs& args) {
  const bool isLong = spec.length == TLength::kLongDouble;
  const long double value = isLong ? va_arg(args.list, long double) : va_arg(args.list, double);
  const char conversion = spec.conversion;
  const bool isHex = conversion == 'a' || conversion == 'A';
  const bool isGeneral = conversion == 'g' || conversion == 'G';
  // %g drops its trailing zeros unless '#' keeps them; infinity and NaN
  // take no precision.
  std::int64_t extraZeros = 0;
  std::int64_t precision = spec.precision;
  if (precision > kLibraryPrecision) {
    if (std::isfinite(value) && (!isGeneral || spec.alt))
      extraZeros = precision - kLibraryPrecision;
    precision = kLibraryPrecision;
  }
  char format[32];
  int at = 0;
  format[at++] = '%';
  if (spec.plus) format[at++] = '+';
  if (spec.space) format[at++] = ' ';
  if (spec.alt) format[at++] = '#';
  if (precision >= 0)
    at += std::snprintf(format + at, sizeof format - at, ".%d", static_cast<int>(precision));
  if (isLong) format[at++] = 'L';
  format[at++] = conversion;
  format[at] = 0;

  char local[512];
  std::string large;
  char* text = local;
  int length = isLong ? std::snprintf(local, sizeof local, format, value)
                      : std::snprintf(local, sizeof local, format, static_cast<double>(value));
  if (length < 0) return false;
  if (length >= static_cast<int>(sizeof local)) {
    large.resize(static_cast<std::size_t>(length) + 1);
    text = large.data();
    if (isLong) {
      std::snprintf(text, large.size(), format, value);
    } else {
      std::snprintf(text, large.size(), format, static_cast<double>(value));
    }
  }
  // The added zeros end the digits: before the exponent, if there is one.
  const char* const exponent = std::strpbrk(text, isHex ? "pP" : "eE");
  const std::int64_t digitsEnd = exponent != nullptr ? exponent - text : length;
  const std::int64_t body = length + extraZeros;
  // Zeros go after the sign and the 0x of %a; never into inf or nan.
  std::int64_t zeros = 0;
  int lead = 0;
  if (spec.zero && !spec.left && std::isfinite(value) && spec.width > body) {
    zeros = spec.width - body;
    if (text[0] == '-' || text[0] == '+' || text[0] == ' ') lead = 1;
    if (isHex && text[lead] == '0' && (text[lead + 1] == 'x' || text[lead + 1] == 'X')) lead += 2;
  }
  PutPadded(out, spec, body + zeros, [&] {
    out.PutAscii(text, lead);
    out.Fill(Unit{'0'}, zeros);
    out.PutAscii(text + lead, digitsEnd - lead);
    out.Fill(Unit{'0'}, extraZeros);
    out.PutAscii(text + digitsEnd, length - digitsEnd);
  });
  return true;
}

// The whole output's length, or -1 for a refused format. At most `room`
// units and a terminator are written to buffer.
template <class Unit>
std::int64_t FormatWith(Unit* buffer, std::int64_t room, const Unit* format, TArgs& args) {
  TSink<Unit> out(buffer, room);
  const Unit* p = format;
  while (*p != 0) {
    if (*p != Unit{'%'}) {
      const Unit* const run = p;
      while (*p != 0 && *p != Unit{'%'}) ++p;
      out.PutRun(run, p - run);
      continue;
    }
    ++p;
    if (*p == Unit{'%'}) {
      out.Put(*p++);
      continue;
    }
    TSpec spec;
    if (!ReadSpec(p, spec, args)) {
      out.Finish();
      return -1;
    }
    switch (spec.conversion) {
      case 'd':
      case 'i':
        PutSigned(out, spec, ReadSigned(args, spec.length));
        break;
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        PutInteger(out, spec, ReadUnsigned(args, spec.length), false);
        break;
      case 'c':
        PutChar(out, spec, args);
        break;
      case 's':
        PutString(out, spec, args);
        break;
      case 'p':
        PutPointer(out, spec, args);
        break;
      default:
        if (!PutFloat(out, spec, args)) {
          out.Finish();
          return -1;
        }
        break;
    }
  }
  out.Finish();
  return out.Count();
}

template <class Unit>
std::int64_t FormatAttempt(Unit* buffer, std::int64_t room, const Unit* format, va_list list) {
  TArgs args;
  va_copy(args.list, list);
  std::int64_t result;
  try {
    result = FormatWith(buffer, room, format, args);
  } catch (...) {
    va_end(args.list);
    throw;
  }
  va_end(args.list);
  return result;
}

// Whether the format, or a text argument of a %s, lies in the string's own
// storage. The arguments are read as the formatter reads them, from a copy
// of the list, up to the first refused conversion; nothing is formatted.
template <class TString>
bool ReadsOwnStorage(const TString& s, const typename TString::Unit* format, va_list list) {
  using Unit = typename TString::Unit;
  if (s._StorageHolds(format)) return true;
  TArgs args;
  va_copy(args.list, list);
  bool found = false;
  for (const Unit* p = format; *p != 0 && !found;) {
    if (*p++ != Unit{'%'}) continue;
    if (*p == Unit{'%'}) {
      ++p;
      continue;
    }
    TSpec spec;
    if (!ReadSpec(p, spec, args)) break;
    switch (spec.conversion) {
      case 'd':
      case 'i':
        ReadSigned(args, spec.length);
        break;
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        ReadUnsigned(args, spec.length);
        break;
      case 'c':
        va_arg(args.list, int);
        break;
      case 's':  // either width: a pointer is a pointer
        found = s._StorageHolds(va_arg(args.list, const void*));
        break;
      case 'p':
        va_arg(args.list, const void*);
        break;
      default:
        if (spec.length == TLength::kLongDouble) {
          va_arg(args.list, long double);
        } else {
          va_arg(args.list, double);
        }
        break;
    }
  }
  va_end(args.list);
  return found;
}

// The first pass writes into a buffer of its own and counts the whole
// output, so the string is touched only once the output is known to fit it;
// a longer output is then formatted again into storage of that length (each
// pass reads the arguments afresh from its own copy). A format or a text
// argument inside the string's own storage would be overwritten, or freed,
// by the writing: the text is then formatted into a string of its own first
// and handed over, as if formatted elsewhere. The text ends at its first
// zero, and the storage is exactly its length.
template <class TString>
void FormatInto(TString& s, const typename TString::Unit* format, va_list list) {
  using Unit = typename TString::Unit;
  static constexpr Unit kEmpty[] = {0};
  static constexpr int kFirstRoom = 1024;
  if (format == nullptr) format = kEmpty;
  if (!s._IsNullText() && ReadsOwnStorage(s, format, list)) {
    TString fresh;
    FormatInto(fresh, format, list);
    s = std::move(fresh);
    return;
  }
  Unit first[kFirstRoom + 1];
  const std::int64_t length = FormatAttempt(first, kFirstRoom, format, list);
  if (length < 0) {
    // Refused: the string is left empty, with room for a first attempt.
    s.ReserveForOverwrite(kFirstRoom);
    s.Empty();
    return;
  }
  if (length > TString::kToEnd) VKThrowBadArrayLength();
  if (length <= kFirstRoom) {
    const auto units = static_cast<int>(SameWidthLength(first, length));
    s.ReserveForOverwrite(units);
    if (units > 0) std::copy_n(first, units, s._Text());
    s._SetStringEnd(units);
  } else {
    s.ReserveForOverwrite(static_cast<int>(length));
    FormatAttempt(s._Text(), s._Capacity(), format, list);
    VKStringHeader::MarkLengthStale(s._Text());
  }
  s.ShrinkToLength();
}

// A started argument list, ended however the formatting leaves.
struct TArgumentList {
  TArgumentList() = default;
  TArgumentList(const TArgumentList&) = delete;
  TArgumentList& operator=(const TArgumentList&) = delete;
  ~TArgumentList() { va_end(list); }
  va_list list;
};

}  // namespace

// The two forms differ in the format's type alone; each starts its own
// argument list.
template <class TWidth, class TStorage>
typename VKStringPrintf<TWidth, TStorage>::TString& VKStringPrintf<TWidth, TStorage>::Format(
    const char* format, ...) requires(Kind::kIsOwned && !Kind::kIsWide) {
  TArgumentList args;
  va_start(args.list, format);
  FormatInto(Self(), format, args.list);
  return Self();
}

template <class TWidth, class TStorage>
typename VKStringPrintf<TWidth, TStorage>::TString& VKStringPrintf<TWidth, TStorage>::Format(
    const VKWChar* format, ...) requires(Kind::kIsOwned&& Kind::kIsWide) {
  TArgumentList args;
  va_start(args.list, format);
  FormatInto(Self(), format, args.list);
  return Self();
}

VK_INSTANTIATE_STRING_GROUP(VKStringPrintf)
