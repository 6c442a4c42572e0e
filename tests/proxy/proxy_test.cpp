#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>
#include <string>
#include <vector>

#include "platform/ndisapi/driver.h"
#include "proxy/local_server.h"
#include "proxy/proxy.h"
#include "proxy/winpkfilter.h"
#include "tests/proxy/log_capture.h"
#include "tests/proxy/worker_hosts.h"

using namespace worker_testing;

namespace {

class ProxyTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Lets the local server's posted stop run, so that its sockets close.
        if (proxy.client) {
            proxy.client->get_io_context()->poll();
        }
        ndisapi::Driver::uninstall(WinpkFilter::DriverName);
    }

    int stop_lines(int destruct) const {
        return log.count("Proxy stop called (destruct=" + std::to_string(destruct) + ")");
    }

    testing_support::LogCapture log;
    FakeModelHost model;
    FakeProxyHost proxy;
};

TEST_F(ProxyTest, WithoutRelayClientTheLocalServerCannotBeMade) {
    Proxy subject;
    QSignalSpy about_to_start(&subject, &Proxy::local_server_is_about_to_start);
    EXPECT_FALSE(subject.start(DivertDriver::WinpkFilter));
    EXPECT_TRUE(log.has(0, "Cannot create local server: [Proxy] Client base is not available"));
    EXPECT_EQ(about_to_start.count(), 0);
    ASSERT_TRUE(subject.worker());
    subject.stop();
    EXPECT_EQ(stop_lines(0), 0);
    EXPECT_EQ(log.count("[Proxy] Stopping thread..."), 0);
}

TEST_F(ProxyTest, StartsServerThenWorkerAndForwardsTheWorkersSignals) {
    proxy.client = std::make_shared<ClientBase>();
    Proxy subject;
    std::vector<std::string> order;
    QObject::connect(&subject, &Proxy::local_server_is_about_to_start,
                     [&](const std::shared_ptr<LocalServer>& server) {
                         order.push_back("local server");
                         EXPECT_EQ(server, subject.server());
                         EXPECT_EQ(WinpkFilterThreadTestPeer::tcp_port_v4(*subject.worker()), 0);
                     });
    QObject::connect(&subject, &Proxy::winpkf_thread_is_about_to_start,
                     [&](const std::shared_ptr<WinpkFilterThread>& worker) {
                         order.push_back("worker");
                         EXPECT_NE(WinpkFilterThreadTestPeer::tcp_port_v4(*worker), 0);
                         EXPECT_NE(WinpkFilterThreadTestPeer::udp_port(*worker), 0);
                         EXPECT_FALSE(WinpkFilterThreadTestPeer::started(*worker));
                     });
    QSignalSpy specific(&subject, &Proxy::specific_error_occurred);
    QSignalSpy stopped(&subject, &Proxy::stopped);

    // No frame-filter driver here: the worker starts and then reports it.
    ASSERT_TRUE(subject.start(DivertDriver::WinpkFilter));
    EXPECT_EQ(order, (std::vector<std::string>{"local server", "worker"}));
    EXPECT_EQ(proxy.firewall_rule_calls, 1);
    ASSERT_TRUE(specific.wait(5000));
    EXPECT_EQ(specific.at(0).at(0).value<ProxyErrorCode>(), ProxyErrorCode::DriverUnavailable);

    subject.stop();
    subject.stop();
    EXPECT_EQ(stop_lines(0), 1);
    ASSERT_TRUE(stopped.wait(5000));
    EXPECT_EQ(stopped.count(), 1);
}

TEST_F(ProxyTest, WorkerThatCannotStartStopsTheProxy) {
    proxy.client = std::make_shared<ClientBase>();
    proxy.shaper.reset();
    proxy.firewall_rules_fail = true;
    Proxy subject;
    QSignalSpy generic(&subject, &Proxy::generic_error_occurred);
    EXPECT_FALSE(subject.start(DivertDriver::WinpkFilter));
    EXPECT_TRUE(log.has(0, "[Proxy] Cannot re-create Windows Firewall rules for local server: netsh failed"));
    ASSERT_EQ(generic.count(), 1);
    EXPECT_EQ(generic.at(0).at(0).toString(), QStringLiteral("Traffic shaper is not set"));
    EXPECT_EQ(stop_lines(0), 1);
}

TEST_F(ProxyTest, DestroyingARunningProxyStopsTheWorkerAtOnceWithoutStopped) {
    proxy.client = std::make_shared<ClientBase>();
    auto driver = ndisapi::Driver::install(WinpkFilter::DriverName);
    std::shared_ptr<WinpkFilterThread> worker;
    int stopped = 0;
    {
        Proxy subject;
        QObject::connect(&subject, &Proxy::stopped, [&] { ++stopped; });
        ASSERT_TRUE(subject.start(DivertDriver::WinpkFilter));
        worker = subject.worker();
    }
    EXPECT_EQ(stop_lines(1), 1);
    EXPECT_TRUE(WinpkFilterThreadTestPeer::thread_finished(*worker));
    EXPECT_TRUE(WinpkFilterThreadTestPeer::stop_requested(*worker));
    QCoreApplication::processEvents();
    EXPECT_EQ(stopped, 0);
}

}  // namespace
