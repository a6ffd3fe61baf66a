// QuickStart.cpp - the string library in a program of its own.
#include <cstdio>

#include "string/VKString.h"

int main() {
  // A string from UTF-8 text (up to its terminator). GetLength() counts
  // bytes; Find and GetLength(false) count code points.
  VKUtf8String text("Grüße aus Köln", VKUtf8String::kToEnd, true);
  std::printf("%d bytes, %d characters, Köln at %d\n", text.GetLength(), text.GetLength(false),
              text.Find("Köln"));
  text.Replace("Köln", "Berlin", 0);  // 0: every occurrence

  VKUtf8String path("/srv//data/./in/../out", VKUtf8String::kToEnd, true);
  path.NormalizePath(true, true);  // drop "." segments, resolve ".."

  VKUtf8String price;
  price.Format("%s: %.2f EUR", "Summe", 1234.5);  // as printf; the compilers check it

  // UTF-8 to UTF-16 and back.
  VKWideString wide;
  wide.ConvertFromUTF8String(text);
  const VKUtf8String back = wide.ConvertToUTF8String();
  std::printf("%s (%d UTF-16 units)\n%s\n%s\n", back.GetText(), wide.GetLength(), path.GetText(),
              price.GetText());
  return back == text ? 0 : 1;
}
