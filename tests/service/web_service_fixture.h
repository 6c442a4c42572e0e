#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "service/service_host.h"
#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"
#include "tests/latency/monitor_service.h"
#include "tests/support/log_lines.h"

// The local service as the web-service features' peer, with one signed-in user
// whose token is live; its CA is trusted the way start-up trusts it. Every test
// fails on a request the service did not expect. The log is captured, and the
// web-API settings return to their defaults after each test.
class WebServiceTest : public ::testing::Test {
protected:
    WebServiceTest() { captureLogLines(lines); }
    ~WebServiceTest() override {
        Log::resetForTesting();
        setWebApiConfig({});
    }
    static void SetUpTestSuite() { installServiceCa(QString::fromStdString(testing_support::devCaFile())); }
    void TearDown() override { testing_support::expectNoUnexpectedRequests(service.recorder()); }

    // Events and their reports go to this service.
    void pointEventsHere() {
        auto config = webApiConfig();
        config.eventHost = QStringLiteral("127.0.0.1:%1").arg(service.port());
        setWebApiConfig(config);
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool loggedStart(const std::string& start) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) { return line.rfind(start, 0) == 0; });
    }

    QString endpoint(const char* host = "127.0.0.1") const {
        return QStringLiteral("https://%1:%2").arg(QLatin1String(host)).arg(service.port());
    }
    // The signed-in user of the service's accounts.
    std::shared_ptr<ServiceUser> signedInUser() const {
        auto user = std::make_shared<ServiceUser>();
        user->userId = 4001;
        user->email = QStringLiteral("monitor@morvane.test");
        user->authToken = peer.token;
        return user;
    }

    std::vector<std::string> lines;
    MonitorService peer;
    devservice::DevService& service = peer.service();
};
