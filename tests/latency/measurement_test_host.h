#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/host_install.h"
#include "latency/event_poster.h"
#include "latency/library_map_access.h"
#include "latency/measurement_host.h"
#include "latency/ping_rule_monitor.h"

namespace latency_testing {

// Runs each query on the calling thread with the map the test gives: a map, none, or a stopping client.
class DirectMapAccess : public LibraryMapAccess {
public:
    enum class Mode { WithMap, NoMap, Stopping };
    bool runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) override {
        ++queries;
        if (mode == Mode::Stopping) {
            return false;
        }
        query(mode == Mode::WithMap ? map.get() : nullptr);
        return true;
    }
    std::shared_ptr<libmorvane::NetworkMap> map;
    Mode mode = Mode::WithMap;
    int queries = 0;
};

// An event service that keeps what it was asked to post.
class RecordingPoster : public EventPoster {
public:
    QJsonObject session() const override { return {{QStringLiteral("user_id"), 42}}; }
    void post(const QString& path, const QByteArray& body) override { posts.emplace_back(path, body); }
    std::vector<std::pair<QString, QByteArray>> posts;
};

// A ping-rule monitor's host without network information: the monitor only holds the rule's values.
class InertRuleHost : public PingRuleHost {
public:
    bool watchReachability(QObject*, std::function<void(QNetworkInformation::Reachability)>) override {
        return false;
    }
    std::optional<bool> isMetered() const override { return std::nullopt; }
    std::optional<QString> authenticationToken() const override { return std::nullopt; }
    QNetworkReply* postPingRuleRequest(const QByteArray&) override { return nullptr; }
};

// The application object as the measurements see it, installed for the host's life.
class TestMeasurementHost : public MeasurementHost {
public:
    std::shared_ptr<LibraryMapAccess> libraryAccess() override { return access; }
    PingRuleMonitor* pingRuleMonitor() override { return withRule ? &rule : nullptr; }
    QVariant optimizationAccuracy() override { return accuracy; }
    EventPoster* eventService() override { return withPoster ? &poster : nullptr; }
    QObject* reportOwner() override { return &owner; }

    std::shared_ptr<LibraryMapAccess> access;
    InertRuleHost ruleHost;
    PingRuleMonitor rule{std::nullopt, &ruleHost};
    bool withRule = true;
    QVariant accuracy{100};
    RecordingPoster poster;
    bool withPoster = true;
    QObject owner;

private:
    HostInstall<measurementHost, setMeasurementHost> install_{*this};
};

}  // namespace latency_testing
