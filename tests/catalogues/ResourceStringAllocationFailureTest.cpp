// ResourceStringAllocationFailureTest.cpp - texts by id and the language when
// string storage runs out: the failure surfaces, the registry keeps what it
// held, and nothing is lost.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "catalogues/ResourceStringRegistry.h"
#include "catalogues/ResourceStringServices.h"
#include "catalogues/VKLibraryLoad.h"
#include "tests/string/VKFailingStringAllocator.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::u16string TextOf(const VKWideString& s) { return std::u16string(s.GetText(), s.GetLength()); }

// Runs op with the n-th block failing, for every n the operation asks for and
// both kinds of failure, each time from the state reset() makes; check then
// looks at the registry.
template <class TReset, class TOp, class TCheck>
void WalkFailures(TReset reset, TOp op, TCheck check) {
  using TFailure = VKFailingStringAllocator::TFailure;
  int blocks = 0;
  reset();
  {
    const VKFailingStringAllocator count(0, TFailure::kThrow);
    op();
    blocks = count.Allocations();
  }
  ASSERT_GT(blocks, 0);
  for (const TFailure failure : {TFailure::kThrow, TFailure::kNoBlock}) {
    for (int n = 1; n <= blocks; ++n) {
      SCOPED_TRACE("block " + std::to_string(n) +
                   (failure == TFailure::kThrow ? " throws" : " is none"));
      reset();
      {
        const VKFailingStringAllocator fail(n, failure);
        try {
          op();
          ADD_FAILURE() << "the operation succeeded";
        } catch (const std::bad_alloc&) {
          EXPECT_EQ(failure, TFailure::kThrow);
        } catch (const std::runtime_error& e) {
          EXPECT_EQ(failure, TFailure::kNoBlock);
          EXPECT_STREQ(e.what(), "VKString::_AllocateStorage out of memory!");
        }
      }
      check();
    }
  }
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
