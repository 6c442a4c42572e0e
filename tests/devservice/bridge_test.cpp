/*
 * Starts relay bridges in the test process and talks to them as a client would, over real sockets.
 * The fixture gives the bridges a world description, a keyring, a clock and limits; a test then
 * signs a greeting, sends it to a bridge and reads back an answer, either ready or a refusal with
 * a code. After ready, the same connection or UDP endpoint carries data to an echo server and
 * back. The keyring is shared with the running bridges, so a test can add or revoke a key between
 * greetings. Two tests work without the fixture: peer identification and an unknown network
 * namespace.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include "morvane_test_paths.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>
#include <map>

#include "tests/platform/netns_sandbox.h"
#include "tests/platform/relay_test_peers.h"
#include "tools/devservice/bridge_network.h"
#include "tools/devservice/peer_identity.h"
#include "tools/devservice/service_data.h"

namespace {

namespace asio = boost::asio;
namespace wire = libmorvane::wire;
using asio::ip::tcp;
using asio::ip::udp;

// A keyring held in memory whose keys can change under running bridges. Lookups and changes take
// the same lock, so a bridge finds a key either whole or not at all.
class TestKeyring : public devservice::RelayKeyring {
public:
    std::optional<wire::Secret> relay_secret(const wire::KeyId& key_id) const override {
        std::lock_guard lock(mutex_);
        const auto found = keys_.find(key_id);
        // The secret is copied into the result while the lock is held, so a later revoke cannot
        // pull it away from the caller.
        return found != keys_.end() ? std::optional(found->second) : std::nullopt;
    }
    void add(const wire::Credential& credential) {
        std::lock_guard lock(mutex_);
        // Adding a key id that is already there replaces its secret.
        keys_[credential.key_id] = credential.secret;
    }
    void revoke(const wire::Credential& credential) {
        std::lock_guard lock(mutex_);
        keys_.erase(credential.key_id);
    }

private:
    // Mutable because the const lookup has to lock it too.
    mutable std::mutex mutex_;
    std::map<wire::KeyId, wire::Secret> keys_;
};

// Waits for one datagram with poll, so that a bridge that stays silent ends in nullopt instead of
// blocking the test. A timeout, a failed poll and a socket error all give nullopt; the caller
// cannot tell them apart.
std::optional<std::vector<std::uint8_t>> receive(udp::socket& socket,
                                                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    pollfd entry{socket.native_handle(), POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(limit.count())) <= 0) {
        return std::nullopt;
    }
    // Larger than the biggest UDP payload, so a datagram is not cut short; the buffer shrinks to
    // the received size below.
    std::vector<std::uint8_t> datagram(65536);
    boost::system::error_code ec;
    const auto size = socket.receive(asio::buffer(datagram), 0, ec);
    if (ec) {
        return std::nullopt;
    }
    datagram.resize(size);
    return datagram;
}

// Builds a session frame: the header, then the payload bytes unchanged. Without a payload the
// result is the bare header, as the close frame uses it.
std::vector<std::uint8_t> frame(wire::FrameType type, std::uint64_t session,
                                const std::string& payload = {}) {
    std::vector<std::uint8_t> bytes(wire::kFrameHeaderSize + payload.size());
    wire::write_frame_header(bytes.data(), type, session);
    std::copy(payload.begin(), payload.end(), bytes.begin() + wire::kFrameHeaderSize);
    return bytes;
}

// The datagram must hold at least a whole frame header, because the payload is taken as whatever
// follows it.
std::string payload_of(const std::vector<std::uint8_t>& frame) {
    return {frame.begin() + wire::kFrameHeaderSize, frame.end()};
}

class Bridges : public ::testing::Test {
protected:
    // The key and the limits are in place before the bridges start. A test that needs other limits
    // has to build the bridges again, as the session share test does.
    Bridges()
        : world(devservice::read_json_file(std::filesystem::path(MORVANE_DEVSERVICE_DATA_DIR) / "world.json")
                    .as_object()),
          credential(wire::derive_credential("a session token")) {
        keyring.add(credential);
        limits.greeting_timeout = std::chrono::seconds(5);
        bridges.emplace(world, keyring, clock, limits);
    }

    // Makes a greeting that a bridge should accept: current time, the fixture's key and a loopback
    // destination unless told otherwise. A test that changes a field afterwards must sign again,
    // or the bridge refuses it for its signature.
    wire::Greeting greeting(std::uint8_t protocol, std::array<std::uint32_t, 2> route, std::uint16_t port,
                            std::array<std::uint8_t, 4> address = {127, 0, 0, 1}) {
        wire::Greeting greeting;
        greeting.protocol = protocol;
        // A zero second entry means no second bridge: {201, 0} gives one hop and {212, 201} gives
        // two.
        greeting.hop_count = route[1] != 0 ? 2 : 1;
        greeting.key_id = credential.key_id;
        // Taken from the clock the bridges were given, so both sides agree on the greeting's age.
        greeting.issued_at = clock.now_seconds();
        greeting.route = route;
        greeting.destination_family = 4;
        std::copy(address.begin(), address.end(), greeting.destination_bytes.begin());
        greeting.destination_port = port;
        // Signing comes last because it has to cover the fields set above.
        wire::sign(greeting, credential.secret);
        return greeting;
    }

    // The address belongs to bridge 201, and only the port follows the argument. Tests that dial
    // 212 in the default network write out its own address.
    tcp::endpoint tcpOf(std::uint32_t bridge) {
        return {asio::ip::make_address("127.20.1.1"), bridges->ports().at(bridge).tcp};
    }

    // Greets bridge 201 over TCP and returns its answer, with the connection.
    std::pair<std::optional<wire::Answer>, std::unique_ptr<tcp::socket>> greetTcp(
        const std::vector<std::uint8_t>& bytes) {
        // Handed back to the caller, since destroying the socket would end the session that the
        // answer opened.
        auto socket = std::make_unique<tcp::socket>(context);
        socket->connect(tcpOf(201));
        asio::write(*socket, asio::buffer(bytes));
        std::array<std::uint8_t, wire::kAnswerSize> answer{};
        boost::system::error_code ec;
        // Reads a whole answer or fails: if the bridge closes early, the error turns into an empty
        // answer rather than an exception.
        asio::read(*socket, asio::buffer(answer), ec);
        return {ec ? std::nullopt : wire::decode_answer(answer), std::move(socket)};
    }

    // Each call binds a fresh local port, which makes the socket a new endpoint in the bridge's
    // eyes. Connecting it lets send go without an address and keeps out datagrams from other
    // senders.
    udp::socket udpTo(const char* address, std::uint32_t bridge) {
        udp::socket socket(context, udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        socket.connect({asio::ip::make_address(address), bridges->ports().at(bridge).udp});
        return socket;
    }

    // The members are destroyed in reverse order, so the bridges go before the limits, keyring,
    // clock and world they were built with.
    boost::json::object world;
    devservice::ServiceClock clock;
    TestKeyring keyring;
    wire::Credential credential;
    devservice::BridgeLimits limits;
    std::optional<devservice::BridgeNetwork> bridges;
    testing_support::EchoServers echo;
    asio::io_context context;
};

TEST_F(Bridges, AnswerMapPingsAtTheirOwnSize) {
    auto socket = udpTo("127.20.1.1", 201);
    // Sent ahead of the ping on purpose: if the bridge answered it, that answer would be the first
    // datagram received and the checks below would fail.
    socket.send(asio::buffer(std::string("not a message of ours")));
    const auto ping = wire::encode_map_ping(wire::map_ping, 77);
    socket.send(asio::buffer(ping));
    const auto reply = receive(socket);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->size(), ping.size());
    EXPECT_EQ(wire::decode_map_ping(*reply, wire::map_pong), 77u);

    // Made by hand because udpTo binds an IPv4 address, from which an IPv6 peer cannot be reached.
    auto over_ipv6 = udp::socket(context, udp::endpoint(asio::ip::make_address("::1"), 0));
    over_ipv6.connect({asio::ip::make_address("::1"), bridges->ports().at(201).udp});
    over_ipv6.send(asio::buffer(ping));
    EXPECT_TRUE(receive(over_ipv6)) << "bridge 201 also listens on its IPv6 address";
}

// One way to spoil a valid greeting and the refusal it should earn. The function is a plain
// pointer, so the lambdas in the table cannot capture; what they need comes in as arguments.
struct StrangerCase {
    const char* name;
    void (*spoil)(wire::Greeting&, const wire::Credential&);
    wire::Refusal expected;
};

class Strangers : public Bridges, public ::testing::WithParamInterface<StrangerCase> {};

TEST_P(Strangers, AreRefused) {
    auto hello = greeting(wire::transport_tcp, {201, 0}, echo.tcp_port());
    // The greeting arrives here correctly signed, so a case that changes a field and signs again
    // tests that field alone, while one that does not tests the signature.
    GetParam().spoil(hello, credential);
    const auto [answer, socket] = greetTcp(wire::encode(hello));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, wire::refused);
    EXPECT_EQ(answer->code, GetParam().expected);
}

// The last argument names each case after its table entry, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Greetings, Strangers,
    ::testing::Values(StrangerCase{"unknown_key",
                                   [](wire::Greeting& g, const wire::Credential&) {
                                       // Key id and signature match each other here, so what fails
                                       // is that the keyring does not know the id.
                                       const auto other = wire::derive_credential("someone else's token");
                                       g.key_id = other.key_id;
                                       wire::sign(g, other.secret);
                                   },
                                   wire::not_authorised},
                      StrangerCase{"changed_after_signing",
                                   [](wire::Greeting& g, const wire::Credential&) { g.destination_port++; },
                                   wire::not_authorised},
                      StrangerCase{"stale",
                                   [](wire::Greeting& g, const wire::Credential& c) {
                                       // An hour back, then signed again, so the age is the sole
                                       // reason to refuse.
                                       g.issued_at -= 3600;
                                       wire::sign(g, c.secret);
                                   },
                                   wire::not_authorised},
                      StrangerCase{"other_bridge",
                                   [](wire::Greeting& g, const wire::Credential& c) {
                                       // The route now starts at 202 although the greeting is
                                       // still sent to bridge 201, which must find itself at its
                                       // own place in the route.
                                       g.route[0] = 202;
                                       wire::sign(g, c.secret);
                                   },
                                   wire::malformed},
                      StrangerCase{"udp_greeting_over_tcp",
                                   [](wire::Greeting& g, const wire::Credential& c) {
                                       g.protocol = wire::transport_udp;
                                       wire::sign(g, c.secret);
                                   },
                                   wire::malformed},
                      StrangerCase{"outside_loopback",
                                   [](wire::Greeting& g, const wire::Credential& c) {
                                       g.destination_bytes = {192, 0, 2, 1};
                                       wire::sign(g, c.secret);
                                   },
                                   wire::destination_not_allowed},
                      StrangerCase{"unknown_next_bridge",
                                   [](wire::Greeting& g, const wire::Credential& c) {
                                       // The hop count has to rise with the second entry, since
                                       // the helper set it to one for a route without a second
                                       // bridge. The world has no bridge 999 to pass the greeting
                                       // on to.
                                       g.hop_count = 2;
                                       g.route[1] = 999;
                                       wire::sign(g, c.secret);
                                   },
                                   wire::next_hop_unreachable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bridges, RefuseGarbageReplaysAndRevokedKeys) {
    EXPECT_EQ(greetTcp(std::vector<std::uint8_t>(200, 'M')).first->code, wire::malformed);

    // Encoded once and sent twice, so the second connection carries exactly the same bytes.
    const auto hello = wire::encode(greeting(wire::transport_tcp, {201, 0}, echo.tcp_port()));
    auto first = greetTcp(hello);
    ASSERT_TRUE(first.first);
    EXPECT_EQ(first.first->type, wire::ready);
    EXPECT_EQ(greetTcp(hello).first->code, wire::not_authorised) << "a greeting counts once";

    keyring.revoke(credential);
    // Builds a new greeting instead of reusing the old bytes, which would be refused as a replay
    // with the same code and prove nothing about the revoked key.
    EXPECT_EQ(greetTcp(wire::encode(greeting(wire::transport_tcp, {201, 0}, echo.tcp_port()))).first->code,
              wire::not_authorised);
}

// One signed-in session cannot take a whole bridge: past its share (UDP and TCP together) it gets the full
// bridge's refusal, while another session still gets in, and a session that ends frees its place.
TEST_F(Bridges, EachSignedInSessionHasItsShareOfABridge) {
    // Stops the fixture's bridges before the limits change, then starts new ones with a share of
    // three sessions per key.
    bridges.reset();
    limits.max_sessions_per_key = 3;
    bridges.emplace(world, keyring, clock, limits);
    const auto other = wire::derive_credential("another session token");
    keyring.add(other);
    // Keeps the sockets open for the whole test, so that no local port is given out twice and each
    // greeting comes from its own endpoint.
    std::vector<udp::socket> udpSessions;
    auto greetUdp = [&](const wire::Credential& who) -> std::optional<wire::Answer> {
        auto hello = greeting(wire::transport_udp, {201, 0}, echo.udp_port());
        // The helper signs with the fixture's key, so the key id is swapped and the greeting
        // signed again for whoever is asking.
        hello.key_id = who.key_id;
        wire::sign(hello, who.secret);
        udpSessions.push_back(udpTo("127.20.1.1", 201));
        udpSessions.back().send(asio::buffer(wire::encode(hello)));
        const auto reply = receive(udpSessions.back());
        return reply ? wire::decode_answer(*reply) : std::nullopt;
    };
    EXPECT_EQ(greetUdp(credential)->type, wire::ready);
    EXPECT_EQ(greetUdp(credential)->type, wire::ready);
    // Third session of this key: two over UDP and one over TCP fill the share of three, so the
    // fourth is refused over either transport.
    auto tcpSession = greetTcp(wire::encode(greeting(wire::transport_tcp, {201, 0}, echo.tcp_port())));
    ASSERT_TRUE(tcpSession.first);
    EXPECT_EQ(tcpSession.first->type, wire::ready);

    const auto refusedUdp = greetUdp(credential);
    ASSERT_TRUE(refusedUdp);
    EXPECT_EQ(refusedUdp->type, wire::refused);
    EXPECT_EQ(refusedUdp->code, wire::too_many_sessions);
    const auto refusedTcp = greetTcp(wire::encode(greeting(wire::transport_tcp, {201, 0}, echo.tcp_port())));
    ASSERT_TRUE(refusedTcp.first);
    EXPECT_EQ(refusedTcp.first->code, wire::too_many_sessions);
    EXPECT_EQ(greetUdp(other)->type, wire::ready) << "another signed-in session has its own share";

    tcpSession.second->close();
    std::optional<wire::Answer> again;
    // The bridge notices the closed connection in its own time, so the greeting is repeated up to
    // 40 times, 50 ms apart. The loop stops at the first ready, which takes the freed place.
    for (int attempt = 0; attempt < 40 && (!again || again->type != wire::ready); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        again = greetUdp(credential);
    }
    ASSERT_TRUE(again);
    EXPECT_EQ(again->type, wire::ready) << "the ended TCP session's place came free";
}

// A loopback peer is told by the user that owns its socket, whichever 127/8 address it comes from.
TEST(PeerIdentity, ALoopbackPeerIsItsSocketsUser) {
    asio::io_context context;
    for (const char* from : {"127.0.0.1", "127.0.0.9"}) {
        SCOPED_TRACE(from);
        asio::ip::tcp::acceptor acceptor(context, {asio::ip::make_address("127.0.0.1"), 0});
        asio::ip::tcp::socket client(context);
        client.open(asio::ip::tcp::v4());
        // Binding before connecting fixes the source address; port 0 leaves the port to the
        // system.
        client.bind({asio::ip::make_address(from), 0});
        client.connect(acceptor.local_endpoint());
        // Accepting after connecting works in one thread because the kernel completes the
        // handshake in the listening queue.
        asio::ip::tcp::socket accepted = acceptor.accept();
        const devservice::PeerIdentity peer = devservice::identify_peer(accepted);
        EXPECT_EQ(peer.uid, static_cast<std::int64_t>(::geteuid()));
        // Expected in both rounds: the client that comes from the second loopback address is
        // reported under the first one too.
        EXPECT_EQ(peer.address, asio::ip::make_address("127.0.0.1"));
    }
}

// Another process of this machine holds silent connections to a bridge, as many as a peer may and
// more: past its share its oldest ones are closed, and a greeting is still answered though all come from
// one address and one user. Run as a child, which only opens, waits and reads.
int holdSilentConnections(const tcp::endpoint& bridge, int count, int expectEnded, int readyPipe,
                          int holdPipe) {
    // Returns the child's exit status: 0 when done, 2 if a connection could not be made, 3 if the
    // count could not be reported. The address is turned into network byte order by hand for the
    // plain socket calls.
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(bridge.port());
    target.sin_addr.s_addr = htonl(bridge.address().to_v4().to_uint());
    std::vector<pollfd> sockets;
    for (int i = 0; i < count; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
            return 2;
        }
        sockets.push_back({fd, POLLIN, 0});
    }
    // The bridge has taken every one in once it has let the surplus go.
    unsigned char ended = 0;
    // Gives up after 300 rounds of at most 100 ms, about 30 seconds, and then reports what it has
    // counted, so the parent is not left waiting.
    for (int round = 0; round < 300 && ended < expectEnded; ++round) {
        if (::poll(sockets.data(), sockets.size(), 100) <= 0) {
            continue;
        }
        for (pollfd& entry : sockets) {
            // Nothing was sent on these connections, so an event on one is taken as the bridge
            // ending it.
            if (entry.fd >= 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                ::close(entry.fd);
                // poll skips negative descriptors, so a connection is counted once and its closed
                // descriptor is not polled again.
                entry.fd = -1;
                ++ended;
            }
        }
    }
    if (::write(readyPipe, &ended, 1) != 1) {
        return 3;
    }
    char none = 0;
    // Blocks until the parent closes its end of the pipe. Until then the remaining connections
    // stay open and keep occupying the bridge.
    [[maybe_unused]] const ssize_t done = ::read(holdPipe, &none, 1);  // until the test is done
    return 0;
}

TEST_F(Bridges, SilentConnectionsOfAnotherProcessLeaveAGreetingRoom) {
    constexpr int silent = 40;
    const auto perPeer = static_cast<int>(limits.max_pending_greetings_per_source);
    // There must be a surplus to close. With a share of 32, for example, the child would wait for
    // 40 - 32 = 8 connections to end.
    ASSERT_GT(silent, perPeer);
    int ready[2];
    int hold[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(hold, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child drops its copy of the hold pipe's write end, or its own read would never see the
    // end. It leaves through _exit, so neither the fixture's destructors nor the rest of the test
    // run in it.
    if (child == 0) {
        ::close(hold[1]);
        ::_exit(holdSilentConnections(tcpOf(201), silent, silent - perPeer, ready[1], hold[0]));
    }
    ::close(ready[1]);
    ::close(hold[0]);
    unsigned char ended = 0;
    // If the child ends early, this read returns 0 instead of hanging, because the parent has
    // closed its own copy of the write end.
    const bool heard = ::read(ready[0], &ended, 1) == 1;
    ::close(ready[0]);
    std::pair<std::optional<wire::Answer>, std::unique_ptr<tcp::socket>> session;
    if (heard) {
        // Greets while the child still holds its share of silent connections, which is the
        // situation under test.
        session = greetTcp(wire::encode(greeting(wire::transport_tcp, {201, 0}, echo.tcp_port())));
    }
    ::close(hold[1]);
    // The child is released and reaped before the assertions, as a failing one returns at once and
    // would leave it behind.
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(heard) << "the other process could not hold its connections";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ended, silent - perPeer) << "the other process kept more than its share waiting";
    ASSERT_TRUE(session.first);
    EXPECT_EQ(session.first->type, wire::ready) << "refusal " << static_cast<int>(session.first->code);
}

TEST_F(Bridges, TcpRouteCarriesTheStreamAfterItsAnswer) {
    auto [answer, socket] =
        greetTcp(wire::encode(greeting(wire::transport_tcp, {212, 201}, echo.tcp_port())));
    // Bridge 201 got a greeting meant for its second hop; the route starts at 212.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, wire::malformed);

    // Replaces the refused connection, which closes it, and starts again at the first bridge of
    // the route.
    socket = std::make_unique<tcp::socket>(context);
    socket->connect({asio::ip::make_address("127.20.1.2"), bridges->ports().at(212).tcp});
    asio::write(*socket,
                asio::buffer(wire::encode(greeting(wire::transport_tcp, {212, 201}, echo.tcp_port()))));
    std::array<std::uint8_t, wire::kAnswerSize> reply{};
    asio::read(*socket, asio::buffer(reply));
    ASSERT_EQ(wire::decode_answer(reply)->type, wire::ready);
    asio::write(*socket, asio::buffer(std::string("through two bridges")));
    // Ends the sending direction alone, so the echo can still be read to its end.
    socket->shutdown(tcp::socket::shutdown_send);
    const auto echoed = testing_support::read_for(*socket, 1000);
    EXPECT_EQ(echoed.bytes, "through two bridges");
    EXPECT_EQ(echoed.error, asio::error::eof) << "the echo's FIN comes back through both bridges";
}

TEST_F(Bridges, TcpLossHoldsSegmentsBackButLosesNoByte) {
    // Set before the greeting so that the whole stream passes under it. The delay is zero, so the
    // time measured at the end has to come from the loss.
    ASSERT_TRUE(bridges->shape(201, std::chrono::milliseconds(0), 100));
    auto [answer, socket] = greetTcp(wire::encode(greeting(wire::transport_tcp, {201, 0}, echo.tcp_port())));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->type, wire::ready);

    std::string sent(100000, '\0');
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // The letters repeat every 23 bytes, so a lost or shifted block shows: byte 4096 is 'c',
        // as 4096 % 23 is 2, where byte 0 is 'a'.
        sent[i] = static_cast<char>('a' + i % 23);
    }
    const auto started = std::chrono::steady_clock::now();
    asio::write(*socket, asio::buffer(sent));
    socket->shutdown(tcp::socket::shutdown_send);
    // Asks for one byte more than was sent, so that a surplus byte would show and a correct stream
    // ends in eof.
    const auto echoed = testing_support::read_for(*socket, sent.size() + 1);
    // Compared inside EXPECT_TRUE so that a failure prints the size and not 100000 characters.
    EXPECT_TRUE(echoed.bytes == sent) << "received " << echoed.bytes.size() << " bytes";
    EXPECT_EQ(echoed.error, asio::error::eof);
    // Every chunk lost its first segment on the way to the echo and again on the way back.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
}

TEST_F(Bridges, UdpSessionBelongsToTheEndpointThatOpenedIt) {
    auto socket = udpTo("127.20.1.2", 212);
    socket.send(asio::buffer(wire::encode(greeting(wire::transport_udp, {212, 201}, echo.udp_port()))));
    const auto reply = receive(socket);
    ASSERT_TRUE(reply);
    const auto answer = wire::decode_answer(*reply);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->type, wire::ready);

    auto intruder = udpTo("127.20.1.2", 212);
    // The right session number from the wrong port, then a wrong number from the right port, then
    // the valid frame. The owner's frame goes last, so an echo of either earlier one would be
    // expected to arrive before it.
    intruder.send(asio::buffer(frame(wire::frame_data, answer->session, "intruder")));
    socket.send(asio::buffer(frame(wire::frame_data, answer->session + 1, "wrong session")));
    socket.send(asio::buffer(frame(wire::frame_data, answer->session, "owner")));
    const auto echoed = receive(socket);
    ASSERT_TRUE(echoed);
    EXPECT_EQ((*echoed)[0], wire::frame_data);
    EXPECT_EQ(wire::read_session(echoed->data()), answer->session);
    EXPECT_EQ(payload_of(*echoed), "owner") << "frames of strangers and of other sessions go nowhere";

    socket.send(asio::buffer(frame(wire::frame_ping, answer->session, "12345678")));
    const auto pong = receive(socket);
    ASSERT_TRUE(pong);
    EXPECT_EQ((*pong)[0], wire::frame_pong) << "the last bridge answers the route's ping";
    EXPECT_EQ(payload_of(*pong), "12345678");

    socket.send(asio::buffer(frame(wire::frame_close, answer->session)));
    socket.send(asio::buffer(frame(wire::frame_data, answer->session, "after close")));
    // A map ping needs no session, so it is answered after the close too and gives receive
    // something to wait for.
    socket.send(asio::buffer(wire::encode_map_ping(wire::map_ping, 5)));
    const auto next = receive(socket);
    ASSERT_TRUE(next);
    EXPECT_TRUE(wire::decode_map_ping(*next, wire::map_pong)) << "a closed session relays nothing more";
}

// The bridges in a network of their own (root): a client of the next network reaches both
// transports over the link, and a two-bridge route relays to a host of the bridges' network.
TEST_F(Bridges, ListenAndRelayInTheNetworkTheyAreGiven) {
    std::string whyNot;
    const auto networks = testing_support::NetnsPair::create(&whyNot);
    if (!networks) {
        GTEST_SKIP() << whyNot;
    }
    std::unique_ptr<testing_support::EchoServers> farEcho;
    {
        // A socket belongs to the network its thread is in when it is created, so the echo servers
        // are made inside this scope and stay in the far network after it ends.
        testing_support::EnteredNetns far(networks->far_path());
        ASSERT_TRUE(far.entered());
        farEcho = std::make_unique<testing_support::EchoServers>();  // the far network's loopback
    }
    const auto farAddress = asio::ip::make_address("11.77.0.1");
    // Replaces the fixture's bridges with ones that listen on the far address in the far
    // namespace.
    bridges.emplace(world, keyring, clock, limits, farAddress, networks->far_path());
    EXPECT_EQ(bridges->ports().at(201).address, farAddress);

    // Entered after the bridges are up and kept to the end of the test, so the client sockets
    // below are created in the near network.
    testing_support::EnteredNetns near(networks->near_path());
    ASSERT_TRUE(near.entered());
    // Bound to no particular address, because a socket bound to loopback could not send over the
    // link.
    udp::socket pinger(context, udp::endpoint(udp::v4(), 0));
    pinger.connect({farAddress, bridges->ports().at(201).udp});
    const auto ping = wire::encode_map_ping(wire::map_ping, 78);
    pinger.send(asio::buffer(ping));
    const auto pong = receive(pinger);
    ASSERT_TRUE(pong) << "no pong from the UDP bridge over the link";
    EXPECT_EQ(wire::decode_map_ping(*pong, wire::map_pong), 78u);

    tcp::socket socket(context);
    // The bridges share one address here, so the port alone picks 212.
    socket.connect({farAddress, bridges->ports().at(212).tcp});
    // The destination stays the helper's loopback default, which the last bridge resolves in its
    // own network; the echo that comes back is therefore the far one.
    asio::write(socket,
                asio::buffer(wire::encode(greeting(wire::transport_tcp, {212, 201}, farEcho->tcp_port()))));
    std::array<std::uint8_t, wire::kAnswerSize> reply{};
    asio::read(socket, asio::buffer(reply));
    ASSERT_EQ(wire::decode_answer(reply)->type, wire::ready);
    asio::write(socket, asio::buffer(std::string("over the link")));
    socket.shutdown(tcp::socket::shutdown_send);
    const auto echoed = testing_support::read_for(socket, 1000);
    EXPECT_EQ(echoed.bytes, "over the link") << "relayed by the far network's bridges to its own echo";
}

TEST(BridgeNetworkPlace, UnknownNamespaceIsRefused) {
    const auto world =
        devservice::read_json_file(std::filesystem::path(MORVANE_DEVSERVICE_DATA_DIR) / "world.json");
    TestKeyring keyring;
    devservice::ServiceClock clock;
    // The process id keeps the name from matching a namespace that exists. The constructor has to
    // throw rather than listen in the current network.
    EXPECT_THROW(
        devservice::BridgeNetwork(world.as_object(), keyring, clock, {}, asio::ip::make_address("127.0.0.1"),
                                  "/var/run/netns/no-such-network-" + std::to_string(::getpid())),
        std::runtime_error);
}

}  // namespace
