/*
 * Holds the installed host in an atomic pointer that does not own it, and fetches the network map
 * through it.
 */
#include "model/model_host.h"

#include <atomic>

namespace {

std::atomic<ModelHost*> installedHost{nullptr};

}  // namespace

ModelHost* modelHost() {
    return installedHost.load();
}

void setModelHost(ModelHost* host) {
    installedHost.store(host);
}

std::shared_ptr<NetworkMap> host_network_map() {
    auto* host = modelHost();
    return host ? host->network_map() : nullptr;
}
