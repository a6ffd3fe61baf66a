// report_calculation.cpp - texts of the report_calculation catalogue: XBRL Calculations 1.1: duplicate
// facts, inconsistent totals and what the Open Information Model cannot hold.
//
// Message 6, a sub-message of the inconsistent totals, keeps its English text.
#include "catalogues/VKCatalogueData.h"

namespace {
// Supplies the texts for checking XBRL calculations and for report content that the Open
// Information Model cannot represent. A row joins a key, a text and the placeholders of that text
// in order of first appearance; the table then goes to the catalogue macro as a whole. Several
// findings are spread over related rows: a main message, a row ending in _reason that explains it,
// and a row ending in _submsg for the contribution of one concept. Other rows come in pairs, for
// rounding against truncation or for the source against the target of an arc. An empty row closes
// the table.
constexpr TCatalogueEntry kReportCalculation[] = {
    {u"disallowedDuplicateFactsUsingTruncation", u"Das Binding der Berechnung {calculationArc} enthält die doppelt vorhandenen Facts {fact} und {fact2}, deren Werte {value} und {value2} bei Verwendung der Kürzung inkonsistent sind.", "{calculationArc}{fact}{fact2}{value}{value2}"},
    {u"duplicateCalculationRelationships", u"Die Berechnungs-Arcs {arc} und {arc2} definieren beide eine Beziehung von {from} nach {to}.", "{arc}{arc2}{from}{to}"},
    {u"excessDigits", u"Der Wert '{value}' des Fakts {fact} hat mehr Stellen, als sein Attribut 'decimals' zulässt.", "{value}{fact}"},
    {u"inconsistentCalculationUsingRounding", u"Die Berechnung ist bei Rundung inkonsistent: Für die Werte {values} mit {dp} Dezimalstellen passt die gemeldete Summe {reported_total} nicht zur berechneten Summe {calculated_total}.", "{values}{dp}{reported_total}{calculated_total}"},
    {u"inconsistentCalculationUsingTruncation", u"Die Berechnung ist bei Kürzung inkonsistent: Für die Werte {values} mit {dp} Dezimalstellen passt die gemeldete Summe {reported_total} nicht zur berechneten Summe {calculated_total}.", "{values}{dp}{reported_total}{calculated_total}"},
    {u"inconsistentCalculation_reason", u"Der Wertebereich der gemeldeten Summe überschneidet sich nicht mit dem Wertebereich der berechneten Summe.", ""},
    {u"inconsistentCalculation_submsg",
     u"Concept {concept} with values {values} and weight {weight} contributes the interval {contribution_interval}.",
     "{concept}{values}{weight}{contribution_interval}"},
    {u"oimIncompatibleReportWarning", u"Der Bericht {xbrl} ist nicht mit dem Open Information Model vereinbar.", "{xbrl}"},
    {u"tuplesInReportWarning", u"Der Bericht {xbrl} enthält Tupel.", "{xbrl}"},
    {u"tuplesInReportWarning_reason", u"XBRL Calculations 1.1 unterstützt keine Tupel.", ""},
    {u"nonDecimalItemNode_from", u"Das Quellkonzept {concept} des Arcs {arc} hat keinen dezimalen Datentyp.", "{concept}{arc}"},
    {u"nonDecimalItemNode_to", u"Das Zielkonzept {concept} des Arcs {arc} hat keinen dezimalen Datentyp.", "{concept}{arc}"},
    {u"disallowedDuplicateFacts", u"Die Bindung der Berechnung {calculationArc} enthält die doppelt vorhandenen Fakten {fact} und {fact2}, deren Werte '{value}' und '{value2}' bei Verwendung der Rundung inkonsistent sind.", "{calculationArc}{fact}{fact2}{value}{value2}"},
    {u"nonDimensionalSegmentScenarioContent", u"Das Element {container} des Fakts {fact} im Kontext {context} enthält den nichtdimensionalen Inhalt {content}, den das Open Information Model nicht unterstützt.", "{container}{fact}{context}{content}"},
    {u"unsupportedFraction", u"Der Fakt {fact} hat den Bruchtyp {type}, den das Open Information Model nicht unterstützt.", "{fact}{type}"},
    {u"unsupportedZeroPrecisionFact",
     u"Der Fakt {fact} hat im Attribut 'precision' den Wert 0, den das Open Information Model "
     u"nicht unterstützt.",
     "{fact}"},
    {u"inconsistentDimensionsContainer", u"Im Element {container} steht das Member {member}, im Element {container2} dagegen das Member {member2}; das Open Information Model verlangt, dass alle Dimensionen eines Kontexts im selben Element stehen.", "{container}{member}{container2}{member2}"},
    {u"unsupportedComplexTypedDimension", u"Der Fakt {fact} verwendet im Kontext {context} den komplexen Wert {member} der typisierten Dimension {dimension}, den das Open Information Model nicht unterstützt.", "{fact}{context}{member}{dimension}"},
    {u"unsupportedLinkbaseReference", u"Der Linkbase-Verweis {ref} wird vom Open Information Model nicht unterstützt.", "{ref}"},
    {u"unsupportedExternalRoleRef", u"Der Rollenverweis {roleRef} auf die externe Rollendefinition {roleType} wird vom Open Information Model nicht unterstützt.", "{roleRef}{roleType}"},
    {u"unexpectedContextContent", u"Das Element {container} des Fakts {fact} im Kontext {context} hat einen Inhalt, den das Open Information Model nicht unterstützt.", "{container}{fact}{context}"},
    {u"nonStandardFootnoteResourceRole", u"Die Fußnote {footnote} hat die Rolle {role}, die keine Standardrolle ist und vom Open Information Model nicht unterstützt wird.", "{footnote}{role}"},
    {u"unlinkedFootnoteResource", u"Die Fußnote {footnote} ist mit keinem Fakt verknüpft.", "{footnote}"},
    {u"unsupportedXmlBase", u"Das Attribut {attr} im Element {elem} wird vom Open Information Model nicht unterstützt.", "{attr}{elem}"},
    {},
};
}  // namespace

VK_CATALOGUE(report_calculation, kReportCalculation);
