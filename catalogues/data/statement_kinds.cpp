// statement_kinds.cpp - texts of the statement_kinds catalogue: kinds of SQL
// statements and keyword case choices of the SQL editor.
#include "catalogues/VKCatalogueData.h"

namespace {
// Holds the German display texts for SQL statement kinds, for the editor's keyword case choices
// and for one internal error. Each entry pairs a UTF-16 key and text with a narrow string that
// lists the placeholders of the text, empty where it has none. The key's prefix, StatementKind_ or
// CaseModificationKind_, tells the two groups apart. An empty entry ends the table, so new entries
// go above it.
constexpr TCatalogueEntry kStatementKinds[] = {
    {u"InternalError", u"Interner Fehler: {text}", "{text}"},
    {u"StatementKind_Comment", u"Kommentar", ""},
    {u"StatementKind_Select", u"SELECT-Anweisung", ""},
    {u"StatementKind_Insert", u"INSERT-Anweisung", ""},
    {u"StatementKind_Update", u"UPDATE-Anweisung", ""},
    {u"StatementKind_Delete", u"DELETE-Anweisung", ""},
    {u"StatementKind_With", u"WITH-Anweisung", ""},
    {u"StatementKind_Go", u"GO-Befehl", ""},
    {u"StatementKind_CreateTable", u"CREATE-TABLE-Anweisung", ""},
    {u"StatementKind_AlterTable", u"ALTER-TABLE-Anweisung", ""},
    {u"StatementKind_CreateFunction", u"CREATE-FUNCTION-Anweisung", ""},
    {u"StatementKind_AlterFunction", u"ALTER-FUNCTION-Anweisung", ""},
    {u"StatementKind_CreateProcedure", u"CREATE-PROCEDURE-Anweisung", ""},
    {u"StatementKind_AlterProcedure", u"ALTER-PROCEDURE-Anweisung", ""},
    {u"StatementKind_CreateTrigger", u"CREATE-TRIGGER-Anweisung", ""},
    {u"StatementKind_AlterTrigger", u"ALTER-TRIGGER-Anweisung", ""},
    {u"StatementKind_CreateView", u"CREATE-VIEW-Anweisung", ""},
    {u"StatementKind_AlterView", u"ALTER-VIEW-Anweisung", ""},
    {u"CaseModificationKind_CapitalizeFirstLetter", u"Erster Buchstabe groß", ""},
    {u"CaseModificationKind_UpperCase", u"Großbuchstaben", ""},
    {u"CaseModificationKind_LowerCase", u"Kleinbuchstaben", ""},
    {u"CaseModificationKind_DontChange", u"Unverändert", ""},
    {},
};
}  // namespace

// The table sits in an unnamed namespace, so no other source file can name it; this line is its
// one use here.
VK_CATALOGUE(statement_kinds, kStatementKinds);
