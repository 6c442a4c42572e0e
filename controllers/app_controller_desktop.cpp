// The shell's hand-offs to the desktop: web addresses and tray notifications.
#include <QIcon>
#include <QSystemTrayIcon>
#include <QUrl>

#include "controllers/app_controller.h"
#include "core/log.h"
#include "platform/win/shell_execute.h"

void AppController::openUrl(const QString& url) {
    // Only web addresses go to the desktop: any other scheme could start a program or open a file.
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    const bool web = parsed.isValid() &&
                     (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
                     !parsed.host().isEmpty();
    if (!web) {
        logError("[AppController] Refused to open an address that is not http or https: " +
                 url.toStdString());
    }
    if (web && shellLauncher()->execute(ShellRequest{url, {}, false})) {
        return;
    }
    if (auto* host = applicationControllersHost()) {
        host->showError(tr("Failed"), tr("Could not open URL ") + url + tr(" in your browser."));
    }
}

void AppController::showNotification(const QString& title, const QString& msg) const {
    auto* tray = new QSystemTrayIcon();
    tray->setIcon(QIcon(QStringLiteral(":/qt/qml/morvane/content/assets/images/icons/logo.svg")));
    tray->setVisible(true);
    tray->showMessage(title, msg, QSystemTrayIcon::Information, 10000);
    tray->setVisible(false);
    tray->deleteLater();
}
