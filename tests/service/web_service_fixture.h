#pragma once

#include <QString>
#include <memory>

#include "service/service_host.h"
#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"
#include "tests/latency/monitor_service.h"

// The local service as the web-service features' peer, with one signed-in user
// whose token is live; its CA is trusted the way start-up trusts it. Every test
// fails on a request the service did not expect.
class WebServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installServiceCa(QString::fromStdString(testing_support::devCaFile())); }
    void TearDown() override { testing_support::expectNoUnexpectedRequests(service.recorder()); }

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

    MonitorService peer;
    devservice::DevService& service = peer.service();
};
