// mapping_links.cpp - texts of the mapping_links catalogue: the kinds of objects a link in a
// mapping points to.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kMappingLinks[] = {
    {u"link_component", u"Komponente", ""},
    {u"link_datapoint", u"Konnektor", ""},
    {u"link_connection", u"Verbindung", ""},
    {u"link_document", u"Dokument", ""},
    {u"link_udf", u"Benutzerdefinierte Funktion", ""},
    {u"link_structurenode", u"Strukturknoten", ""},
    {u"MainMappingDisplayName", u"Hauptzuordnung", ""},
    {u"NodeFunctionDisplayName", u"Knotenfunktion", ""},
    {},
};
}  // namespace

VK_CATALOGUE(mapping_links, kMappingLinks);
