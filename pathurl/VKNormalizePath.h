// VKNormalizePath.h - lexical normalisation of a path or URL in a buffer.
//
// Runs of separators ('/' and '\' alike) collapse to their last character,
// dot segments may be dropped and dot-dot segments resolved against the
// segment before them. Only the text is read: no file system, no current
// directory, no hook.
//
// What is never touched: everything up to the first ':' (a drive, a scheme,
// or any colon), a double-separator root after it, and the first segment
// after those; with a single-separator root the head ends at that
// separator. A relative path never becomes rooted and a rooted one never
// loses its root: a dot-dot segment above the root is discarded, one that
// would climb out of a relative path's first segment stays. A text that
// begins with "./" (no ':', no double root) loses its leading "./" pairs and
// has no protected head; it never begins with a separator afterwards, and
// what ends up empty reads ".".
//
// The result is never longer than the input, so the buffer never grows.
// UTF-8 text is walked with the bounded step (chardata/VKUtf8.h): a byte
// below 0x80 is always a character of its own, so a separator or dot can
// never hide inside a malformed sequence, and every other character is
// copied as its input bytes. UTF-16 text is walked unit by unit.
#ifndef VK_PATHURL_VKNORMALIZEPATH_H
#define VK_PATHURL_VKNORMALIZEPATH_H
#include "chardata/VKChar.h"

// Normalises the zero-terminated text in place and returns its new length
// in bytes (units). A null text gives 0. A terminator is written only where
// the text shrinks.
int Utf8NormalizePath(char* text, bool dropDot, bool resolveDotDot) noexcept;
int WideNormalizePath(VKWChar* text, bool dropDot, bool resolveDotDot) noexcept;

// Whether normalising the text would change it: rewrite a unit, or end it
// anywhere else than at `length` (the stored length of the string that
// holds it). Writes nothing, so a caller can leave shared or borrowed text
// alone when the answer is no.
bool Utf8NormalizePathChanges(const char* text, int length, bool dropDot,
                              bool resolveDotDot) noexcept;
bool WideNormalizePathChanges(const VKWChar* text, int length, bool dropDot,
                              bool resolveDotDot) noexcept;

#endif  // VK_PATHURL_VKNORMALIZEPATH_H
