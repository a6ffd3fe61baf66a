// ai_service.cpp - texts of the ai_service catalogue: the client of an OpenAI
// or Azure OpenAI endpoint and its property file.
//
// Messages 9 to 11 stand inside straight double quotation marks.
#include "catalogues/VKCatalogueData.h"

namespace {
// Supplies the rows from which the catalogue's key and text lookups are made at compile time,
// which is why the array is constexpr. A row's position, counted from 0, is its message index:
// InvalidResponseIndex is 15, and a row inserted above it would make it 16. The first text is two
// adjacent literals that the compiler joins, so the blank ending the first one keeps the words
// apart.
constexpr TCatalogueEntry kAiService[] = {
    {u"AIServerAddressError",
     u"Fehler beim Zugriff auf den AI-Server. Wenn Sie Azure OpenAI verwenden, überprüfen Sie bitte, "
     u"ob Sie den richtigen Endpoint angegeben haben.",
     ""},
    {u"APIKeyRequired", u"Geben Sie bitte den API-Schlüssel für den AI-Server an.", ""},
    {u"AzureAPIDataRequired", u"Geben Sie bitte den Endpoint und den API-Schlüssel für Azure OpenAI an.", ""},
    {u"UnexpectedResponseFormat", u"Die Antwort des AI-Servers hat ein unerwartetes Format.", ""},
    {u"UnexpectedStreamResponseFormat",
     u"Die gestreamte Antwort des AI-Servers hat ein unerwartetes Format.", ""},
    {u"EmptyResponse", u"Der AI-Server hat eine leere Antwort gesendet.", ""},
    {u"UnexpectedErrorFormat", u"Die Fehlermeldung des AI-Servers hat ein unerwartetes Format.", ""},
    {u"RequestFailedNoExplanation",
     u"Die Anfrage an den AI-Server ist fehlgeschlagen. Der Server hat keinen Grund angegeben.", ""},
    {u"RequestFailedWithExplanation", u"Die Anfrage an den AI-Server ist fehlgeschlagen: {explanation}",
     "{explanation}"},
    // These three keep their sentence inside straight double quotation marks.
    {u"ExecutionConflict",
     u"\"Es wird bereits eine Anfrage ausgeführt. Warten Sie bitte, bis sie abgeschlossen ist.\"",
     ""},
    {u"AIModelRequired", u"\"Geben Sie bitte das AI-Modell an.\"", ""},
    {u"AIDeploymentIdRequired", u"\"Geben Sie bitte die Bereitstellungs-ID für Azure OpenAI an.\"", ""},
    {u"OpenAIErrorMessage", u"Der OpenAI-Server hat einen Fehler gemeldet: {message}", "{message}"},
    {u"UnexpectedResultStructure", u"Das Ergebnis des AI-Servers hat eine unerwartete Struktur.", ""},
    {u"NoTokenCounts", u"Die Antwort des AI-Servers enthält keine Angaben zur Anzahl der Token.", ""},
    {u"InvalidResponseIndex", u"Der Antwortindex {index} ist ungültig.", "{index}"},
    {u"ErrorReadingProperties",
     u"Fehler beim Lesen der OpenAI API-Eigenschaften aus der Datei '{fileName}'.", "{fileName}"},
    {u"ErrorSavingProperties",
     u"Fehler beim Speichern der OpenAI-API-Eigenschaften in der Datei '{fileName}'.", "{fileName}"},
    {u"ErrorParsingProperties",
     u"Fehler beim Parsen der OpenAI-API-Eigenschaften in der Datei '{fileName}'.", "{fileName}"},
    {u"InvalidAIProvider", u"Der angegebene AI-Provider ist ungültig.", ""},
    {},
};
}  // namespace

// Stands outside the unnamed namespace because the record and source tables refer to these lookups
// from another source. The 21 rows must equal the listed count of 20 plus the closing row, so a
// new message also raises that count and kCatalogueMessageTotal. In the key column, the first key
// takes 20 units and a terminator, so key 1 starts at offset 21; index 20 or -1 gives null.
VK_CATALOGUE(ai_service, kAiService);
