// The packet path end to end: a game process in namespace A whose frames pass
// through a TAP adapter to the client's worker, the echo servers in namespace B.
#include "tests/proxy/e2e/e2e_fixture.h"

namespace {

using e2e::PacketPathE2e;

struct PassCase {
    const char* name;
    const char* protocol;
    std::uint16_t port;
    const char* size;
};

class NotEnabledProcess : public PacketPathE2e, public testing::WithParamInterface<PassCase> {};

// With no application enabled, a game's connection reaches its server from the
// game's own address and the echo comes back to the game's own socket.
TEST_P(NotEnabledProcess, PassesUntouchedThroughTheWorker) {
    const PassCase& c = GetParam();
    const int reads_before = driver->calls(ndisapi::DriverCall::ReadPackets);
    QString output;
    EXPECT_EQ(run_game(QStringLiteral("cs2.exe"),
                       {QString::fromLatin1(c.protocol), QString::fromLatin1(e2e::PeerAddress),
                        QString::number(c.port), QString::fromLatin1(c.size)},
                       &output),
              0)
        << output.toStdString();
    const auto senders = std::string(c.protocol) == "tcp" ? echo->tcp_clients() : echo->udp_senders();
    ASSERT_FALSE(senders.empty());
    EXPECT_EQ(senders.front().substr(0, senders.front().find(':')), e2e::StackAddress);
    // The worker found the game in namespace A's tables by its executable name.
    EXPECT_EQ(owners_seen().count(L"cs2.exe"), 1u);
    // The frames went through the worker, not around it.
    EXPECT_GT(driver->calls(ndisapi::DriverCall::ReadPackets), reads_before);
}

INSTANTIATE_TEST_SUITE_P(Protocols, NotEnabledProcess,
                         testing::Values(PassCase{"tcp", "tcp", e2e::TcpEchoPort, "3000"},
                                         PassCase{"udp", "udp", e2e::UdpEchoPort, "200"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
