// VKCodePage.h - the code-page conversion between UTF-8 and UTF-16.
//
// The library's one implementation of each direction: the string classes, the
// UTF-8 buffer and the output helpers all convert through these two
// functions. Both follow the contract of a system code-page service, so that
// a caller can measure first and then convert straight into storage of
// exactly the measured size:
//   - a count of -1 takes the text up to its terminator, which is converted
//     too and counted in the result; any other count is taken exactly, zero
//     units or bytes within it included;
//   - a buffer size of 0 measures: nothing is written, the buffer may be
//     null, and the result is what the conversion writes into a buffer large
//     enough, for every input, ill-formed input too;
//   - the result 0 reports failure: a null text, a count of 0 or below -1, a
//     negative buffer size, a null buffer with a positive size, a result that
//     does not fit the buffer (the buffer's content is then unspecified) or
//     one beyond 0x7FFFFFFF.
// Ill-formed input is not an error; it is replaced, never dropped:
//   - UTF-8: each maximal subpart of an ill-formed sequence (a lead byte with
//     the continuation bytes that can still follow it, or a single byte that
//     starts nothing) becomes one U+FFFD: overlongs, encoded surrogates,
//     values beyond U+10FFFF, sequences cut short by the count, stray
//     continuation bytes and the bytes C0, C1, F5..FF;
//   - UTF-16: a D800-DBFF unit followed by a DC00-DFFF unit within the count
//     is one code point; any other surrogate becomes U+FFFD (EF BF BD).
#ifndef VK_PLATFORM_VKCODEPAGE_H
#define VK_PLATFORM_VKCODEPAGE_H
#include <cstdint>

#include "chardata/VKChar.h"

// UTF-8 to UTF-16: the number of units written (or, measuring, needed).
[[nodiscard]] std::int32_t VKUtf8ToUtf16(const char* text, std::int32_t byteCount, VKWChar* buffer,
                                         std::int32_t bufferUnits) noexcept;

// UTF-16 to UTF-8: the number of bytes written (or, measuring, needed).
[[nodiscard]] std::int32_t VKUtf16ToUtf8(const VKWChar* text, std::int32_t unitCount, char* buffer,
                                         std::int32_t bufferBytes) noexcept;

#endif
