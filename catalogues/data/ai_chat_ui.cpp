// ai_chat_ui.cpp - texts of the ai_chat_ui catalogue: the AI chat window.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kAiChatUi[] = {
    {u"CloseTab", u"Schließen", ""},
    // The trailing blank is part of the text: what follows is written right after it.
    {u"ChatTabNamePrefix", u"Chat ", ""},
    {u"Responses", u"Antworten", ""},
    {u"InputBarSendButtonLabel", u"&Senden", ""},
    {u"ChooseOneOfTheSamplesPlaceholder", u"Wählen Sie eine der Beispielanfragen aus.", ""},
    {u"SelectCommand", u"Befehl auswählen", ""},
    {u"SelectSampleRequest", u"Beispielanfrage auswählen", ""},
    {u"SampleRequests", u"Beispielanfragen", ""},
    {u"YourRequest", u"Ihre Anfrage", ""},
    {},
};
}  // namespace

VK_CATALOGUE(ai_chat_ui, kAiChatUi);
