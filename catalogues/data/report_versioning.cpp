// report_versioning.cpp - texts of the report_versioning catalogue: XBRL versioning reports:
// assignments, events and the identifiers of concepts, resources and dimensions.
#include "catalogues/VKCatalogueData.h"

namespace {
// Provides the German texts for errors in XBRL versioning reports, from a wrong document element
// through assignments and change events to identifiers that do not resolve. The keys carry the
// structure: a row ending in _hint adds to its main message, while _missing and _type split one
// error by cause. In the identifier rows, _missing means that nothing was found, and _type means
// that something was found but is of the wrong kind. The _type rows therefore have one placeholder
// more, {concept} or {target}, to name what was found. The closing macro publishes the finished
// table under the catalogue's name.
constexpr TCatalogueEntry kReportVersioning[] = {
    {u"noVersioningReport", u"Das Element {element} ist kein gültiges Dokument-Element für einen XBRL Versioning-Bericht.", "{element}"},
    {u"noVersioningReport_hint", u"Das Dokument-Element eines Versioning-Berichts muss das Element {root} sein.", "{root}"},
    {u"invalidDTSIdentifier", u"Das Element {element} bezeichnet keine gültige DTS.", "{element}"},
    {u"invalidAssignmentRef", u"Der Wert '{value}' des Attributs {attribute} im Element {element} verweist auf keine gültige Zuweisung.", "{value}{attribute}{element}"},
    {u"invalidRoleChange", u"Der Wert '{value}' im Element {element} ist für eine Rollenänderung ungültig.", "{value}{element}"},
    {u"invalidNamespaceMapping", u"Der Wert '{value}' im Element {element} ist für eine Namespace-Zuordnung ungültig.", "{value}{element}"},
    {u"invalidReferencedVersioningReport", u"Das Element {element} verweist mit dem Wert '{value}' auf keinen gültigen Versioning-Bericht.", "{element}{value}"},
    {u"invalidConceptReference", u"Der Wert '{value}' im Element {element} bezeichnet kein Konzept der DTS.", "{value}{element}"},
    {u"invalidItemConceptIdentifier", u"Die Konzeptkennung '{value}' im Element {element} muss ein Item bezeichnen, {concept} ist jedoch kein Item.", "{value}{element}{concept}"},
    {u"invalidTupleConceptIdentifier", u"Die Konzeptkennung '{value}' im Element {element} muss ein Tupel bezeichnen, {concept} ist jedoch kein Tupel.", "{value}{element}{concept}"},
    {u"illegalSchemaAttributeChangeEvent", u"Für die Konzepte {fromConcept} und {toConcept} ist das Ereignis {event} zur Änderung des Schemaattributs {attribute} unzulässig.", "{fromConcept}{toConcept}{event}{attribute}"},
    {u"illegalCustomAttributeEvent", u"Die Attributkennung {identifier} des benutzerdefinierten Attributereignisses {event} ist für das Attribut {attribute} mit dem Wert '{value}' unzulässig.", "{identifier}{event}{attribute}{value}"},
    {u"invalidAttributeCorrespondence", u"Die Attribute Identifier {fromIdentifier} und {toIdentifier} des benutzerdefinierten Attribute Event {event} referenzieren die nicht-äquivalenten Attribute {fromAttribute} und {toAttribute}.", "{fromIdentifier}{toIdentifier}{event}{fromAttribute}{toAttribute}"},
    {u"invalidConceptCorrespondence", u"Die Konzeptkennungen {fromIdentifier} und {toIdentifier} des Ereignisses {event} verweisen auf die nicht äquivalenten Konzepte {fromConcept} und {toConcept}.", "{fromIdentifier}{toIdentifier}{event}{fromConcept}{toConcept}"},
    {u"invalidResourceIdentifier_missing", u"Die Ressourcenkennung '{value}' im Element {element} verweist auf keine vorhandene Ressource.", "{value}{element}"},
    {u"invalidResourceIdentifier_type",
     u"Die Ressourcenkennung '{value}' im Element {element} verweist nicht auf eine Ressource des "
     u"erwarteten Typs, sondern auf {target}.",
     "{value}{element}{target}"},
    {u"invalidConceptLabelIdentifier", u"Für das Konzept {concept} ist die Ressource {resource} im Element {element} kein Label.", "{concept}{resource}{element}"},
    {u"invalidConceptReferenceIdentifier", u"Für das Konzept {concept} ist die Ressource {resource} im Element {element} keine Referenz.", "{concept}{resource}{element}"},
    {u"inconsistentPhysicalAttribute_missing", u"Der Wert '{value}' des Attributs {attribute} im Ereignis {event} fehlt in der DTS {DTS} am Konzept {concept}.", "{value}{attribute}{event}{DTS}{concept}"},
    {u"inconsistentPhysicalAttribute_prohibited", u"Der Wert '{value}' des Attributs {attribute} im Ereignis {event} darf am Konzept {concept} der DTS {DTS} nicht vorhanden sein.", "{value}{attribute}{event}{concept}{DTS}"},
    {u"invalidTypedDimensionIdentifier_missing", u"Die Konzeptkennung '{value}' im Element {element} verweist auf keine vorhandene typisierte Dimension.", "{value}{element}"},
    {u"invalidTypedDimensionIdentifier_type", u"Die Konzeptkennung '{value}' im Element {element} muss eine typisierte Dimension bezeichnen, {concept} ist jedoch keine.", "{value}{element}{concept}"},
    {u"invalidExplicitDimensionIdentifier_missing", u"Die Konzeptkennung '{value}' im Element {element} verweist auf keine vorhandene explizite Dimension.", "{value}{element}"},
    {u"invalidExplicitDimensionIdentifier_type", u"Die Konzeptkennung '{value}' im Element {element} muss eine explizite Dimension bezeichnen, {concept} ist jedoch keine.", "{value}{element}{concept}"},
    {u"duplicateExplicitDimensionAspect", u"Im Element {element} beziehen sich {ref1} und {ref2} auf dieselbe explizite Dimension {concept}.", "{element}{ref1}{ref2}{concept}"},
    {u"duplicateTypedDimensionAspect", u"Im Element {element} beziehen sich {ref1} und {ref2} auf dieselbe typisierte Dimension {concept}.", "{element}{ref1}{ref2}{concept}"},
    {u"invalidURI", u"Der Wert '{value}' des Attributs {attribute} im Element {element} ist keine gültige URI.", "{value}{attribute}{element}"},
    {u"invalidLinkElement", u"Der Wert '{value}' des Attributs {attribute} im Element {element} bezeichnet kein gültiges Link-Element.", "{value}{attribute}{element}"},
    {u"invalidArcElement", u"Der Wert '{value}' des Attributs {attribute} im Element {element} bezeichnet kein gültiges Arc-Element.", "{value}{attribute}{element}"},
    {},
};
}  // namespace

// The third column follows the German word order, not a fixed order of parameters, so rewording a
// text can require reordering it. The two inconsistentPhysicalAttribute rows show this: the
// _missing text mentions the DTS before the concept and lists {DTS}{concept}, while the
// _prohibited text mentions the concept first and lists {concept}{DTS}. Both spell {DTS} in
// capitals, and text and list must agree on that. Names beginning with from and to keep the two
// sides of a comparison apart; swapping them would still give a readable sentence, but one that
// blames the wrong side.
VK_CATALOGUE(report_versioning, kReportVersioning);
