// jvm_host.cpp - texts of the jvm_host catalogue: running code in a Java
// virtual machine.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kJvmHost[] = {
    {u"NoJavaInstallationFound", u"Es wurde keine Java-Installation gefunden", ""},
    {u"CantLoadJVMLibrary", u"Die JVM-Bibliothek konnte nicht geladen werden.", ""},
    {u"CantFindJNIInterfaces", u"Die JNI-Schnittstellen wurden in der JVM-Bibliothek nicht gefunden.",
     ""},
    {u"CantCreateJVM", u"Die Java Virtual Machine (JVM) konnte nicht erstellt werden.", ""},
    {u"UnhandledJavaExceptionWithDetails",
     u"Es ist eine nicht behandelte Java-Ausnahme aufgetreten: {detailed}", "{detailed}"},
    {u"UnhandledJavaException", u"Es ist eine nicht behandelte Java-Ausnahme aufgetreten.", ""},
    {u"UnhandledJavaExecutionError",
     u"Bei der Ausführung von Java-Code ist ein nicht behandelter Fehler aufgetreten.", ""},
    {u"UnhandledJavaNullPointerException",
     u"Es ist eine nicht behandelte Java-Ausnahme vom Typ 'NullPointerException' aufgetreten.", ""},
    {u"CantFindJavaInstallation", u"Die Java-Installation konnte nicht gefunden werden.", ""},
    {u"CantGetJNIEnvironment", u"Die JNI-Umgebung konnte nicht abgerufen werden.", ""},
    {u"JNIVersionNotSupported", u"Die JNI-Version wird nicht unterstützt.", ""},
    // Pieces of a printed call stack: the host joins them, so their leading
    // line feeds, tab and blank are part of the texts.
    {u"ExceptionCausedBy", u"\nVerursacht von:", ""},
    {u"ExceptionAt", u"\n\tunter", ""},
    {u"CallStackLine", u" unter {brief}", "{brief}"},
    {u"CantLoadJVMLibraryDetailed", u"Die JVM-Bibliothek konnte nicht geladen werden: {brief}",
     "{brief}"},
    {u"MAIN_UnhandledJavaException", u"Nicht behandelte Java-Ausnahme: {brief}", "{brief}"},
    {},
};
}  // namespace

VK_CATALOGUE(jvm_host, kJvmHost);
