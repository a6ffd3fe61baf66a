// flat_file_fields.cpp - texts of the flat_file_fields catalogue: fields of delimited and
// fixed-length text files.
#include "catalogues/VKCatalogueData.h"

namespace {
// ValueTooLong states both lengths in characters, not bytes: with fieldlength 5, the value
// 'Zürich' has valuelength 6, although it takes 7 bytes in UTF-8.
constexpr TCatalogueEntry kFlatFileFields[] = {
    {u"TypeMismatch", u"Nicht übereinstimmender Typ im Feld '{field}'. Der Wert '{value}' ist nicht vom Typ '{type}'", "{field}{value}{type}"},
    {u"FieldExistsAlready", u"Der bisherige Wert '{previousvalue}' des Felds '{fieldname}' wird durch den Wert '{value}' überschrieben.", "{previousvalue}{fieldname}{value}"},
    {u"ValueTooLong", u"Der Wert ist zu lang für das angegebene Feld. Für das Feld '{field}' ist eine Länge von {fieldlength} Zeichen definiert, aber der Wert '{value}' ist {valuelength} Zeichen lang.", "{field}{fieldlength}{value}{valuelength}"},
    {},
};
}  // namespace

// The field is {field} in two rows but {fieldname} in FieldExistsAlready, so the names must be
// matched per key.
VK_CATALOGUE(flat_file_fields, kFlatFileFields);
