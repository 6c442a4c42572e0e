#include "proxy/proxy_host.h"

#include <atomic>

namespace {

std::atomic<ProxyHost*> installedHost{nullptr};

}  // namespace

ProxyHost* proxyHost() {
    return installedHost.load();
}

void setProxyHost(ProxyHost* host) {
    installedHost.store(host);
}
