#include "service/web_api_config.h"

#include <QSslCertificate>
#include <QSslConfiguration>

#include "core/log.h"
#include "service_pins.h"

// Set by the build: the CA file of the local service, this build's default peer.
#ifndef MORVANE_SERVICE_CA_FILE
#error "MORVANE_SERVICE_CA_FILE must name the service's CA file"
#endif

QString defaultServiceCaFile() {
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
        logError(boost::format("[WebApi] No CA certificate in %1%") % caFile.toStdString());
        return false;
    }
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(tls);
    return true;
}
