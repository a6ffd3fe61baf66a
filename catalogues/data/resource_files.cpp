// resource_files.cpp - texts of the resource_files catalogue: the tool that
// reads and writes resource-string files and checks their strings.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kResourceFiles[] = {
    {u"FailedWritingToFile", u"Fehler beim Schreiben in die Datei {name}.", "{name}"},
    {u"FailedOpeningFile", u"Fehler beim Öffnen der Datei '{name}'.", "{name}"},
    {u"InvalidResourceString",
     u"{file}({line}): Fehler: Der Ressourcen-String '{name}' ist nicht gültig.",
     "{file}{line}{name}"},
    {u"NoResourcesElement", u"Die Datei '{name}' enthält kein Element 'resources'.", "{name}"},
    {u"NoResourcesNameAttribute",
     u"In der Datei '{name}' fehlt dem Element 'resources' in Zeile {line} das Attribut 'name'.",
     "{name}{line}"},
    {u"NoNameAttribute", u"In der Datei '{name}' fehlt dem Element in Zeile {line} das Attribut 'name'.",
     "{name}{line}"},
    {u"NewlineInResourceString",
     u"{file}({line}): Fehler: Der Ressourcen-String '{name}' enthält einen Zeilenumbruch.",
     "{file}{line}{name}"},
    {u"NoClosingBracket", u"Im Ressourcen-String '{string}' fehlt zur öffnenden geschweiften Klammer an Position {pos} die schließende Klammer.", "{string}{pos}"},
    {u"NoOpeningBracket",
     u"Im Ressourcen-String '{string}' steht an Position {pos} eine schließende geschweifte Klammer "
     u"ohne öffnende Klammer.",
     "{string}{pos}"},
    {u"NestedOpeningBracket",
     u"Im Ressourcen-String '{string}' steht an Position {pos} eine öffnende geschweifte Klammer "
     u"innerhalb einer anderen.",
     "{string}{pos}"},
    {u"UnknownLibraryInFile",
     u"Die Bibliothek '{module}' in der Ressourcen-Datei '{file}' ist unbekannt.", "{module}{file}"},
    {u"UnknownResourceInFile",
     u"Der Ressourcen-String '{name}' in der Ressourcen-Datei '{file}', Zeile {line}, ist in der "
     u"Bibliothek '{module}' unbekannt.",
     "{name}{file}{line}{module}"},
    {u"MissingParameterInFormatString",
     u"Der Parameter '{param}' fehlt im Ressourcen-String '{name}' in der Bibliothek '{module}' in "
     u"Zeile {line} der Ressourcen-Datei '{file}'.",
     "{param}{name}{module}{line}{file}"},
    {u"UnknownParameterInFormatString",
     u"Der Parameter '{param}' im Ressourcen-String '{name}' in der Bibliothek '{module}' in Zeile "
     u"{line} der Ressourcen-Datei '{file}' ist unbekannt.",
     "{param}{name}{module}{line}{file}"},
    {u"MissingStringsInLibrary",
     u"In der Bibliothek '{module}' der Ressourcen-Datei '{file}' fehlen Ressourcen-Strings: "
     u"{missing}",
     "{module}{file}{missing}"},
    {u"EmptyResourceString", u"{file}({line}): Fehler: Der Ressourcen-String '{name}' ist leer.",
     "{file}{line}{name}"},
    {u"ModuleRedefinition", u"{file}: Fehler: Die Bibliothek '{module}' ist mehrfach definiert.",
     "{file}{module}"},
    {u"StringRedefinition",
     u"{file}({line}): Fehler: Der Ressourcen-String '{name}' ist in der Bibliothek '{module}' "
     u"mehrfach definiert.",
     "{file}{line}{name}{module}"},
    {u"InvalidResourceName",
     u"{file}({line}): Fehler: '{name}' ist kein gültiger Name für einen Ressourcen-String.",
     "{file}{line}{name}"},
    {u"IncludeMissingFileAttribute",
     u"{file}({line}): Fehler: Dem Element 'include' fehlt das Attribut 'file'.", "{file}{line}"},
    {u"UnknownMetaAttribute",
     u"{file}({line}): Fehler: Der Ressourcen-String '{name}' in der Bibliothek '{module}' hat das "
     u"unbekannte Meta-Attribut '{meta}'.",
     "{file}{line}{name}{module}{meta}"},
    {u"UnsupportedLanguageForDump", u"Die Sprache '{lang}' kann nicht exportiert werden.", "{lang}"},
    {u"CannotLoadResourceDll", u"Die Sprachbibliothek für '{lang}' konnte nicht geladen werden.",
     "{lang}"},
    {},
};
}  // namespace

// The meaning of {name} depends on the row. In FailedOpeningFile, NoResourcesElement and
// NoNameAttribute it is the file, whereas in InvalidResourceString and the rows about missing or
// unknown parameters it is the resource string and {file} holds the file. A caller that mixes them
// up still gets a complete but misleading sentence. The three bracket messages differ by what is
// wrong: "a {b" lacks a closing bracket, "a} b" lacks an opening one, and "{a{b}}" opens a second
// bracket inside the first.
VK_CATALOGUE(resource_files, kResourceFiles);
