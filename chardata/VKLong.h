// VKLong.h - the library's 32-bit long.
//
// The library's data model has a `long` of 32 bits, while an LP64 platform's
// `long` is 64. The Long and ULong members of the number primitives take
// these aliases, so their bounds are those of 32 bits everywhere. A plain
// `long` passed by reference to them is rejected by the compiler instead of
// being read as a 64-bit value.
#ifndef VK_CHARDATA_VKLONG_H
#define VK_CHARDATA_VKLONG_H
#include <cstdint>
using VKLong = std::int32_t;
using VKULong = std::uint32_t;
#endif
