#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <memory>
#include <vector>

#include "latency/ping_monitor.h"
#include "latency/pinger.h"
#include "model/connection.h"
#include "tests/support/log_lines.h"

// A pinger whose probes the test answers by hand.
class ScriptedPinger : public Pinger {
public:
    ScriptedPinger(int protocol, std::uint16_t port, QObject* parent)
        : Pinger(parent), protocol(protocol), port(port) {}
    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        pinged.push_back(address);
        lastTimeout = timeout;
    }
    void answer(int rtt) { emit success(rtt); }
    void lose() { emit failed(QAbstractSocket::SocketTimeoutError); }

    const int protocol;
    const std::uint16_t port;
    std::vector<QHostAddress> pinged;
    std::chrono::milliseconds lastTimeout{0};
};

// A gateway finder that answers when the test says so.
class ScriptedGatewayFinder : public GatewayFinder {
public:
    using GatewayFinder::GatewayFinder;
    void find_default(QString hostname, std::uint16_t port, AllowIPv6 allow_ipv6) override {
        asked = {hostname, port, allow_ipv6 == AllowIPv6::yes};
    }
    struct Question {
        QString hostname;
        std::uint16_t port = 0;
        bool ipv6 = false;
    } asked;
};

class FixedHost : public PingMonitorHost {
public:
    QString webServiceUrl() const override { return url; }
    std::optional<QString> authenticationToken() const override { return token; }
    QString url;
    std::optional<QString> token;
};

// The ping monitor with every seam in the test's hands: the pingers and gateway
// finders it makes, its clock, and timers long enough never to fire unless a
// test shortens them.
class MonitorFixture : public ::testing::Test {
protected:
    void SetUp() override { captureLogLines(lines); }
    void TearDown() override {
        monitor.reset();
        Log::resetForTesting();
    }

    PingMonitorSettings settings() {
        PingMonitorSettings s;
        const std::chrono::hours never{1};
        s.pingInterval = s.detectionDelay = s.detectionTimeout = s.detectionRetryDelay = s.uploadRetryDelay =
            s.gatewayRetryDelay = never;
        s.makePinger = [this](int protocol, std::uint16_t port, QObject* parent) -> Pinger* {
            auto* pinger = new ScriptedPinger(protocol, port, parent);
            pingers.emplace_back(pinger);
            return pinger;
        };
        s.makeGatewayFinder = [this](QObject* parent) -> GatewayFinder* {
            auto* finder = new ScriptedGatewayFinder(parent);
            finders.emplace_back(finder);
            return finder;
        };
        s.now = [this] { return now; };
        return s;
    }
    void makeMonitor(PingMonitorSettings s) { monitor = std::make_unique<PingMonitor>(&host, std::move(s)); }

    static std::shared_ptr<Connection> makeConnection(std::uint32_t id, const char* gameServer) {
        BridgePoolFacts facts;
        facts.id = id;
        facts.protocol = 4;
        auto connection =
            std::make_shared<Connection>(facts, nullptr, nullptr, nullptr, false, false, std::nullopt);
        connection->set_endpoints(boost::asio::ip::make_address("127.0.0.1"), 50000,
                                  boost::asio::ip::make_address(gameServer), 3074);
        return connection;
    }
    // The pinger made last for that protocol, or null.
    ScriptedPinger* lastPinger(int protocol) const {
        for (auto it = pingers.rbegin(); it != pingers.rend(); ++it) {
            if (*it && (*it)->protocol == protocol) {
                return it->data();
            }
        }
        return nullptr;
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<std::string> lines;
    FixedHost host;
    std::int64_t now = 17'000'000'005'000'000;  // 1700000000.5 s after 1970
    std::vector<QPointer<ScriptedPinger>> pingers;
    std::vector<QPointer<ScriptedGatewayFinder>> finders;
    std::unique_ptr<PingMonitor> monitor;
};
