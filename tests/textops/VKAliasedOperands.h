// VKAliasedOperands.h - the typed fixture for edits whose operand (a text, a
// set, a delimiter) lies inside the string's own text.
//
// Each case runs twice from the same text: once with the operand pointing
// into the string itself, once with an independent copy of the same
// characters; the two results must agree. Both runs hold the text the same
// way, and every way a string can hold it is tried: a block of exactly its
// length, a block with room to spare (where edits work in place), a block
// that a second string shares (shared kinds), and a caller's text that the
// record borrows, with a second record borrowing it too (reference kinds).
// The second holder and the borrowed text must come out unchanged.
#ifndef VK_TESTS_TEXTOPS_VKALIASEDOPERANDS_H
#define VK_TESTS_TEXTOPS_VKALIASEDOPERANDS_H
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tests/textops/VKTextOpsFixture.h"

template <class TString>
class AliasedOperands : public TextOps<TString> {
 protected:
  using Base = TextOps<TString>;
  using typename Base::Text;
  using Unit = typename TString::Unit;
  // The character argument of the kind: a code point or a unit.
  using Char = std::conditional_t<TString::kIsWide, VKWChar, std::uint32_t>;
  static Char C(std::uint32_t value) { return static_cast<Char>(value); }

  struct TCase {
    const char* name;
    std::string_view text;  // UTF-8, converted for the UTF-16 kinds
    std::size_t from;       // the operand's first byte in text
    // The operand points at that character, in the string's text or in a
    // copy of all of it, so that the edit may reach the text around it.
    std::function<void(TString&, const Unit*)> edit;
  };

  void Check(const TCase& c) {
    SCOPED_TRACE(c.name);
    const Text units = Base::T(c.text);
    const std::size_t at = Base::T(c.text.substr(0, c.from)).size();
    for (const THolding holding : Holdings()) {
      SCOPED_TRACE(kHoldingNames[static_cast<int>(holding)]);
      std::optional<TString> aliasedHolder, copiedHolder;
      TString aliased = Hold(units, holding, aliasedHolder);
      const Text* const borrowed = holding == THolding::kBorrowed ? &m_borrowed.back() : nullptr;
      TString copied = Hold(units, holding, copiedHolder);
      const Text before = Base::TextOf(aliased);
      // A borrowed text ends at its first zero unit.
      if (at > before.size()) continue;
      c.edit(aliased, aliased.GetText() + at);
      c.edit(copied, before.c_str() + at);
      EXPECT_EQ(Base::TextOf(aliased), Base::TextOf(copied));
      EXPECT_EQ(aliased.GetText()[aliased.GetLength()], 0);
      if (aliasedHolder) {
        EXPECT_EQ(Base::TextOf(*aliasedHolder), before);
      }
      if (borrowed != nullptr) {
        EXPECT_EQ(*borrowed, units);
      }
    }
  }

 private:
  enum class THolding { kExact, kRoomy, kShared, kBorrowed };
  static constexpr const char* kHoldingNames[] = {"exact block", "block with room",
                                                  "block with a second holder", "borrowed text"};

  static std::vector<THolding> Holdings() {
    std::vector<THolding> holdings = {THolding::kExact, THolding::kRoomy};
    if constexpr (TString::kIsShared) holdings.push_back(THolding::kShared);
    if constexpr (TString::kIsReference) holdings.push_back(THolding::kBorrowed);
    return holdings;
  }

  TString Hold(const Text& units, THolding holding, std::optional<TString>& holder) {
    if constexpr (TString::kIsReference) {
      if (holding == THolding::kBorrowed) {
        m_borrowed.push_back(units);
        TString s;
        s = m_borrowed.back().c_str();
        holder.emplace(s);  // borrows the same text
        return s;
      }
    }
    TString s(units.data(), static_cast<int>(units.size()));
    if (holding == THolding::kRoomy) s.Reserve(static_cast<int>(units.size()) + 16);
    if (holding == THolding::kShared) holder.emplace(s);
    return s;
  }

  std::deque<Text> m_borrowed;  // deque: the texts never move
};

#endif  // VK_TESTS_TEXTOPS_VKALIASEDOPERANDS_H
