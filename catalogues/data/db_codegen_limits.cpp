// db_codegen_limits.cpp - texts of the db_codegen_limits catalogue: limits
// of code generation for databases.
#include "catalogues/VKCatalogueData.h"

namespace {
// The two sort clauses differ in shape. MongoDB takes one object with numeric directions, such as
// name: 1, age: -1, whereas CouchDB takes an array whose items are field names or objects with
// 'asc' or 'desc'.
constexpr TCatalogueEntry kDbCodegenLimits[] = {
    {u"CodeGenDisabledForInformixLargeObjects", u"Für große Informix-Objekte ist die Codegenerierung deaktiviert.", ""},
    {u"InvalidOrderByClauseMongoDB", u"Die Sortierklausel ist ungültig. Definieren Sie ein Objekt, das jedem zu sortierenden Feldnamen die Richtung zuordnet (1 für aufsteigend oder -1 für absteigend).", ""},
    {u"InvalidOrderByClauseCouchDB", u"Die Sortierklausel ist ungültig. Definieren Sie ein Array von zu sortierenden Feldnamen oder Objekten, das das Paar Feldname und Richtung  ('asc' oder 'desc') enthält.", ""},
    {},
};
}  // namespace

// None of these texts has placeholders, so each is shown as it stands.
VK_CATALOGUE(db_codegen_limits, kDbCodegenLimits);
