#include <gtest/gtest.h>

#include <QHostAddress>
#include <array>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "core/address_conversions.h"

namespace {

using boost::asio::ip::address;

struct AsioCase {
    std::string name;
    QHostAddress input;
    std::optional<std::string> asio;  // the asio text, or nothing when the conversion fails
    std::string error;                // expected error text on failure
    std::string back;                 // to_qhostaddress of the result, as text
};

void PrintTo(const AsioCase& c, std::ostream* os) {
    *os << c.name;
}

class ToAsioAddress : public ::testing::TestWithParam<AsioCase> {};

TEST_P(ToAsioAddress, ConvertsAndComesBack) {
    const auto& c = GetParam();
    const address before = boost::asio::ip::make_address("10.9.8.7");
    address out = before;
    std::string error = "previous text";
    const bool ok = to_asio_address(c.input, out, &error);
    ASSERT_EQ(ok, c.asio.has_value());
    if (!ok) {
        EXPECT_EQ(error, c.error);  // replaced, not appended
        EXPECT_EQ(out, before);
        address untouched = before;
        EXPECT_FALSE(to_asio_address(c.input, untouched, nullptr));  // no error sink: still just false
        return;
    }
    EXPECT_EQ(error, "previous text");
    EXPECT_EQ(out.to_string(), *c.asio);
    if (out.is_v6()) {
        EXPECT_EQ(out.to_v6().scope_id(), 0u);
    }
    EXPECT_EQ(to_qhostaddress(out).toString().toStdString(), c.back);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToAsioAddress,
    ::testing::Values(
        AsioCase{"null", QHostAddress(), "0.0.0.0", "", "0.0.0.0"},
        AsioCase{"ipv4", QHostAddress("192.0.2.1"), "192.0.2.1", "", "192.0.2.1"},
        AsioCase{"broadcast", QHostAddress("255.255.255.255"), "255.255.255.255", "", "255.255.255.255"},
        AsioCase{"loopback", QHostAddress(QHostAddress::LocalHost), "127.0.0.1", "", "127.0.0.1"},
        AsioCase{"any_ipv4", QHostAddress(QHostAddress::AnyIPv4), "0.0.0.0", "", "0.0.0.0"},
        AsioCase{"any_ipv6", QHostAddress(QHostAddress::AnyIPv6), "::", "", "::"},
        AsioCase{"dual_stack_any", QHostAddress(QHostAddress::Any), std::nullopt,
                 "Unknown type of source address", ""},
        AsioCase{"ipv6", QHostAddress("2001:db8::1"), "2001:db8::1", "", "2001:db8::1"},
        AsioCase{"ipv6_loopback", QHostAddress(QHostAddress::LocalHostIPv6), "::1", "", "::1"},
        AsioCase{"ipv6_scoped", QHostAddress("fe80::1%eth0"), "fe80::1", "", "fe80::1"},
        AsioCase{"ipv4_mapped", QHostAddress("::ffff:192.0.2.1"), "::ffff:192.0.2.1", "",
                 "::ffff:192.0.2.1"}),
    [](const auto& info) { return info.param.name; });

struct SockaddrCase {
    std::string name;
    QHostAddress input;
    bool ok;
    std::uint16_t family;
    std::array<std::uint8_t, 16> address;
};

void PrintTo(const SockaddrCase& c, std::ostream* os) {
    *os << c.name;
}

class ToSockaddr : public ::testing::TestWithParam<SockaddrCase> {};

// The caller's port, flow information and spare bytes survive; failures write nothing.
TEST_P(ToSockaddr, WritesFamilyAndAddressOnly) {
    const auto& c = GetParam();
    SockaddrInet out;
    out.family = 77;
    out.port = 0x1234;
    out.flowinfo = 5;
    out.address.fill(0xAA);
    out.scope_id = 99;
    EXPECT_EQ(to_sockaddr(c.input, out), c.ok);
    EXPECT_EQ(out.family, c.family);
    EXPECT_EQ(out.address, c.address);
    EXPECT_EQ(out.port, 0x1234);
    EXPECT_EQ(out.flowinfo, 5u);
    EXPECT_EQ(out.scope_id, c.family == SockaddrInet::FamilyIpv6 ? 0u : 99u);
}

constexpr std::uint8_t X = 0xAA;  // a byte the conversion must not touch

INSTANTIATE_TEST_SUITE_P(
    Cases, ToSockaddr,
    ::testing::Values(
        SockaddrCase{
            "ipv4", QHostAddress("192.0.2.1"), true, 2, {192, 0, 2, 1, X, X, X, X, X, X, X, X, X, X, X, X}},
        SockaddrCase{"any_ipv4",
                     QHostAddress(QHostAddress::AnyIPv4),
                     true,
                     2,
                     {0, 0, 0, 0, X, X, X, X, X, X, X, X, X, X, X, X}},
        SockaddrCase{"ipv6",
                     QHostAddress("2001:db8::102"),
                     true,
                     23,
                     {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02}},
        SockaddrCase{"ipv6_link_local_with_scope",
                     QHostAddress("fe80::1%2"),
                     true,
                     23,
                     {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        SockaddrCase{"dual_stack_any",
                     QHostAddress(QHostAddress::Any),
                     false,
                     77,
                     {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}},
        SockaddrCase{"null", QHostAddress(), false, 77, {X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X}}),
    [](const auto& info) { return info.param.name; });

TEST(ToQHostAddress, DropsTheIpv6ScopeId) {
    boost::asio::ip::address_v6 scoped = boost::asio::ip::make_address_v6("fe80::1");
    scoped.scope_id(3);
    const QHostAddress result = to_qhostaddress(scoped);
    EXPECT_EQ(result, QHostAddress("fe80::1"));
    EXPECT_TRUE(result.scopeId().isEmpty());
}

TEST(Ipv4ToString, HostAndNetworkOrderGiveTheSameText) {
    EXPECT_EQ(ipv4_to_string(0xC0000201u), "192.0.2.1");
    EXPECT_EQ(ipv4_to_string(0u), "0.0.0.0");
    EXPECT_EQ(ipv4_to_string(0xFFFFFFFFu), "255.255.255.255");

    const std::uint8_t wire[4] = {0xC0, 0x00, 0x02, 0x01};
    std::uint32_t network = 0;
    std::memcpy(&network, wire, sizeof network);
    EXPECT_EQ(network_ipv4_to_string(network), "192.0.2.1");
}

}  // namespace
