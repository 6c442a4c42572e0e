#pragma once

#include <QVariant>
#include <memory>

class EventPoster;
class LibraryMapAccess;
class PingRuleMonitor;
class QObject;

// What the network-map ping task, its report and the quality measurement need
// of the application object. The application object installs an adapter for
// its life; without one they behave as before the application object exists.
class MeasurementHost {
public:
    virtual ~MeasurementHost() = default;

    // The relay library's network map through the running client; empty before the client runs.
    virtual std::shared_ptr<LibraryMapAccess> libraryAccess() = 0;
    // The session's ping-rule monitor; null before sign-in has completed.
    virtual PingRuleMonitor* pingRuleMonitor() = 0;
    // The stored optimisation accuracy, or the setting's default (100) when none is stored.
    virtual QVariant optimizationAccuracy() = 0;
    // The session's event service; null when none was started.
    virtual EventPoster* eventService() = 0;
    // The long-lived object that keeps a report alive while it is being sent.
    virtual QObject* reportOwner() = 0;
};

// The installed host, or null. GUI thread.
MeasurementHost* measurementHost();
// Installs the host (null removes it); the host must outlive its installation.
void setMeasurementHost(MeasurementHost* host);
