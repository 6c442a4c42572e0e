// Following the voice chat of a game with a pinned destination server.
#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include "model/connection_info.h"
#include "model/overwatch.h"
#include "tests/model/model_test_host.h"
#include "tests/support/log_lines.h"

using model_testing::appInfo;
using VoiceCall = Overwatch::VoiceChatSession;

namespace {

// Two servers: pinning "eu" excludes 10.0.0.0/24, where the voice peer lives.
const QString VoiceServers = QStringLiteral(
    "forceregion udp { alias: eu; name: Europe; remote_ip: 203.0.113.0/24; }\n"
    "forceregion udp { alias: na; name: America; remote_ip: 10.0.0.0/24; }\n");

std::string request(const char* method, const char* call_id = "c1") {
    std::string text = std::string(method) + " sip:peer@10.0.0.5 SIP/2.0\r\nVia: SIP/2.0/UDP x\r\n";
    if (*call_id) {
        text += std::string("Call-ID: ") + call_id + "\r\n";
    }
    return text + "\r\n";
}

std::string response(int code, const char* body = "", const char* call_id = "c1") {
    return "SIP/2.0 " + std::to_string(code) + " Reason\r\nCall-ID: " + call_id +
           "\r\nContent-Type: application/sdp\r\n\r\n" + body;
}

const char* const MediaBody = "v=0\r\nc=IN IP4 10.0.0.5\r\nm=audio 3000 RTP/AVP 0\r\n";

enum Direction { Out, In };
constexpr int None = -1;  // no verdict / no call
constexpr int Pass = UdpPacketFilter::pass;

struct Datagram {
    Direction direction;
    const char* remote;
    std::uint16_t port;
    std::string payload;
    int verdict;  // None or Pass
    int state;    // the state of call "c1" afterwards, None when there is none
};

class VoiceChat : public ::testing::Test {
protected:
    void SetUp() override {
        captureLogLines(lines);
        game = std::make_unique<Overwatch>(appInfo(33), std::make_shared<Datacenters>(),
                                           parse_app_rules(33, VoiceServers, nullptr, nullptr), nullptr);
        ASSERT_TRUE(game->set_specific_ds(0));
    }
    void TearDown() override {
        game.reset();
        Log::resetForTesting();
    }

    int send(Direction direction, const char* remote, std::uint16_t port, std::string payload) {
        ConnectionInfo connection;
        connection.protocol = 17;
        connection.remote_address = boost::asio::ip::make_address(remote);
        connection.remote_port = port;
        const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(payload.data()), payload.size());
        const auto verdict = direction == Out ? game->filter_outbound_packet(connection, bytes)
                                              : game->filter_inbound_packet(connection, bytes);
        return verdict ? static_cast<int>(*verdict) : None;
    }
    int state() const {
        const VoiceCall* call = game->voice_chat_session("c1");
        return call ? call->state : None;
    }
    void run(const std::vector<Datagram>& sequence) {
        int step = 0;
        for (const Datagram& d : sequence) {
            EXPECT_EQ(send(d.direction, d.remote, d.port, d.payload), d.verdict)
                << "step " << step << ": " << d.payload;
            EXPECT_EQ(state(), d.state) << "step " << step;
            ++step;
        }
    }
    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool drops(const char* address) {
        return game->must_drop_connection(boost::asio::ip::make_address(address), 17);
    }

    std::unique_ptr<Overwatch> game;
    std::vector<std::string> lines;
};

TEST_F(VoiceChat, CallSetUpMediaAndTearDown) {
    run({
        {Out, "10.0.0.5", 6250, request("INVITE"), Pass, VoiceCall::InviteSent},
        {Out, "10.0.0.5", 3000, "rtp", None, VoiceCall::InviteSent},
        {In, "10.0.0.5", 6250, response(180), Pass, VoiceCall::InviteSent},
        {In, "10.0.0.5", 6250, response(200, MediaBody), Pass, VoiceCall::Established},
        {Out, "10.0.0.5", 3000, "rtp", Pass, VoiceCall::Established},
        {In, "10.0.0.5", 3000, "rtp", Pass, VoiceCall::Established},
        {Out, "10.0.0.5", 3001, "rtp", None, VoiceCall::Established},
        {Out, "10.0.0.5", 6250, request("INVITE"), Pass, VoiceCall::Established},
        {In, "10.0.0.5", 6250, response(403), Pass, VoiceCall::Established},
        {Out, "10.0.0.5", 6250, request("BYE"), Pass, VoiceCall::ByeSent},
        {In, "10.0.0.5", 6250, response(200), Pass, None},
        {Out, "10.0.0.5", 3000, "rtp", None, None},
    });
    EXPECT_TRUE(logged("[Overwatch] [Call #c1] INVITE: Duplicate, ignore"));
    EXPECT_TRUE(logged("[Overwatch] Registered RTP-session with 10.0.0.5:3000"));
    // What the packet path then does with the excluded server's other traffic.
    EXPECT_TRUE(drops("10.0.0.5"));
    EXPECT_FALSE(game->must_drop_connection(boost::asio::ip::make_address("10.0.0.5"), 6));
    EXPECT_FALSE(drops("203.0.113.7"));
}

TEST_F(VoiceChat, ErrorsEndACallAndByeWithoutACallIsSaid) {
    for (const int code : {404, 486, 603, 481}) {
        run({
            {Out, "10.0.0.5", 6250, request("INVITE"), Pass, VoiceCall::InviteSent},
            {In, "10.0.0.5", 6250, response(code), Pass, None},
        });
        EXPECT_TRUE(
            logged("[Overwatch] [Call #c1] Close due to bad response code (" + std::to_string(code) + ")"));
    }
    run({
        {Out, "10.0.0.5", 6250, request("BYE"), Pass, None},
        {Out, "10.0.0.5", 6250, request("INVITE"), Pass, VoiceCall::InviteSent},
        {Out, "10.0.0.5", 6250, request("BYE"), Pass, VoiceCall::ByeSent},
        {In, "10.0.0.5", 6250, response(481), Pass, None},
        {In, "10.0.0.5", 6250, response(200), None, None},
    });
    EXPECT_TRUE(logged("[Overwatch] [Call #c1] BYE: No associated session found"));
    EXPECT_TRUE(logged("[Overwatch] [Call #c1] No associated voice chat session found for inbound message"));
}

TEST_F(VoiceChat, WhatIsNotFollowed) {
    run({
        {Out, "10.0.0.5", 5060, request("INVITE"), None, None},
        {Out, "10.0.0.5", 6250, response(200), Pass, None},
        {Out, "10.0.0.5", 6250, request("INVITE", ""), Pass, None},
        {Out, "10.0.0.5", 6250, "not sip", None, None},
        {Out, "fd00::5", 6250, request("INVITE"), None, None},
        {In, "10.0.0.5", 6250, request("INVITE"), Pass, None},
    });
    EXPECT_TRUE(logged("[Overwatch] Not a SIP-request, ignore"));
    EXPECT_TRUE(logged("[Overwatch] No Call-ID found in the SIP-message"));
    EXPECT_TRUE(logged("[Overwatch] Not a SIP-response, ignore"));

    // With the gate closed nothing is followed, SIP included; calls kept come back with it.
    run({{Out, "10.0.0.5", 6250, request("INVITE"), Pass, VoiceCall::InviteSent}});
    game->clear_specific_ds();
    run({
        {Out, "10.0.0.5", 6250, request("INVITE", "c2"), None, VoiceCall::InviteSent},
        {In, "10.0.0.5", 6250, response(200, MediaBody), None, VoiceCall::InviteSent},
    });
    EXPECT_EQ(game->voice_chat_session("c2"), nullptr);
    EXPECT_FALSE(drops("10.0.0.5"));
    ASSERT_TRUE(game->set_specific_ds(0));
    run({{In, "10.0.0.5", 6250, response(200, MediaBody), Pass, VoiceCall::Established}});
}

TEST_F(VoiceChat, OnlyTheInvitedPeerAnswers) {
    run({
        {Out, "10.0.0.5", 6250, request("INVITE"), Pass, VoiceCall::InviteSent},
        {In, "198.51.100.9", 6250, response(200, "c=IN IP4 198.51.100.9\r\nm=audio 9 RTP/AVP 0\r\n"), None,
         VoiceCall::InviteSent},
        {Out, "198.51.100.9", 9, "rtp", None, VoiceCall::InviteSent},
        {In, "10.0.0.5", 7000, response(200, MediaBody), Pass, VoiceCall::Established},
        {Out, "10.0.0.5", 3000, "rtp", Pass, VoiceCall::Established},
    });
}

TEST_F(VoiceChat, MediaLinesThatRegisterNothing) {
    const struct {
        const char* body;
        const char* error;
        const char* peer;  // reachable afterwards, or nullptr
    } cases[] = {
        {"c=IN IP4 10.0.0.5\r\nm=audio 49170/2 RTP/AVP 0\r\n", nullptr, "10.0.0.5:49170"},
        {"c=IN IP4 10.0.0.5\r\nm=audio 70000 RTP/AVP 0\r\n",
         "[Overwatch] [Call #c1] Cannot convert the media port: 70000", nullptr},
        {"c=IN IP4 10.0.0.5\r\nm=audio x1 RTP/AVP 0\r\n",
         "[Overwatch] [Call #c1] Cannot convert the media port: x1", nullptr},
        {"c=IN IP4 example.test\r\nm=audio 3000 RTP/AVP 0\r\n",
         "[Overwatch] [Call #c1] No IPv4 connection address: example.test", nullptr},
        {"c=IN IP6 ::1\r\nm=audio 3000 RTP/AVP 0\r\n", "[Overwatch] Unsupported address type: IP6", nullptr},
        {"c=ATM IP4 10.0.0.5\r\n", "[Overwatch] Unsupported network type: ATM", nullptr},
        {"c=IN IP4 10.0.0.5\r\n", "Error: No media description found", nullptr},
    };
    for (const auto& c : cases) {
        lines.clear();
        game = std::make_unique<Overwatch>(appInfo(33), std::make_shared<Datacenters>(),
                                           parse_app_rules(33, VoiceServers, nullptr, nullptr), nullptr);
        ASSERT_TRUE(game->set_specific_ds(0));
        run({
            {Out, "10.0.0.5", 6250, request("INVITE"), Pass, VoiceCall::InviteSent},
            {In, "10.0.0.5", 6250, response(200, c.body), Pass, VoiceCall::Established},
        });
        const VoiceCall* call = game->voice_chat_session("c1");
        if (c.peer) {
            EXPECT_EQ(send(Out, "10.0.0.5", 49170, "rtp"), Pass) << c.body;
        } else {
            EXPECT_TRUE(logged(c.error)) << c.body;
            EXPECT_FALSE(call->rtp_address || call->rtp_port) << c.body;
            EXPECT_EQ(send(Out, "0.0.0.0", 3000, "rtp"), None) << c.body;
        }
    }
}

}  // namespace
