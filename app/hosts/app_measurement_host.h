#pragma once

#include <memory>
#include <utility>

#include "latency/library_map_access.h"
#include "latency/measurement_host.h"

class ClientBase;
class MorvaneApp;

// The relay library's network map through a session's relay client.
class ClientMapAccess final : public LibraryMapAccess {
public:
    explicit ClientMapAccess(std::shared_ptr<ClientBase> client) : client_(std::move(client)) {}
    bool runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) override;

private:
    std::shared_ptr<ClientBase> client_;
};

// The application object as the network-map ping task and the quality measurement see it.
class AppMeasurementHost final : public MeasurementHost {
public:
    explicit AppMeasurementHost(MorvaneApp& app) : app_(app) {}
    std::shared_ptr<LibraryMapAccess> libraryAccess() override;
    PingRuleMonitor* pingRuleMonitor() override;
    QVariant optimizationAccuracy() override;
    EventPoster* eventService() override;
    QObject* reportOwner() override;

private:
    MorvaneApp& app_;
};
