// VKTestSanitizers.h - which sanitizer a test program is built with, for
// the tests that switch stacks or raise signals: VK_TEST_ASAN under
// AddressSanitizer, VK_TEST_TSAN under ThreadSanitizer.
#ifndef VK_TESTS_TEXTOPS_VKTESTSANITIZERS_H
#define VK_TESTS_TEXTOPS_VKTESTSANITIZERS_H

#if defined(__SANITIZE_ADDRESS__)
#define VK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VK_TEST_ASAN 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define VK_TEST_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VK_TEST_TSAN 1
#endif
#endif

#endif  // VK_TESTS_TEXTOPS_VKTESTSANITIZERS_H
