// dialog_controls.cpp - texts of the dialog_controls catalogue: common dialog
// and wizard buttons, the help, and the find-and-replace bar with its results.
//
// Access keys: the message-box buttons use one letter each (O A W I J L N E S
// V F), so that any combination of them can share a dialog; the wizard
// buttons and the find bar have their own sets.
#include "catalogues/VKCatalogueData.h"

namespace {
// An ampersand marks the letter after it as the access key, so it must move with the wording: "Ja,
// a&lle" uses L because J belongs to "&Ja". The thirteen marked letters of the find bar (U D S E A
// G W R K F I V N) are all different, and a new control there needs a free one. Long texts are
// split into adjacent literals that the compiler joins without a separator, so the blank at the
// end of a piece is needed to keep two words apart.
constexpr TCatalogueEntry kDialogControls[] = {
    {u"ResetPageButton", u"Seite zurücksetzen", ""},
    {u"MsgBtnOk", u"&OK", ""},
    {u"MsgBtnCancel", u"&Abbrechen", ""},
    {u"MsgBtnAbort", u"&Abbrechen", ""},
    {u"MsgBtnRetry", u"&Wiederholen", ""},
    {u"MsgBtnIgnore", u"&Ignorieren", ""},
    {u"MsgBtnYes", u"&Ja", ""},
    {u"MsgBtnYesAll", u"Ja, a&lle", ""},
    {u"MsgBtnNo", u"&Nein", ""},
    {u"MsgBtnNoAll", u"N&ein, alle", ""},
    {u"MsgBtnClose", u"&Schließen", ""},
    {u"MsgBtnTryAgain", u"Erneut &versuchen", ""},
    {u"MsgBtnContinue", u"&Fortsetzen", ""},
    {u"WizBtnBack", u"< &Zurück", ""},
    {u"WizBtnNext", u"&Weiter >", ""},
    {u"WizBtnFinish", u"&Fertig stellen", ""},
    {u"WizBtnCancel", u"&Abbrechen", ""},
    {u"HelpOnlineError",
     u"Die Online-Hilfe ist nicht erreichbar. Überprüfen Sie bitte Ihre Internetverbindung oder "
     u"öffnen Sie die <a href=\"{path}\">Online-Hilfe</a> im Browser.",
     "{path}"},
    {u"HelpSwitchToLocal", u"Möchten Sie stattdessen die lokale Hilfe verwenden?", ""},
    {u"HelpLocalError",
     u"Die lokale Hilfe ist nicht verfügbar. Überprüfen Sie bitte, ob die Datei \"{path}\" "
     u"vorhanden ist.",
     "{path}"},
    {u"HelpLoadTopicIdsError",
     u"Die Themen-IDs der Hilfe konnten nicht aus der Datei \"{path}\" geladen werden.", "{path}"},
    {u"HelpSettingsOnline",
     u"Die Hilfe wird online angezeigt. Sie können dies in den <a href=\"{path}\">Einstellungen der "
     u"Hilfe</a> ändern.",
     "{path}"},
    {u"HelpSettingsLocal",
     u"Die Hilfe wird lokal angezeigt. Sie können dies in den <a href=\"{path}\">Einstellungen der "
     u"Hilfe</a> ändern.",
     "{path}"},
    {u"ResultWndFindPos", u"Treffer {index} von {count}", "{index}{count}"},
    {u"ResultWndFindCount", u"{count} Treffer", "{count}"},
    {u"ResultWndNoResults", u"Keine Treffer", ""},
    {u"ResultWndSearching", u"Suche läuft ({percentCompleted} % abgeschlossen)",
     "{percentCompleted}"},
    {u"ResultWndPreparing", u"Suche wird vorbereitet ({percentCompleted} % abgeschlossen)",
     "{percentCompleted}"},
    {u"ResultWndAborted", u"Suche abgebrochen", ""},
    {u"ButtonSwitchFindReplace", u"Suchen/Ersetzen &umschalten", ""},
    {u"ButtonRegexBuilder", u"Regulären Aus&druck erstellen", ""},
    {u"ButtonClose", u"&Schließen", ""},
    {u"ButtonReplaceNext", u"&Ersetzen", ""},
    {u"ButtonReplaceAll", u"&Alle ersetzen", ""},
    {u"CheckBoxMatchCase", u"&Groß-/Kleinschreibung beachten", ""},
    {u"CheckBoxMatchWord", u"Nur ganzes &Wort suchen", ""},
    {u"CheckBoxUseRegex", u"&Reguläre Ausdrücke verwenden", ""},
    {u"CheckBoxFindAnchor", u"Suchan&ker verwenden", ""},
    {u"ButtonFilter", u"&Filter", ""},
    {u"ButtonFindSelection", u"&In Auswahl suchen", ""},
    {u"ButtonPrevResult", u"&Vorheriger Treffer", ""},
    {u"ButtonNextResult", u"&Nächster Treffer", ""},
    {u"FadeOutPassedStart", u"Die Suche wurde über den Anfang des Dokuments hinaus fortgesetzt.", ""},
    {u"FadeOutPassedEnd", u"Die Suche wurde über das Ende des Dokuments hinaus fortgesetzt.", ""},
    {u"MessageWaitForCompletion", u"Warten Sie bitte, bis die Suche abgeschlossen ist.", ""},
    {u"MessageNoMoreOccurrencesSearchAgain", u"Keine weiteren Treffer!\r\nErneut suchen?", ""},
    {},
};
}  // namespace

// {path} has two uses. In HelpOnlineError and both HelpSettings texts it fills the href of a link
// and needs a link target, while in HelpLocalError and HelpLoadTopicIdsError it is a file name
// shown to the user. The progress texts already contain the percent sign, so {percentCompleted} is
// the bare number: 40 gives "Suche läuft (40 % abgeschlossen)". For the position text, index 3 and
// count 12 give "Treffer 3 von 12".
VK_CATALOGUE(dialog_controls, kDialogControls);
