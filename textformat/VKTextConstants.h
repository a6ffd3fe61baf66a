// VKTextConstants.h - the library's table of constant texts.
//
// Nine texts in a fixed index order, one narrow table and one UTF-16 table
// holding the same texts. Line tools, blank tests, path-separator tests and
// the file-name check read them by index:
//   0 "\r\n"   1 "\r"   2 "\n"   3 "\t"   4 "\r" (the very text of entry 1)
//   5 "/\\"    6 " \t\r\n"   7 " \t\r\n" and a no-break space
//   8 the characters no file name may hold: \ / : * ? " < > |
// Entry 7's no-break space is the single byte 0xA0 in the narrow table (not
// the UTF-8 form of U+00A0) and the unit U+00A0 in the wide one.
#ifndef VK_TEXTFORMAT_VKTEXTCONSTANTS_H
#define VK_TEXTFORMAT_VKTEXTCONSTANTS_H
#include "chardata/VKChar.h"

inline constexpr int kTextConstantCount = 9;

extern const char* const TextConstants[kTextConstantCount];
extern const VKWChar* const TextConstantsW[kTextConstantCount];

#endif
