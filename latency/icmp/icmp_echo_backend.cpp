/*
 * Chooses the backend for new pingers: an installed override if there is one, otherwise a fresh
 * datagram backend per call. One mutex guards the override in both functions.
 */
#include "latency/icmp/icmp_echo_backend.h"

#include <mutex>

#include "latency/icmp/datagram_icmp_backend.h"

namespace {

std::mutex overrideMutex;
std::shared_ptr<IcmpEchoBackend> overrideBackend;

}  // namespace

std::shared_ptr<IcmpEchoBackend> makeIcmpEchoBackend() {
    {
        std::lock_guard lock(overrideMutex);
        if (overrideBackend) {
            return overrideBackend;
        }
    }
    return std::make_shared<DatagramIcmpBackend>();
}

void setIcmpEchoBackendOverride(std::shared_ptr<IcmpEchoBackend> backend) {
    std::lock_guard lock(overrideMutex);
    overrideBackend = std::move(backend);
}
