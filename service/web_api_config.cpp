#include "service/web_api_config.h"

#include <QDir>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <filesystem>
#include <system_error>

#include "core/log.h"
#include "service_pins.h"

// Set by the build: the CA file of the local service, this build's default peer, in the build
// tree, and where an installed tree keeps its copy, relative to the program's folder.
#if !defined(MORVANE_SERVICE_CA_FILE) || !defined(MORVANE_INSTALLED_SERVICE_CA_FILE)
#error "MORVANE_SERVICE_CA_FILE and MORVANE_INSTALLED_SERVICE_CA_FILE must name the service's CA file"
#endif

// An installed client finds the CA from its own executable, so that the tree works under any prefix
// and after a move; never from the working directory, which whoever started it chose. A client
// run from its build tree has no such copy and takes the file the build made.
QString defaultServiceCaFile() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const QString installed = QDir(QString::fromStdString(program.parent_path().string()))
                                      .filePath(QStringLiteral(MORVANE_INSTALLED_SERVICE_CA_FILE));
        if (QFileInfo(installed).isFile()) {
            return QDir::cleanPath(installed);
        }
    }
    return QStringLiteral(MORVANE_SERVICE_CA_FILE);
}

QList<QByteArray> defaultAnalyticsPins() {
    return {QByteArray::fromHex(MORVANE_SERVICE_PIN_SERVER), QByteArray::fromHex(MORVANE_SERVICE_PIN_CA)};
}

namespace {
WebApiConfig& current() {
    static WebApiConfig config;
    return config;
}
}  // namespace

const WebApiConfig& webApiConfig() {
    return current();
}

void setWebApiConfig(WebApiConfig config) {
    current() = std::move(config);
}

bool installServiceCa(const QString& caFile) {
    const auto certificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (certificates.isEmpty()) {
        logError("[WebApi] No CA certificate in {}", caFile.toStdString());
        return false;
    }
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(tls);
    logInfo("[WebApi] Trusting the service's CA from " + caFile.toStdString());
    return true;
}
