// VKPathUrlHookTest.cpp - installing and removing the hooks of both widths.
#include <gtest/gtest.h>

#include "pathurl/VKPathUrlHook.h"
#include "string/VKString.h"

namespace {

template <class TChar>
class TNoUrlHook : public VKPathUrlHook<TChar> {
 public:
  using String = typename VKPathUrlHook<TChar>::String;
  bool IsNotUrl(const TChar*) override { return true; }
  bool SupplyExtension(const TChar*, String&) override { return false; }
  void AdjustBase(String& base) override { base.Empty(); }
};

// Each width has its own pointer; null at start, null after removal.
TEST(PathUrlHook, InstallAndRemovePerWidth) {
  EXPECT_EQ(GetPathUrlHook<char>(), nullptr);
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), nullptr);

  TNoUrlHook<char> utf8;
  TNoUrlHook<VKWChar> wide;
  SetPathUrlHook(&utf8);
  EXPECT_EQ(GetPathUrlHook<char>(), &utf8);
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), nullptr);

  SetPathUrlHook(&wide);
  SetPathUrlHook(static_cast<VKPathUrlHook<char>*>(nullptr));
  EXPECT_EQ(GetPathUrlHook<char>(), nullptr);
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), &wide);

  SetPathUrlHook(static_cast<VKPathUrlHook<VKWChar>*>(nullptr));
  EXPECT_EQ(GetPathUrlHook<VKWChar>(), nullptr);
}

}  // namespace
