#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstring>

#include "model/app_rules.h"
#include "proxy/dns/dns_redirector.h"
#include "tests/proxy/netfilter_test_support.h"
#include "tests/support/dns_test_server.h"

using namespace netfilter_testing;
namespace simulation = nfapi::simulation;
using boost::asio::ip::make_address;

namespace {

// A standard query for game.example, type A.
std::vector<std::uint8_t> query() {
    std::vector<std::uint8_t> message = {0x45, 0x67, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
    for (const char* label : {"game", "example"}) {
        message.push_back(static_cast<std::uint8_t>(std::strlen(label)));
        message.insert(message.end(), label, label + std::strlen(label));
    }
    message.insert(message.end(), {0, 0, 1, 0, 1});
    return message;
}

// The socket-filter worker with game.example redirected to 10.99.99.99 for an application,
// and a loopback DNS server answering 1.2.3.4 for it.
class NetFilterDnsRedirection : public NetFilterFixture, public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        try {
            server = std::make_unique<testing_support::DnsTestServer>(
                QHostAddress(QStringLiteral("127.0.0.47")), 53);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "No DNS server on 127.0.0.47:53 (" << e.what() << ")";
        }
        server->setAnswers({{1, QByteArray("\x01\x02\x03\x04", 4)}});
        make_worker();
        App* app = add_app(1, QStringLiteral("proxify { file: game.exe; }"), GetParam());
        auto redirector = std::make_shared<DnsRedirector>();
        redirector->add_redirections(app, {DnsRedirectionRule{"game.example", htonl(0x0A636363)}});
        NetFilterTestPeer::set_dns_redirector(*worker, std::move(redirector));
        ASSERT_TRUE(worker->start());
    }

    std::unique_ptr<testing_support::DnsTestServer> server;
};

TEST_P(NetFilterDnsRedirection, AnswerReachesTheSocketRewrittenOnlyWhileTheApplicationIsEnabled) {
    auto socket = simulation::UdpSocket::open(kGame);
    socket->send_to({make_address("127.0.0.47"), 53}, query());
    std::optional<simulation::UdpSocket::Datagram> answer;
    ASSERT_TRUE(eventually([&] {
        QCoreApplication::processEvents();
        answer = socket->receive(std::chrono::milliseconds(10));
        return answer.has_value();
    }));
    const std::vector<std::uint8_t>& data = answer->data;
    ASSERT_GE(data.size(), 4u);
    const std::vector<std::uint8_t> last(data.end() - 4, data.end());
    const std::vector<std::uint8_t> expected =
        GetParam() ? std::vector<std::uint8_t>{10, 99, 99, 99} : std::vector<std::uint8_t>{1, 2, 3, 4};
    EXPECT_EQ(last, expected);
}

INSTANTIATE_TEST_SUITE_P(Enabled, NetFilterDnsRedirection, ::testing::Bool());

}  // namespace
