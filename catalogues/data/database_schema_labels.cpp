// database_schema_labels.cpp - texts of the database_schema_labels
// catalogue: labels of attributes of database schema objects.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kDatabaseSchemaLabels[] = {
    {u"AttributeObjectName", u"Name", ""},
    {u"AttributeViewDefinition", u"Sichtdefinition", ""},
    {u"AttributeColumnOrdinal", u"Ordinalposition", ""},
    {},
};
}  // namespace

VK_CATALOGUE(database_schema_labels, kDatabaseSchemaLabels);
