// VKPredefinedClasses.h - nineteen ready-made code-point sets for
// character-class matching.
//
// The multi-character escapes of XML Schema regular expressions (the dot,
// \s \S \i \I \c \C \d \D \w \W, with \i and \c the NameStartChar and
// NameChar of XML 1.0 fifth edition), the ECMAScript escapes \s \S \d \D \w
// \W, the visible characters and the XML Char production. Every member is
// sorted and maximal, and every complement is taken within 0..U+10FFFF.
//
// Several members come from the general-category table, so an instance can
// only be built once the tables are (before main, chardata/VKUnicodeTables.h);
// there is deliberately no static instance. The members are independent
// copies: changing them never touches the tables.
#ifndef VK_CHARDATA_VKPREDEFINEDCLASSES_H
#define VK_CHARDATA_VKPREDEFINEDCLASSES_H
#include "chardata/VKCodePointSet.h"

struct VKPredefinedClasses {
  VKPredefinedClasses();

  VKCodePointSet AnyButLineBreak;  // XML Schema "."; all but U+000A and U+000D
  VKCodePointSet Space;            // \s: tab, line feed, carriage return, space
  VKCodePointSet NotSpace;
  VKCodePointSet NameStart;  // \i
  VKCodePointSet NotNameStart;
  VKCodePointSet NameChar;  // \c
  VKCodePointSet NotNameChar;
  VKCodePointSet Digit;  // \d: category Nd
  VKCodePointSet NotDigit;
  VKCodePointSet Word;          // \w: not in P, Z or C
  VKCodePointSet NotWord;       // categories P, Z and C
  VKCodePointSet UnicodeSpace;  // ECMAScript \s: Zs and the ECMAScript white space
  VKCodePointSet NotUnicodeSpace;
  VKCodePointSet AsciiDigit;  // ECMAScript \d
  VKCodePointSet NotAsciiDigit;
  VKCodePointSet AsciiWord;  // ECMAScript \w: 0-9, A-Z, _, a-z
  VKCodePointSet NotAsciiWord;
  VKCodePointSet Visible;  // categories L, N, P, Z and S
  VKCodePointSet XmlChar;  // the Char production of XML 1.0
};

#endif  // VK_CHARDATA_VKPREDEFINEDCLASSES_H
