#pragma once

#include <QString>
#include <memory>

#include "app/later_deleted.h"

class AlertsReceiver;
class DomainNameServer;
class EventService;
class MixpanelClient;
class PingMonitor;
class PingRuleMonitor;
class TunnelKick;
class UserMessagesReceiver;

// The services of a signed-in user, from the sign-in to the logout; children of the application
// object. Declared in the reverse of the order they go in: the logout releases them by letting go
// of the whole, after the relay client's thread has ended and after the network map's services.
// Everything here finds the others through the application object, never directly, so no member
// keeps another alive; the order is the one the logout has always released them in.
struct SignedInServices {
    // The network map's ping tasks read the sign-in's rules: it outlives them and all else here.
    LaterDeleted<PingRuleMonitor> pingRuleMonitor;
    // Not deleted with the rest: the logout's own analytics event may still be on its way, so the
    // logout hands it over (releaseAnalytics) before the rest goes.
    MixpanelClient* mixpanelClient = nullptr;
    LaterDeleted<UserMessagesReceiver> userMessagesReceiver;
    LaterDeleted<AlertsReceiver> alertsReceiver;
    LaterDeleted<EventService> eventService;
    // Stopped by the logout before the relay client's thread is joined; here only let go of.
    std::shared_ptr<DomainNameServer> domainNameServer;
    // Only with the option enable-ping-monitoring.
    LaterDeleted<PingMonitor> pingMonitor;
    // The connection-kill hot key; null when it could not be set up.
    LaterDeleted<TunnelKick> tunnelKick;
    QString sessionId;
};
