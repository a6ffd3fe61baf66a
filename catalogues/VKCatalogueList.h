// VKCatalogueList.h - every catalogue of the library, in registration order.
//
// The one place that fixes the order. Records link themselves at the head of
// the registry's list, so the host walks them from the last line to the
// first. The order must not come from the link order of the sources (which
// no standard fixes): the load sequence registers them from this list.
//
// X(name, message count). A catalogue's line stands at its position in the
// registration order: the first line is position 1.
//
// The counts below are the one place that says how many catalogues the list
// holds and how many messages they hold in all; the list must add up to
// them, and the tests compare what the library holds with them.
#ifndef VK_CATALOGUES_VKCATALOGUELIST_H
#define VK_CATALOGUES_VKCATALOGUELIST_H
#include <cstddef>
#include <cstdint>

#define VK_CATALOGUES(X)         \
  X(clr_host, 22)                \
  X(query_session_api, 99)       \
  X(project_ui, 1)               \
  X(database_access, 46)         \
  X(database_schema_labels, 3)   \
  X(text_splitter, 90)           \
  X(meta_tooling, 0)             \
  X(pdf_reader, 172)             \
  X(text_parser_ui, 2)           \
  X(documentation_output, 20)    \
  X(taxonomy_ui, 10)             \
  X(mapping_links, 8)            \
  X(text_encoding, 33)           \
  X(schema_model, 485)           \
  X(namespace_checks, 7)         \
  X(shared_resources, 32)        \
  X(db_codegen_limits, 3)        \
  X(mapping_generation, 4)       \
  X(dialog_controls, 46)         \
  X(crypto_messages, 37)         \
  X(flat_file_fields, 3)         \
  X(severity_labels, 10)         \
  X(ai_service, 20)              \
  X(format_patterns, 15)         \
  X(jvm_host, 16)                \
  X(json_validation, 152)        \
  X(api_description, 4)          \
  X(graph_query, 42)             \
  X(color_names, 16)             \
  X(structure_model, 62)         \
  X(markup_checks, 182)          \
  X(job_messages, 6)             \
  X(binary_fields, 4)            \
  X(proxy_transport, 2)          \
  X(mapping_engine, 174)         \
  X(system_io, 66)               \
  X(template_language, 29)       \
  X(pattern_syntax, 22)          \
  X(resource_files, 23)          \
  X(ai_chat_ui, 9)               \
  X(resource_resolution, 2)      \
  X(report_macros, 1)            \
  X(report_taxonomy, 300)        \
  X(inline_report, 66)           \
  X(report_formula, 161)         \
  X(report_table, 50)            \
  X(report_versioning, 29)       \
  X(rule_language, 11)           \
  X(rule_parser, 1)              \
  X(filing_rules_eu, 99)         \
  X(report_calculation, 24)      \
  X(filing_rules_banking, 89)    \
  X(filing_rules_resolution, 28) \
  X(filing_rules_insurance, 58)  \
  X(service_import, 22)          \
  X(query_engines, 1398)         \
  X(mapping_core, 121)           \
  X(mapping_view, 369)           \
  X(generator_messages, 4)       \
  X(package_catalog, 83)         \
  X(editor_filters, 9)           \
  X(datetime_ranges, 12)         \
  X(database_ui, 702)            \
  X(server_deployment_ui, 65)    \
  X(diagram_settings, 173)       \
  X(schema_templates, 44)        \
  X(interchange_checks, 92)      \
  X(service_security_ui, 78)     \
  X(rest_parameters, 18)         \
  X(statement_kinds, 22)         \
  X(xml_signature, 37)           \
  X(service_description, 3)      \
  X(application_shell, 73)

inline constexpr std::size_t kCatalogueCount = 73;
inline constexpr std::int64_t kCatalogueMessageTotal = 6221;

#define VK_CATALOGUE_ONE(name, n) +1
#define VK_CATALOGUE_MESSAGES(name, n) +(n)
static_assert(0 VK_CATALOGUES(VK_CATALOGUE_ONE) == kCatalogueCount,
              "the catalogue list holds another number of catalogues than kCatalogueCount");
static_assert(0 VK_CATALOGUES(VK_CATALOGUE_MESSAGES) == kCatalogueMessageTotal,
              "the catalogue list's message counts add up to another total than "
              "kCatalogueMessageTotal");
#undef VK_CATALOGUE_MESSAGES
#undef VK_CATALOGUE_ONE

#endif
