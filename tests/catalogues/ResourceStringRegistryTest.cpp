// ResourceStringRegistryTest.cpp - linking records into the registry's list.
#include <gtest/gtest.h>

#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/VKLibraryLoad.h"

namespace {

const VKWChar* NoText(const ResourceStringLibrary*, std::int32_t) { return nullptr; }

TEST(Registry, RecordsLinkAtTheHeadAndUnlinkThemselves) {
  VKLoadLibrary();
  ResourceStringLibrary* before = GetFirstResourceStringLibrary();
  {
    ResourceStringLibrary a(u"a", &NoText, &NoText, 0);
    EXPECT_EQ(GetFirstResourceStringLibrary(), &a);
    EXPECT_EQ(a.next, before);
    {
      ResourceStringLibrary b(u"b", &NoText, &NoText, 0);
      EXPECT_EQ(GetFirstResourceStringLibrary(), &b);
      EXPECT_EQ(b.next, &a);
      // Removing a record from the middle relinks around it; it keeps its next.
      UnregisterResourceStringLibrary(&a);
      EXPECT_EQ(b.next, before);
      EXPECT_EQ(a.next, before);
      RegisterResourceStringLibrary(&a);  // a is head again, above b
      EXPECT_EQ(GetFirstResourceStringLibrary(), &a);
      EXPECT_EQ(a.next, &b);
    }
    EXPECT_EQ(GetFirstResourceStringLibrary(), &a);
    EXPECT_EQ(a.next, before);
  }
  EXPECT_EQ(GetFirstResourceStringLibrary(), before);
}

TEST(Registry, NullAndUnknownRecordsChangeNothing) {
  VKLoadLibrary();
  ResourceStringLibrary* head = GetFirstResourceStringLibrary();
  RegisterResourceStringLibrary(nullptr);
  UnregisterResourceStringLibrary(nullptr);
  EXPECT_EQ(GetFirstResourceStringLibrary(), head);
  ResourceStringLibrary stray(u"stray", &NoText, &NoText, 0);
  UnregisterResourceStringLibrary(&stray);
  UnregisterResourceStringLibrary(&stray);  // no longer listed: nothing happens
  EXPECT_EQ(GetFirstResourceStringLibrary(), head);
}

TEST(Registry, FreshState) {
  // The catalogues never change the language or the texts by id.
  ResourceStringRegistry& registry = GetResourceStringRegistry();
  EXPECT_EQ(&registry, &GetResourceStringRegistry());
  EXPECT_EQ(registry.languageIndex.load(), 0);
  EXPECT_EQ(registry.languageName.GetLength(), 0);
  EXPECT_TRUE(registry.textsById.empty());
  EXPECT_TRUE(registry.nestedTexts.empty());
  EXPECT_EQ(registry.stringHooks.reserved, 0u);
}

}  // namespace
