#include "tests/proxy/local_server_fixture.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "model/app_info.h"
#include "model/connection.h"
#include "model/datacenter.h"
#include "model/proxy_rule.h"
#include "proxy/proxy_conn_owner.h"

namespace proxy_testing {

namespace {

constexpr libmorvane::FinalServerID kFrankfurt = 301;

AppInfo gameInfo() {
    auto description = std::make_shared<libmorvane::AppDescription>();
    description->id = 1;
    description->name = "Game";
    description->allowed_final_servers = {kFrankfurt};
    description->routes_configurable = true;
    description->supports_tcp = true;
    description->supports_udp = true;
    return make_app_info(description, Datacenters());
}

std::shared_ptr<ProxyConnOwner> gameOwner() {
    return std::make_shared<ProxyConnOwner>(
        ProxyConnOwner{42, L"game.exe", std::chrono::steady_clock::now()});
}

std::shared_ptr<ProxyRule> proxifyRule() {
    auto rule = std::make_shared<ProxyRule>();
    rule->kind = ProxyRule::Kind::Proxify;
    return rule;
}

}  // namespace

std::pair<std::string, boost::asio::ip::udp::endpoint> receiveWithin(boost::asio::ip::udp::socket& socket,
                                                                     std::chrono::seconds limit) {
    // A socket's receive timeout does not bound a blocking Asio receive: it waits again on its own.
    pollfd entry{socket.native_handle(), POLLIN, 0};
    std::string buffer(65536, '\0');
    boost::asio::ip::udp::endpoint from;
    if (::poll(&entry, 1, static_cast<int>(std::chrono::milliseconds(limit).count())) <= 0) {
        return {};
    }
    boost::system::error_code error;
    const auto size = socket.receive_from(boost::asio::buffer(buffer), from, 0, error);
    buffer.resize(error ? 0 : size);
    return {buffer, from};
}

LocalServerFixture::LocalServerFixture(DivertDriver mode) {
    const auto& data = local.service().data();
    const auto error = client.start(
        testing_support::signInOptions(data.demo_email, libmorvane::login::Password{data.demo_password}));
    EXPECT_FALSE(error.failed()) << error.message();

    app = std::make_unique<App>(gameInfo(), std::make_shared<Datacenters>(), std::nullopt, nullptr);
    app->switch_to_static_fs(kFrankfurt);
    app->enable();

    // The test's I/O context outlives the server, so the server may borrow it.
    std::shared_ptr<boost::asio::io_context> context(std::shared_ptr<void>(), &client.context());
    server = std::make_shared<LocalServer>(mode, pcb, RelayClient{context, client.api()});
    auto counts = events;
    server->connection_created = [counts](const std::shared_ptr<Connection>& connection) {
        std::lock_guard lock(counts->mutex);
        counts->last_created = connection;
        ++counts->created;
    };
    server->connection_close_initiated = [counts](const std::shared_ptr<Connection>&) {
        ++counts->close_initiated;
    };
    server->connection_closed = [counts](const std::shared_ptr<Connection>&) { ++counts->closed; };
    server->connection_rejected = [](const std::shared_ptr<Connection>&, const char*) {};
    server->high_rtt_detected = [] {};
    ports = server->start();
}

LocalServerFixture::~LocalServerFixture() {
    server->stop();
    flushIo();
}

void LocalServerFixture::flushIo() {
    client.on_io([] { return 0; });
}

void LocalServerFixture::seedTcp(const boost::asio::ip::tcp::endpoint& local_end,
                                 std::uint16_t destination_port,
                                 const boost::asio::ip::address& destination) {
    TcpProtocolControlBlock record;
    record.app = app.get();
    record.info = ConnectionInfo::from_endpoints(6, local_end.port(), destination_port, local_end.address(),
                                                 destination);
    record.owner = gameOwner();
    record.rule = proxifyRule();
    std::lock_guard lock(pcb->tcp_lock);
    pcb->tcp_blocks[{destination.is_v4(), local_end.port()}] = record;
}

void LocalServerFixture::seedUdp(const boost::asio::ip::udp::endpoint& local_end,
                                 std::uint16_t destination_port, std::uint64_t endpoint_id,
                                 const boost::asio::ip::address& destination) {
    UdpProtocolControlBlock record;
    record.app = app.get();
    record.info = ConnectionInfo::from_endpoints(17, local_end.port(), destination_port, local_end.address(),
                                                 destination);
    record.owner = gameOwner();
    record.rule = proxifyRule();
    record.endpoint_id = endpoint_id;
    std::lock_guard lock(pcb->udp_mutex);
    pcb->udp_blocks[{local_end.port(), destination}] = record;
}

bool LocalServerFixture::tcpRecordExists(std::uint16_t local_port, bool remote_v4) {
    std::lock_guard lock(pcb->tcp_lock);
    return pcb->tcp_blocks.count({remote_v4, local_port}) != 0;
}

bool LocalServerFixture::udpRecordExists(std::uint16_t local_port, const boost::asio::ip::address& remote) {
    std::lock_guard lock(pcb->udp_mutex);
    return pcb->udp_blocks.count({local_port, remote}) != 0;
}

}  // namespace proxy_testing
