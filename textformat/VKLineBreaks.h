// VKLineBreaks.h - finding line breaks of an unwanted form.
//
// A line break is CR LF, a CR not followed by LF, or an LF. The string
// kinds' line members (normalising, the first lines of a text, offsets to
// lines and columns and back) are the group of textformat/VKStringLineBreaks.h,
// bodied in VKLineBreaks.cpp.
#ifndef VK_TEXTFORMAT_VKLINEBREAKS_H
#define VK_TEXTFORMAT_VKLINEBREAKS_H
#include "chardata/VKChar.h"

// The first break in text that is not of the form lineBreak, or null. A CR
// LF pair is reported at its CR. lineBreak is one or two characters, the
// first CR or LF, the second (if any) LF; any other lineBreak (null and
// empty included) gives null. A null text reads as empty.
const char* FindOtherLineBreak(const char* text, const char* lineBreak) noexcept;
const VKWChar* FindOtherLineBreakW(const VKWChar* text, const VKWChar* lineBreak) noexcept;

#endif
