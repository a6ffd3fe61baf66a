// VKWideAscii.cpp - ASCII letter case of UTF-16 text in place.
#include "chardata/VKWideAscii.h"

void WideAsciiToLower(VKWChar* text) noexcept {
  if (text == nullptr) return;
  for (; *text != 0; ++text) {
    if (*text >= u'A' && *text <= u'Z') *text = static_cast<VKWChar>(*text + 0x20);
  }
}

void WideAsciiToUpper(VKWChar* text) noexcept {
  if (text == nullptr) return;
  for (; *text != 0; ++text) {
    if (*text >= u'a' && *text <= u'z') *text = static_cast<VKWChar>(*text - 0x20);
  }
}
