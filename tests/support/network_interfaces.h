/*
 * Builds a NetworkInterface for tests from plain arguments, giving id and index the same number
 * and filling in the name, MAC and online flags before the multi-internet choice is set.
 */
#pragma once

#include <QString>
#include <memory>

#include "model/network_interface.h"

namespace testing_support {

// An adapter as a discovery would have published it.
inline std::shared_ptr<NetworkInterface> makeAdapter(int index, const QString& name, bool use, bool ipv4,
                                                     bool ipv6 = false, const QString& mac = {}) {
    auto made = make_shared_qobject<NetworkInterface>();
    made->id = made->index = index;
    made->name = name;
    made->macAddress = mac;
    made->ipv4Online = ipv4;
    made->ipv6Online = ipv6;
    made->setUseInMultiInternet(use);
    return made;
}

}  // namespace testing_support
