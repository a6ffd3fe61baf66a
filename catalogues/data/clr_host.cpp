// clr_host.cpp - texts of the clr_host catalogue: running managed code in the
// common language runtime.
#include "catalogues/VKCatalogueData.h"

namespace {
// Keys must be copied letter for letter, because both cannot_ and can_not_ occur, and
// load_assembly_failed and assembly_load_failed are two different rows: the first takes no values,
// the second needs {assembly_name}. Placeholder names are just as mixed, with {NamespaceURI}
// beside {class_name} in one text. 'CorBindToRuntimeEx', 'GetAssemblyName' and 'AppDomain' are
// names from the .NET interfaces and stay untranslated in the texts, even where the key spells
// them differently.
constexpr TCatalogueEntry kClrHost[] = {
    {u"cannot_load_ms_core_dll", u"mscoree.dll kann nicht geladen werden.", ""},
    {u"load_assembly_failed", u"Die Assembly konnte nicht geladen werden.", ""},
    {u"cannot_get_CorBind_To_RuntimeEx_in_mscoree",
     u"Die Funktion 'CorBindToRuntimeEx' wurde in mscoree.dll nicht gefunden.", ""},
    {u"CorBind_To_RuntimeEx_failed",
     u"Die Bindung an die .NET-Laufzeitumgebung mit 'CorBindToRuntimeEx' ist fehlgeschlagen.", ""},
    {u"runtime_host_start_error", u"Der Host der .NET-Laufzeitumgebung konnte nicht gestartet werden.", ""},
    {u"create_domain_failed", u"Die Anwendungsdomäne konnte nicht erstellt werden.", ""},
    {u"AppDomain_not_supported_AppDomain_interface",
     u"Die Anwendungsdomäne unterstützt die Schnittstelle 'AppDomain' nicht.", ""},
    {u"can_not_unload_domain", u"Die Anwendungsdomäne konnte nicht entladen werden.", ""},
    {u"GetType_2_failed", u"Der Typ {type} konnte nicht abgerufen werden.", "{type}"},
    {u"GetType_2_return_empty_type", u"Der Typ konnte nicht abgerufen werden ", ""},
    {u"can_not_init_new_class",
     u"Im Namespace {NamespaceURI} konnte die Klasse {class_name} nicht initialisiert werden.",
     "{NamespaceURI}{class_name}"},
    {u"assembly_load_failed", u"Die Assembly '{assembly_name}' konnte nicht geladen werden.",
     "{assembly_name}"},
    {u"invoke_get_assembly_name_fail",
     u"Die Methode 'GetAssemblyName' konnte nicht aufgerufen werden.", ""},
    {u"append_private_path_failed",
     u"Der Pfad '{path}' konnte nicht zum privaten Suchpfad der Anwendungsdomäne hinzugefügt werden.",
     "{path}"},
    {u"create_instance_failed", u"Eine Instanz des Typs {type} konnte nicht erstellt werden.",
     "{type}"},
    {u"class_name_already_used", u"Der Klassenname wird bereits verwendet.", ""},
    {u"unknown_language", u"Die Programmiersprache ist unbekannt.", ""},
    {u"compile_assembly_error", u"Beim Kompilieren der Assembly ist ein Fehler aufgetreten.", ""},
    {u"QueryInterface_error", u"Die angeforderte Schnittstelle ist nicht verfügbar.", ""},
    {u"assembly_not_found", u"Die Assembly wurde nicht gefunden.", ""},
    {u"cannot_create_tmp_assembly_folder",
     u"Der temporäre Ordner für Assemblys konnte nicht erstellt werden.", ""},
    {u"assembly_already_exists", u"Die Assembly ist bereits vorhanden.", ""},
    {},
};
}  // namespace

// The first argument is the bare catalogue name, the second the table. Texts without placeholders,
// such as the one for compile_assembly_error, give no cause, so any detail has to be reported
// separately by the code that shows them.
VK_CATALOGUE(clr_host, kClrHost);
