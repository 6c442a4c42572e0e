#pragma once

#include <QtQml/qqmlregistration.h>
#include <QJsonArray>
#include <QObject>
#include <QPointer>

class App;
class QJSEngine;
class QQmlEngine;
class RecentApps;

// The recently used applications as ready-made rows, with switches to turn an
// application's optimisation on or off and to add or drop it from the list.
class RecentAppsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QJsonArray recentApps READ recentApps NOTIFY recentAppsChanged)
public:
    // Takes the application object's list from the host; none before it exists.
    explicit RecentAppsController(QObject* parent = nullptr);
    ~RecentAppsController() override;
    static RecentAppsController* create(QQmlEngine*, QJSEngine*);

    QJsonArray recentApps() const { return rows_; }

    Q_INVOKABLE bool getAppEnabled(int app_id) const;
    Q_INVOKABLE bool setAppEnabled(int app_id, bool enabled);
    Q_INVOKABLE void addApp(int app_id);
    Q_INVOKABLE bool removeApp(int app_id);

signals:
    void recentAppsChanged(QJsonArray connectionBar);

private:
    void refreshRecentApps();
    App* findRecent(int appId) const;

    QPointer<RecentApps> recent_;
    QJsonArray rows_;
    QObject* connectionContext_ = nullptr;
};
