/*
 * Runs the pings that choose routes and turns their events into a status text, a percentage and
 * completion signals. Requests end in schedule_ping_for_explicit_optimization, which works out the
 * continents to ping and starts a PingTask; the task's signals feed the shared counters and
 * finally onPingTaskDone. When a ping limit is hit, the user is offered the next protocol, and the
 * same request is scheduled again with a higher attempt number. The first run after
 * startNetworkMap also reports its result to the host.
 */
#include "controllers/network_map_controller.h"

#include <optional>

#include "controllers/controllers_host.h"
#include "core/language_change.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "latency/ping_protocols.h"
#include "latency/ping_task.h"
#include "latency/user_ping_report.h"
#include "model/app.h"
#include "model/apps_registry.h"

namespace {

// The controller constructed last, which instance() returns. The destructor clears it only if it
// still points to the object being destroyed, so an older controller cannot erase a newer one.
NetworkMapController* current = nullptr;

using Code = libmorvane::UpperPingProtocols::Code;

// The protocol to offer after a ping limit with the current one; none outside the four.
std::optional<Code> nextProtocol(Code code) {
    // The four protocols form a ring: ICMP, TCP, UDP, TCP/UDP and back to ICMP, so repeated steps
    // pass through each of them before one comes round again.
    switch (code) {
        case Code::icmp:
            return Code::tcp;
        case Code::tcp:
            return Code::udp;
        case Code::udp:
            return Code::tcp_udp;
        case Code::tcp_udp:
            return Code::icmp;
        default:
            return std::nullopt;
    }
}

QString protocolName(Code code) {
    switch (code) {
        case Code::icmp:
            return QStringLiteral("ICMP");
        case Code::tcp:
            return QStringLiteral("TCP");
        case Code::udp:
            return QStringLiteral("UDP");
        case Code::tcp_udp:
            return QStringLiteral("TCP/UDP");
        default:
            return {};
    }
}

// For these reasons the filter is built from every enabled app; for others, just the continents
// given by the caller count.
bool collectsEnabledApps(RoutesOptimizationReason reason) {
    return reason == RoutesOptimizationReason::initial ||
           reason == RoutesOptimizationReason::multi_internet_changed ||
           reason == RoutesOptimizationReason::multi_internet_interface_changed;
}

}  // namespace

NetworkMapController::NetworkMapController(QObject* parent) : QObject(parent) {
    current = this;
    // The run's status line stays on the loading screen after the run: it follows a switch.
    onLanguageChange(this, [this] {
        // An empty status means no run has set one yet, and a language switch must not create one.
        if (!status_.isEmpty()) {
            updateStatus();
        }
    });
}

NetworkMapController::~NetworkMapController() {
    if (current == this) {
        current = nullptr;
    }
}

NetworkMapController* NetworkMapController::instance() {
    return current;
}

bool NetworkMapController::isNetworkMapStarted() const {
    auto* host = controllersHost();
    return host && host->isNetworkMapStarted();
}

// Just prepares the map: the pings begin with onStartNetworkMapAfterLogin. initialMapPending_ is
// raised only after the host has accepted the start, and it makes the next finished ping report to
// the host.
bool NetworkMapController::startNetworkMap(bool, QSharedPointer<InitialData> initial_data) {
    if (isNetworkMapStarted()) {
        logError("Network map already started");
        return false;
    }
    auto* host = controllersHost();
    if (!host || !host->startNetworkMap(std::move(initial_data))) {
        return false;
    }
    setStatus(QStringLiteral("Initialization"));
    initialMapPending_ = true;
    return true;
}

void NetworkMapController::onStartNetworkMapAfterLogin() {
    schedule_ping_for_explicit_optimization(RoutesOptimizationReason::initial, {}, 1);
}

bool NetworkMapController::smartOptimization() const {
    auto* storage = hostStorage();
    // Without storage, smart optimization counts as on.
    return storage ? storage->routes.smart_optimization2.read().toBool() : true;
}

void NetworkMapController::schedule_ping_for_app(RoutesOptimizationReason reason, App* app) {
    // With smart optimization off the filter stays empty, which the scheduling below passes on as
    // it is instead of reading it as "nothing to ping".
    const auto filter = smartOptimization() ? app->optimization_continents() : libmorvane::Continents{};
    schedule_ping_for_explicit_optimization(reason, filter, 1);
}

// Builds the filter, then starts one PingTask that reports through signals. With smart
// optimization off, the continents argument is not used and the task gets an empty filter. With it
// on, the argument is added to whatever the enabled apps contribute.
void NetworkMapController::schedule_ping_for_explicit_optimization(RoutesOptimizationReason reason,
                                                                   libmorvane::Continents continents,
                                                                   std::uint64_t attempt) {
    auto* host = controllersHost();
    // Held for the call, so that a logout in between cannot take the client away under the task.
    const auto client = host ? host->libraryAccess() : nullptr;
    libmorvane::Continents filter;
    if (smartOptimization()) {
        if (collectsEnabledApps(reason)) {
            auto* registry = host ? host->appsRegistry() : nullptr;
            if (!registry) {
                return;
            }
            for (const auto& [id, app] : registry->apps()) {
                if (app && app->is_enabled()) {
                    filter |= app->optimization_continents();
                }
            }
        }
        filter |= continents;
        // Nothing to ping counts as success. The start is signalled first and the completion is
        // posted, so listeners get the same pair of signals, in the same order, as for a real run.
        if (!filter.any()) {
            logDebug("NetworkMap: nothing to ping");
            emit networkMapStarted();
            postToMainThread(this, [this] { onPingTaskDone(true); });
            return;
        }
    }

    auto* task = new PingTask(client, false, true, this);
    // True for an app selection on attempt 1; a retry after a ping limit has attempt 2 or more and
    // clears it.
    task->options.first_attempt = reason == RoutesOptimizationReason::app_selected && attempt == 1;
    task->options.continents = filter;
    connect(task, &PingTask::ranges_defined, this, &NetworkMapController::onRangesDefined);
    connect(task, &PingTask::continent_defined, this, &NetworkMapController::continentDefined);
    connect(task, &PingTask::route_analyzed, this, &NetworkMapController::onRouteAnalyzed);
    // The request's own arguments travel with the handler, so that a retry repeats the same
    // request and not whatever was asked for last.
    connect(task, &PingTask::ping_limit_reached, this,
            [this, reason, continents, attempt] { onPingLimitReached(reason, continents, attempt); });
    connect(task, &PingTask::done, this, [this, task](bool success) {
        logDebug("NetworkMap: ping for explicit routes optimization is done");
        // The task is still emitting its signal here, so it is deleted later and not on the spot.
        task->deleteLater();
        onPingTaskDone(success);
    });
    // Emitted before start(), so listeners know of the run before the task can deliver its first
    // result.
    emit networkMapStarted();
    if (!task->start()) {
        logError("Cannot start ping task");
    }
    logDebug("NetworkMap started");
}

void NetworkMapController::onRangesDefined(int totalRoutes, int totalExperiments) {
    counts_.rangesDefined(totalRoutes, totalExperiments);
    logDebug("NetworkMap ranges defined: {} x {}", totalRoutes, totalExperiments);
    setProgress(0);
    updateStatus();
}

void NetworkMapController::onRouteAnalyzed(MORVANE_CONTINENT continent) {
    // Continents are collected as bits by an atomic OR, so a second route on the same continent
    // changes nothing.
    analyzedContinents_.fetch_or(continent);
    counts_.routeAnalyzed();
    setProgress(counts_.percent(progress_));
    updateStatus();
}

void NetworkMapController::updateStatus() {
    setStatus(counts_.status(tr("(Routes:")));
}

void NetworkMapController::setStatus(const QString& text) {
    if (status_ != text) {
        status_ = text;
        emit statusChanged(status_);
    }
}

void NetworkMapController::setProgress(int value) {
    if (progress_ != value) {
        progress_ = value;
        emit progressChanged(progress_);
    }
}

void NetworkMapController::onPingTaskDone(bool success) {
    logDebug("NetworkMap completed: success = {}", int(success));
    if (initialMapPending_) {
        // Lowered before the host is called, so the initial map is reported once, whether the ping
        // succeeded or failed; later runs emit just the signal.
        initialMapPending_ = false;
        if (auto* host = controllersHost()) {
            host->onInitialNetworkMapDone(success);
        }
    }
    emit networkMapCompleted(success);
}

void NetworkMapController::onPingLimitReached(RoutesOptimizationReason reason,
                                              libmorvane::Continents continents, std::uint64_t attempt) {
    logDebug("NetworkMap error - attemp {}", attempt);
    // Attempts 1 to 3 lead to a question and a retry; a limit on attempt 4 ends in rateLimitError.
    // Starting from ICMP, that is one try for each protocol of the ring.
    if (attempt > 3) {
        emit rateLimitError();
        return;
    }
    // The protocol that ran into the limit is taken from the user's choice, then from the remote
    // setting, and is ICMP if both are automatic. If it is ICMP, the question offers TCP.
    auto protocol = libmorvane::UpperPingProtocols::m_user_protocols.load();
    if (protocol == Code::automatic) {
        protocol = libmorvane::UpperPingProtocols::m_remote_protocols.load();
    }
    if (protocol == Code::automatic) {
        protocol = Code::icmp;
    }
    const auto next = nextProtocol(protocol);
    if (!next) {
        logWarning("Next ping protocol is not defined");
        return;
    }
    auto* host = controllersHost();
    if (!host) {
        emit rateLimitError();
        return;
    }
    const QPointer<NetworkMapController> self(this);
    host->askQuestion(
        QStringLiteral("Rate Limit"),
        tr("Could not discover network by using %1 because your ISP limits number of request.")
            .arg(protocolName(protocol)),
        tr("Change the method to %1 and try again?").arg(protocolName(*next)),
        [self, reason, continents, attempt, next = *next] {
            if (!self) {
                return;
            }
            if (auto* host = controllersHost(); host && host->storage()) {
                // A failed write is only logged: the retry takes the protocol from
                // m_user_protocols, not from storage.
                if (!host->storage()->routes.upper_ping_protocols.write(upperPingProtocolsToText(next))) {
                    logError("Cannot store the ping protocol");
                }
            }
            // Set before the new run is scheduled, so that a further limit advances from this
            // protocol and does not offer it again.
            libmorvane::UpperPingProtocols::m_user_protocols.exchange(next);
            self->schedule_ping_for_explicit_optimization(reason, continents, attempt + 1);
        },
        [self] {
            // Declining the change gives the same signal as running out of attempts, so listeners
            // have one ending to handle.
            if (self) {
                emit self->rateLimitError();
            }
        });
}
