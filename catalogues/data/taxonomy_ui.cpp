// taxonomy_ui.cpp - texts of the taxonomy_ui catalogue: the window that manages XBRL taxonomies and
// taxonomy packages.
//
// Messages 0 and 1, the errors of reading and writing the configuration
// file, begin with a straight double quotation mark that no second one
// closes.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kTaxonomyUi[] = {
    {u"ReadConfigFileError",
     u"\"Die Konfigurationsdatei '{path}' konnte nicht gelesen werden:\n\n{error}",
     "{path}{error}"},
    {u"WriteConfigFileError",
     u"\"Die Konfigurationsdatei '{path}' konnte nicht geschrieben werden:\n\n{error}",
     "{path}{error}"},
    {u"LoadTaxonomyPackagesCaption", u"XBRL-Taxonomiepakete laden", ""},
    {u"TaxonomyPackagesAlreadyLoadedMsg",
     u"Für die Taxonomie '{taxonomy}' sind bereits folgende Taxonomiepakete geladen: {packages}",
     "{taxonomy}{packages}"},
    {u"LoadTaxonomyPackageError",
     u"Das XBRL-Taxonomiepaket '{file}' konnte nicht geladen werden:\n\n{error}",
     "{file}{error}"},
    {u"DefaultTaxonomyName", u"Neue Taxonomie", ""},
    {u"EmptyNameMsg", u"Geben Sie einen Namen für die Taxonomie ein.", ""},
    {u"AmbiguousNameMsg",
     u"Eine Taxonomie mit dem Namen '{name}' ist bereits vorhanden. Wählen Sie einen anderen "
     u"Namen.",
     "{name}"},
    {u"TaxonomyPackagesDescription",
     u"Ein Taxonomiepaket ist eine ZIP-Datei, die die Dateien einer XBRL-Taxonomie zusammen mit "
     u"Metadaten und einem Katalog enthält. Eine Taxonomie, deren Paket geladen ist, wird aus dem "
     u"Paket gelesen statt aus dem Internet.",
     ""},
    {u"RequestTaxonomyPackagesReload",
     u"Laden Sie die Taxonomiepakete neu, damit die Änderungen wirksam werden.",
     ""},
    {},
};
}  // namespace

VK_CATALOGUE(taxonomy_ui, kTaxonomyUi);
