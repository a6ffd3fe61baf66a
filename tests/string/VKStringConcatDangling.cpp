// VKStringConcatDangling.cpp - expressions kept beyond their operands.
//
// Not part of a test program: the test ConcatLifetime.KeptExpressionsAreDiagnosed
// compiles it with Clang and expects a dangling diagnostic for each kept
// expression below, and none for the expressions that are sound.
#include "string/VKString.h"

int KeptExpressions() {
  VKUtf8String a("a", 1), b("b", 1);
  const auto value = a + 42;                      // sound: its pieces live in `value`
  const auto both = a + b;                        // sound while a and b live
  const auto chain = a + b + "c";                 // dangles: the record of a + b is gone
  const auto operand = a + VKUtf8String("x", 1);  // dangles: the operand is gone
  const VKWideString w(u"w", 1);
  const VKWideString used(w + w + u'!' + 3);  // sound: used within its full expression
  return value.first.length + both.first.length + chain.first.length + operand.first.length +
         used.GetLength();
}
