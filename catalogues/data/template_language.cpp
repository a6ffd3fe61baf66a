// template_language.cpp - texts of the template_language catalogue: the template language of the
// code generator.
#include "catalogues/VKCatalogueData.h"

namespace {
// Holds the German error texts of the template language, from missing files and unknown names to
// failures such as a division by zero. Each entry gives a key, a text and the placeholders of that
// text, joined without a separator in the order in which the text first uses them. CannotCopyFile,
// for example, names {filesource}, then {filedest}, then {info}, and lists them the same way. A
// placeholder renamed or added in a text must change in the list too, or the two no longer agree.
// An empty entry ends the table.
constexpr TCatalogueEntry kTemplateLanguage[] = {
    {u"ErrorCaption", u"FEHLER", ""},
    {u"FeatureNotImplemented", u"Die Funktionalität '{feature}' ist nicht implementiert.", "{feature}"},
    {u"InvalidControlPath", u"Der Steuerpfad '{path}' ist ungültig.", "{path}"},
    {u"DecodeCharSetFailed", u"Der Zeichensatz in der Datei '{file}' konnte nicht decodiert werden", "{file}"},
    {u"FileNotFound", u"Die Datei '{file}' wurde nicht gefunden.", "{file}"},
    {u"CannotCreateFile", u"Die Datei '{file}' kann nicht erstellt werden.", "{file}"},
    {u"CannotOpenFile", u"Die Datei kann nicht geöffnet werden ({info}).", "{info}"},
    {u"CannotCopyFile", u"Die Datei '{filesource}' kann nicht in '{filedest}' kopiert werden\n{info}", "{filesource}{filedest}{info}"},
    {u"KeywordExpected", u"An dieser Stelle wird ein Schlüsselwort erwartet.", ""},
    {u"XExpected", u"An dieser Stelle wird '{item}' erwartet.", "{item}"},
    {u"NoOutputFile", u"Es ist keine Ausgabedatei angegeben.", ""},
    {u"UnknownVariable", u"Die Variable {variable} ist unbekannt.", "{variable}"},
    {u"UnknownMethod", u"Die Methode {method} ist unbekannt.", "{method}"},
    {u"UnknownProperty", u"Die Eigenschaft {property} ist unbekannt ({info}).", "{property}{info}"},
    {u"UnknownFunction", u"Die Funktion {function} ist unbekannt.", "{function}"},
    {u"UnknownError", u"Es ist ein unbekannter Fehler aufgetreten.", ""},
    {u"Redefinition", u"Die Variable {variable} wird erneut definiert.", "{variable}"},
    {u"ContainerExpected", u"Die Variable {variable} muss einen Container enthalten.", "{variable}"},
    {u"TypeConversion", u"Der Typ {type1} kann nicht in den Typ {type2} konvertiert werden.", "{type1}{type2}"},
    {u"FunctionAlreadyDefined", u"Die Funktion {function} ist bereits definiert.", "{function}"},
    {u"InvalidParameter", u"Der Parameter {parameter} ist ungültig.", "{parameter}"},
    {u"KeywordNotAllowed", u"Das Schlüsselwort {keyword} ist an dieser Stelle nicht zulässig.", "{keyword}"},
    {u"DivisionByZero", u"Es wurde durch null dividiert.", ""},
    {u"IncorrectNumberOfParameters", u"Die Funktion {function} wurde mit einer falschen Anzahl von Parametern aufgerufen.", "{function}"},
    {u"StackOverflow", u"Es ist ein Stapelüberlauf aufgetreten.", ""},
    {u"OutOfRange", u"Der Wert '{value}' liegt außerhalb des zulässigen Bereichs.", "{value}"},
    {u"AssertionFailed", u"Die Zusicherung '{assertion}' ist fehlgeschlagen.", "{assertion}"},
    {u"AlgorithmConstruction", u"Der Algorithmus '{algorithm}' konnte nicht erstellt werden.", "{algorithm}"},
    {u"AlgorithmSerialization", u"Der Algorithmus '{algorithm}' konnte nicht serialisiert werden.", "{algorithm}"},
    {},
};
}  // namespace

// The table's internal linkage keeps it private to this source file, so the catalogue name and the
// table meet only here. Renaming kTemplateLanguage means changing this line as well.
VK_CATALOGUE(template_language, kTemplateLanguage);
