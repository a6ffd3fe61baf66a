// VKSharedCatalogueTextsTest.cpp - catalogues that carry the same messages:
// schema_templates opens with the seven messages of namespace_checks.
#include <gtest/gtest.h>

#include <string>

#include "catalogues/VKCatalogues.h"

namespace {

ResourceStringLibrary* FindRecord(const std::u16string& name) {
  for (std::size_t i = 0; i < kCatalogueTotal; ++i) {
    ResourceStringLibrary& record = kCatalogueLibraries[i]();
    if (name == record.name) return &record;
  }
  return nullptr;
}

std::u16string Text(const VKWChar* text) { return text != nullptr ? text : u"(null)"; }

// The two catalogues keep separate tables, so an edit to one must be made to
// the other; each record is asked on its own.
TEST(SharedCatalogueTexts, SchemaTemplatesOpenWithTheNamespaceChecks) {
  ResourceStringLibrary* checks = FindRecord(u"namespace_checks");
  ResourceStringLibrary* templates = FindRecord(u"schema_templates");
  ASSERT_NE(checks, nullptr);
  ASSERT_NE(templates, nullptr);
  ASSERT_EQ(checks->count, 7);
  ASSERT_GT(templates->count, checks->count);
  for (std::int32_t i = 0; i < checks->count; ++i) {
    SCOPED_TRACE("index " + std::to_string(i));
    EXPECT_EQ(Text(templates->getKey(templates, i)), Text(checks->getKey(checks, i)));
    EXPECT_EQ(Text(templates->getText(templates, i)), Text(checks->getText(checks, i)));
  }
}

}  // namespace
