// VKMemberBodies.h - writing VKString member bodies in textformat/.
//
// The formatting members are declared with the string class and bodied in
// this library's sources, each of which instantiates its members for the
// kinds that have them. The string library itself does not depend on this
// one. Include only from textformat/*.cpp.
#ifndef VK_TEXTFORMAT_VKMEMBERBODIES_H
#define VK_TEXTFORMAT_VKMEMBERBODIES_H
#include "string/VKString.h"

#define VK_TF_MEMBER template <class TWidth, class TStorage>
#define VK_TF_STRING VKString<TWidth, TStorage>

// Applies M to each of the six kinds.
#define VK_TF_FOR_EACH_KIND(M) \
  M(VKUtf8String)              \
  M(VKSharedUtf8String)        \
  M(VKUtf8StringRef)           \
  M(VKWideString)              \
  M(VKSharedWideString)        \
  M(VKWideStringRef)

#endif
