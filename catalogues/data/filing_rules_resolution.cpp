// filing_rules_resolution.cpp - texts of the filing_rules_resolution catalogue: the filing rules of the Single
// Resolution Board.
#include "catalogues/VKCatalogueData.h"

namespace {
// Keys ending in _hint hold advice on how to correct a report and take no values; the other rows
// name the fact, indicator or domain concerned. One hint can serve several findings:
// emptyNilUsed_hint fits both nilUsed and emptyUsed, and inappropriateDecimalsValue_hint covers
// monetary and integer facts, while percentages have their own. Capitalised words such as MUSS,
// DÜRFEN NICHT and SOLLTEN KEINE carry the binding force of a rule, so rewording must keep both
// the verb and its capitals.
constexpr TCatalogueEntry kFilingRulesResolution[] = {
    {u"filingRulesCheckCanceled", u"Die Überprüfung der SRB Filing Rules wurde vom Benutzer abgebrochen.", ""},
    {u"dateOutOfRange", u"Das Datum '{value}' des Fakts {fact} liegt außerhalb des zulässigen Bereichs.", "{value}{fact}"},
    {u"duplicateFilingIndicator", u"Der Filing Indicator {find1} ist für den Meldebogen {unit} mehrfach angegeben; je Meldebogen DARF NUR ein Filing Indicator angegeben sein.", "{find1}{unit}"},
    {u"invalidFilingIndicatorValue", u"Der Code {code} des Filing Indicators {find} bezeichnet keinen gültigen Meldebogen.", "{code}{find}"},
    {u"noNegativeFilingIndicators", u"Der Filing Indicator {find} für den Meldebogen {code} ist negativ; negative Filing Indicators DÜRFEN NICHT gemeldet werden.", "{find}{code}"},
    {u"missingFilingIndicator", u"Für den Meldebogen {code} fehlt der Filing Indicator.", "{code}"},
    {u"currencyOfMonetaryFactNotEuro", u"Der monetäre Fakt {fact} ist in der Währung {currency} angegeben; monetäre Fakten MÜSSEN in Euro gemeldet werden.", "{fact}{currency}"},
    {u"currencyOfMonetaryFactNotEuro_hint", u"Geben Sie monetäre Werte in Euro an und verwenden Sie eine Einheit mit dem Maß 'iso4217:EUR'.", ""},
    {u"nilUsed", u"Der Fakt {fact} ist null (xsi:nil=\"true\"); Fakten, die null sind, DÜRFEN NICHT gemeldet werden.", "{fact}"},
    {u"emptyUsed", u"Der Fakt {fact} ist leer; leere Fakten DÜRFEN NICHT gemeldet werden.", "{fact}"},
    {u"emptyNilUsed_hint", u"Lassen Sie Fakten ohne Wert im Bericht weg.", ""},
    {u"precisionUsed", u"Der Fakt {fact} verwendet das Attribut {attr}; die Genauigkeit numerischer Fakten MUSS mit dem Attribut 'decimals' angegeben werden.", "{fact}{attr}"},
    {u"precisionUsed_hint", u"Ersetzen Sie das Attribut 'precision' durch das Attribut 'decimals'.", ""},
    {u"duplicateFactXBRL_XML", u"Der Fakt {duplicate} ist ein Duplikat des Fakts {main}; doppelte Fakten DÜRFEN NICHT gemeldet werden.", "{duplicate}{main}"},
    {u"factsDifferingOnlyByUnit", u"Die Fakten {duplicate} und {main} unterscheiden sich nur in der Einheit; solche Fakten DÜRFEN NICHT gemeldet werden.", "{duplicate}{main}"},
    {u"infUsedForDecimals", u"Der Fakt {fact} hat für das Attribut 'decimals' den Wert {decimals} (unendliche Genauigkeit).", "{fact}{decimals}"},
    {u"infUsedForDecimals_hint", u"Der Wert 'INF' (d.h. Genauigkeit unendlich) sollte für das Attribut \"decimals\" nicht verwendet werden.", ""},
    {u"inappropriateDecimalsValue_monetary", u"Das Attribut 'decimals' des monetären Fakts {fact} hat den unzulässigen Wert {decimals}.", "{fact}{decimals}"},
    {u"inappropriateDecimalsValue_percentage", u"Das Attribut 'decimals' des prozentualen Fakts {fact} hat den unzulässigen Wert {decimals}.", "{fact}{decimals}"},
    {u"inappropriateDecimalsValue_integer", u"Das Attribut 'decimals' des ganzzahligen Fakts {fact} hat den unzulässigen Wert {decimals}.", "{fact}{decimals}"},
    {u"inappropriateDecimalsValue_hint", u"Für monetäre Fakten MUSS das Attribut 'decimals' mindestens den Wert -3 haben, für ganzzahlige Fakten den Wert 0.", ""},
    {u"inappropriateDecimalsValue_percent_hint", u"Für prozentuale Fakten MUSS das Attribut 'decimals' mindestens den Wert 4 haben.", ""},
    {u"leadingOrTrailingSpacesInText_fact", u"Der Wert '{value}' des Fakts {fact} beginnt oder endet mit Leerzeichen.", "{value}{fact}"},
    {u"leadingOrTrailingSpacesInText_typedDomain", u"Der Wert '{value}' der typisierten Domain {domain} beginnt oder endet mit Leerzeichen.", "{value}{domain}"},
    {u"leadingOrTrailingSpacesInText_hint", u"Textwerte SOLLTEN KEINE führenden oder nachgestellten Leerzeichen enthalten.", ""},
    {u"excessiveStringLength_fact", u"Der Textwert des Fakts {fact} überschreitet die zulässige Länge.", "{fact}"},
    {u"excessiveStringLength_typedDomain", u"Der Wert der typisierten Domain {domain} überschreitet die zulässige Länge.", "{domain}"},
    {u"excessiveStringLength_hint", u"Kürzen Sie den Text auf die zulässige Länge.", ""},
    {},
};
}  // namespace

// The minimum for 'decimals' depends on the kind of fact. Monetary facts may go down to -3, which
// is accuracy to thousands, so -6 is too coarse; integer facts need at least 0; percentages need
// at least 4, which for 0.1234 means 12.34 %. These limits are written into the hints as plain
// text, so a changed limit in the check needs a changed text here. In duplicateFilingIndicator
// {unit} stands for the template that the indicator reports, not for a unit of measure as in
// factsDifferingOnlyByUnit.
VK_CATALOGUE(filing_rules_resolution, kFilingRulesResolution);
