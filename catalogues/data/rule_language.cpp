// rule_language.cpp - texts of the rule_language catalogue: the XULE rule language: exceptions,
// syntax errors, duplicate declarations and unknown references.
#include "catalogues/VKCatalogueData.h"

namespace {
// Gives the German wording for problems in XULE rules: exceptions, syntax errors, duplicate
// declarations and unresolved names. An exception text is built only from its two parts, so a type
// X and a message Y give "X: Y", and the traceback rows add the expression, with or without a name
// for its location.
constexpr TCatalogueEntry kRuleLanguage[] = {
    {u"exception", u"{type}: {message}", "{type}{message}"},
    {u"exception_traceback_named", u"Die Ausnahme ist im Ausdruck '{expression}' in {name} aufgetreten.", "{expression}{name}"},
    {u"exception_traceback_unnamed", u"Die Ausnahme ist im Ausdruck '{expression}' aufgetreten.", "{expression}"},
    {u"syntax_error", u"Die XULE-Regeln in {scope} enthalten einen Syntaxfehler.", "{scope}"},
    {u"duplicate_constant_declaration", u"Die Konstante in {decl} ist bereits in {decl2} deklariert.", "{decl}{decl2}"},
    {u"duplicate_function_declaration", u"Die Funktion in {decl} ist bereits in {decl2} deklariert.", "{decl}{decl2}"},
    {u"duplicate_namespace_declaration", u"Der Namespace in {decl} ist bereits in {decl2} deklariert.", "{decl}{decl2}"},
    {u"unknown_function_reference", u"Die Funktion {name} ist nicht definiert.", "{name}"},
    {u"unknown_variable_reference", u"Die Variable {name} ist nicht definiert.", "{name}"},
    {u"unknown_qname_prefix", u"Das Präfix {name} ist keinem Namespace zugeordnet.", "{name}"},
    {u"missing_output_attribute_declaration", u"Das Ausgabeattribut {name} ist nicht deklariert.", "{name}"},
    {},
};
}  // namespace

// In the duplicate rows {decl} is the declaration being reported and {decl2} the one that existed
// before; exchanging them would reverse the statement.
VK_CATALOGUE(rule_language, kRuleLanguage);
