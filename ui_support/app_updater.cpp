/*
 * Looks for a newer version of the client, downloads its package, checks the signature and starts
 * the installer. start_check begins a chain in which each step is set off by the callback or
 * signal that carries the previous step's result. The endpoint ping runs on a pool thread, and its
 * result is queued back to the application object's thread. The object listens to its own signals
 * to drive the overlay and the download, and other code can follow the same signals. An empty
 * result in updates_checked means there is nothing to install, whether the check failed or found
 * no update.
 */
#include "ui_support/app_updater.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <memory>

#include "core/build_info.h"
#include "core/command_line.h"
#include "core/log.h"
#include "platform/libmorvane/api.h"
#include "platform/libmorvane/c_api.h"
#include "platform/win/installer.h"
#include "relay/client_base.h"
#include "service/ws_network_access_manager.h"
#include "ui_support/blur_interface.h"
#include "ui_support/file_downloader.h"
#include "ui_support/package_signature.h"
#include "ui_support/private_dir.h"
#include "ui_support/support_host.h"
#include "ui_support/updater_config.h"

namespace {

// 100-nanosecond units since 1970, low 32 bits: only makes each URL differ.
QString nocacheValue() {
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count() /
                       100;
    // 2^32 units of 100 ns last about 429 seconds, so the value starts over roughly every seven
    // minutes.
    return QString::number(quint32(quint64(ticks) & 0xffffffffULL));
}

// The parser's callback: context is the AppUpdaterResponse that on_update_reply passes in. The
// strings are copied, and a null one leaves its field as it was, so an absent download URL stays
// empty and reads as no update.
void storeResponse(const char* version, const char* downloadUrl, void* context) {
    auto* response = static_cast<AppUpdaterResponse*>(context);
    if (version) {
        response->version = version;
    }
    if (downloadUrl) {
        response->download_url = downloadUrl;
    }
}

// Empty unless a test has set it, in which case start_check calls it instead of the private
// library. No lock guards it, so it must be set before start_check hands work to the pool.
AppUpdater::EndpointPing& endpointPing() {
    static AppUpdater::EndpointPing ping;
    return ping;
}

// A private library instance: the signed-in client's does not exist yet.
libmorvane::SortedWebServiceEndpoints pingWithPrivateLibrary(const CommandLineInterface& cli) {
    auto context = std::make_shared<boost::asio::io_context>();
    auto api = std::make_shared<libmorvane::API>(context);
    // Applied before the ping, so that endpoints from the command line are in place when it runs.
    ClientBase::apply_cli_endpoints(cli, api);
    return api->web_service->ping_webservices_and_sort_by_ping__threadsafe();
}

}  // namespace

void AppUpdater::setEndpointPingForTesting(EndpointPing ping) {
    endpointPing() = std::move(ping);
}

QString updatePackageName(const QString& url) {
    // Split before decoding, so that an encoded separator stays inside the name and is refused.
    const QString segment =
        QUrl(url, QUrl::TolerantMode).path(QUrl::FullyEncoded).section(QLatin1Char('/'), -1);
    const QString name = QUrl::fromPercentEncoding(segment.toUtf8());
    // Tested after decoding, so "%5C" is caught like a plain backslash. download_package appends
    // the name to a folder path, and a separator or ".." could lead out of that folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) {
        return {};
    }
    return name;
}

AppUpdater::AppUpdater(QObject* parent) : QObject(parent) {
    // Qt must know the type to carry it as an argument through a queued connection.
    qRegisterMetaType<std::optional<AppUpdaterResponse>>();
    // Direct connections run these handlers inside the emit itself. Being made in the constructor,
    // they also run ahead of slots that other code connects later.
    connect(this, &AppUpdater::package_download_progress, this, &AppUpdater::on_package_download_progress,
            Qt::DirectConnection);
    connect(this, &AppUpdater::package_download_finished, this, &AppUpdater::on_package_download_finished,
            Qt::DirectConnection);
    connect(this, &AppUpdater::updates_checked, this, &AppUpdater::on_updates_checked, Qt::DirectConnection);
}

void AppUpdater::start_check() {
    UiSupportHost* host = uiSupportHost();
    // Copied here, before the pool task starts, so that the task does not have to reach for the
    // host from another thread.
    const CommandLineInterface cli = host ? host->commandLine() : CommandLineInterface();
    // The updater may be destroyed while the ping is running; the pointer then turns null and the
    // result is dropped.
    const QPointer<AppUpdater> self(this);
    QThreadPool::globalInstance()->start(
        [self, cli] {
            libmorvane::SortedWebServiceEndpoints endpoints;
            try {
                // An exception must not leave the pool's task, as nothing there would catch it and
                // the program would end.
                endpoints = endpointPing() ? endpointPing()(cli) : pingWithPrivateLibrary(cli);
            } catch (const std::exception& error) {
                // The library failing counts as having no endpoint, so the client still starts.
                logError(std::string("[AppUpdater] Cannot ping WS endpoints: ") + error.what());
                // The empty list still travels on, and send_update_check turns it into an empty
                // updates_checked.
                endpoints.clear();
            }
            // Posted to the application object, which outlasts the updater's own checks, so that
            // self is tested and used on that object's thread and not on the pool's.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, endpoints] {
                    if (self) {
                        self->check_for_updates(endpoints);
                    }
                },
                Qt::QueuedConnection);
        },
        0);
}

void AppUpdater::check_for_updates(const libmorvane::SortedWebServiceEndpoints& endpoints) {
    logInfo("[AppUpdater] Checking for updates..");
    QStringList urls;
    // The order of the ping's result is kept in the list given to the manager.
    for (const auto& endpoint : endpoints) {
        urls << QStringLiteral("https://%1:%2")
                    .arg(QString::fromStdString(endpoint->host))
                    .arg(endpoint->port);
    }
    if (hasLog()) {
        logInfo("[AppUpdater] Pinged {} WS endpoints", urls.size());
    }
    send_update_check(urls);
}

void AppUpdater::send_update_check(const QStringList& urls) {
    if (urls.isEmpty()) {
        logError("[AppUpdater] No default endpoints");
        // Emitted even though nothing was sent, so that whoever waits for the check to end is not
        // left waiting.
        emit updates_checked(std::nullopt);
        return;
    }
    // One manager for each check. As a child it goes with the updater if no reply comes first;
    // otherwise on_update_reply disposes of it.
    auto* manager = new WsNetworkAccessManager("[AppUpdater]", this);
    connect(manager, &WsNetworkAccessManager::finished, this,
            [this, manager](QNetworkReply* reply) { on_update_reply(reply, manager); });
    // Connected before get(), so that the reply which that call creates already has its TLS errors
    // logged.
    connect(manager, &WsNetworkAccessManager::replyCreated, this, [this](QNetworkReply* reply) {
        connect(reply, &QNetworkReply::sslErrors, this,
                [this, reply](const QList<QSslError>& errors) { on_ssl_errors(reply, errors); });
    });
    manager->endpoints = urls;
    manager->noRetry = true;

    const UpdaterConfig& config = updaterConfig();
    QNetworkRequest request;
    request.setRawHeader(config.headerName, config.headerValue);
    if (!config.domainName.isEmpty()) {
        // The service must prove exactly this name, whichever address it was reached by.
        request.setPeerVerifyName(config.domainName);
    }
    // Only the path is given here, as the hosts are in manager->endpoints. The two-argument arg()
    // fills both places in one pass, so a percent sign in the version cannot be taken for a
    // placeholder.
    manager->get(request, QStringLiteral("/check_update?os=windows&version=%1&nocache=%2")
                              .arg(QString::fromStdString(buildVersion()), nocacheValue()));
}

void AppUpdater::on_ssl_errors(QNetworkReply*, const QList<QSslError>& errors) {
    // Never ignored: the reply fails with its TLS error, which means no update.
    for (const QSslError& error : errors) {
        logWarning("[AppUpdater] TLS error: " + error.errorString().toStdString());
    }
}

void AppUpdater::on_update_reply(QNetworkReply* reply, WsNetworkAccessManager* manager) {
    const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    logDebug("[AppUpdater] SSL cert subject/issuer Name: " + peer.subjectDisplayName().toStdString() + "/" +
             peer.issuerDisplayName().toStdString());
    // Stays empty after a network error, an unreadable body or an answer without a download URL;
    // the log tells these apart, the signal does not.
    std::optional<AppUpdaterResponse> result;
    if (reply->error() != QNetworkReply::NoError) {
        logError("[AppUpdater] Cannot check updates: " + reply->errorString().toStdString());
    } else {
        const QByteArray body = reply->readAll();
        AppUpdaterResponse response;
        const int code = morvane_parse_update_response(body.constData(), std::size_t(body.size()),
                                                       &storeResponse, &response);
        if (code != 0) {
            logError(std::string("[AppUpdater] Cannot deserialize update response: ") +
                     morvane_error_to_string(code));
        } else if (response.download_url.empty()) {
            logDebug("[AppUpdater] No update available");
        } else {
            logDebug("[AppUpdater] New version is available: " + response.version);
            result = response;
        }
    }
    // This runs inside the manager's finished signal, so deleting either object at once would pull
    // it away from under its own caller.
    reply->deleteLater();
    manager->deleteLater();
    // Comes last because on_updates_checked runs within this emit and may already start the
    // download.
    emit updates_checked(result);
}

void AppUpdater::on_updates_checked(const std::optional<AppUpdaterResponse>& response) {
    if (!response) {
        return;
    }
    // Shown before the download is begun, because download_package can fail at once and its
    // failure report hides the overlay again.
    BlurInterface::instance()->show(
        QStringLiteral("Updating to ") + QString::fromStdString(response->version), QString());
    download_package(QString::fromStdString(response->download_url));
}

void AppUpdater::download_package(const QString& url) {
    const QString name = updatePackageName(url);
    if (name.isEmpty()) {
        report_update_failure(
            QStringLiteral("The update's file name in \"%1\" is not a plain file name").arg(url));
        return;
    }
    // Not the shared temporary folder: another user could swap the package there before it starts.
    const PrivateDir dir = privateCacheDir(QStringLiteral("updates"));
    if (!dir.error.isEmpty()) {
        report_update_failure(dir.error);
        return;
    }
    const QString path = dir.path + QLatin1Char('/') + name;
    auto* downloader = new FileDownloader(this);
    downloader->sizeLimit = updaterConfig().packageSizeLimit;
    connect(downloader, &FileDownloader::progress_changed, this,
            [this](qlonglong received, qlonglong total) { emit package_download_progress(received, total); });
    // An empty error string means success. The path is captured by value, since download_package
    // has long returned when this runs.
    connect(downloader, &FileDownloader::completed, this, [this, path](const QString& error) {
        if (error.isEmpty()) {
            launch_installer(path);
        } else {
            report_update_failure(error);
        }
    });
    downloader->download(url, path);
}

// With 512 of 2048 received the overlay shows "512 / 2048"; the flag turns true when the two
// counts are equal.
void AppUpdater::on_package_download_progress(qlonglong received, qlonglong total) {
    BlurInterface::instance()->setProgress(QStringLiteral("%1 / %2").arg(received).arg(total),
                                           received == total);
}

// Runs once the package is complete on disk. The signature is checked on that very file and must
// be checked before startInstaller, as nothing later would stop a bad package. Either failure
// removes the file and is reported through report_update_failure.
void AppUpdater::launch_installer(const QString& path) {
    logInfo(QStringLiteral("[AppUpdater] Launching installer: %1 ...").arg(path).toStdString());
    const QString signatureError = verifyPackageSignature(path, updatePublicKeyPem());
    if (!signatureError.isEmpty()) {
        logError("[AppUpdater] Package refused: " + signatureError.toStdString());
        // A refused package is of no use, and the next check fetches the package anew.
        QFile::remove(path);
        report_update_failure(tr("The update package %1 was refused: its signature is not valid").arg(path));
        return;
    }
    if (!startInstaller(path, QStringLiteral("/SILENT"))) {
        QFile::remove(path);
        report_update_failure(QStringLiteral("Failed to launch %1").arg(path));
        return;
    }
    // True means that the installer was started, not that the update is done. The overlay stays
    // up, since the handler hides it only on failure.
    emit package_download_finished(true);
    // Tied to this object, so the timer does nothing if the updater is gone by then. The host is
    // looked up again when it fires, because it may have gone in the meantime.
    QTimer::singleShot(updaterConfig().closeDelay, this, [] {
        if (UiSupportHost* host = uiSupportHost()) {
            host->requestClose();
        }
    });
}

// The common end of every failure from the file name to the installer's start. The signal goes
// first: its direct handler hides the overlay before the host is asked to show the error.
void AppUpdater::report_update_failure(const QString& message) {
    emit package_download_finished(false);
    if (UiSupportHost* host = uiSupportHost()) {
        host->showError(tr("Update failed"), message);
    }
}

void AppUpdater::on_package_download_finished(bool succeeded) {
    if (!succeeded) {
        BlurInterface::instance()->hide();
    }
}
