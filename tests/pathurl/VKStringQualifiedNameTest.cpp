// VKStringQualifiedNameTest.cpp - local names, prefixes and qualified names.
#include <gtest/gtest.h>

#include "pathurl/VKStringQualifiedName.h"
#include "tests/textops/VKTextOpsFixture.h"

namespace {

template <class TString>
class QualifiedNames : public TextOps<TString> {};
TYPED_TEST_SUITE(QualifiedNames, AllKinds);

TYPED_TEST(QualifiedNames, PartsOfTheName) {
  struct TCase {
    const char* text;
    const char* local;
    const char* prefix;  // KeepPrefix leaves the same
  };
  constexpr TCase kCases[] = {
      {"xs:element", "element", "xs"},
      {"element", "element", ""},
      {"a:b:c", "b:c", "a"},  // only the first colon counts
      {":x", "x", ""},
      {"x:", "", "x"},
      {":", "", ""},
      {"", "", ""},
      {"\xC3\xA9:n", "n", "\xC3\xA9"},  // the colon's offset in bytes
      {"\xE6\x97\xA5:\xE6\x9C\xAC", "\xE6\x9C\xAC", "\xE6\x97\xA5"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.text);
    TypeParam s = this->Make(c.text);
    TypeParam other = s;
    EXPECT_EQ(this->TextOf(s.GetLocalName()), this->T(c.local));
    EXPECT_EQ(this->TextOf(s.GetPrefix()), this->T(c.prefix));
    EXPECT_EQ(this->TextOf(s.KeepPrefix()), this->T(c.prefix));
    EXPECT_EQ(s.GetText()[s.GetLength()], 0);
    EXPECT_EQ(this->TextOf(other), this->T(c.text));
  }
}

// Without a colon the local name is the whole string, as each kind copies
// (a shared block gets one more holder); after one, a reference kind
// borrows the tail.
TYPED_TEST(QualifiedNames, WholeTextAndTailsAreDeliveredAsEachKindCopies) {
  TypeParam whole = this->Make("element");
  const TypeParam local = whole.GetLocalName();
  if (TypeParam::kIsShared) {
    EXPECT_EQ(this->Holders(whole), 2);
    EXPECT_EQ(local.GetText(), whole.GetText());
  }
  if (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(local));
  }

  TypeParam qualified = this->Make("xs:element");
  const TypeParam tail = qualified.GetLocalName();
  if (TypeParam::kIsReference) {
    EXPECT_TRUE(this->Borrows(tail));
    EXPECT_EQ(tail.GetText(), qualified.GetText() + 3);
  } else {
    EXPECT_NE(tail.GetText(), qualified.GetText() + 3);
  }
  EXPECT_EQ(this->Holders(qualified), 1);  // the tail is a copy
}

// KeepPrefix writes only to storage of its own: the other holder and the
// caller's text keep the whole name.
TYPED_TEST(QualifiedNames, KeepPrefixUnshares) {
  for (const char* text : {"xs:element", "element"}) {
    SCOPED_TRACE(text);
    TypeParam s = this->Make(text);
    TypeParam other = s;
    s.KeepPrefix();
    EXPECT_EQ(this->TextOf(other), this->T(text));
    if (TypeParam::kIsShared) {
      EXPECT_EQ(this->Holders(other), 1);
      // Cut: a block of exactly the prefix; emptied: the shared empty text.
      if (s.GetLength() > 0) {
        EXPECT_EQ(s._Capacity(), 2);
      }
      if (s.GetLength() == 0) {
        EXPECT_TRUE(s._IsNullText());
      }
    }
    if (TypeParam::kIsReference) {
      EXPECT_FALSE(this->Borrows(s));
      EXPECT_TRUE(this->Borrows(other));
    }
  }
}

TYPED_TEST(QualifiedNames, MakeQualifiedName) {
  struct TCase {
    const char* prefix;
    const char* local;  // null: the null text
    const char* expected;
  };
  constexpr TCase kCases[] = {
      {"xs", "element", "xs:element"},
      {"", "element", "element"},
      {"xs", nullptr, "xs:"},
      {"xs", "", "xs:"},
      {"", nullptr, ""},
      {"", "", ""},
      {"\xC3\xA9", "\xE2\x82\xAC", "\xC3\xA9:\xE2\x82\xAC"},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.prefix << " / " << (c.local ? c.local : "(null)"));
    const TypeParam prefix = this->Make(c.prefix);
    const auto local = this->T(c.local ? c.local : "");
    const TypeParam name = prefix.MakeQualifiedName(c.local ? local.c_str() : nullptr);
    EXPECT_EQ(this->TextOf(name), this->T(c.expected));
    if (TypeParam::kIsReference && c.prefix[0] == 0) {
      // An empty prefix: the local name itself, borrowed.
      EXPECT_EQ(this->Borrows(name), c.local != nullptr);
      if (c.local != nullptr) {
        EXPECT_EQ(name.GetText(), local.c_str());
      }
    }
    if (!TypeParam::kIsReference && name.GetLength() > 0) {
      EXPECT_EQ(name._Capacity(), name.GetLength());
    }
  }
}

}  // namespace
