#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <atomic>
#include <cstdint>

#include "controllers/network_map_progress.h"
#include "platform/libmorvane/types.h"

class App;
struct InitialData;

// Why a network-map measurement is asked for.
enum class RoutesOptimizationReason : int {
    initial = 0,
    optimize_routes = 1,
    app_selected = 2,
    multi_internet_changed = 4,
    multi_internet_interface_changed = 5,
};

// Starts the network map after sign-in and runs every later network-map
// measurement: progress and status for the loading screen, the first
// completion handed to the application object, and on the relay library's
// ping limit the offer of the next ping protocol. One per process, GUI thread.
class NetworkMapController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
public:
    explicit NetworkMapController(QObject* parent = nullptr);
    ~NetworkMapController() override;

    // The process-wide controller, or null before it is made.
    static NetworkMapController* instance();

    QString status() const { return status_; }
    int progress() const { return progress_; }

    // Asks for a measurement; attempt counts the retries after a ping limit (1 from outside).
    void schedule_ping_for_explicit_optimization(RoutesOptimizationReason reason,
                                                 libmorvane::Continents continents, std::uint64_t attempt);
    // Asks for a measurement of the application's continents (all with smart optimisation off).
    void schedule_ping_for_app(RoutesOptimizationReason reason, App* app);
    // Continent bits of every route analysed since the process started; readable from any thread.
    MORVANE_CONTINENT analyzed_continents() const { return analyzedContinents_.load(); }
    // The same bits for the route estimation, which reads them on other threads; lives as the controller.
    const std::atomic<MORVANE_CONTINENT>* analyzed_continents_source() const { return &analyzedContinents_; }

    Q_INVOKABLE bool startNetworkMap(bool quick, QSharedPointer<InitialData> initial_data);
    Q_INVOKABLE bool isNetworkMapStarted() const;

signals:
    void statusChanged(QString value);
    void progressChanged(int value);
    void continentDefined(MORVANE_CONTINENT continent);
    void networkMapStarted();
    void networkMapCompleted(bool success);
    void rateLimitError();

public slots:
    // The application object has loaded the applications and its remote configuration.
    void onStartNetworkMapAfterLogin();

private:
    void onRangesDefined(int totalRoutes, int totalExperiments);
    void onRouteAnalyzed(MORVANE_CONTINENT continent);
    void onPingLimitReached(RoutesOptimizationReason reason, libmorvane::Continents continents,
                            std::uint64_t attempt);
    void onPingTaskDone(bool success);
    void setStatus(const QString& text);
    void setProgress(int value);
    void updateStatus();
    bool smartOptimization() const;

    NetworkMapProgress counts_;
    bool initialMapPending_ = false;
    std::atomic<MORVANE_CONTINENT> analyzedContinents_{0};
    QString status_;
    int progress_ = 0;
};
