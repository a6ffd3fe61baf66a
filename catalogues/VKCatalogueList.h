// VKCatalogueList.h - every catalogue of the library, in registration order.
//
// The one place that fixes the order. Records link themselves at the head of
// the registry's list, so the host walks them from the last line to the
// first. The order must not come from the link order of the sources (which
// no standard fixes): the load sequence registers them from this list.
//
// X(name, message count)
#ifndef VK_CATALOGUES_VKCATALOGUELIST_H
#define VK_CATALOGUES_VKCATALOGUELIST_H

#define VK_CATALOGUES(X)       \
  X(clr_host, 22)              \
  X(project_ui, 1)             \
  X(database_access, 46)       \
  X(database_schema_labels, 3) \
  X(meta_tooling, 0)           \
  X(documentation_output, 20)  \
  X(mapping_links, 8)          \
  X(text_encoding, 33)         \
  X(shared_resources, 32)      \
  X(db_codegen_limits, 3)      \
  X(mapping_generation, 4)     \
  X(dialog_controls, 46)       \
  X(crypto_messages, 37)       \
  X(severity_labels, 10)       \
  X(ai_service, 20)            \
  X(jvm_host, 16)              \
  X(json_validation, 152)      \
  X(color_names, 16)           \
  X(structure_model, 62)       \
  X(markup_checks, 182)        \
  X(job_messages, 6)           \
  X(proxy_transport, 2)        \
  X(mapping_engine, 174)       \
  X(system_io, 66)             \
  X(template_language, 29)     \
  X(pattern_syntax, 22)        \
  X(resource_files, 23)        \
  X(ai_chat_ui, 9)             \
  X(resource_resolution, 2)    \
  X(report_formula, 161)       \
  X(report_table, 50)          \
  X(report_versioning, 29)     \
  X(rule_language, 11)         \
  X(rule_parser, 1)            \
  X(filing_rules_eu, 99)       \
  X(report_calculation, 24)    \
  X(filing_rules_banking, 89)  \
  X(filing_rules_resolution, 28) \
  X(filing_rules_insurance, 58) \
  X(mapping_core, 121)         \
  X(mapping_view, 369)         \
  X(generator_messages, 4)     \
  X(package_catalog, 83)       \
  X(editor_filters, 9)         \
  X(database_ui, 702)          \
  X(statement_kinds, 22)       \
  X(xml_signature, 37)         \
  X(application_shell, 73)

#endif
