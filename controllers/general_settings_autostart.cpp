// The start with the user's session: an entry that runs the client with --minimized.
#include <QCoreApplication>
#include <exception>

#include "controllers/application_controllers_host.h"
#include "controllers/general_settings_controller.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "platform/win/windows_startup.h"

namespace {

const QString StartAutomatically = QStringLiteral("startAutomatically");

// What the entry runs, taken on the GUI thread so that the write can go anywhere.
struct StartupEntry {
    std::wstring name;
    std::wstring executable;
    std::wstring arguments;
    std::wstring directory;
};

StartupEntry startupEntry(const QString& applicationDirectory) {
    return {QCoreApplication::applicationName().toStdWString(),
            QCoreApplication::applicationFilePath().toStdWString(),
            QStringLiteral("--minimized").toStdWString(), applicationDirectory.toStdWString()};
}

// Creates or removes the entry; the failure's text, or an empty text.
QString writeStartupEntry(const StartupEntry& entry, bool enabled) {
    try {
        WindowsStartup startup;
        if (enabled) {
            startup.createTask(entry.name, entry.executable, entry.arguments, entry.directory);
        } else {
            startup.deleteTask(entry.name);
        }
        return {};
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        // An exception without text still has to read as a failure.
        return text.isEmpty() ? QStringLiteral("Unknown error") : text;
    }
}

}  // namespace

bool GeneralSettingsController::startAutomatically() {
    if (autostart_) {
        return *autostart_;
    }
    try {
        const bool present = WindowsStartup().hasTask(QCoreApplication::applicationName().toStdWString());
        autostart_ = present;
        if (hasLog()) {
            logDebug("[GeneralSettings] autostart={}", (present ? 1 : 0));
        }
        return present;
    } catch (const std::exception& e) {
        // Not cached: the next read asks again.
        logWarning("[GeneralSettings] The autostart state cannot be read: {}", e.what());
        return false;
    }
}

void GeneralSettingsController::setStartAutomatically(bool val) {
    applyStartupResult(val, writeStartupEntry(startupEntry(applicationDirectory_), val));
}

void GeneralSettingsController::resetStartAutomatically() {
    resetTo("startAutomatically", true);
}

void GeneralSettingsController::applyStartupResult(bool enabled, const QString& error) {
    if (error.isEmpty()) {
        autostart_ = enabled;
        emit startAutomaticallyChanged(enabled);
        return;
    }
    if (auto* host = applicationControllersHost()) {
        host->showError(tr("Cannot modify startup"), error);
    }
    emit startAutomaticallyChanged(false);
}

void GeneralSettingsController::enableAutostartByDefault() {
    if (storage_->general.autostart_default_applied.read().toBool()) {
        return;
    }
    // Marked before the decision, so that it is taken once per installation even when the entry fails.
    store(storage_->general.autostart_default_applied, true);
    const bool earlierUser = !storage_->user.email.read().toString().isEmpty() ||
                             !storage_->user.jwt_token.read().toString().isEmpty();
    if (earlierUser) {
        const bool current = startAutomatically();
        if (hasLog()) {
            logDebug("[GeneralSettings] Upgrade detected, keep autostart={}", (current ? 1 : 0));
        }
        return;
    }
    if (hasLog()) {
        logDebug("[GeneralSettings] Enabling autostart (first run)");
    }
    setStartAutomatically(true);
}

std::function<QVariant()> GeneralSettingsController::blockingPartOf(const QString& name,
                                                                    const QVariant& value) {
    if (name != StartAutomatically) {
        return {};
    }
    // An undefined value resets, which writes only when the property does not read true.
    if (!value.isValid() && startAutomatically()) {
        return {};
    }
    const bool enabled = value.isValid() ? value.toBool() : true;
    return [entry = startupEntry(applicationDirectory_), enabled] {
        return QVariant(writeStartupEntry(entry, enabled));
    };
}

void GeneralSettingsController::finishWrite(const QString& name, const QVariant& value,
                                            const QVariant& blockingResult) {
    if (name == StartAutomatically && blockingResult.isValid()) {
        applyStartupResult(value.isValid() ? value.toBool() : true, blockingResult.toString());
        return;
    }
    AsyncController::finishWrite(name, value, blockingResult);
}
