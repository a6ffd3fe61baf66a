// proxy_transport.cpp - texts of the proxy_transport catalogue: proxies whose
// protocol the transfer layer does not support.
#include "catalogues/VKCatalogueData.h"

namespace {
constexpr TCatalogueEntry kProxyTransport[] = {
    {u"UnsupportedProxyProtocol", u"Proxy verwendet ein nicht unterstütztes Protokoll {scheme}.",
     "{scheme}"},
    {u"UnsupportedProxyProtocolEnvironment",
     u"Der von der Umgebungsvariablen {env} definierte Proxy {proxy} verwendet ein nicht "
     u"unterstütztes Protokoll {scheme}.",
     "{env}{proxy}{scheme}"},
    {},
};
}  // namespace

VK_CATALOGUE(proxy_transport, kProxyTransport);
