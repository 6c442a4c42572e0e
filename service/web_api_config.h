#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Fixed paths, headers, hosts and key names of the service's web API, the event
// service and analytics; the defaults suit the local service.
struct WebApiConfig {
    using Header = QPair<QByteArray, QByteArray>;

    // The CA that signs the service's certificates, trusted beside the system's.
    QString caFile;

    // The event service's host (and port), between "https://" and the path.
    QString eventHost = QStringLiteral("127.0.0.1:18443");

    QString remoteConfigPath = QStringLiteral("/v1/remote_config");
    QList<Header> remoteConfigHeaders{{"X-Morvane-Platform", "windows"},
                                      {"X-Morvane-Config-Key", "local-remote-config-key"}};
};

// The settings in use; replaced at start-up or by tests. GUI thread.
const WebApiConfig& webApiConfig();
void setWebApiConfig(WebApiConfig config);

// Adds the certificates of the CA file to Qt's default TLS configuration, so that
// every request trusts the service; verification stays on. False when the file holds none.
bool installServiceCa(const QString& caFile);
