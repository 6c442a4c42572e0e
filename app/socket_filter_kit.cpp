#include "app/socket_filter_kit.h"

#include <QString>
#include <cstdlib>
#include <stdexcept>

#include "platform/nfapi/capture.h"
#include "platform/nfapi/capture_rules.h"
#include "platform/nfapi/driver_service.h"
#include "platform/win/file_versions.h"
#include "platform/win/known_folders.h"
#include "proxy/netfilter_names.h"

namespace {

QString driverFilePath() {
    return getKnownFolderPath(KnownFolder::Windows) +
           QStringLiteral("\\System32\\drivers\\%1.sys").arg(NfsdkDriverName);
}

}  // namespace

std::unique_ptr<SocketFilterKit> SocketFilterKit::fromEnvironment() {
    const char* text = std::getenv(Variable);
    if (text == nullptr) {
        return nullptr;
    }
    if (std::string(text) != "capture") {
        throw std::runtime_error(std::string(Variable) + " must be \"capture\", not \"" + text + "\"");
    }
    if (nfapi::capture::in_initial_network_namespace()) {
        throw std::runtime_error(
            std::string(Variable) +
            ": the socket-filter kit captures only inside a network namespace of its own, "
            "never the machine's");
    }
    return install();
}

std::unique_ptr<SocketFilterKit> SocketFilterKit::install() {
    std::unique_ptr<SocketFilterKit> kit(new SocketFilterKit);
    nfapi::driver_service::install(NfsdkDriverName, nfapi::driver_service::StateRunning);
    file_version_standin::setResource(
        driverFilePath(),
        {NfsdkDriverVersion[0], NfsdkDriverVersion[1], NfsdkDriverVersion[2], NfsdkDriverVersion[3]},
        {file_version_standin::Translation{}}, QStringLiteral("Driver"));
    nfapi::capture::use_real_backend({});
    return kit;
}

SocketFilterKit::~SocketFilterKit() {
    nfapi::capture::use_simulation();
    nfapi::driver_service::uninstall(NfsdkDriverName);
}

std::string SocketFilterKit::description() const {
    return "[Kit] socket-filter kit on the capture backend: the processes of this network namespace";
}
