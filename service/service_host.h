#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/user_location.h"

class DiskStorage;
class LibraryMapAccess;
class QObject;
struct Socket;
class MixpanelClient;
class EventService;

// The properties of one analytics event: (key, value) texts in order.
using AnalyticsProperties = std::vector<std::pair<std::string, std::string>>;

// The signed-in user as the web-service features read it, copied when asked.
struct ServiceUser {
    std::int32_t userId = 0;
    QString email;
    QString authToken;  // a secret: never logged
    UserLocation location;
    bool hasIspContract = false;
};

// What the web-service features need of the application object, which installs
// an implementation for its life. GUI thread unless a member says otherwise.
class ServiceHost {
public:
    virtual ~ServiceHost() = default;

    // The web-service base URLs "https://host:port" in ping order; empty before sign-in.
    virtual QStringList webServiceEndpoints() const = 0;
    // The signed-in user; none before sign-in and after logout. Any thread.
    virtual std::shared_ptr<const ServiceUser> user() const = 0;
    // The id of the session the relay library opened at sign-in.
    virtual QString sessionId() const = 0;
    // Whether the command line selected the service's staging environment.
    virtual bool isStaging() const = 0;
    // The settings store; null when there is none.
    virtual DiskStorage* storage() const = 0;
    // The session's analytics client; null when analytics does not run.
    virtual MixpanelClient* analytics() const = 0;
    // Queues an analytics event through the session's client; nothing when analytics does not run.
    virtual void track(const std::string& event, const AnalyticsProperties& properties) = 0;
    // The session's event service; null before the post-sign-in services and after logout.
    virtual EventService* eventService() const = 0;
    // Shows a short message in the main window; severity "success", "info", "warning" or "error".
    virtual void showToast(const QString& title, const QString& message, const QString& severity) = 0;
    // The relay sockets of one connection, in the application's table order. Any thread.
    virtual std::vector<std::shared_ptr<Socket>> socketsOfConnection(std::uint32_t connectionId) const = 0;
    // The relay library's network map through the running client; empty when no client runs.
    virtual std::shared_ptr<LibraryMapAccess> libraryAccess() const = 0;
    // The long-lived object that keeps a report alive while it is being sent.
    virtual QObject* reportOwner() = 0;
    // The service answered a request of the signed-in session with 401: it no longer knows the
    // session's token (a restarted service forgets them), and every later request would be refused
    // the same way.
    virtual void sessionRefused() {}
};

// The installed host, or null.
ServiceHost* serviceHost();
// Installs the host (null removes it); the host must outlive its installation.
void setServiceHost(ServiceHost* host);
