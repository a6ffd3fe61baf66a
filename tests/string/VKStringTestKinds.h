// VKStringTestKinds.h - the six kinds as one typed-test list, and literals
// of either width from one narrow ASCII literal.
#ifndef VK_TESTS_STRING_VKSTRINGTESTKINDS_H
#define VK_TESTS_STRING_VKSTRINGTESTKINDS_H
#include <gtest/gtest.h>

#include <string>

#include "string/VKString.h"

using AllKinds = ::testing::Types<VKUtf8String, VKSharedUtf8String, VKUtf8StringRef, VKWideString,
                                  VKSharedWideString, VKWideStringRef>;

// An ASCII literal in the unit type of the kind.
template <class TString>
std::basic_string<typename TString::Unit> Lit(const char* ascii) {
  return std::basic_string<typename TString::Unit>(ascii,
                                                   ascii + std::char_traits<char>::length(ascii));
}

#endif
