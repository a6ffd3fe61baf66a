// resource_resolution.cpp - texts of the resource_resolution catalogue:
// resolving a global resource from a path.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kResourceResolution[] = {
    {u"GlobalResourceNotFound", u"Für '{path}' konnte keine globale Ressource aufgelöst werden!",
     "{path}"},
    {u"AppExecutionProhibited", u"Das Ausführen einer Anwendung ist für '{path}' nicht zulässig.",
     "{path}"},
    {},
};
}  // namespace

VK_CATALOGUE(resource_resolution, kResourceResolution);
