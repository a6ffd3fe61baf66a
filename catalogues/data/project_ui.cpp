// project_ui.cpp - texts of the project_ui catalogue: the project window.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kProjectUi[] = {
    {u"SelectPathNotFound", u"Das Projekt enthält die Datei '{path}' nicht.", "{path}"},
    {},
};
}  // namespace

VK_CATALOGUE(project_ui, kProjectUi);
