/*
 * Reads and switches a network interface's energy-saving setting through ioctl requests, and tells
 * whether the process shares the network namespace of process 1. Reading and writing use one
 * helper, which hands the request structure to the kernel and gets the answer back in the same
 * structure.
 */
#include "platform/win/ethtool_eee.h"

#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// One ethtool request on a throwaway socket; false when the kernel refused it.
bool ethtoolRequest(const QString& interfaceName, ethtool_eee& request) {
    const QByteArray name = interfaceName.toLocal8Bit();
    // IFNAMSIZ counts the closing zero, so a longer name would leave no room for it in ifr_name.
    if (name.isEmpty() || name.size() >= IFNAMSIZ) {
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    ifreq ifr{};
    std::memcpy(ifr.ifr_name, name.constData(), static_cast<size_t>(name.size()));
    ifr.ifr_data = reinterpret_cast<char*>(&request);
    const bool answered = ::ioctl(fd, SIOCETHTOOL, &ifr) == 0;
    ::close(fd);
    return answered;
}

}  // namespace

std::optional<EthtoolEee> readEthtoolEee(const QString& interfaceName) {
    ethtool_eee request{};
    request.cmd = ETHTOOL_GEEE;
    if (!ethtoolRequest(interfaceName, request)) {
        return std::nullopt;
    }
    return EthtoolEee{request.supported != 0, request.eee_enabled != 0};
}

bool writeEthtoolEee(const QString& interfaceName, bool enabled) {
    ethtool_eee request{};
    request.cmd = ETHTOOL_GEEE;
    // The current setting is fetched first because the set request sends the whole structure back.
    if (!ethtoolRequest(interfaceName, request)) {
        return false;
    }
    // The rest of the device's setting (advertised modes, idle timer) stays as it is.
    request.cmd = ETHTOOL_SEEE;
    request.eee_enabled = enabled ? 1 : 0;
    return ethtoolRequest(interfaceName, request);
}

bool inOwnNetworkNamespace() {
    struct stat own {};
    struct stat first {};
    // A namespace is identified by inode and device together; if either side cannot be read, the
    // answer is false.
    if (::stat("/proc/self/ns/net", &own) != 0 || ::stat("/proc/1/ns/net", &first) != 0) {
        return false;
    }
    return own.st_ino != first.st_ino || own.st_dev != first.st_dev;
}
