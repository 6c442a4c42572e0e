// The packet-redirection kit the user chooses and the NDIS driver's installation.
#include <QDir>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "controllers/application_controllers_host.h"
#include "controllers/general_settings_controller.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "platform/win/command_runner.h"

namespace {

// 5 * 60 * 1000 gives 300000 ms, five minutes, handed to the command runner as the limit of one
// installer run.
constexpr int InstallerTimeoutMs = 5 * 60 * 1000;

using InstallerWatcher = QFutureWatcher<CommandResult>;

}  // namespace

QString GeneralSettingsController::packetRedirectionMethod() const {
    return storage_->packet_redirection.method2.read().toString();
}

// Checks the choice before storing anything. The kit in use is read first, because the fallback
// messages and the restart test at the end both compare against it; with no host or no selectable
// kit the call ends with the setting untouched. "auto" skips the parsing and availability checks,
// while a named kit must pass both.
void GeneralSettingsController::setPacketRedirectionMethod(QString val) {
    auto* host = applicationControllersHost();
    const std::optional<DivertDriver> current = host ? host->selectDivertDriver() : std::nullopt;
    if (!current) {
        return;
    }
    if (val != QLatin1String("auto")) {
        const std::optional<DivertDriver> named = divertDriverFromText(val);
        if (!named) {
            return;
        }
        if (!host->isDivertDriverAvailable(*named)) {
            QString message;
            if (*named == DivertDriver::NetFilterSdk) {
                message = tr("Beta - WFP driver is not available");
            } else if (ndisRequiresReboot_) {
                // The question is answered later, when the page's controller may already be gone,
                // so both callbacks go through a QPointer.
                const QPointer<GeneralSettingsController> self(this);
                host->askRestart(
                    tr("Restart needed"), tr("Please restart the system to use the NDIS driver"),
                    tr("Cancel"), tr("Restart"),
                    [self, val] {
                        if (!self) {
                            return;
                        }
                        // Set before the store and the restart, so that neither the cancel
                        // callback nor a pending fallBackToCurrentKit puts the old kit back on the
                        // page.
                        self->restartChosen_ = true;
                        self->store(self->storage_->packet_redirection.method2, val);
                        if (auto* restartHost = applicationControllersHost()) {
                            restartHost->restartSystem();
                        }
                    },
                    [self, current] {
                        if (self && !self->restartChosen_) {
                            // Nothing was stored on this path, so the signal alone moves the page
                            // back to the kit in use.
                            emit self->packetRedirectionMethodChanged(divertDriverToText(*current));
                        }
                    });
                return;
            } else {
                message = tr("Legacy - NDIS driver is not available");
            }
            host->showError(tr("Cannot change packet redirection method"), message);
            fallBackToCurrentKit(current);
            return;
        }
    }
    // Stored before the host is asked again, so that the selections below are made with the new
    // value in place.
    store(storage_->packet_redirection.method2, val);
    emit packetRedirectionMethodChanged(val);
    if (const auto effective = host->selectDivertDriver()) {
        host->announceDivertDriver(*effective);
    }
    if (host->hasProxy()) {
        const auto effective = host->selectDivertDriver();
        // The proxy restarts only when the kit really differs. If "auto" had already selected the
        // kit now chosen by name, both selections are equal and running connections are left
        // alone.
        if (effective && *effective != *current) {
            host->restartProxy();
        }
    }
}

void GeneralSettingsController::resetPacketRedirectionMethod() {
    resetTo("packetRedirectionMethod", QStringLiteral("auto"));
}

void GeneralSettingsController::fallBackToCurrentKit(std::optional<DivertDriver> current) {
    // The page shows the kit in use again, unless the user has chosen to restart for another.
    postToMainThread(this, [this, current] {
        // The flag is tested inside the posted call, so a restart chosen before it runs still
        // suppresses the signal.
        if (!restartChosen_ && current) {
            emit packetRedirectionMethodChanged(divertDriverToText(*current));
        }
    });
}

// With a named kit the page is told which driver the proxy really started with, which may differ
// from the stored one. With "auto" nothing is emitted, so the page keeps showing "auto".
void GeneralSettingsController::onProxyStarted(DivertDriver driver) {
    if (packetRedirectionMethod() != QLatin1String("auto")) {
        emit packetRedirectionMethodChanged(divertDriverToText(driver));
    }
}

// True means only that the run has begun; the outcome arrives through ndisInstallFinished. A
// non-null installer_ marks a run in progress and refuses a second one until onInstallerFinished
// clears it.
bool GeneralSettingsController::installNdisDriver() {
    if (installer_ || ndisInstalled_) {
        return false;
    }
    // By absolute path, so that neither the search path nor the working directory picks the program.
    const QDir directory(applicationDirectory_);
    const QString program = directory.absoluteFilePath(QStringLiteral("snetcfg.exe"));
    const QStringList arguments = {QStringLiteral("-v"),
                                   QStringLiteral("-l"),
                                   directory.absoluteFilePath(QStringLiteral("drivers/ndmorvane_lwf.inf")),
                                   QStringLiteral("-c"),
                                   QStringLiteral("s"),
                                   QStringLiteral("-i"),
                                   QStringLiteral("nt_ndmorvane")};
    auto* watcher = new InstallerWatcher(this);
    installer_ = watcher;
    // Connected before setFuture, so that a run that ends at once cannot finish unnoticed.
    connect(watcher, &QFutureWatcherBase::finished, this, &GeneralSettingsController::onInstallerFinished);
    if (hasLog()) {
        logDebug("[GeneralSettings] Installing the NDIS driver...");
    }
    // The lambda runs on a pool thread and copies the path and arguments instead of capturing
    // this, so it does not depend on the controller's lifetime.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [program, arguments] {
        return commandRunner()->run(program, arguments, InstallerTimeoutMs);
    }));
    emit ndisInstallInProgressChanged(true);
    return true;
}

void GeneralSettingsController::onInstallerFinished() {
    if (!installer_) {
        return;
    }
    auto* watcher = static_cast<InstallerWatcher*>(installer_);
    // A future can finish without a result, and result() must not be called then; a "not started"
    // result takes its place and follows the failure path.
    const CommandResult result = watcher->future().resultCount() > 0
                                     ? watcher->future().result()
                                     : CommandResult::notStarted(QStringLiteral("No result"));
    // Deleted later because this slot runs inside the watcher's own signal. The pointer is cleared
    // before any signal goes out, so a handler may start another installation.
    watcher->deleteLater();
    installer_ = nullptr;
    emit ndisInstallInProgressChanged(false);
    const QString output = result.started ? result.standardOutput + result.standardError : result.error;
    if (hasLog()) {
        logDebug("[GeneralSettings] NDIS installation done [{}]: {}", result.exitCode, output.toStdString());
    }
    const bool success = result.succeeded();
    if (success) {
        auto* host = applicationControllersHost();
        // A successful exit is not taken as proof of installation: the driver is probed, and the
        // probe's answer is what ndisInstalled_ holds.
        const bool installed = host && host->probeNdisDriver();
        if (installed != ndisInstalled_) {
            ndisInstalled_ = installed;
            emit ndisInstalledChanged(installed);
        }
        if (host && host->markRebootRequired() && ndisRequiresReboot_ != ndisInstalled_) {
            // If the probe finds the driver and the host marks a reboot as required, the flag
            // turns true, and setPacketRedirectionMethod then offers a restart for an unavailable
            // NDIS driver instead of an error.
            ndisRequiresReboot_ = ndisInstalled_;
            emit ndisRequiresRebootChanged(ndisRequiresReboot_);
        }
    }
    // Emitted last, so listeners already see the updated flags. The value reports the installer's
    // run, not the probe.
    emit ndisInstallFinished(success);
}
