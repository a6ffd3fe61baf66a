// severity_labels.cpp - texts of the severity_labels catalogue: names of message
// severities and of the parts of a message in the message windows.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kSeverityLabels[] = {
    {u"FatalError", u"Schwerwiegender Fehler", ""},
    {u"Error", u"Fehler", ""},
    {u"Inconsistency", u"Inkonsistenz", ""},
    {u"Warning", u"Warnung", ""},
    {u"Info", u"Information", ""},
    {u"Details", u"Einzelheiten", ""},
    {u"Reason", u"Ursache", ""},
    {u"CustomMessage", u"Benutzerdefinierte Meldung", ""},
    {u"Hint", u"Hinweis", ""},
    // The trailing blank is part of the text: what follows is written right after it.
    {u"Line", u"Zeile ", ""},
    {},
};
}  // namespace

VK_CATALOGUE(severity_labels, kSeverityLabels);
