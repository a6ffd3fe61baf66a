// editor_filters.cpp - texts of the editor_filters catalogue: the text editor's
// filters for the parts of an XML document.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kEditorFilters[] = {
    {u"FilterElementNames", u"Elementnamen", ""},
    {u"FilterElementContents", u"Elementinhalte", ""},
    {u"FilterAttributeNames", u"Attributnamen", ""},
    {u"FilterAttributeContents", u"Attributinhalte", ""},
    {u"FilterComments", u"Kommentare", ""},
    {u"FilterCData", u"CDATA-Abschnitte", ""},
    {u"FilterPI", u"Verarbeitungsanweisungen", ""},
    {u"FilterRest", u"Sonstiger Text", ""},
    {u"FilterToggleAll", u"Alle ein-/ausschalten", ""},
    {},
};
}  // namespace

VK_CATALOGUE(editor_filters, kEditorFilters);
