// pattern_syntax.cpp - texts of the pattern_syntax catalogue: syntax errors in
// regular expressions of the XML Schema dialect.
#include "catalogues/VKCatalogueData.h"

namespace {
// Maps keys for regular-expression syntax errors to fixed German texts, which the last line hands
// to the catalogue macro under the name pattern_syntax. None of the texts takes a parameter, so
// the third column is empty throughout, even where a text shows curly brackets. Those brackets are
// literal and carry a backslash to set them apart from placeholders such as {name} in other
// catalogues. Many texts say "an dieser Stelle" without giving a position, so the reader has to
// learn the place in the pattern from elsewhere.
constexpr TCatalogueEntry kPatternSyntax[] = {
    {u"unresolved_backreference",
     u"Der angegebene Rückverweis bezieht sich nur auf die Erfassung von Unterausdrücken, die vor dem Rückverweis kommen.",
     ""},
    {u"unescaped_hyphen_in_charRange",
     u"Ein nicht mit Escape versehener Bindestrich \"-\" ist im Zeichenbereich nicht zulässig.", ""},
    {u"unexpected_metaChar",
     u"Die Metazeichen \".\", \"\\\", \"?\", \"*\", \"+\", \"\\{\", \"\\}\", \"(\", \")\", \"|\", \"[\" und \"]\" dürfen an dieser Stelle nicht ohne vorangestelltes Escape stehen.",
     ""},
    {u"unexpected_opening_square_bracket",
     u"Eine öffnende eckige Klammer \"[\" ist an dieser Stelle nicht zulässig.", ""},
    {u"expected_opening_curly_bracket",
     u"An dieser Stelle wird eine öffnende geschweifte Klammer \"\\{\" erwartet.", ""},
    {u"expected_closing_curly_bracket",
     u"An dieser Stelle wird eine schließende geschweifte Klammer \"\\}\" erwartet.", ""},
    {u"expected_charClassExpr", u"An dieser Stelle wird ein Zeichenklassenausdruck erwartet.", ""},
    {u"expected_closing_square_bracket",
     u"An dieser Stelle wird eine schließende eckige Klammer \"]\" erwartet.", ""},
    {u"expected_closing_parenthesis",
     u"An dieser Stelle wird eine schließende runde Klammer \")\" erwartet.", ""},
    {u"expected_category_or_block",
     u"An dieser Stelle wird eine Unicode-Kategorie oder ein Unicode-Block erwartet.", ""},
    {u"expected_escape", u"An dieser Stelle wird eine Escape-Sequenz erwartet.", ""},
    {u"expected_colon", u"An dieser Stelle wird ein Doppelpunkt \":\" erwartet.", ""},
    {u"expected_non_capturing_group_or_lookahead",
     u"An dieser Stelle wird eine nicht erfassende Gruppe oder eine Vorausschau (Lookahead) erwartet.",
     ""},
    {u"expected_block", u"An dieser Stelle wird der Name eines Unicode-Blocks erwartet.", ""},
    {u"expected_singleChar", u"An dieser Stelle wird ein einzelnes Zeichen erwartet.", ""},
    {u"expected_charGroupPart", u"An dieser Stelle wird ein Teil einer Zeichengruppe erwartet.", ""},
    {u"unknown_block", u"Der angegebene Unicode-Block ist unbekannt.", ""},
    {u"invalid_escape", u"Die Escape-Sequenz ist ungültig.", ""},
    {u"expected_quantity", u"An dieser Stelle wird eine Anzahl für den Quantifizierer erwartet.",
     ""},
    {u"max_quantity_less_than_min",
     u"Die Höchstanzahl des Quantifizierers ist kleiner als seine Mindestanzahl.", ""},
    {u"empty_charRange",
     u"Der Zeichenbereich ist leer, da sein erstes Zeichen nach seinem letzten Zeichen liegt.", ""},
    {u"expected_groupname", u"An dieser Stelle wird ein Gruppenname erwartet.", ""},
    {},
};
}  // namespace

// Escaping works on two levels here. The source characters \\{ become \{ in the string, and that
// remaining backslash marks the bracket as literal; with a single backslash in the source it would
// not reach the string. The metacharacter list also names the backslash itself, written \"\\\" in
// the source, which leaves one backslash between two quotes. Two of the texts concern ranges in
// the wrong order: a quantifier with minimum 5 and maximum 2 fits max_quantity_less_than_min, and
// [z-a] fits empty_charRange.
VK_CATALOGUE(pattern_syntax, kPatternSyntax);
