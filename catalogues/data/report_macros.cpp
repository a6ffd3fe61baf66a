// report_macros.cpp - texts of the report_macros catalogue: the one label of the business-report
// macros.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kReportMacros[] = {
    {u"nothing", u"nichts", ""},
    {},
};
}  // namespace

VK_CATALOGUE(report_macros, kReportMacros);
