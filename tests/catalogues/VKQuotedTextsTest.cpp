// VKQuotedTextsTest.cpp - the texts given word for word are in place, unit for unit.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalogues/ResourceStringServices.h"
#include "catalogues/VKLibraryLoad.h"
#include "tests/catalogues/VKQuotedTextsData.h"

namespace {

// Loads the library, then finds each quoted catalogue by name and asks its record for the key and
// text at the quoted index.
TEST(QuotedTexts, StandAsGiven) {
  VKLoadLibrary();
  for (const TQuotedText& quoted : kQuotedTexts) {
    SCOPED_TRACE(std::string(quoted.catalogue) + " " + std::to_string(quoted.index));
    // Widens the name char by char, which is correct only for ASCII names.
    const std::u16string name(quoted.catalogue,
                              quoted.catalogue + std::char_traits<char>::length(quoted.catalogue));
    const ResourceStringLibrary* record = FindResourceStringLibrary(name.c_str());
    ASSERT_NE(record, nullptr);
    const VKWChar* key = record->getKey(record, quoted.index);
    const VKWChar* text = record->getText(record, quoted.index);
    // A view built from null is undefined, so both pointers are checked first.
    ASSERT_NE(key, nullptr);
    ASSERT_NE(text, nullptr);
    // Views compare contents; bare pointers would compare addresses.
    EXPECT_EQ(std::u16string_view(key), std::u16string_view(quoted.key));
    EXPECT_EQ(std::u16string_view(text), std::u16string_view(quoted.text));
  }
}

}  // namespace
