// mapping_generation.cpp - texts of the mapping_generation catalogue: generating and compiling
// mappings.
#include "catalogues/VKCatalogueData.h"

namespace {
// Pairs message keys for generating and deploying mappings with German texts, and lists beside
// each text its placeholders in reading order: TargetVersionTooOld names {requested} before
// {required}, so its third column is "{requested}{required}".
constexpr TCatalogueEntry kMappingGeneration[] = {
    {u"Error_InternalError", u"Interner Fehler: {reason}", "{reason}"},
    {u"Error_UnableToGenerateMapping", u"Die Zuordnung kann nicht generiert werden.", ""},
    {u"TargetVersionTooOld", u"Die gewählte Zielversion {requested} ist zu alt: Die in der Zuordnung verwendeten Funktionen erfordern mindestens Version {required}.", "{requested}{required}"},
    {u"GlobalResourceDeploySuccess", u"Die Ressource {resource} wurde erfolgreich auf dem Server '{server}:{port}' bereitgestellt.", "{resource}{server}{port}"},
    {},
};
}  // namespace

// The table has internal linkage, so other files can reach it only through what this line sets up.
VK_CATALOGUE(mapping_generation, kMappingGeneration);
