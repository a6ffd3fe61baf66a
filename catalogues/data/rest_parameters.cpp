// rest_parameters.cpp - texts of the rest_parameters catalogue: names of REST parameters and
// malformed content types.
#include "catalogues/VKCatalogueData.h"

namespace {
// Collects the texts for REST parameter names that are empty or invalid and for content types that
// cannot be parsed. The content-type rows follow the parts of the value from left to right, so
// each names the first thing that is absent: "text/" has no subtype, "text/plain a=b" no
// semicolon, and "text/plain; =b" no parameter name. Separate rows deal with repeated parameters
// and with '*' as type or subtype.
constexpr TCatalogueEntry kRestParameters[] = {
    {u"EmptyQueryParameterName", u"Es wurde ein leerer Abfrageparametername gefunden.", ""},
    {u"EmptyMatrixParameterName", u"Es wurde ein leerer Matrixparametername gefunden.", ""},
    {u"EmptyTemplateParameterName", u"Es wurde ein leerer Vorlagenparametername gefunden.", ""},
    {u"TemplateParamClosingBracketMissing",
     u"Die schließende Klammer '\\}' für den Vorlagenparameter fehlt.",
     ""},
    {u"TemplateParamNameInvalid", u"Der Vorlagenparametername '{name}' ist ungültig.", "{name}"},
    {u"MatrixParamNameInvalid", u"Der Matrixparametername '{name}' ist ungültig.", "{name}"},
    {u"QueryParamNameInvalid", u"Der Abfrageparametername '{name}' ist ungültig.", "{name}"},
    {u"InvalidContentTypeEmpty", u"Der Inhaltstyp ist leer.", ""},
    {u"InvalidContentTypeMissingType", u"Im Inhaltstyp fehlt der Typ.", ""},
    {u"InvalidContentTypeMissingSubtype",
     u"Im Inhaltstyp fehlt der Untertyp nach dem Schrägstrich.",
     ""},
    {u"InvalidContentTypeMissingParameterStart",
     u"Im Inhaltstyp fehlt das Semikolon vor einem Parameter.",
     ""},
    {u"InvalidContentTypeMissingParameterName",
     u"Im Inhaltstyp fehlt der Name eines Parameters.",
     ""},
    {u"InvalidContentTypeMissingParameterEqual",
     u"Im Inhaltstyp fehlt das Gleichheitszeichen nach einem Parameternamen.",
     ""},
    {u"InvalidContentTypeMissingParameterValue",
     u"Im Inhaltstyp fehlt der Wert eines Parameters.",
     ""},
    {u"InvalidContentTypeMissingQuoteOrInvalid",
     u"Im Inhaltstyp ist ein Parameterwert ungültig oder es fehlt sein schließendes "
     u"Anführungszeichen.",
     ""},
    {u"InvalidContentTypeRepeatedParameterName",
     u"Der Parameter '{name}' ist im Inhaltstyp mehrfach angegeben.",
     "{name}"},
    {u"InvalidContentTypeWildcardType", u"Im Inhaltstyp ist '*' als Typ nicht zulässig.", ""},
    {u"InvalidContentTypeWildcardSubtype",
     u"Im Inhaltstyp ist '*' als Untertyp nicht zulässig.",
     ""},
    {},
};
}  // namespace

// TemplateParamClosingBracketMissing shows a literal closing bracket, written \\} in the source so
// that a backslash stays before it in the string; its placeholder list is accordingly empty. Rows
// with {name} need the offending name from the caller.
VK_CATALOGUE(rest_parameters, kRestParameters);
