#include "app/service_addresses.h"

// Set by the build: the CA file that signs the local service's certificate.
#ifndef MORVANE_SERVICE_CA_FILE
#error "MORVANE_SERVICE_CA_FILE must name the service's CA file"
#endif

const QString stagingWebServiceAddress = QStringLiteral("staging.morvane.invalid");

libmorvane::ServiceConfig relayServiceConfig() {
    libmorvane::ServiceConfig config;
    config.ca_file = MORVANE_SERVICE_CA_FILE;
    return config;
}

QString defaultWebServiceUrl() {
    const auto endpoints = libmorvane::current_config().default_endpoints;
    if (endpoints.empty()) {
        return {};
    }
    return QStringLiteral("https://%1:%2")
        .arg(QString::fromStdString(endpoints.front().host), QString::number(endpoints.front().port));
}

QString defaultPortalApiUrl() {
    return defaultWebServiceUrl();
}
