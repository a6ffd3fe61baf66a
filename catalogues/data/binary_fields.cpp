// binary_fields.cpp - texts of the binary_fields catalogue: fields of binary schemas and Protocol
// Buffers messages.
#include "catalogues/VKCatalogueData.h"

namespace {
// Each row pairs a key with its German text and a narrow string naming the placeholders in the
// order the text uses them. Rows go before the empty entry that ends the table. {errormessage}
// starts on a new line of its own.
constexpr TCatalogueEntry kBinaryFields[] = {
    {u"FieldWasAlreadyWritten", u"Auf das Feld {fieldname} wurden mehrere Werte gemappt.", "{fieldname}"},
    {u"UnrecognizedEnumValueWritten", u"In das Feld {fieldname} wurde der unbekannte Aufzählungswert '{value}' geschrieben.", "{fieldname}{value}"},
    {u"FailedToWriteProtobufMessage", u"Protocol Buffers-Meldung konnte nicht geschrieben werden:\n{errormessage}", "{errormessage}"},
    {u"ProtobufInitializationErrorMessage", u"Die Nachricht \"{messagetypename}\" kann nicht serialisiert werden, da Pflichtfelder fehlen: {initerrorstring}", "{messagetypename}{initerrorstring}"},
    {},
};
}  // namespace

// The table has internal linkage, so this line must stay in the same file, below the table it
// names.
VK_CATALOGUE(binary_fields, kBinaryFields);
