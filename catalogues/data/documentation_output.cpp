// documentation_output.cpp - texts of the documentation_output catalogue: the
// documentation generator, its output formats and their file-dialog filters.
#include "catalogues/VKCatalogueData.h"

namespace {
// A FileFilter text is a description and a pattern, each closed by a bar. Because of the final
// bar, filters can be joined directly: the RTF and PDF rows together give "RTF-Dateien
// (*.rtf)|*.rtf|PDF-Dateien (*.pdf)|*.pdf|". Dropping a bar would shift the pairs. The extensions
// appear in both halves and must change together, as the dialog shows the first and filters by the
// second.
constexpr TCatalogueEntry kDocumentationOutput[] = {
    {u"FixedDesign", u"Festgelegtes Design für {type}-Dokumentation im HTML-, Word- oder RTF-Format.",
     "{type}"},
    {u"WrongWordVersion",
     u"Für die Ausgabe im Word-Format ist eine unterstützte Version von Microsoft Word erforderlich.",
     ""},
    {u"InvalidFilenName",
     u"Wenn der Dateiname '#' enthält, funktionieren die Links zu aufgeteilten Ausgabedateien und "
     u"referenzierte Bildern nicht!\nSoll der Dateiname geändert werden?",
     ""},
    {u"CannotSaveDiagram", u"Das Diagramm konnte nicht in der Datei '{file}' gespeichert werden.",
     "{file}"},
    {u"FileFilterHtml", u"HTML-Dateien (*.html;*.htm)|*.html;*.htm|", ""},
    {u"FileFilterHtmlOnly", u"HTML-Dateien (*.html)|*.html|", ""},
    {u"FileFilterWord", u"Word-Dokumente (*.doc)|*.doc|", ""},
    {u"FileFilterWord2007", u"Word-2007-Dokumente (*.docx)|*.docx|", ""},
    {u"FileFilterRtf", u"RTF-Dateien (*.rtf)|*.rtf|", ""},
    {u"FileFilterPdf", u"PDF-Dateien (*.pdf)|*.pdf|", ""},
    {u"FileFilterXml", u"XML-Dateien (*.xml)|*.xml|", ""},
    {u"FileFilterHgt", u"Harrowglint-Stylesheets (*.hgt)|*.hgt|", ""},
    {u"NameColumn", u"Name", ""},
    {u"ValueColumn", u"Wert", ""},
    {u"Schema", u"XML Schema", ""},
    {u"Wsdl", u"WSDL", ""},
    {u"Xbrl", u"XBRL", ""},
    {u"NoteMessagesWindow", u"Beachten Sie die Einträge im Fenster 'Meldungen'.", ""},
    {u"DocumentationGeneration", u"Dokumentationsgenerierung", ""},
    {u"StartingHarrowglint", u"Harrowglint wird gestartet.", ""},
    {},
};
}  // namespace

// FileFilterHtml also matches *.htm, while FileFilterHtmlOnly matches *.html alone, so the two are
// not interchangeable.
VK_CATALOGUE(documentation_output, kDocumentationOutput);
