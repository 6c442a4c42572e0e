#pragma once

#include <gtest/gtest.h>
#include "morvane_test_paths.h"

#include <filesystem>
#include <string>

#include "tools/devservice/dev_service.h"

// The local service as tests start it: the build's keys, the data folder,
// an ephemeral loopback port.
namespace testing_support {

inline std::filesystem::path devCertDir() {
    return MORVANE_DEVSERVICE_CERT_DIR;
}
inline std::string devCaFile() {
    return (devCertDir() / "ca.pem").string();
}
inline std::string untrustedCaFile() {
    return (devCertDir() / "untrusted-ca.pem").string();
}

inline devservice::DevServiceOptions localServiceOptions() {
    devservice::DevServiceOptions options;
    options.data_dir = MORVANE_DEVSERVICE_DATA_DIR;
    options.tls = {devCertDir() / "server.pem", devCertDir() / "server.key"};
    options.port = 0;
    return options;
}

// The service is strict: every request it did not expect fails the running test.
inline void expectNoUnexpectedRequests(const devservice::Recorder& recorder) {
    for (const auto& request : recorder.unexpected()) {
        ADD_FAILURE() << "Unexpected request to the local service: " << request.method << ' '
                      << request.target;
    }
}

}  // namespace testing_support
