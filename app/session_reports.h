#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>
#include <vector>

class App;
class Connection;
namespace libmorvane {
class BridgePoolSocket;
}

// Everything the application object sends to the service: connection reports,
// error events and analytics. The web service fills it in; tests record it.
// GUI thread only.
class SessionReports {
public:
    virtual ~SessionReports() = default;

    // Whether an event sender exists; reports are only sent through one.
    virtual bool hasEventSender() const = 0;
    // Kind 0: the connection lived its required lifetime.
    virtual void sendConnectionStartReport(const std::shared_ptr<Connection>& connection) = 0;
    // Kind 1: a reported connection ended; the sockets are handed over.
    virtual void sendConnectionEndReport(
        const std::shared_ptr<Connection>& connection,
        std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets) = 0;
    // An error event for the service's error log.
    virtual void sendError(const QString& text) = 0;
    // One analytics event.
    virtual void track(const QString& event, const QVariantMap& properties) = 0;
    // Whether an analytics event would reach a sender now.
    virtual bool tracks() const { return true; }
};

// Before the web service joins: no event sender, analytics dropped.
class NoSessionReports final : public SessionReports {
public:
    bool hasEventSender() const override { return false; }
    void sendConnectionStartReport(const std::shared_ptr<Connection>&) override {}
    void sendConnectionEndReport(const std::shared_ptr<Connection>&,
                                 std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>>) override {}
    void sendError(const QString&) override {}
    void track(const QString&, const QVariantMap&) override {}
    bool tracks() const override { return false; }
};

// app_id, app_name and app_category of an application, as analytics events carry them.
QVariantMap appAnalyticsProperties(const App& app);
