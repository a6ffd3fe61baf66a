// VKTextEditCheck.h - runs an in-place edit on a string that shares or
// borrows its text, and checks what the edit did to the text and to the
// sharing.
//
// A string that an edit leaves unchanged must still share its block with
// the other holder (shared kinds) or still borrow the caller's text
// (reference kinds); one that changes must have storage of its own, and the
// other holder or the borrowed text must be untouched either way.
#ifndef VK_TESTS_TEXTOPS_VKTEXTEDITCHECK_H
#define VK_TESTS_TEXTOPS_VKTEXTEDITCHECK_H
#include <gtest/gtest.h>

#include <string_view>

#include "tests/textops/VKTextOpsFixture.h"

template <class TString>
class TextEdits : public TextOps<TString> {
 protected:
  using typename TextOps<TString>::Text;

  // before: UTF-8, as Make takes it; expected: units of the kind.
  template <class TEdit>
  void CheckEdit(std::string_view before, const Text& expected, TEdit edit) {
    TString s = this->Make(before);
    const TString holder = s;
    const Text old = this->TextOf(s);
    edit(s);
    EXPECT_EQ(this->TextOf(s), expected);
    EXPECT_EQ(s.GetText()[s.GetLength()], 0) << "no terminator";
    EXPECT_EQ(this->TextOf(holder), old);
    if (expected == old) {
      EXPECT_EQ(this->Holders(s), TString::kIsShared ? 2 : 1) << "unshared, yet unchanged";
      EXPECT_EQ(this->Borrows(s), TString::kIsReference) << "copied, yet unchanged";
    } else {
      EXPECT_EQ(this->Holders(s), 1);
      EXPECT_FALSE(this->Borrows(s));
    }
  }
  // The same for an edit expected to change nothing.
  template <class TEdit>
  void CheckUnchanged(std::string_view before, TEdit edit) {
    CheckEdit(before, this->T(before), edit);
  }
};

#endif  // VK_TESTS_TEXTOPS_VKTEXTEDITCHECK_H
