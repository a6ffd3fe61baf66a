// VKTextFormatTestKinds.h - kind lists and text helpers of the formatting tests.
#ifndef VK_TESTS_TEXTFORMAT_VKTEXTFORMATTESTKINDS_H
#define VK_TESTS_TEXTFORMAT_VKTEXTFORMATTESTKINDS_H
#include <gtest/gtest.h>

#include <string>

#include "string/VKString.h"
#include "tests/string/VKStringTestKinds.h"

using Utf8Kinds = ::testing::Types<VKUtf8String, VKSharedUtf8String, VKUtf8StringRef>;
using WideKinds = ::testing::Types<VKWideString, VKSharedWideString, VKWideStringRef>;
using OwnedKinds = ::testing::Types<VKUtf8String, VKWideString>;

template <class TString>
using TextOfKind = std::basic_string<typename TString::Unit>;

template <class TString>
TextOfKind<TString> TextOf(const TString& s) {
  return TextOfKind<TString>(s.GetText(), s.GetLength());
}

// A string of the kind that holds a copy of the text (a reference record
// then owns it).
template <class TString>
TString Make(const TextOfKind<TString>& text) {
  return TString(text.c_str(), static_cast<int>(text.size()));
}

template <class TString>
TString MakeAscii(const char* ascii) {
  return Make<TString>(Lit<TString>(ascii));
}

#endif
