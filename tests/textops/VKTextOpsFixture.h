// VKTextOpsFixture.h - one typed fixture over the six kinds for the text
// operations.
//
// Strings are built from UTF-8 (the UTF-16 kinds get its conversion) or
// from units of the kind's width, so one table of cases serves all six.
// A reference kind borrows its text from storage the fixture keeps alive
// for the test; the other kinds own an exact copy. Holders() and Borrows()
// show whether an edit unshared or copied.
#ifndef VK_TESTS_TEXTOPS_VKTEXTOPSFIXTURE_H
#define VK_TESTS_TEXTOPS_VKTEXTOPSFIXTURE_H
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "string/VKString.h"

using AllKinds = ::testing::Types<VKUtf8String, VKSharedUtf8String, VKUtf8StringRef, VKWideString,
                                  VKSharedWideString, VKWideStringRef>;
using Utf8Kinds = ::testing::Types<VKUtf8String, VKSharedUtf8String, VKUtf8StringRef>;
using WideKinds = ::testing::Types<VKWideString, VKSharedWideString, VKWideStringRef>;

template <class TString>
class TextOps : public ::testing::Test {
 protected:
  using Unit = typename TString::Unit;
  using Text = std::basic_string<Unit>;
  static constexpr bool kIsWide = TString::kIsWide;

  // The UTF-8 bytes in the kind's units: as they are on the UTF-8 kinds,
  // converted on the UTF-16 kinds (an ill-formed stretch becomes U+FFFD).
  static Text T(std::string_view utf8) {
    if constexpr (kIsWide) {
      VKWideString wide;
      wide.ConvertFromUTF8String(utf8.data(), static_cast<int>(utf8.size()));
      return Text(wide.GetText(), wide.GetLength());
    } else {
      return Text(utf8);
    }
  }

  // A string of the kind holding exactly `units` (zeros included; a
  // reference kind borrows up to the first zero).
  TString MakeUnits(const Text& units) {
    if constexpr (TString::kIsReference) {
      m_borrowed.push_back(units);
      TString s;
      s = m_borrowed.back().c_str();
      return s;
    } else {
      return TString(units.data(), static_cast<int>(units.size()));
    }
  }
  TString Make(std::string_view utf8) { return MakeUnits(T(utf8)); }

  // How many strings hold s's block: the share count plus one on the
  // shared kinds (0 for the shared empty text), 1 on the others.
  static int Holders(const TString& s) {
    if constexpr (TString::kIsShared) {
      return s._IsNullText() ? 0 : s._Flags() + 1;
    } else {
      return 1;
    }
  }
  // Whether a reference kind still reads a caller's text in place.
  static bool Borrows(const TString& s) { return !s._OwnsText(); }

  static Text TextOf(const TString& s) { return Text(s.GetText(), s.GetLength()); }

 private:
  std::deque<Text> m_borrowed;  // deque: the texts never move
};

#endif  // VK_TESTS_TEXTOPS_VKTEXTOPSFIXTURE_H
