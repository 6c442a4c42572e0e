#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "app/session_reports.h"
#include "service/service_host.h"

class MorvaneApp;
class RemoteConfig;

// The application object as the web-service features see it. Installed by the
// application object for its life.
class AppServiceHost final : public ServiceHost {
public:
    explicit AppServiceHost(MorvaneApp& app) : app_(app) {}

    QStringList webServiceEndpoints() const override;
    std::shared_ptr<const ServiceUser> user() const override;
    QString sessionId() const override;
    bool isStaging() const override;
    DiskStorage* storage() const override;
    MixpanelClient* analytics() const override;
    void track(const std::string& event, const AnalyticsProperties& properties) override;
    EventService* eventService() const override;
    void showToast(const QString& title, const QString& message, const QString& severity) override;
    std::vector<std::shared_ptr<Socket>> socketsOfConnection(std::uint32_t connectionId) const override;
    std::shared_ptr<LibraryMapAccess> libraryAccess() const override;
    QObject* reportOwner() override;
    void sessionRefused() override;

private:
    MorvaneApp& app_;
};

// The session's remote configuration as the packet path, the games model and the
// settings store ask for it from their own threads. The application object
// publishes a configuration once it has arrived and withdraws it before releasing
// it, so a reader never sees one being written or deleted. Readers may outlive
// the application object: they share this, not the object.
class PublishedRemoteConfig {
public:
    void publish(const RemoteConfig* config);
    // Runs the query under the lock; false without a published configuration.
    bool read(const std::function<void(const RemoteConfig&)>& query) const;

private:
    mutable std::mutex mutex_;
    const RemoteConfig* config_ = nullptr;
};

// Reports, error events and analytics through the session's event service and
// analytics client; each is dropped while its sender does not exist.
class ServiceSessionReports final : public SessionReports {
public:
    explicit ServiceSessionReports(MorvaneApp& app) : app_(app) {}

    bool hasEventSender() const override;
    void sendConnectionStartReport(const std::shared_ptr<Connection>& connection) override;
    void sendConnectionEndReport(const std::shared_ptr<Connection>& connection,
                                 std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets) override;
    void sendError(const QString& text) override;
    void track(const QString& event, const QVariantMap& properties) override;
    bool tracks() const override;

private:
    void sendReport(std::int32_t kind, const Connection& connection,
                    std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets);

    MorvaneApp& app_;
};
