// VKFormatArgumentsProbe.cpp - compiled, never run: the UTF-8 Format's
// arguments are checked against a literal format as printf's are.
//
// VKFormatArgumentsCheck.cmake compiles it once for each case: 0, where
// the arguments fit their format, must compile clean with -Werror; each
// other case must draw the compiler's format warning.
#include "string/VKString.h"

#ifndef VK_FORMAT_CASE
#error "VK_FORMAT_CASE names the case to compile"
#endif

void FormatProbe(VKUtf8String& s, const VKUtf8String& name) {
#if VK_FORMAT_CASE == 0
  s.Format("%s ist %d Jahre alt, %.1f%% %ls", name.GetText(), 42, 12.5, L"mehr");
  // The grouping flag, which the formatter takes as the C locale does.
  s.Format("%'d Einwohner, %'.2f EUR", 1234567, 98765.43);
#elif VK_FORMAT_CASE == 1
  // A number where a text is due: printf would read the number as an address.
  s.Format("%s", 42);
  static_cast<void>(name);
#elif VK_FORMAT_CASE == 2
  // A string object where its text is due.
  s.Format("Hallo %s", name);
#elif VK_FORMAT_CASE == 3
  // "l" reads a long.
  s.Format("%ld", 42);
  static_cast<void>(name);
#endif
}
