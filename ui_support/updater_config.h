#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

#include "ui_support/file_downloader.h"

// What the update check needs beyond the command line: its fixed request
// header, the service's domain name and the key update packages are signed
// with. The defaults suit the local service; the key is the build's test key.
struct UpdaterConfig {
    QByteArray headerName = "X-Morvane-Updt";
    QByteArray headerValue = "local-update-check-key-0123456789abcdef0123456789ab";
    // When set, the update service must present a certificate for exactly this name.
    QString domainName;
    QByteArray publicKeyPem;  // PEM; empty takes the build's default key
    std::chrono::milliseconds closeDelay{500};
    // The update answer announces no package size, so the package download stops at this ceiling.
    qint64 packageSizeLimit = FileDownloader::defaultSizeLimit;
};

// The settings in use; replaced at start-up or by tests. GUI thread.
const UpdaterConfig& updaterConfig();
void setUpdaterConfig(UpdaterConfig config);
// The key packages must be signed with: the setting's, else the build's default.
QByteArray updatePublicKeyPem();
