// service_description.cpp - texts of the service_description catalogue: errors of WADL service
// description documents.
#include "catalogues/VKCatalogueData.h"

namespace {
// Stores the WADL error texts, whose \n escapes split a message into a summary line and detail
// lines, so whatever displays them has to cope with several lines.
constexpr TCatalogueEntry kServiceDescription[] = {
    {u"WadlWrongRoot",
     u"Keine WADL-Datei oder falsche Version.\n\"{tag}\" Es wird ein Root-Element mit dem "
     u"XML-Namespace-Namen \"{ns}\" erwartet.",
     "{tag}{ns}"},
    {u"WadlInvalidReference",
     u"Fehler in WADL-Datei. Ungültiger Verweis.\nElement: {element}\nID: {id}",
     "{element}{id}"},
    {u"WadlInvalidAttributeValue",
     u"Fehler in WADL-Datei. Ungültiger Attributwert.\nElement: {element}\nAttribut: "
     u"{attribute}\nWert: {value}",
     "{element}{attribute}{value}"},
    {},
};
}  // namespace

// In WadlWrongRoot the quotes around {tag} and {ns} belong to the text; callers pass the bare
// values.
VK_CATALOGUE(service_description, kServiceDescription);
