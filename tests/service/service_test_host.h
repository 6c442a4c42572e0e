/*
 * Stands in for the application behind the ServiceHost interface. A test sets the public fields,
 * the features under test read them through the overrides, and the events, toasts and refusals
 * those features report collect in other fields for the test to inspect.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>

#include "core/host_install.h"
#include "model/socket.h"
#include "service/service_host.h"

// The application object as the web-service features see it in tests: plain
// fields, installed for the host's life.
class TestServiceHost : public ServiceHost {
public:
    QStringList webServiceEndpoints() const override { return endpoints; }
    std::shared_ptr<const ServiceUser> user() const override { return signedIn; }
    QString sessionId() const override { return session; }
    bool isStaging() const override { return staging; }
    DiskStorage* storage() const override { return store; }
    MixpanelClient* analytics() const override { return mixpanelClient; }
    void track(const std::string& event, const AnalyticsProperties& properties) override {
        tracked.push_back({event, properties});
    }
    EventService* eventService() const override { return events; }
    void showToast(const QString& title, const QString& message, const QString& severity) override {
        toasts.push_back({title, message, severity});
    }
    // An id with no entry gives an empty vector. The lookup uses find because operator[] would
    // insert an entry and cannot be called in a const method.
    std::vector<std::shared_ptr<Socket>> socketsOfConnection(std::uint32_t connectionId) const override {
        const auto found = sockets.find(connectionId);
        return found != sockets.end() ? found->second : std::vector<std::shared_ptr<Socket>>{};
    }
    std::shared_ptr<LibraryMapAccess> libraryAccess() const override { return access; }
    QObject* reportOwner() override { return &owner; }
    void sessionRefused() override { ++refusals; }

    struct Toast {
        QString title;
        QString message;
        QString severity;
    };

    QStringList endpoints;
    std::shared_ptr<ServiceUser> signedIn;
    QString session;
    bool staging = false;
    // The raw pointers are borrowed: whoever sets them keeps the objects alive while a feature may
    // still ask for them.
    DiskStorage* store = nullptr;
    MixpanelClient* mixpanelClient = nullptr;
    EventService* events = nullptr;
    std::vector<Toast> toasts;
    std::vector<std::pair<std::string, AnalyticsProperties>> tracked;
    std::map<std::uint32_t, std::vector<std::shared_ptr<Socket>>> sockets;
    std::shared_ptr<LibraryMapAccess> access;
    QObject owner;
    int refusals = 0;  // sessionRefused calls

private:
    // As the last member it is constructed after all the fields and destroyed before them, so the
    // host is installed only while they exist.
    HostInstall<serviceHost, setServiceHost> install_{*this};
};
