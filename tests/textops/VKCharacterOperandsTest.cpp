// VKCharacterOperandsTest.cpp - the members that take one character, over
// one table of values on both widths.
//
// On the UTF-8 kinds each takes a code point and writes nothing for a value
// UTF-8 cannot carry. On the UTF-16 kinds each takes a unit and writes it as
// it is, a lone surrogate too, except Fill's int form, which takes a code
// point as the UTF-8 kinds do: a pair above U+FFFF, nothing for a value that
// is no Unicode scalar value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/platform/VKReferenceUtf.h"
#include "tests/textops/VKTextEditCheck.h"
#include "textops/VKStringInsert.h"
#include "textops/VKStringSplice.h"

namespace {

template <class TString>
class CharacterOperands : public TextEdits<TString> {};
TYPED_TEST_SUITE(CharacterOperands, AllKinds);

constexpr std::int64_t kValues[] = {0x41,   0xE9,   0xFFFF,   0x10041, 0x10FFFF,
                                    0xD800, 0xDFFF, 0x110000, -1};

bool IsScalarValue(std::int64_t value) {
  return value >= 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
}

TYPED_TEST(CharacterOperands, ACodePointOrAUnit) {
  using Text = typename TestFixture::Text;
  for (const std::int64_t value : kValues) {
    SCOPED_TRACE(testing::Message() << std::hex << value);
    // What a code point writes: its encoding, or nothing.
    Text one;
    if (IsScalarValue(value)) {
      std::string utf8;
      AppendUtf8(utf8, static_cast<char32_t>(value));
      one = this->T(utf8);
    }
    const auto edited = [&](const Text& expected, auto edit) {
      if (expected.empty()) {
        this->CheckUnchanged("ab", edit);
      } else {
        this->CheckEdit("ab", expected, edit);
      }
    };
    const int asInt = static_cast<int>(value);
    edited(one.empty() ? Text() : this->T("a") + one,
           [asInt](TypeParam& s) { s.Fill(asInt, 1, 1); });
    if constexpr (TypeParam::kIsWide) {
      // The unit forms: every unit as it is.
      if (value < 0 || value > 0xFFFF) continue;
      const auto unit = static_cast<VKWChar>(value);
      const Text u(1, unit);
      edited(this->T("a") + u + this->T("b"), [unit](TypeParam& s) { s.Insert(unit, 1); });
      edited(this->T("ab") + u, [unit](TypeParam& s) { s += unit; });
      edited(this->T("a") + u, [unit](TypeParam& s) { s.Splice(1, 1, unit); });
      edited(this->T("ab") + u, [unit](TypeParam& s) { s.Pad(unit, 3, false); });
      edited(this->T("a") + u, [unit](TypeParam& s) { s.Fill(unit, 1, 1); });
      TypeParam assigned = this->Make("ab");
      assigned.AssignCodePoint(unit);
      EXPECT_EQ(this->TextOf(assigned), u);
    } else {
      const auto c = static_cast<std::uint32_t>(value);
      const Text none;
      edited(one.empty() ? none : "a" + one + "b", [c](TypeParam& s) { s.Insert(c, 1); });
      edited(one.empty() ? none : "ab" + one, [c](TypeParam& s) { s += c; });
      edited(one.empty() ? none : "a" + one, [c](TypeParam& s) { s.Splice(1, 1, c); });
      edited(one.empty() ? none : "ab" + one, [c](TypeParam& s) { s.Pad(c, 3, false); });
      edited(one.empty() ? none : "a" + one, [c](TypeParam& s) { s.Fill(c, 1, 1); });
      TypeParam assigned = this->Make("ab");
      assigned.AssignCodePoint(c);
      EXPECT_EQ(this->TextOf(assigned), one);
      EXPECT_EQ(this->TextOf(TypeParam(static_cast<char32_t>(c))), one);
    }
  }
}

}  // namespace
