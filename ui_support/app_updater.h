#pragma once

#include <QList>
#include <QObject>
#include <QSslError>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "platform/libmorvane/web_service.h"

class CommandLineInterface;
class QNetworkReply;
class WsNetworkAccessManager;

// What the service offers: an update exists exactly when download_url is not empty.
struct AppUpdaterResponse {
    std::string version;
    std::string download_url;
};
Q_DECLARE_METATYPE(std::optional<AppUpdaterResponse>)

// The start-up update check: asks the fastest web-service endpoint once
// whether a newer client exists and, when one does, downloads its package
// into a private directory, verifies its signature, hands it to the system
// with "/SILENT" and closes the client. Every failure of the check itself
// means no update; a package that fails or is refused is deleted, so that
// failed updates cannot pile up on the disk. GUI thread, except the endpoint ping.
class AppUpdater : public QObject {
    Q_OBJECT
public:
    explicit AppUpdater(QObject* parent = nullptr);

    // Pings the endpoints on the global thread pool; the one answer is updates_checked.
    void start_check();

    // The pool step: the web-service endpoints fastest first, through a private relay-library
    // instance. Tests replace it (an empty function puts the library back).
    using EndpointPing = std::function<libmorvane::SortedWebServiceEndpoints(const CommandLineInterface&)>;
    static void setEndpointPingForTesting(EndpointPing ping);

signals:
    // Exactly once per check: a response when an update exists, empty otherwise.
    void updates_checked(std::optional<AppUpdaterResponse> parsed_response);
    void package_download_progress(qlonglong bytes_received, qlonglong bytes_total);
    // true when the installer was handed on, false when the download or the launch failed.
    void package_download_finished(bool succeeded);

private:
    void check_for_updates(const libmorvane::SortedWebServiceEndpoints& endpoints);
    void send_update_check(const QStringList& urls);
    void on_ssl_errors(QNetworkReply* reply, const QList<QSslError>& errors);
    void on_update_reply(QNetworkReply* reply, WsNetworkAccessManager* manager);
    void on_updates_checked(const std::optional<AppUpdaterResponse>& response);
    void download_package(const QString& url);
    void launch_installer(const QString& path);
    void report_update_failure(const QString& message);
    void on_package_download_progress(qlonglong received, qlonglong total);
    void on_package_download_finished(bool succeeded);
};

// The package's file name from its URL: the last path segment, fully decoded;
// empty unless it is a plain name (not ".", "..", no "/", "\" or NUL).
QString updatePackageName(const QString& url);
