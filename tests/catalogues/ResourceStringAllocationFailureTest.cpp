// ResourceStringAllocationFailureTest.cpp - texts by id and the language when
// string storage runs out: the failure surfaces, the registry keeps what it
// held, and nothing is lost.
#include <gtest/gtest.h>

#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/ResourceStringServices.h"
#include "catalogues/VKLibraryLoad.h"
#include "tests/string/VKFailingStringAllocator.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::u16string TextOf(const VKWideString& s) { return std::u16string(s.GetText(), s.GetLength()); }

// The shared failure walk, for an operation that takes at least one block;
// check then looks at the registry.
template <class TReset, class TOp, class TCheck>
void WalkFailures(TReset reset, TOp op, TCheck check) {
  ASSERT_GT(VKWalkEachFailure(reset, op, check), 0);
}

TEST(RegistryAllocationFailure, TextsByIdAndLanguageKeepTheirState) {
  VKLoadLibrary();
  constexpr std::uint32_t kId = 0x7E57;
  // A fresh entry each time: a text's storage, once grown, is reused.
  const auto storeOld = [] {
    SetResourceStringById(nullptr, kId);
    SetResourceStringById(u"alt", kId);
  };
  const auto expectOld = [] { EXPECT_EQ(TextOf(GetResourceStringById(false, kId)), u"alt"); };
  // Replacing the text: on failure the old one stays.
  WalkFailures(
      storeOld, [] { SetResourceStringById(u"ein neuer, längerer Text", kId); }, expectOld);
  // Reading a copy: the stored text is untouched.
  WalkFailures(
      storeOld, [] { (void)GetResourceStringById(true, kId); }, expectOld);
  SetResourceStringById(nullptr, kId);
  EXPECT_EQ(GetResourceStringById(false, kId).GetLength(), 0);
  // The language: index and name change together or not at all.
  WalkFailures(
      [] {
        GetResourceStringRegistry().languageName = VKWideString();
        SetResourceStringLanguage(u"de");
      },
      [] { SetResourceStringLanguage(u"fr"); },
      [] {
        EXPECT_EQ(TextOf(GetResourceStringLanguage(false)), u"de");
        EXPECT_EQ(GetResourceStringRegistry().languageIndex.load(), 1);
      });
  // Leave the registry as loading left it, for the tests after this one.
  SetResourceStringLanguage(u"en");
  GetResourceStringRegistry().languageName = VKWideString();
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "blocks were lost";
#endif
}

}  // namespace
