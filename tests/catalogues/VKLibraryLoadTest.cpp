// VKLibraryLoadTest.cpp - what the load sequence leaves built.
#include <gtest/gtest.h>

#include <string_view>

#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/VKLibraryLoad.h"
#include "chardata/VKPredefinedClasses.h"
#include "chardata/VKUnicodeCategoryIndex.h"
#include "chardata/VKUnicodeTables.h"

namespace {

TEST(LibraryLoad, BuildsTheUnicodeTablesAndTheCatalogues) {
  VKLoadLibrary();
  EXPECT_EQ(std::string_view(UnicodeBlocks[0].name), "Adlam");
  EXPECT_EQ(UnicodeCategories[kUnicodeCategoryNd].ranges.GetCount(), 54u);
  EXPECT_EQ(UnicodeScripts[kUnicodeScriptCount - 1].ranges.GetCount(), 579u);  // Zyyy
  EXPECT_EQ(UnicodeScriptExtensions[0].ranges.GetCount(), 1u);                 // Adlm
  EXPECT_NE(GetFirstResourceStringLibrary(), nullptr);

  // A second load builds nothing again.
  const VKCodePointSet::TRange* digits = UnicodeCategories[kUnicodeCategoryNd].ranges.begin();
  VKLoadLibrary();
  EXPECT_EQ(UnicodeCategories[kUnicodeCategoryNd].ranges.begin(), digits);

  // Once loaded, the predefined classes can be built.
  const VKPredefinedClasses classes;
  EXPECT_EQ(classes.Digit.GetCount(), 54u);
}

}  // namespace
