// rest_parameters.cpp - texts of the rest_parameters catalogue: names of REST parameters and
// malformed content types.
#include "catalogues/VKCatalogueData.h"

namespace {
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
    {u"InvalidContentTypeEmpty", u"Der Content-Type ist leer.", ""},
    {u"InvalidContentTypeMissingType", u"Im Content-Type fehlt der Typ.", ""},
    {u"InvalidContentTypeMissingSubtype",
     u"Im Content-Type fehlt der Untertyp nach dem Schrägstrich.",
     ""},
    {u"InvalidContentTypeMissingParameterStart",
     u"Im Content-Type fehlt das Semikolon vor einem Parameter.",
     ""},
    {u"InvalidContentTypeMissingParameterName",
     u"Im Content-Type fehlt der Name eines Parameters.",
     ""},
    {u"InvalidContentTypeMissingParameterEqual",
     u"Im Content-Type fehlt das Gleichheitszeichen nach einem Parameternamen.",
     ""},
    {u"InvalidContentTypeMissingParameterValue",
     u"Im Content-Type fehlt der Wert eines Parameters.",
     ""},
    {u"InvalidContentTypeMissingQuoteOrInvalid",
     u"Im Content-Type ist ein Parameterwert ungültig oder es fehlt sein schließendes "
     u"Anführungszeichen.",
     ""},
    {u"InvalidContentTypeRepeatedParameterName",
     u"Der Parameter '{name}' ist im Content-Type mehrfach angegeben.",
     "{name}"},
    {u"InvalidContentTypeWildcardType", u"Im Content-Type ist '*' als Typ nicht zulässig.", ""},
    {u"InvalidContentTypeWildcardSubtype",
     u"Im Content-Type ist '*' als Untertyp nicht zulässig.",
     ""},
    {},
};
}  // namespace

VK_CATALOGUE(rest_parameters, kRestParameters);
