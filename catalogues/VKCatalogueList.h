// VKCatalogueList.h - every catalogue of the library, in registration order.
//
// The one place that fixes the order. Records link themselves at the head of
// the registry's list, so the host walks them from the last line to the
// first. The order must not come from the link order of the sources (which
// no standard fixes): the load sequence registers them from this list.
//
// X(name, message count)
#ifndef VK_CATALOGUES_VKCATALOGUELIST_H
#define VK_CATALOGUES_VKCATALOGUELIST_H

#define VK_CATALOGUES(X)   \
  X(clr_host, 22)          \
  X(query_session_api, 99) \
  X(meta_tooling, 0)       \
  X(query_engines, 1398)

#endif
