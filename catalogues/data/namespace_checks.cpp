// namespace_checks.cpp - texts of the namespace_checks catalogue: converting a
// document type definition into a schema (namespace attributes, undeclared
// elements, duplicate declarations, prefixes bound to several namespaces).
//
// schema_templates opens with the same seven keys and texts; change both.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kNamespaceChecks[] = {
    {u"xmlns_attr_without_fixed_value",
     u"Das Namespace-Attribut {attribute} wurde ignoriert, da es keinen Standardwert oder festen Wert hat.",
     "{attribute}"},
    {u"missing_ns_attr_for_prefix",
     u"Für das Präfix {prefix} des Namespaces {namespace} ist kein Namespace-Attribut deklariert.",
     "{prefix}{namespace}"},
    {u"missing_elem",
     u"Das Element {element}, auf das im Partikel {particle} verwiesen wird, ist nicht deklariert.",
     "{element}{particle}"},
    {u"duplicate_attrs",
     u"Die Attributdeklaration {attribute2} im Namespace {namespace} wurde ignoriert, da bereits die gleichnamige Deklaration {attribute1} vorhanden ist.",
     "{attribute2}{namespace}{attribute1}"},
    {u"duplicate_elems",
     u"Die Elementdeklaration {element2} im Namespace {namespace} wurde ignoriert, da bereits die gleichnamige Deklaration {element1} vorhanden ist.",
     "{element2}{namespace}{element1}"},
    {u"duplicate_notations",
     u"Die Notationsdeklaration {notation2} im Namespace {namespace} wurde ignoriert, da bereits die gleichnamige Deklaration {notation1} vorhanden ist.",
     "{notation2}{namespace}{notation1}"},
    {u"multiple_bindings_for_prefix",
     u"Das in der Elementdeklaration {element} verwendete Präfix {prefix} könnte je nach Vorfahren des Elements an den Namespace {ns1} oder {ns2} gebunden werden. Der Bindungs-Namespace {ns2} wurde ignoriert.",
     "{element}{prefix}{ns1}{ns2}"},
    {},
};
}  // namespace

VK_CATALOGUE(namespace_checks, kNamespaceChecks);
