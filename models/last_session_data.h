#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

struct SessionSummary;

// The user's most recent optimised session of an application, for the home page,
// kept across runs as one JSON record in the settings store.
class LastSessionData final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged)
    Q_PROPERTY(QString appIcon READ appIcon NOTIFY appIconChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString connectionId READ connectionId NOTIFY connectionIdChanged)
    Q_PROPERTY(bool isGame READ isGame NOTIFY isGameChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int pktLossPerc READ pktLossPerc NOTIFY pktLossPercChanged)
public:
    explicit LastSessionData(QObject* parent = nullptr);

    bool available() const { return appId_ > 0; }
    const QString& appName() const { return appName_; }
    const QString& appIcon() const { return appIcon_; }
    const QString& duration() const { return duration_; }
    const QString& connectionId() const { return connectionId_; }
    bool isGame() const { return isGame_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int avgJitter() const { return avgJitter_; }
    // Only a stored record brings a loss figure; a finished session sets it to 0.
    int pktLossPerc() const { return pktLossPerc_; }

    // Fills the fields from the stored record once the applications are loaded.
    void load();
    // Fills the fields from a finished session and stores them.
    void setFromSession(const SessionSummary& summary);

signals:
    void appNameChanged(QString value);
    void appIconChanged(QString value);
    void durationChanged(QString value);
    void connectionIdChanged(QString value);
    void isGameChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void avgJitterChanged(int value);
    void pktLossPercChanged(int value);
    void availableChanged(bool value);
    void changed();

private:
    void save();
    void setAppId(std::int32_t id);
    template <typename T, typename Signal>
    void set(T& member, const T& value, Signal signal);

    QString appName_;
    QString appIcon_;
    QString duration_;
    QString connectionId_;
    bool isGame_ = false;
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int avgJitter_ = 0;
    int pktLossPerc_ = 0;
    std::int32_t appId_ = 0;
};
