// meta_tooling.cpp - the meta_tooling catalogue, which has no messages.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kMetaTooling[] = {
    {},
};
}  // namespace

VK_CATALOGUE(meta_tooling, kMetaTooling);
