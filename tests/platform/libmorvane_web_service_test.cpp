#include <gtest/gtest.h>

#include <mutex>

#include "platform/libmorvane/c_api.h"
#include "tests/platform/libmorvane_harness.h"
#include "tests/support/delayed_tcp_acceptor.h"

namespace {

using libmorvane::WebServiceEndpoint;

std::mutex warningsMutex;
std::vector<std::string> warnings;

class WebService : public ::testing::Test {
protected:
    void SetUp() override {
        std::lock_guard lock(warningsMutex);
        warnings.clear();
        morvane_log_set_warning_handler([](const char* line) {
            std::lock_guard lock(warningsMutex);
            warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        morvane_log_set_warning_handler(nullptr);
        testing_support::expectNoUnexpectedRequests(local.service().recorder());
    }

    libmorvane::Error get(libmorvane::WebService& service, const std::string& target,
                          bool single_attempt = false, libmorvane::BorrowedStopFlag stop = {}) {
        auto request = std::make_shared<libmorvane::HttpRequest>();
        request->target = target;
        return client.run(service.send_http_request(request, status, body, stop, single_attempt));
    }

    void useEndpoints(libmorvane::WebService& service, const std::vector<WebServiceEndpoint>& endpoints) {
        std::vector<const char*> hosts;
        std::vector<std::uint16_t> ports;
        for (const auto& endpoint : endpoints) {
            hosts.push_back(endpoint.host.c_str());
            ports.push_back(endpoint.port);
        }
        service.set_endpoints__threadsafe(hosts.data(), ports.data(), endpoints.size());
    }

    std::size_t warningCount() {
        std::lock_guard lock(warningsMutex);
        return warnings.size();
    }

    testing_support::LibraryWithLocalService local;
    testing_support::ApiOnThread client;
    MORVANE_HTTP_CODE status = 0;
    std::string body;
};

struct TrustCase {
    const char* host;
    std::string ca_file;
    const char* error_part;  // null when the request succeeds
};

class ServerTrust : public WebService, public ::testing::WithParamInterface<TrustCase> {};

TEST_P(ServerTrust, OnlyTheConfiguredAuthorityIsTrusted) {
    libmorvane::ServiceConfig config;
    config.default_endpoints = {{GetParam().host, local.service().port()}};
    config.ca_file = GetParam().ca_file;
    libmorvane::WebService service(config);

    const auto error = get(service, "/ping");
    if (GetParam().error_part == nullptr) {
        ASSERT_FALSE(error.failed()) << error.message();
        EXPECT_EQ(body, "pong");
        return;
    }
    ASSERT_TRUE(error.failed());
    EXPECT_NE(std::string(error.message()).find(GetParam().error_part), std::string::npos) << error.message();
    EXPECT_TRUE(local.service().recorder().requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tls, ServerTrust,
    ::testing::Values(TrustCase{"127.0.0.1", testing_support::devCaFile(), nullptr},
                      TrustCase{"localhost", testing_support::devCaFile(), nullptr},
                      TrustCase{"127.0.0.1", testing_support::untrustedCaFile(), "certificate verify failed"},
                      TrustCase{"127.0.0.1", "/nonexistent/ca.pem", "Cannot load the trusted certificates"}));

TEST_F(WebService, RotatesPastADeadEndpointAndKeepsTheOneThatAnswered) {
    libmorvane::WebService service(libmorvane::current_config());
    const testing_support::RefusingTcpPort refusing;  // bound, never listening, for the whole test
    const WebServiceEndpoint dead{"127.0.0.1", refusing.port()};
    useEndpoints(service, {dead, local.endpoint()});

    ASSERT_FALSE(get(service, "/v1/statistics").failed());
    EXPECT_EQ(status, 200);
    EXPECT_EQ(warningCount(), 1u) << "the dead endpoint was tried first";

    ASSERT_FALSE(get(service, "/v1/statistics").failed());
    EXPECT_EQ(warningCount(), 1u) << "the next request starts at the endpoint that answered";
    EXPECT_EQ(local.service().recorder().requests().size(), 2u);
}

TEST_F(WebService, SingleAttemptTriesOnlyOneEndpoint) {
    libmorvane::WebService service(libmorvane::current_config());
    const testing_support::RefusingTcpPort refusing;  // bound, never listening, for the whole test
    const WebServiceEndpoint dead{"127.0.0.1", refusing.port()};
    useEndpoints(service, {dead, local.endpoint()});

    const auto error = get(service, "/v1/statistics", true);
    ASSERT_TRUE(error.failed());
    EXPECT_NE(std::string(error.message()).find("Cannot connect to 127.0.0.1:" + std::to_string(dead.port)),
              std::string::npos)
        << error.message();
    EXPECT_TRUE(local.service().recorder().requests().empty());
}

TEST_F(WebService, PingSortsAnsweringEndpointsFirst) {
    libmorvane::WebService service(libmorvane::current_config());
    const testing_support::RefusingTcpPort refusing;  // bound, never listening, for the whole test
    const WebServiceEndpoint dead{"127.0.0.1", refusing.port()};
    useEndpoints(service, {dead, local.endpoint()});

    const auto sorted = service.ping_webservices_and_sort_by_ping__threadsafe();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(*sorted[0], local.endpoint());
    EXPECT_EQ(*sorted[1], dead);
    EXPECT_EQ(service.endpoints__threadsafe(), (std::vector<WebServiceEndpoint>{local.endpoint(), dead}));
}

TEST_F(WebService, AnswersOtherThanSuccessReachTheCallerAsTheyCame) {
    local.service().recorder().script("GET", "/v1/statistics", {{503, "maintenance"}});
    libmorvane::WebService service(libmorvane::current_config());
    ASSERT_FALSE(get(service, "/v1/statistics").failed());
    EXPECT_EQ(status, 503);
    EXPECT_EQ(body, "maintenance");
}

TEST_F(WebService, AnEndpointThatDoesNotAnswerInTimeCountsAsFailed) {
    local.service().recorder().script("GET", "/v1/statistics",
                                      {{200, "late", "application/json", std::chrono::minutes(1)}});
    auto config = libmorvane::current_config();
    config.request_timeout = std::chrono::seconds(1);
    libmorvane::WebService service(config);

    const auto error = get(service, "/v1/statistics");
    ASSERT_TRUE(error.failed());
    EXPECT_NE(std::string(error.message()).find("no answer within 1000 ms"), std::string::npos)
        << error.message();
}

TEST_F(WebService, SetStopFlagSendsNothing) {
    auto api = client.api();
    client.on_io([&] { api->stop(); });
    const auto error = get(*api->web_service, "/v1/statistics", false, api->get_stop_flag());
    ASSERT_TRUE(error.failed());
    EXPECT_STREQ(error.message(), "Stopped");
    EXPECT_TRUE(local.service().recorder().requests().empty());
}

}  // namespace
