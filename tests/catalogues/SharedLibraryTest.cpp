// SharedLibraryTest.cpp - the built libtessfold_de.so as the host sees it:
// loaded with dlopen, read through its one export, unloaded and loaded again.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/ResourceStringLibrary.h"
#include "catalogues/VKCatalogueList.h"
#include "platform/VKUtf16ToUtf8.h"

namespace {

using TGetFirstFn = ResourceStringLibrary* (*)();

// The registration order, position 1 first, written out on its own rather
// than read from the catalogue list, so that a line moved in the list (two
// catalogues swapped anywhere) fails the walk. A new catalogue goes here at
// the position its line takes in catalogues/VKCatalogueList.h.
const std::u16string_view kOrder[] = {
    u"clr_host",
    u"query_session_api",
    u"project_ui",
    u"database_access",
    u"database_schema_labels",
    u"text_splitter",
    u"meta_tooling",
    u"pdf_reader",
    u"text_parser_ui",
    u"documentation_output",
    u"taxonomy_ui",
    u"mapping_links",
    u"text_encoding",
    u"schema_model",
    u"namespace_checks",
    u"shared_resources",
    u"db_codegen_limits",
    u"mapping_generation",
    u"dialog_controls",
    u"crypto_messages",
    u"flat_file_fields",
    u"severity_labels",
    u"ai_service",
    u"format_patterns",
    u"jvm_host",
    u"json_validation",
    u"api_description",
    u"graph_query",
    u"color_names",
    u"structure_model",
    u"markup_checks",
    u"job_messages",
    u"binary_fields",
    u"proxy_transport",
    u"mapping_engine",
    u"system_io",
    u"template_language",
    u"pattern_syntax",
    u"resource_files",
    u"ai_chat_ui",
    u"resource_resolution",
    u"report_macros",
    u"report_taxonomy",
    u"inline_report",
    u"report_formula",
    u"report_table",
    u"report_versioning",
    u"rule_language",
    u"rule_parser",
    u"filing_rules_eu",
    u"report_calculation",
    u"filing_rules_banking",
    u"filing_rules_resolution",
    u"filing_rules_insurance",
    u"service_import",
    u"query_engines",
    u"mapping_core",
    u"mapping_view",
    u"generator_messages",
    u"package_catalog",
    u"editor_filters",
    u"datetime_ranges",
    u"database_ui",
    u"server_deployment_ui",
    u"diagram_settings",
    u"schema_templates",
    u"interchange_checks",
    u"service_security_ui",
    u"rest_parameters",
    u"statement_kinds",
    u"xml_signature",
    u"service_description",
    u"application_shell",
};

class SharedLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    m_handle = dlopen(VK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_handle, nullptr) << dlerror();
    m_getFirst = reinterpret_cast<TGetFirstFn>(dlsym(m_handle, "GetFirstResourceStringLibrary"));
    ASSERT_NE(m_getFirst, nullptr) << dlerror();
  }
  void TearDown() override {
    if (m_handle != nullptr) dlclose(m_handle);
  }
  void* m_handle = nullptr;
  TGetFirstFn m_getFirst = nullptr;
};

TEST_F(SharedLibrary, ExportGivesTheSameHeadEveryTime) {
  ResourceStringLibrary* head = m_getFirst();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(m_getFirst(), head);
}

TEST_F(SharedLibrary, HoldsEveryCatalogueAndMessage) {
  int catalogues = 0;
  std::int64_t messages = 0;
  for (const ResourceStringLibrary* r = m_getFirst(); r != nullptr; r = r->next) {
    ++catalogues;
    messages += r->count;
  }
  EXPECT_EQ(static_cast<std::size_t>(catalogues), kCatalogueCount);
  EXPECT_EQ(messages, kCatalogueMessageTotal);
  EXPECT_EQ(std::u16string_view(m_getFirst()->name), u"application_shell");
}

TEST_F(SharedLibrary, WalkRunsInReverseRegistrationOrder) {
  std::vector<std::u16string_view> walked;
  const ResourceStringLibrary* last = nullptr;
  for (const ResourceStringLibrary* r = m_getFirst(); r != nullptr; r = r->next) {
    walked.emplace_back(r->name);
    last = r;
  }
  ASSERT_EQ(std::size(kOrder), kCatalogueCount);
  ASSERT_EQ(walked.size(), kCatalogueCount);
  // The walk runs from the last position to the first; each position that
  // holds another catalogue is named.
  for (std::size_t i = 0; i < kCatalogueCount; ++i) {
    const std::u16string_view want = kOrder[kCatalogueCount - 1 - i];
    EXPECT_EQ(walked[i], want) << "registration position " << kCatalogueCount - i << " holds "
                               << VKUtf16ToUtf8(std::u16string(walked[i]).c_str()) << ", not "
                               << VKUtf16ToUtf8(std::u16string(want).c_str());
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(std::u16string_view(last->name), u"clr_host");
  EXPECT_EQ(std::u16string_view(last->getKey(last, 0)), u"cannot_load_ms_core_dll");
  EXPECT_EQ(std::u16string_view(last->getText(last, 0)), u"mscoree.dll kann nicht geladen werden.");
}

// The defined, non-local symbols of the library's dynamic symbol table.
std::vector<std::string> DynamicExports(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> image((std::istreambuf_iterator<char>(file)), {});
  std::vector<std::string> names;
  if (image.size() < sizeof(Elf64_Ehdr)) return names;
  const auto* elf = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + elf->e_shoff);
  for (int i = 0; i < elf->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
    const auto* symbols = reinterpret_cast<const Elf64_Sym*>(image.data() + sections[i].sh_offset);
    const std::size_t count = sections[i].sh_size / sizeof(Elf64_Sym);
    for (std::size_t s = 0; s < count; ++s) {
      const unsigned bind = ELF64_ST_BIND(symbols[s].st_info);
      if (symbols[s].st_shndx == SHN_UNDEF || bind == STB_LOCAL) continue;
      names.emplace_back(strings + symbols[s].st_name);
      // A unique symbol would keep the library loaded after dlclose.
      EXPECT_NE(bind, static_cast<unsigned>(STB_GNU_UNIQUE)) << names.back();
    }
  }
  return names;
}

TEST(SharedLibraryImage, ExportsOnlyTheEntryPoint) {
  EXPECT_EQ(DynamicExports(VK_LIBRARY_PATH),
            std::vector<std::string>{"GetFirstResourceStringLibrary"});
}

TEST(SharedLibraryImage, UnloadsAndLoadsAgain) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    void* handle = dlopen(VK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto getFirst = reinterpret_cast<TGetFirstFn>(dlsym(handle, "GetFirstResourceStringLibrary"));
    ASSERT_NE(getFirst, nullptr);
    const ResourceStringLibrary* head = getFirst();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(std::u16string_view(head->name), kOrder[std::size(kOrder) - 1]);
    ASSERT_EQ(dlclose(handle), 0);
    // Really gone: asking for it without loading finds nothing.
    EXPECT_EQ(dlopen(VK_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
  }
}

// A program that loaded and unloaded the library exits cleanly: what the
// library put on its unload list ran at each unload, while its code was
// still there, under every runtime (the test command runs this under
// ThreadSanitizer too).
TEST(SharedLibraryUnload, TwiceAndThenTheProgramExits) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (int round = 0; round < 2; ++round) {
          void* handle = dlopen(VK_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
          if (handle == nullptr) std::_Exit(2);
          auto getFirst =
              reinterpret_cast<TGetFirstFn>(dlsym(handle, "GetFirstResourceStringLibrary"));
          if (getFirst == nullptr || getFirst() == nullptr) std::_Exit(3);
          if (dlclose(handle) != 0) std::_Exit(4);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
