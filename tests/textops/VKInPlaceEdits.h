// VKInPlaceEdits.h - the typed fixture for in-place edits: each edit runs
// on a text that another string shares (shared kinds) or that the string
// borrows (reference kinds), and the check says whether it wrote.
//
// An edit that changes nothing must leave a shared string shared and a
// borrowed text borrowed; one that writes must leave the other holder and
// the borrowed text as they were, and a shared string it empties must hold
// the shared empty text.
#ifndef VK_TESTS_TEXTOPS_VKINPLACEEDITS_H
#define VK_TESTS_TEXTOPS_VKINPLACEEDITS_H
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "tests/textops/VKTextOpsFixture.h"

template <class TString>
class InPlaceEdits : public TextOps<TString> {
 protected:
  using Base = TextOps<TString>;
  using typename Base::Text;
  // The character argument of the kind: a code point or a unit.
  using Char = std::conditional_t<TString::kIsWide, VKWChar, std::uint32_t>;
  static Char C(std::uint32_t value) { return static_cast<Char>(value); }

  struct TEdit {
    const char* name;
    std::string_view input;  // UTF-8, converted for the UTF-16 kinds
    std::function<void(TString&)> edit;
    std::string_view expected;  // UTF-8 as input; the input itself when unchanged
    bool writes;                // makes the text writable (unshares, copies)
  };

  void Check(const TEdit& c) {
    SCOPED_TRACE(c.name);
    const Text input = Base::T(c.input);
    TString s = Base::MakeUnits(input);
    const TString other(s);  // shares the block, or borrows the same text
    const typename TString::Unit* const before = s.GetText();
    c.edit(s);
    EXPECT_EQ(Base::TextOf(s), Base::T(c.expected));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    EXPECT_EQ(Base::TextOf(other), input);
    if (c.writes) {
      EXPECT_FALSE(Base::Borrows(s));
      if constexpr (TString::kIsShared) {
        EXPECT_EQ(Base::Holders(other), input.empty() ? 0 : 1);
        EXPECT_EQ(Base::Holders(s), c.expected.empty() ? 0 : 1);
      }
    } else {
      EXPECT_EQ(s.GetText(), before);
      EXPECT_EQ(Base::Borrows(s), TString::kIsReference);
      EXPECT_EQ(Base::Holders(s), Base::Holders(other));
    }
  }
};

#endif  // VK_TESTS_TEXTOPS_VKINPLACEEDITS_H
