#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "app/session_reports.h"
#include "core/command_line.h"
#include "core/log.h"
#include "model/connection.h"
#include "proxy/proxy_conn_owner.h"
#include "tests/support/log_lines.h"
#include "tests/support/stub_bridge_pool.h"

// Keeps what the application object hands to the service, in order.
class SessionReportsRecorder final : public SessionReports {
public:
    struct Report {
        int kind;  // 0 start, 1 end
        std::shared_ptr<Connection> connection;
        std::size_t sockets;
    };

    bool hasEventSender() const override { return eventSender; }
    void sendConnectionStartReport(const std::shared_ptr<Connection>& connection) override {
        reports.push_back({0, connection, 0});
    }
    void sendConnectionEndReport(
        const std::shared_ptr<Connection>& connection,
        std::vector<std::shared_ptr<libmorvane::BridgePoolSocket>> sockets) override {
        reports.push_back({1, connection, sockets.size()});
    }
    void sendError(const QString& text) override { errors.push_back(text); }
    void track(const QString& event, const QVariantMap& properties) override {
        events.emplace_back(event, properties);
    }

    bool eventSender = true;
    std::vector<Report> reports;
    std::vector<QString> errors;
    std::vector<std::pair<QString, QVariantMap>> events;
};

// The command line a test's application object is made with.
struct AppArguments {
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
};

// Fresh options (the update check skipped) and a log whose lines land in `lines`.
inline void startTestCase(std::vector<std::string>& lines) {
    lines.clear();
    captureLogLines(lines);
    resetCommandLineForTesting();
    const char* options[] = {"test", "--skip-update"};
    parseCommandLine(2, options);
}

// Shows the captured log of a failed test case, which says more than the failed check.
inline void printLogLinesOnFailure(const std::vector<std::string>& lines) {
    if (QTest::currentTestFailed()) {
        // Printed from a copy: each line printed goes through the program's message handler back
        // into the log, which may be the one filling `lines`.
        const std::vector<std::string> logged = lines;
        for (const auto& line : logged)
            qWarning("log: %s", line.c_str());
    }
}

// Takes back every dialog the hub may still show or hold queued.
inline void dismissAllDialogs(ErrorInterface& hub) {
    for (int i = 0; i < 6; ++i)
        hub.dismissed();
}

// init with the store, then waits for the queued first start.
inline void initAndWaitForStart(MorvaneApp& app, DiskStorage& storage) {
    QSignalSpy started(&app, &MorvaneApp::started);
    app.init(&storage);
    QTRY_COMPARE(started.count(), 1);
}

// Installs a recorder on the application and keeps a pointer to it.
template <typename App>
SessionReportsRecorder& installRecorder(App& app) {
    auto recorder = std::make_unique<SessionReportsRecorder>();
    SessionReportsRecorder& kept = *recorder;
    app.setSessionReports(std::move(recorder));
    return kept;
}

// A relayed connection of the application whose pool only has its number.
inline std::shared_ptr<Connection> makeConnection(App* app, std::uint32_t processId,
                                                  std::optional<std::int64_t> reportDelay = std::nullopt) {
    auto pool = std::make_shared<testing_support::StubBridgePool>();
    BridgePoolFacts facts;
    facts.id = pool->id();
    facts.protocol = 4;
    auto owner = std::make_shared<ProxyConnOwner>();
    owner->process_id = processId;
    return std::make_shared<Connection>(facts, pool, app, owner, false, false, reportDelay);
}
