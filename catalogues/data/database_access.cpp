// database_access.cpp - texts of the database_access catalogue: the
// connection layer of the databases: time-outs, drivers, native connections
// and value checks.
//
// The connection descriptions are shown to the user and written to logs, so
// the host fills {password} with a masked form, never with the password.
#include "catalogues/VKCatalogueData.h"

namespace {
// The connection descriptions do not share one set of placeholders, so values must be supplied per
// key. MySQL and PostgreSQL name the database {catalog}, while MongoDB and SQLite name it
// {database}; CouchDB has no database at all, and Cosmos DB has neither port nor user but adds
// {certificate_check}. The time-out texts tell the user that the limit was applied instead of the
// requested value, so they fit only where the code has really lowered the time-out and carried on.
// Login and query time-outs have separate rows, because the user has to know which setting was
// changed.
constexpr TCatalogueEntry kDatabaseAccess[] = {
    {u"ODBCLoginTimeoutExceedsMaximum", u"Das gewünschte Anmelde-Timeout konnte nicht eingestellt werden, da es das maximale in ODBC zulässige Timeout übersteigen würde. Das Timeout wurde stattdessen an das von ODBC verwendete Maximum angepasst.", ""},
    {u"JDBCLoginTimeoutExceedsMaximum", u"Das gewünschte Anmelde-Timeout konnte nicht eingestellt werden, da es den in JDBC zulässigen Höchstwert überschreiten würde. Das Timeout wurde stattdessen auf diesen Höchstwert gesetzt.", ""},
    {u"ODBCQueryTimeoutExceedsMaximum", u"Das gewünschte Abfrage-Timeout konnte nicht eingestellt werden, da es den in ODBC zulässigen Höchstwert überschreiten würde. Das Timeout wurde stattdessen auf diesen Höchstwert gesetzt.", ""},
    {u"JDBCQueryTimeoutExceedsMaximum", u"Das gewünschte Abfrage-Timeout konnte nicht eingestellt werden, da es den in JDBC zulässigen Höchstwert überschreiten würde. Das Timeout wurde stattdessen auf diesen Höchstwert gesetzt.", ""},
    {u"JDBCSetQueryTimeoutNotImplemented", u"Der JDBC-Treiber unterstützt das Einstellen eines Abfrage-Timeouts nicht.", ""},
    {u"ADOFailedToInitializeCOM", u"COM konnte für ADO nicht initialisiert werden.", ""},
    {u"ADOLoginTimeoutExceedsMaximum", u"Das gewünschte Anmelde-Timeout konnte nicht eingestellt werden, da es den in ADO zulässigen Höchstwert überschreiten würde. Das Timeout wurde stattdessen auf diesen Höchstwert gesetzt.", ""},
    {u"ADOQueryTimeoutExceedsMaximum", u"Das gewünschte Abfrage-Timeout konnte nicht eingestellt werden, da es den in ADO zulässigen Höchstwert überschreiten würde. Das Timeout wurde stattdessen auf diesen Höchstwert gesetzt.", ""},
    {u"ADOCOMError", u"In ADO ist der COM-Fehler {comError} aufgetreten: {comErrorDescription}", "{comError}{comErrorDescription}"},
    {u"ADOCOMErrorNoDescriptionAvailable", u"Zu diesem COM-Fehler ist keine Beschreibung verfügbar.", ""},
    {u"ADOUnknownErrorVariantConversion", u"Beim Konvertieren eines VARIANT-Werts ist in ADO ein unbekannter Fehler aufgetreten.", ""},
    {u"ODBCDetermineOutOfOrderColumnAccess", u"Es konnte nicht ermittelt werden, ob der ODBC-Treiber den Zugriff auf Spalten in beliebiger Reihenfolge unterstützt.", ""},
    {u"MSSQLADOBulkValueTooLong", u"String- oder Binärdaten würden abgeschnitten. Der Wert im Batch {batchRow} für die Spalte '{columnName}' übersteigt die maximale Länge für den Datentyp {datatypeName}", "{batchRow}{columnName}{datatypeName}"},
    {u"MySQLODBCCanBatchDriverTooOld", u"Der MySQL-ODBC-Treiber ist zu alt, um Anweisungen im Batch auszuführen. Verwenden Sie eine neuere Version des Treibers.", ""},
    {u"MySQLNativeUnknownInternalError", u"In der nativen MySQL-Verbindung ist ein unbekannter interner Fehler aufgetreten.", ""},
    {u"OracleNETNoBulkDriverTooOld", u"Der .NET-Treiber für Oracle ist zu alt und unterstützt keine Massenvorgänge. Verwenden Sie eine neuere Version des Treibers.", ""},
    {u"UnknownErrorSettingCurrentCatalog", u"Beim Festlegen des aktuellen Katalogs ist ein unbekannter Fehler aufgetreten.", ""},
    {u"UnknownErrorGettingCurrentCatalog", u"Beim Abrufen des aktuellen Katalogs ist ein unbekannter Fehler aufgetreten.", ""},
    {u"SQLiteDatabaseNewerThanLinkedLibrary", u"Die SQLite-Datenbank hat ein neueres Format, als die eingebundene SQLite-Bibliothek unterstützt.", ""},
    {u"SQLiteInvalidDatabaseFile", u"Die Datei ist keine gültige SQLite-Datenbank.", ""},
    {u"CanBatchKnownInvalidType", u"Der Datentyp {errorDataType} der Spalte '{errorColumnName}' in der Tabelle '{errorTablePath}' kann bei der Ausführung im Batch nicht verwendet werden.", "{errorDataType}{errorColumnName}{errorTablePath}"},
    {u"VariantConversionError", u"Beim Konvertieren eines VARIANT-Werts ist ein Fehler aufgetreten.", ""},
    {u"ContextTypeODBC", u"ODBC", ""},
    {u"ContextTypeJDBC", u"JDBC", ""},
    {u"ContextTypeADOOLEDB", u"ADO (OLE DB)", ""},
    {u"ContextTypeADONET", u"ADO.NET", ""},
    {u"ContextTypeSQLite", u"SQLite", ""},
    {u"ContextTypePostgreSQL", u"PostgreSQL", ""},
    {u"ContextTypeMySQL", u"MySQL", ""},
    {u"ContextTypeMockDB", u"Simulierte Datenbank", ""},
    {u"ContextTypeMongoDB", u"MongoDB", ""},
    {u"ContextTypeDynamoDB", u"DynamoDB", ""},
    {u"ContextTypeCouchDB", u"CouchDB", ""},
    {u"ContextTypeCosmosDB", u"Cosmos DB", ""},
    {u"ConnectionStringSQLiteNative", u"Native Verbindung zu SQLite: Datenbank '{database}'", "{database}"},
    {u"ConnectionStringMySQLNative", u"Native Verbindung zu MySQL: Server '{server}', Port {port}, Datenbank '{catalog}', Benutzer '{username}', Passwort '{password}'", "{server}{port}{catalog}{username}{password}"},
    {u"ConnectionStringPostgreSQLNative", u"Native Verbindung zu PostgreSQL: Server '{server}', Port {port}, Datenbank '{catalog}', Benutzer '{username}', Passwort '{password}'", "{server}{port}{catalog}{username}{password}"},
    {u"ConnectionStringCouchDBNative", u"Native Verbindung zu CouchDB: Server '{server}', Port {port}, Benutzer '{username}', Passwort '{password}'", "{server}{port}{username}{password}"},
    {u"ConnectionStringMongoDBNative", u"Native Verbindung zu MongoDB: Server '{server}', Port {port}, Datenbank '{database}', Benutzer '{username}', Passwort '{password}'", "{server}{port}{database}{username}{password}"},
    {u"ConnectionStringCosmosDBNative", u"Native Verbindung zu Cosmos DB: Server '{server}', Passwort '{password}', Zertifikatprüfung '{certificate_check}'", "{server}{password}{certificate_check}"},
    {u"CosmosDBCertificateVerificationDisabled", u"Die Prüfung des Serverzertifikats ist für die Verbindung zu Cosmos DB deaktiviert.", ""},
    {u"CouchDBInsertError", u"Das Dokument '{id}' konnte nicht in CouchDB eingefügt werden. CouchDB hat den Fehler '{error}' mit dem Grund '{reason}' gemeldet.", "{id}{error}{reason}"},
    {u"CouchDBDeleteError", u"Das Dokument '{id}' konnte nicht aus CouchDB gelöscht werden. CouchDB hat den Fehler '{error}' mit dem Grund '{reason}' gemeldet.", "{id}{error}{reason}"},
    {u"ValidationValueExceedsMaximumSize", u"Der Wert '{value}' ist zu groß. Die maximale Größe für den Typ {type} beträgt {size}.", "{value}{type}{size}"},
    {u"ValidationValueOutOfRange", u"Der Wert '{value}' befindet sich außerhalb des Bereichs. Der gültige Bereich für den Typ {type} beträgt '{min_value}' bis '{max_value}'.", "{value}{type}{min_value}{max_value}"},
    {u"CantLoadJVMLibraryDetailed", u"Die JVM-Bibliothek konnte nicht geladen werden: {brief}", "{brief}"},
    {},
};
}  // namespace

// The range check shows how values fill a text: value 300, type TINYINT, min_value 0 and max_value
// 255 give "Der Wert '300' befindet sich außerhalb des Bereichs. Der gültige Bereich für den Typ
// TINYINT beträgt '0' bis '255'." The size check instead takes one {size}, without quotes.
// CantLoadJVMLibraryDetailed also exists in the jvm_host catalogue with the same text and the same
// {brief}, so a change of wording here has to be repeated there if the two are to stay alike. The
// ContextType rows are bare labels, and most are product names that stay untranslated.
VK_CATALOGUE(database_access, kDatabaseAccess);
