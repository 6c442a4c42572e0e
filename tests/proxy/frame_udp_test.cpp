#include <gtest/gtest.h>

#include <cstring>

#include "model/connection.h"
#include "proxy/packet_headers.h"
#include "tests/proxy/captured_frames.h"
#include "tests/proxy/frame_test_support.h"

using namespace frame_testing;

namespace {

// The captured datagram: the game at 10.9.0.1:40001 to its server 10.9.0.2:5353.
const Endpoint Game{"10.9.0.1", 40001};
const Endpoint Server{"10.9.0.2", 5353};
const Endpoint LocalServer{"10.9.0.1", 45000};
const Endpoint GameToLs{"10.9.0.2", 40001};  // where the local server answers to

class UdpRedirection : public FrameFixture {
protected:
    UdpRedirection() { own(false, Game, Server); }

    UdpProtocolControlBlock* entry(std::uint16_t port = Game.port,
                                   const std::string& remote = Server.address) {
        std::lock_guard lock(pcb->udp_mutex);
        const auto it = pcb->udp_blocks.find(UdpBlockKey{port, boost::asio::ip::make_address(remote)});
        return it == pcb->udp_blocks.end() ? nullptr : &it->second;
    }
    std::shared_ptr<Connection> relay() {
        return std::make_shared<Connection>(BridgePoolFacts{}, nullptr, app.get(), nullptr, false, false,
                                            std::nullopt);
    }

    const std::string first_line =
        "[Proxy] Received first UDP-packet from a proxified UDP-app from local port 40001 to [10.9.0.2]:5353";
};

TEST_F(UdpRedirection, FirstDatagramFillsTheEntryAndGoesToTheLocalServer) {
    const Frame& datagram = testing_support::captured_frame("udp4");
    ASSERT_TRUE(outbound(datagram));
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(wire_frames().empty());
    EXPECT_TRUE(checksums_valid(stack[0]));
    const FrameView in = view(datagram), out = view(stack[0]);
    EXPECT_EQ(out.source, Server.address);
    EXPECT_EQ(out.destination, Game.address);
    EXPECT_EQ(out.source_port, Game.port);
    EXPECT_EQ(out.destination_port, LocalServer.port);
    EXPECT_EQ(out.source_mac, in.destination_mac);
    EXPECT_EQ(out.payload, in.payload);

    auto* block = entry();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->app, app.get());
    EXPECT_EQ(block->info.remote_port, Server.port);
    ASSERT_NE(block->owner, nullptr);
    EXPECT_EQ(block->owner->process_id, GamePid);
    EXPECT_EQ(log.count(first_line), 1);
}

TEST_F(UdpRedirection, DatagramOfARelayedFlowDoesNotFillTheEntryAgain) {
    ASSERT_TRUE(outbound(udp_frame(Game, Server, "one")));
    const auto connection = relay();
    entry()->connection = connection;
    entry()->intercepted_at = std::chrono::steady_clock::time_point{};
    const auto owner = entry()->owner;

    ASSERT_TRUE(outbound(udp_frame(Game, Server, "two")));
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(view(stack[1]).destination_port, LocalServer.port);
    EXPECT_EQ(view(stack[1]).payload, "two");
    EXPECT_EQ(log.count(first_line), 1);
    EXPECT_EQ(entry()->intercepted_at, std::chrono::steady_clock::time_point{});
    EXPECT_EQ(entry()->owner, owner);
}

TEST_F(UdpRedirection, DatagramWhileTheRelayConnectionIsBuiltIsDropped) {
    ASSERT_TRUE(outbound(udp_frame(Game, Server, "one")));
    stack_frames();
    std::lock_guard building(*entry()->is_connection_being_created);
    EXPECT_TRUE(outbound(udp_frame(Game, Server, "two")));
    EXPECT_TRUE(stack_frames().empty());
    EXPECT_TRUE(wire_frames().empty());
}

TEST_F(UdpRedirection, ReplyOfTheLocalServerGetsTheServersPortBack) {
    ASSERT_TRUE(outbound(udp_frame(Game, Server, "ping")));
    stack_frames();
    ASSERT_TRUE(outbound(udp_frame(LocalServer, GameToLs, "pong")));
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(checksums_valid(stack[0]));
    const FrameView out = view(stack[0]);
    EXPECT_EQ(out.source, Server.address);
    EXPECT_EQ(out.source_port, Server.port);
    EXPECT_EQ(out.destination, Game.address);
    EXPECT_EQ(out.destination_port, Game.port);
    EXPECT_EQ(out.payload, "pong");
}

TEST_F(UdpRedirection, ReplyWithoutAnEntryIsDropped) {
    EXPECT_TRUE(outbound(udp_frame(LocalServer, GameToLs, "pong")));
    EXPECT_TRUE(stack_frames().empty());
    EXPECT_TRUE(wire_frames().empty());
}

// Counts the outbound datagrams it is shown, with no opinion on them.
struct QueryWatcher : UdpPacketFilter {
    int seen = 0;
    std::optional<Verdict> filter_outbound_packet(const ConnectionInfo&, std::span<std::uint8_t>) override {
        ++seen;
        return std::nullopt;
    }
};

struct DnsQueryCase {
    const char* name;
    Endpoint resolver;
    bool consumed;  // a public resolver is the game's server like any other; a local one passes
};

class DnsQueries : public FrameFixture, public ::testing::WithParamInterface<DnsQueryCase> {};

TEST_P(DnsQueries, AreShownToThePacketFiltersBeforeTheRules) {
    auto watcher = std::make_shared<QueryWatcher>();
    add_udp_packet_filter(watcher);
    own(false, Game, GetParam().resolver);
    EXPECT_EQ(outbound(udp_frame(Game, GetParam().resolver, "query")), GetParam().consumed);
    EXPECT_EQ(watcher->seen, 1);
    EXPECT_EQ(stack_frames().size(), GetParam().consumed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Resolvers, DnsQueries,
                         ::testing::Values(DnsQueryCase{"Local", {"10.9.0.53", 53}, false},
                                           DnsQueryCase{"Public", {"8.8.8.8", 53}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UdpRedirection, Ipv6DatagramIsDeclinedWhenTheFinalServerCannotCarryIpv6) {
    const Endpoint game6{"fd00::1", 40001}, server6{"fd00::2", 5353};
    own(false, game6, server6);
    EXPECT_FALSE(outbound(udp_frame(game6, server6, "v6")));
    EXPECT_TRUE(stack_frames().empty());
}

TEST_F(UdpRedirection, InboundDatagramOfARelayedFlowIsDroppedOthersGoOn) {
    ASSERT_TRUE(outbound(udp_frame(Game, Server, "one")));
    stack_frames();
    const Frame straight = udp_frame(Server, Game, "direct answer");
    EXPECT_FALSE(inbound(straight));  // the flow is not relayed yet

    const auto connection = relay();
    entry()->connection = connection;
    EXPECT_TRUE(inbound(straight));
    EXPECT_TRUE(
        log.has(Log::Debug,
                "[Proxy] Drop inbound UDP-frame because belongs to direct connection: SRC=10.9.0.2:5353  "
                "DST=10.9.0.1:40001  PS=13  CHK=" +
                    std::to_string(straight[40] | straight[41] << 8)));
    EXPECT_FALSE(inbound(udp_frame({"10.9.0.3", 5353}, Game, "other server")));

    connection->closed = true;
    EXPECT_FALSE(inbound(straight));
    EXPECT_TRUE(stack_frames().empty());
}

// The local server's socket listens on the game's address, where the turned-round datagrams arrive:
// one that comes from the wire to that port never reaches the stack.
TEST_F(UdpRedirection, DatagramFromTheNetworkToTheLocalServerIsDropped) {
    EXPECT_TRUE(inbound(udp_frame({"10.9.0.7", 6000}, LocalServer, "from the network")));
    EXPECT_TRUE(stack_frames().empty());
    EXPECT_FALSE(inbound(udp_frame({"10.9.0.7", 6000}, {"10.9.0.1", 45001}, "to another port")));
}

// From the moment the game is turned off its flow goes directly both ways, though its relayed
// connection closes a little later on the relay thread.
TEST_F(UdpRedirection, FlowOfAGameTurnedOffGoesDirectlyAtOnce) {
    ASSERT_TRUE(outbound(udp_frame(Game, Server, "one")));
    stack_frames();
    const auto connection = relay();
    entry()->connection = connection;
    const Frame answer = udp_frame(Server, Game, "direct answer");
    ASSERT_TRUE(inbound(answer));

    app->disable();
    EXPECT_FALSE(outbound(udp_frame(Game, Server, "two")));
    EXPECT_FALSE(inbound(answer));
    EXPECT_TRUE(stack_frames().empty());
    EXPECT_FALSE(connection->closed.load());
}

// Fragments sent in the given order (indexes into a three-fragment datagram)
// and the fragments the stack must get, in order.
struct FragmentCase {
    const char* name;
    std::vector<int> sent;
    std::vector<int> injected;
};

void PrintTo(const FragmentCase& c, std::ostream* out) {
    *out << c.name;
}

class FragmentedDatagram : public UdpRedirection, public ::testing::WithParamInterface<FragmentCase> {
protected:
    bool send(const Frame& frame) {
        buffers.push_back(std::make_unique<INTERMEDIATE_BUFFER>());
        INTERMEDIATE_BUFFER& target = buffer();
        target.length = static_cast<std::uint32_t>(frame.size());
        std::memcpy(target.frame, frame.data(), frame.size());
        ETH_REQUEST request{adapter->handle(), &target};
        IpPacketHeaders headers = headers_of(target);
        auto* udp = reinterpret_cast<UdpHeader*>(target.frame + 34);
        const bool first = (target.frame[20] & 0x1F) == 0 && target.frame[21] == 0;
        const auto connection = ConnectionInfo::from_endpoints(17, Game.port, Server.port,
                                                               boost::asio::ip::make_address(Game.address),
                                                               boost::asio::ip::make_address(Server.address));
        return thread().redirect_outbound_udp(app.get(), connection, nullptr, rule, *api, request, headers,
                                              first ? udp : nullptr, std::nullopt);
    }
};

TEST_P(FragmentedDatagram, IsHeldThenInjectedWholeInArrivalOrder) {
    const auto fragments = udp4_fragments(Game, Server, 3000, 0x4242);
    ASSERT_EQ(fragments.size(), 3u);
    for (std::size_t i = 0; i < GetParam().sent.size(); ++i) {
        ASSERT_TRUE(send(fragments[static_cast<std::size_t>(GetParam().sent[i])]));
        if (i + 1 < GetParam().sent.size()) {
            EXPECT_TRUE(stack_frames().empty()) << "held after fragment " << i;
        }
    }
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), GetParam().injected.size());
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const Frame& original = fragments[static_cast<std::size_t>(GetParam().injected[i])];
        EXPECT_TRUE(checksums_valid(stack[i])) << i;
        EXPECT_EQ(view(stack[i]).source, Server.address);
        EXPECT_EQ(view(stack[i]).destination, Game.address);
        EXPECT_EQ(stack[i].size(), original.size());
        EXPECT_TRUE(std::equal(original.begin() + 18, original.begin() + 24, stack[i].begin() + 18)) << i;
    }
    EXPECT_EQ(view(stack[0]).destination_port, LocalServer.port);
    EXPECT_EQ(view(stack[0]).source_port, Game.port);
    EXPECT_TRUE(reassembled_udp_checksum_valid(stack));
    EXPECT_EQ(log.count(first_line), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Udp, FragmentedDatagram,
    ::testing::Values(FragmentCase{"in_order", {0, 1, 2}, {0, 1, 2}},
                      FragmentCase{"late_first_fragment_resets_the_group", {1, 0, 1, 2}, {0, 1, 2}},
                      FragmentCase{"repeated_first_fragment", {0, 1, 0, 1, 2}, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UdpRedirection, FragmentsGoThroughTheOutboundHandlerAndTheReplyBack) {
    const auto fragments = udp4_fragments(Game, Server, 3000, 0x5151);
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        ASSERT_TRUE(outbound(fragments[i])) << i;
    }
    const auto to_ls = stack_frames();
    ASSERT_EQ(to_ls.size(), 3u);
    EXPECT_TRUE(reassembled_udp_checksum_valid(to_ls));

    const auto reply = udp4_fragments(LocalServer, GameToLs, 2000, 0x6161);
    ASSERT_EQ(reply.size(), 2u);
    for (const Frame& fragment : reply) {
        ASSERT_TRUE(outbound(fragment));
    }
    const auto to_game = stack_frames();
    ASSERT_EQ(to_game.size(), 2u);
    EXPECT_EQ(view(to_game[0]).source_port, Server.port);
    EXPECT_EQ(view(to_game[0]).destination_port, Game.port);
    EXPECT_EQ(view(to_game[0]).source, Server.address);
    EXPECT_TRUE(reassembled_udp_checksum_valid(to_game));
}

}  // namespace
