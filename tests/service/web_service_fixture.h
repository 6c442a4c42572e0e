#pragma once

#include <QString>

#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"

// The local service as the web-service features' peer; its CA is trusted the
// way start-up trusts it. Every test fails on a request the service did not expect.
class WebServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installServiceCa(QString::fromStdString(testing_support::devCaFile())); }
    void TearDown() override { testing_support::expectNoUnexpectedRequests(service.recorder()); }

    QString endpoint(const char* host = "127.0.0.1") const {
        return QStringLiteral("https://%1:%2").arg(QLatin1String(host)).arg(service.port());
    }

    devservice::DevService service{[] {
        auto options = testing_support::localServiceOptions();
        options.bridges = false;
        return options;
    }()};
};
