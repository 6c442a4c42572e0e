#include "ui_support/updater_config.h"

#include "update_public_key.h"

namespace {
UpdaterConfig& current() {
    static UpdaterConfig config;
    return config;
}
}  // namespace

const UpdaterConfig& updaterConfig() {
    return current();
}

void setUpdaterConfig(UpdaterConfig config) {
    current() = std::move(config);
}

QByteArray updatePublicKeyPem() {
    const QByteArray& configured = current().publicKeyPem;
    return configured.isEmpty() ? QByteArray(defaultUpdatePublicKeyPem) : configured;
}
