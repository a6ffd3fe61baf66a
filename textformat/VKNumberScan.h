// VKNumberScan.h - reading decimal numbers at a cursor, with a caller's
// decimal and grouping characters.
//
// Each function leaves the cursor on the first character it did not take
// and never fails: it returns what it read, 0 when nothing. A decimal or
// group character of 0 means none. The W forms read UTF-16 units. The
// string kinds' ScanDouble and ScanInt (textformat/VKStringNumberScan.h,
// bodied in VKNumberScan.cpp) scan their text through these.
#ifndef VK_TEXTFORMAT_VKNUMBERSCAN_H
#define VK_TEXTFORMAT_VKNUMBERSCAN_H
#include "chardata/VKChar.h"

// A sign, integral digits (group characters skipped), a decimal character
// and fraction digits (a group character ends them), and an exponent after
// E or e: a sign and digits (an E without digits is exponent 0). The value
// is the double nearest to the decimal number read, rounded as strtod
// rounds it, however many digits the text has; an exponent too large for
// any double saturates rather than wraps. A value too large is infinite
// with its sign, one too small a denormal or zero. Nothing but a sign, a
// decimal character or an exponent reads as zero: "-e5" is -0.
double ScanDoubleAt(const char** cursor, char decimalChar, char groupChar) noexcept;
double ScanDoubleAtW(const VKWChar** cursor, VKWChar decimalChar, VKWChar groupChar) noexcept;

// A sign and decimal digits (group characters skipped), accumulated modulo
// 2^32 with no overflow check: 4294967297 reads as 1.
int ScanIntAt(const char** cursor, char groupChar) noexcept;
int ScanIntAtW(const VKWChar** cursor, VKWChar groupChar) noexcept;

// The digits at the cursor as a fraction, correctly rounded: 25 gives 0.25,
// no digit 0.
double ScanFractionAt(const char** cursor) noexcept;
double ScanFractionAtW(const VKWChar** cursor) noexcept;

#endif
