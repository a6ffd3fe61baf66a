// VKTextConstants.cpp - the constant texts, narrow and UTF-16.
#include "textformat/VKTextConstants.h"

namespace {

// Entries 1 and 4 are one text, shared by both entries.
constexpr char kCR[] = "\r";
constexpr VKWChar kCRW[] = u"\r";

}  // namespace

const char* const TextConstants[kTextConstantCount] = {
    "\r\n", kCR, "\n", "\t", kCR, "/\\", " \t\r\n", " \t\r\n\xA0", "\\/:*?\"<>|",
};

const VKWChar* const TextConstantsW[kTextConstantCount] = {
    u"\r\n", kCRW, u"\n", u"\t", kCRW, u"/\\", u" \t\r\n", u" \t\r\n\u00A0", u"\\/:*?\"<>|",
};
