// api_description.cpp - texts of the api_description catalogue: problems of API description
// documents, each located by a JSON pointer.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kApiDescription[] = {
    {u"MissingProperty", u"Fehlende obligatorische Eigenschaft bei '{jpointer}'.", "{jpointer}"},
    {u"TypeMismatch",
     u"Die Eigenschaft bei '{jpointer}' hat den falschen Typ; erwartet wird der Typ {type}.",
     "{jpointer}{type}"},
    {u"InvalidPropertyValue", u"Ungültiger Eigenschaftswert bei '{jpointer}'.", "{jpointer}"},
    {u"FailedToResolveReference",
     u"Der Verweis '{ref}' bei '{jpointer}' konnte nicht aufgelöst werden.",
     "{ref}{jpointer}"},
    {},
};
}  // namespace

VK_CATALOGUE(api_description, kApiDescription);
