#include "service/service_host.h"

namespace {
ServiceHost* installed = nullptr;
}

ServiceHost* serviceHost() {
    return installed;
}

void setServiceHost(ServiceHost* host) {
    installed = host;
}
