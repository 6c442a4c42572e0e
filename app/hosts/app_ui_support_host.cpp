#include "app/hosts/app_ui_support_host.h"

#include <QVariantMap>

#include "app/hosts/app_application_controllers_host.h"
#include "app/morvane_app.h"
#include "app/session_reports.h"

IconCache* AppUiSupportHost::iconCache() {
    return app_.iconCache();
}

bool AppUiSupportHost::closing() {
    return app_.quitting();
}

QString AppUiSupportHost::countryCode() {
    const auto account = app_.account();
    return account ? account->location.countryCode : QString();
}

bool AppUiSupportHost::track(const std::string& event,
                             const std::vector<std::pair<std::string, std::string>>& properties) {
    if (!app_.tracksAnalytics()) {
        return false;
    }
    app_.sessionReports().track(QString::fromStdString(event), eventPropertiesMap(properties));
    return true;
}

QNetworkAccessManager* AppUiSupportHost::networkAccessManager() {
    return app_.networkAccessManager();
}

void AppUiSupportHost::showError(const QString& title, const QString& message) {
    app_.showError(title, message);
}

void AppUiSupportHost::requestClose() {
    app_.requestClose(true);
}

DiskStorage* AppUiSupportHost::storage() {
    return app_.storage();
}

const CommandLineInterface& AppUiSupportHost::commandLine() {
    return app_.commandLine();
}
