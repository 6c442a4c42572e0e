#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controllers/controllers_host.h"
#include "model/ping_statistics.h"

class App;
class Pinger;
struct Datacenter;

// Measures the latency straight to a game's datacenters (no relay): five pings
// to every pingable datacenter of the chosen continents or regions, five
// servers at a time, and a run record with each one's minimum, maximum and
// average, of which the last of every game is kept in a history. GUI thread.
class GamesPingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int numServers READ numServers NOTIFY numServersChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
public:
    // Makes the probe of one datacenter as a child of parent; null when its method has none.
    using PingerFactory = std::function<Pinger*(const Datacenter& datacenter, QObject* parent)>;
    struct Timings {
        std::chrono::milliseconds tick{100};          // between two pings of a batch
        std::chrono::milliseconds lateReplies{1000};  // waited for after the last batch
        std::chrono::milliseconds timeout{1000};      // of one ping
    };

    explicit GamesPingController(QObject* parent = nullptr);
    GamesPingController(PingerFactory makePinger, Timings timings, QObject* parent = nullptr);
    ~GamesPingController() override;

    // The probe each ping method uses: ICMP echo, TCP connect, UDP datagram with the payload.
    static Pinger* defaultPinger(const Datacenter& datacenter, QObject* parent);

    int numServers() const { return numServers_; }
    int progress() const { return progress_; }

    Q_INVOKABLE bool hasCustomRegions(int app_id) const;
    Q_INVOKABLE QJsonArray getContinents(int app_id) const;
    Q_INVOKABLE QJsonArray getCustomRegions(int app_id) const;
    Q_INVOKABLE bool pingContinents(int app_id, const QStringList& continents);
    Q_INVOKABLE bool pingCustomRegions(int app_id, const QList<int>& regions);
    // Ends the run with what it measured so far, stores it in the history and emits finished.
    Q_INVOKABLE void stop();
    // Ends the run as stop() does and emits finished, but stores nothing: a run the user gave
    // up on must not replace the game's last complete one in the history.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE bool isRunning() const { return runRecord_.has_value(); }
    Q_INVOKABLE QJsonArray getHistory() const;

signals:
    void numServersChanged(int value);
    void progressChanged(int value);
    void finished(QJsonObject result);

private:
    struct Server {
        std::shared_ptr<Datacenter> datacenter;
        QHostAddress address;
        CityRecord city;
        QString regionName;
        Pinger* pinger = nullptr;
        MinMaxAvg stats;
    };

    // The application when it exists and, if asked, offers game ping.
    App* findApp(int appId, bool needsGamePing) const;
    // The datacenter's server record when it can be pinged and its city is known.
    std::optional<Server> serverOf(const std::shared_ptr<Datacenter>& datacenter) const;
    void start(const App& app, std::vector<Server> servers);
    void tick();
    void setProgress(int value);
    // Ends the run under way, if any, storing its record when keep is true.
    void end(bool keep);
    void saveToHistory(const QJsonObject& record);

    PingerFactory makePinger_;
    Timings timings_;
    int numServers_ = 0;
    int progress_ = 0;
    std::optional<QJsonObject> runRecord_;
    QPointer<QTimer> tickTimer_;
    std::chrono::steady_clock::time_point startTime_;
    std::vector<Server> servers_;
    int batchStart_ = 0;
    int pingsInBatch_ = 0;
    bool finishing_ = false;
};
