#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QFuture>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTranslator>
#include <QVariant>
#include <memory>

#include "controllers/application_controllers_host.h"
#include "controllers/shell_host.h"
#include "models/discovered_apps_model.h"
#include "models/last_session_data.h"

class DiskStorage;
class QJSEngine;
class QQmlEngine;

// The application shell: proxy, connectivity and statistics for every page, the
// interface state kept in the settings store, the interface language, window and
// cursor actions, web addresses, notifications and analytics.
class AppController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool betaSurveyShown READ betaSurveyShown WRITE setBetaSurveyShown RESET resetBetaSurveyShown
                   NOTIFY betaSurveyShownChanged)
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage RESET
                   resetApplicationLanguage NOTIFY applicationLanguageChanged)
    Q_PROPERTY(int applicationWindowSize READ applicationWindowSize WRITE setApplicationWindowSize RESET
                   resetApplicationWindowSize NOTIFY applicationWindowSizeChanged)
    Q_PROPERTY(bool scannerModalShownFlag READ scannerModalShownFlag WRITE setScannerModalShownFlag RESET
                   resetScannerModalShownFlag NOTIFY scannerModalShownFlagChanged)
    Q_PROPERTY(int generalOnboardingState READ generalOnboardingState WRITE setGeneralOnboardingState RESET
                   resetGeneralOnboardingState NOTIFY generalOnboardingStateChanged)
    Q_PROPERTY(bool generalOnboardingCreateAccountClicked READ generalOnboardingCreateAccountClicked WRITE
                   setGeneralOnboardingCreateAccountClicked RESET resetGeneralOnboardingCreateAccountClicked
                       NOTIFY generalOnboardingCreateAccountClickedChanged)
    Q_PROPERTY(QString generalOnboardingSurvey READ generalOnboardingSurvey WRITE setGeneralOnboardingSurvey
                   RESET resetGeneralOnboardingSurvey NOTIFY generalOnboardingSurveyChanged)
    Q_PROPERTY(int numCommunityServers READ numCommunityServers NOTIFY numCommunityServersChanged)
    Q_PROPERTY(bool dontShowCsat READ dontShowCsat WRITE setDontShowCsat RESET resetDontShowCsat NOTIFY
                   dontShowCsatChanged)
    Q_PROPERTY(bool ignoreIpv4Offline READ ignoreIpv4Offline WRITE setIgnoreIpv4Offline RESET
                   resetIgnoreIpv4Offline NOTIFY ignoreIpv4OfflineChanged)
    Q_PROPERTY(bool isStaging READ isStaging NOTIFY isStagingChanged)
    Q_PROPERTY(QString homepageNewsblogJson READ homepageNewsblogJson CONSTANT)
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)
    Q_PROPERTY(QString morvaneStatsJson READ morvaneStatsJson NOTIFY morvaneStatsJsonChanged)
    Q_PROPERTY(QString remoteBannersJson READ remoteBannersJson NOTIFY remoteBannersJsonChanged)
    Q_PROPERTY(bool hasInternetConnection READ hasInternetConnection NOTIFY hasInternetConnectionChanged)
    Q_PROPERTY(bool ipv4Online READ ipv4Online NOTIFY ipv4OnlineChanged)
    Q_PROPERTY(bool ipv6Online READ ipv6Online NOTIFY ipv6OnlineChanged)
    Q_PROPERTY(bool proxyRunning READ proxyRunning NOTIFY proxyRunningChanged)
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled NOTIFY overlayEnabledChanged)
    Q_PROPERTY(LastSessionData* lastSessionData READ lastSessionData CONSTANT)
    Q_PROPERTY(QAbstractItemModel* installedApps READ installedApps CONSTANT)
public:
    explicit AppController(DiskStorage* storage, QObject* parent = nullptr);
    ~AppController() override;
    static AppController* create(QQmlEngine*, QJSEngine*);

    // How long the blur cover stays after the proxy's state changed (500 ms).
    void setBlurCoverDelay(int milliseconds) { blurCoverDelayMs_ = milliseconds; }

    bool betaSurveyShown() const;
    QString applicationLanguage() const;
    int applicationWindowSize() const;
    bool scannerModalShownFlag() const;
    int generalOnboardingState() const;
    bool generalOnboardingCreateAccountClicked() const;
    QString generalOnboardingSurvey() const;
    int numCommunityServers() const { return numCommunityServers_; }
    bool dontShowCsat() const;
    bool ignoreIpv4Offline() const;
    bool isStaging() const { return isStaging_; }
    QString homepageNewsblogJson() const;
    bool hasEnabledApps() const;
    QString morvaneStatsJson() const;
    QString remoteBannersJson() const;
    bool hasInternetConnection() const { return network_.hasInternetConnection; }
    bool ipv4Online() const { return network_.ipv4Online; }
    bool ipv6Online() const { return network_.ipv6Online; }
    bool proxyRunning() const { return proxyRunning_; }
    bool overlayEnabled() const { return overlayEnabled_; }
    LastSessionData* lastSessionData() const;
    QAbstractItemModel* installedApps() const;

    Q_INVOKABLE QPointF getAbsCursorPos() const;
    Q_INVOKABLE void resizeWindow(int xOff, int yOff, bool xMove, bool yMove);
    Q_INVOKABLE void setOverrideCursor(Qt::CursorShape cursor);
    Q_INVOKABLE void restoreOverrideCursor();
    Q_INVOKABLE void openUrl(const QString& url);
    Q_INVOKABLE int getStartCount();
    Q_INVOKABLE void track(const QString& event, const QVariant& properties = QVariant());
    Q_INVOKABLE void trackApp(const QString& event, int app_id, const QVariant& properties = QVariant());
    Q_INVOKABLE void profileSet(const QVariant& properties = QVariant());
    Q_INVOKABLE bool hasFsAvailable(int app_id);
    Q_INVOKABLE void migrateAppsFromAsiaToOceania();
    Q_INVOKABLE void showNotification(const QString& title, const QString& msg) const;
    Q_INVOKABLE QString getDivertDriver() const;
    Q_INVOKABLE bool isWinpktfAvailable() const;
    Q_INVOKABLE bool isNfsdkAvailable() const;
    Q_INVOKABLE bool isWinDivertRunning() const;
    Q_INVOKABLE bool isDrWebFirewallRunning() const;
    Q_INVOKABLE bool isShortcutsEnabled() const;
    Q_INVOKABLE void mockPasswordExpired() {}
    Q_INVOKABLE QString getEventService() const;
    Q_INVOKABLE QString getPortalApiUrl() const;
    Q_INVOKABLE bool debugBanners() const;
    Q_INVOKABLE bool startProxy();
    Q_INVOKABLE void stopProxy();
    // Finds the installed games unless a scan runs; publishes the last list the scan found.
    Q_INVOKABLE void discoverInstalledApps();
    // Estimates the boosted ping of every discovered application on the pool.
    Q_INVOKABLE void measureBoostedPingOnDiscoveredApps();

    // Properties as the analytics client takes them: text pairs in ascending key order.
    static EventProperties eventProperties(const QVariant& properties);

signals:
    void betaSurveyShownChanged(bool value);
    void applicationLanguageChanged(QString value);
    void applicationWindowSizeChanged(int value);
    void scannerModalShownFlagChanged(bool value);
    void generalOnboardingStateChanged(int value);
    void generalOnboardingCreateAccountClickedChanged(bool value);
    void generalOnboardingSurveyChanged(QString value);
    void numCommunityServersChanged(int value);
    void dontShowCsatChanged(bool value);
    void ignoreIpv4OfflineChanged(bool value);
    void isStagingChanged(bool value);
    void hasInternetConnectionChanged(bool value);
    void ipv4OnlineChanged(bool value);
    void ipv6OnlineChanged(bool value);
    void proxyRunningChanged(bool value);
    void overlayEnabledChanged(bool value);
    void morvaneStatsJsonChanged(QString value);
    void hasEnabledAppsChanged(bool value);
    void newLogLine(QString line);
    void passwordExpired();
    void remoteBannersJsonChanged();
    void installedGamesDiscovered();
    void gameDiscoveringFinished();
    void boostedPingResultReady();

public slots:
    void setBetaSurveyShown(bool val);
    void resetBetaSurveyShown();
    void setApplicationLanguage(QString val);
    void resetApplicationLanguage();
    void setApplicationWindowSize(int val);
    void resetApplicationWindowSize();
    void setScannerModalShownFlag(bool val);
    void resetScannerModalShownFlag();
    void setGeneralOnboardingState(int val);
    void resetGeneralOnboardingState();
    void setGeneralOnboardingCreateAccountClicked(bool val);
    void resetGeneralOnboardingCreateAccountClicked();
    void setGeneralOnboardingSurvey(QString val);
    void resetGeneralOnboardingSurvey();
    void setDontShowCsat(bool val);
    void resetDontShowCsat();
    void setIgnoreIpv4Offline(bool val);
    void resetIgnoreIpv4Offline();

private:
    void connectEvents();
    void setProxyRunning(bool value);
    void setNumCommunityServers(int value);
    void setOverlayEnabled(bool value);
    void setNetworkFlag(bool NetworkFlags::*flag, bool value, void (AppController::*changed)(bool));
    void hideBlurCoverLater();
    void resetTo(const char* name, const QVariant& value);
    void publishDiscoveredApps(const std::vector<scanner_helper::DiscoveredApp>& apps);

    DiskStorage* storage_;
    int numCommunityServers_ = 0;
    bool isStaging_ = false;
    NetworkFlags network_;
    bool proxyRunning_ = false;
    bool overlayEnabled_ = false;
    std::unique_ptr<QTranslator> translator_;
    int blurCoverDelayMs_ = 500;
    DiscoveredAppsModel* installedApps_;
    QFuture<std::vector<scanner_helper::DiscoveredApp>> discoveryFuture_;
    // Waited for at destruction: a continuation whose context has gone asserts in Qt 6.4.
    QFuture<void> boostedPingFuture_;
};
