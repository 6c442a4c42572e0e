/*
 * Checks the IP lookup at two levels. The table cases call the lookup function directly with a
 * made-up peer address and a small prefix table, so they need no socket. The other tests start the
 * service and ask over HTTPS, where the peer is the loopback address of the test itself and the
 * answer comes from the service's own data.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <boost/json.hpp>

#include "tests/devservice/https_client.h"
#include "tests/devservice/service_fixture.h"
#include "tools/devservice/ip_info_api.h"

namespace {

struct PeerCase {
    const char* name;
    const char* peer;
    int status;
    const char* isp;  // what the reply names; null without a reply
};

class IpInfoTable : public ::testing::TestWithParam<PeerCase> {
protected:
    IpInfoTable() {
        data.ip_info = boost::json::parse(R"([
            {"prefix": "198.18.1.0/24", "isp": "First", "city": "Berlin"},
            {"prefix": "198.18.0.0/16", "isp": "Wider"},
            {"prefix": "2001:db8::/32", "isp": "Six", "asn": 64500}])")
                           .as_array();
    }
    devservice::ServiceData data;
};

TEST_P(IpInfoTable, AnswersThePeerWithTheFirstPrefixHoldingIt) {
    devservice::DevRequest request;
    request.method = "GET";
    request.path = devservice::ip_info_api::path;
    request.peer_address = GetParam().peer;
    const auto answer = devservice::ip_info_api::lookup(data, request);
    ASSERT_EQ(answer.status, GetParam().status);
    // A row without a provider name expects a failure, whose body is not looked at.
    if (GetParam().isp == nullptr) {
        return;
    }
    const auto reply = boost::json::parse(answer.body).as_object();
    EXPECT_EQ(reply.at("ip").as_string(), GetParam().peer);
    EXPECT_EQ(reply.at("isp").as_string(), GetParam().isp);
    // Every key is there, a value the table lacks or holds as a number as an empty text.
    for (const char* key : {"region", "countryCode", "country", "city", "asn"}) {
        EXPECT_TRUE(reply.at(key).is_string()) << key;
    }
    // Empty in every row: two prefixes have no "asn", one holds it as a number, and an address
    // outside the table has no entry at all.
    EXPECT_EQ(reply.at("asn").as_string(), "");
}

// An address that no prefix holds is still a success with an empty "isp"; only a request without a
// peer address fails, with 500. The names become part of the test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Peers, IpInfoTable,
                         ::testing::Values(PeerCase{"FirstPrefix", "198.18.1.7", 200, "First"},
                                           PeerCase{"LaterPrefix", "198.18.9.7", 200, "Wider"},
                                           PeerCase{"Ipv6", "2001:db8::5", 200, "Six"},
                                           PeerCase{"NoPrefix", "203.0.113.9", 200, ""},
                                           PeerCase{"UnknownPeer", "", 500, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The request carries no token and still gets 200, so the path must stay outside the session
// check. A POST to it is refused for its method with 405.
TEST(IpInfoLookup, AnswersTheCallerOverHttpsWithoutASession) {
    devservice::DevService service{testing_support::localServiceOptions()};
    HttpsClient client{service.port(), QString::fromStdString(testing_support::devCaFile())};
    const auto answer = client.send("GET", QString::fromLatin1(devservice::ip_info_api::path));
    ASSERT_EQ(answer.status, 200);
    const auto reply = QJsonDocument::fromJson(answer.body).object();
    EXPECT_EQ(reply.value("ip").toString(), "127.0.0.1");
    EXPECT_EQ(reply.value("isp").toString(), "Loopback Networks");
    EXPECT_EQ(client.send("POST", QString::fromLatin1(devservice::ip_info_api::path)).status, 405);
}

// A client on loopback standing for one behind its gateway: the lookup and the sign-in's location
// tell it the public address it was given, with that address's place.
TEST(IpInfoLookup, TellsALoopbackCallerThePublicAddressGiven) {
    auto options = testing_support::localServiceOptions();
    // Set before the service is built, because the options are handed over in its constructor. The
    // lookup then reports this address although the connection comes from 127.0.0.1.
    options.public_address = "198.18.1.20";
    devservice::DevService service{options};
    HttpsClient client{service.port(), QString::fromStdString(testing_support::devCaFile())};
    const auto answer = client.send("GET", QString::fromLatin1(devservice::ip_info_api::path));
    ASSERT_EQ(answer.status, 200);
    const auto reply = QJsonDocument::fromJson(answer.body).object();
    EXPECT_EQ(reply.value("ip").toString(), "198.18.1.20");
    EXPECT_EQ(reply.value("isp").toString(), "First Uplink Telecom");
    // Read from the service's data without any sign-in, so the location has to be filled in by the
    // time the service is up.
    const auto& location = service.data().sign_in.location;
    EXPECT_EQ(location.at("ip").as_string(), "198.18.1.20");
    EXPECT_EQ(location.at("isp").as_string(), "First Uplink Telecom");
    EXPECT_EQ(location.at("city").as_string(), "Berlin");
    EXPECT_EQ(location.at("country_code").as_string(), "DE");
}

}  // namespace
