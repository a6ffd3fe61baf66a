// VKSanitizers.h - the sanitizers that watch this build's memory reads, and
// the one rule for a read past the end of an object on purpose.
//
// A few vector loops read whole blocks that may reach past the terminator
// of their text, never past the page of a unit they must read, so nothing
// can fault and what lies past the terminator decides nothing. A sanitizer
// that watches reads (address, hardware-assisted address, thread, memory)
// would report such a read, and the reports would hide real ones. So every
// such loop is, under each of them, either
//
//  - off: the loop stands under `#if !VK_SANITIZED_READS`, and the plain
//    loop beside it, which reads only the text, runs instead and is checked;
//  - or marked: the function that holds it carries VK_READS_PAST_END, and
//    none of them instruments it.
//
// Nothing else reads past an object. Searching for the two names finds
// every such loop.
#ifndef VK_CHARDATA_VKSANITIZERS_H
#define VK_CHARDATA_VKSANITIZERS_H

#if defined(__has_feature)
#define VK_HAS_FEATURE(feature) __has_feature(feature)
#else
#define VK_HAS_FEATURE(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || VK_HAS_FEATURE(address_sanitizer)
#define VK_SANITIZED_ADDRESS 1
#else
#define VK_SANITIZED_ADDRESS 0
#endif

#if VK_SANITIZED_ADDRESS || defined(__SANITIZE_HWADDRESS__) || defined(__SANITIZE_THREAD__) || \
    VK_HAS_FEATURE(hwaddress_sanitizer) || VK_HAS_FEATURE(thread_sanitizer) ||                 \
    VK_HAS_FEATURE(memory_sanitizer)
#define VK_SANITIZED_READS 1
#else
#define VK_SANITIZED_READS 0
#endif

// GCC has no memory sanitizer, and warns at its name.
#if defined(__clang__)
#define VK_READS_PAST_END __attribute__((no_sanitize("address", "hwaddress", "thread", "memory")))
#else
#define VK_READS_PAST_END __attribute__((no_sanitize("address", "hwaddress", "thread")))
#endif

#endif  // VK_CHARDATA_VKSANITIZERS_H
