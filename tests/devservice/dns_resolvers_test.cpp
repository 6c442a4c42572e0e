/*
 * Sends real UDP datagrams to the local service's DNS port and checks which of them are answered,
 * how late and with which bytes. The resolvers share one port and differ by loopback address, so
 * the client picks a resolver by the address it sends to. The first test compares answers with
 * what DnsResolvers::answer builds, and the second pins that function's bytes by hand, so the two
 * belong together. The last test takes a port beforehand to see that a DNS failure is reported
 * without stopping the HTTP side.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/devservice/service_fixture.h"
#include "tests/support/socket_addresses.h"
#include "tools/devservice/dns_resolvers.h"

namespace {

using Clock = std::chrono::steady_clock;

// A query for example.com, type A, with the given id.
std::string query(std::uint16_t id) {
    // The twelve header bytes: the id with its high byte first (0x4D01 becomes 4D 01), flags with
    // only "recursion desired" set, a question count of 1 and three zero counts.
    std::string text{
        static_cast<char>(id >> 8), static_cast<char>(id & 0xFF), 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
    // The length is given because the text holds zero bytes, at which a plain C string would end:
    // 1 + 7 + 1 + 3 + 1 + 4 = 17, so a query is 29 bytes. The literal is split because the 'e' and
    // 'c' after the escapes are hex digits and would be read as part of them.
    text += std::string(
        "\x07"
        "example"
        "\x03"
        "com"
        "\x00"
        "\x00\x01\x00\x01",
        17);
    return text;
}

// A loopback UDP client that sends one datagram and waits up to a second for the answer.
class Client {
public:
    Client() : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        // A resolver's delay has to stay below this limit, and each datagram expected to go
        // unanswered costs the whole second.
        timeval timeout{1, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    ~Client() { ::close(socket_); }
    std::optional<std::string> ask(const std::string& address, std::uint16_t port, const std::string& data) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        ::inet_pton(AF_INET, address.c_str(), &to.sin_addr);
        ::sendto(socket_, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        char buffer[512];
        const auto size = ::recv(socket_, buffer, sizeof buffer, 0);
        return size > 0 ? std::optional(std::string(buffer, static_cast<std::size_t>(size))) : std::nullopt;
    }

private:
    int socket_;
};

}  // namespace

TEST(DnsResolvers, EveryAddressAnswersAfterItsResolversDelay) {
    auto options = testing_support::localServiceOptions();
    options.bridges = false;
    options.speedtest_servers = false;
    options.dns_port = 0;  // the kernel's pick, so that no other test's socket takes it first
    devservice::DevService service(options);
    ASSERT_EQ(service.dns_error(), "");
    const std::uint16_t port = service.dns_port();
    ASSERT_NE(port, 0);
    const auto resolvers = devservice::parse_dns_resolvers(
        devservice::read_json_file(options.data_dir / "dns_resolvers.json").as_object());
    ASSERT_EQ(resolvers.size(), 10u);
    Client client;
    // Counted up before each use, so the twenty queries carry 0x4D01 to 0x4D14 and a late answer
    // to one cannot pass for the next.
    std::uint16_t id = 0x4D00;
    for (const auto& resolver : resolvers) {
        ASSERT_EQ(resolver.addresses.size(), 2u) << resolver.name;
        for (const auto& address : resolver.addresses) {
            // Taken before the send, so the span covers the whole delay. Only a lower bound is
            // checked, as a busy machine may add to it.
            const auto start = Clock::now();
            const auto answer = client.ask(address, port, query(++id));
            ASSERT_TRUE(answer) << resolver.name << " at " << address;
            EXPECT_GE(Clock::now() - start, resolver.delay) << address;
            EXPECT_EQ(*answer, devservice::DnsResolvers::answer(query(id)));
        }
    }
    // A response, a truncated query and a query of two questions get nothing.
    std::string response = query(1);
    // 0x81 is the response bit 0x80 on top of the query's own 0x01.
    response[2] = static_cast<char>(0x81);
    std::string twoQuestions = query(2);
    // Byte 5 is the low byte of the question count; the text still holds one question.
    twoQuestions[5] = 2;
    // Twenty bytes keep the header and the first label, 12 + 1 + 7, and cut the name off before
    // "com".
    for (const auto& bad : {response, query(3).substr(0, 20), twoQuestions}) {
        EXPECT_FALSE(client.ask("127.0.53.1", port, bad));
    }
}

TEST(DnsResolvers, AnswerCarriesTheQuestionAndOneAddress) {
    const std::string answer = devservice::DnsResolvers::answer(query(0xBEEF));
    // One address record with a compressed name takes 2 + 2 + 2 + 4 + 2 + 4 = 16 bytes, so the
    // answer is 29 + 16 = 45 long.
    ASSERT_EQ(answer.size(), query(0).size() + 16);
    EXPECT_EQ(answer.substr(0, 2), "\xBE\xEF");
    EXPECT_EQ(answer[2] & 0x80, 0x80);                                   // a response
    EXPECT_EQ(answer.substr(4, 4), std::string("\x00\x01\x00\x01", 4));  // one question, one answer
    EXPECT_EQ(answer.substr(12, 17), query(0).substr(12));
    EXPECT_EQ(answer.substr(answer.size() - 4), std::string("\x7F\x00\x00\x01", 4));
}

TEST(DnsResolvers, PortInUseLeavesTheRestOfTheServiceRunning) {
    const int holder = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    // The port stays 0, so the kernel picks a free one; getsockname below writes it back into
    // address for the service to collide with.
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.54.3", &address.sin_addr);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    auto options = testing_support::localServiceOptions();
    options.bridges = false;
    options.speedtest_servers = false;
    options.dns_port = ntohs(address.sin_port);
    devservice::DevService service(options);
    EXPECT_NE(service.dns_error(), "");
    EXPECT_NE(service.port(), 0);
    ::close(holder);
}
