// A voice call of a game with a pinned destination server, end to end on the TAP adapter: the
// game in namespace A calls a peer in namespace B, whose network is the excluded region.
#include "tests/proxy/e2e/e2e_fixture.h"
#include "tests/proxy/voice_game.h"

namespace {

constexpr std::uint16_t SipPort = 6250;
constexpr std::uint16_t MediaPort = 3000;
constexpr std::uint16_t OtherPort = 3001;

// The peer's answer to an INVITE: 200 OK with its media endpoint; nothing to anything else.
std::string answer_call(const std::string& datagram) {
    if (!datagram.starts_with("INVITE ")) {
        return {};
    }
    return "SIP/2.0 200 OK\r\nCall-ID: e2e-call\r\n\r\nv=0\r\nc=IN IP4 " + std::string(e2e::PeerAddress) +
           "\r\nm=audio " + std::to_string(MediaPort) + " RTP/AVP 0\r\n";
}

std::string address_of(const std::string& endpoint) {
    return endpoint.substr(0, endpoint.find(':'));
}

class VoiceCall : public e2e::PacketPathE2e {
protected:
    void prepare_relay() override {
        game = voice_testing::pinned_voice_game("11.77.0.0/24");
        ASSERT_TRUE(game->use_specific_ds()) << "Europe pinned: namespace B's network is excluded";
        enabled_apps.push_back(game.get());

        std::string error;
        const std::string peer = network->sandbox().peer_path();
        sip = e2e::EchoServers::start(peer, &error, 7102, SipPort, answer_call);
        ASSERT_TRUE(sip) << error;
        media = e2e::EchoServers::start(peer, &error, 7103, MediaPort);
        ASSERT_TRUE(media) << error;
        other = e2e::EchoServers::start(peer, &error, 7104, OtherPort);
        ASSERT_TRUE(other) << error;
    }

    std::unique_ptr<Overwatch> game;
    std::unique_ptr<e2e::EchoServers> sip;
    std::unique_ptr<e2e::EchoServers> media;
    std::unique_ptr<e2e::EchoServers> other;
};

// The INVITE and its answer pass, the answer's media endpoint is followed and its datagrams go
// straight to the peer and back; anything else to the excluded server is dropped.
TEST_F(VoiceCall, SignallingAndMediaReachThePeerDirectlyOtherUdpIsDropped) {
    QString output;
    ASSERT_EQ(run_game(QStringLiteral("overwatch.exe"),
                       {QStringLiteral("call"), QString::fromLatin1(e2e::PeerAddress),
                        QString::number(SipPort), QString::number(OtherPort)},
                       &output),
              0)
        << output.toStdString();
    const QString media_endpoint =
        QStringLiteral("media %1:%2\n").arg(QString::fromLatin1(e2e::PeerAddress)).arg(MediaPort);
    EXPECT_TRUE(output.contains(media_endpoint)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("media echoed\n"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("other unanswered\n"))) << output.toStdString();

    // From the game's own address: passed on, not relayed.
    ASSERT_EQ(sip->udp_senders().size(), 1u);
    EXPECT_EQ(address_of(sip->udp_senders()[0]), e2e::StackAddress);
    ASSERT_EQ(media->udp_senders().size(), 1u);
    EXPECT_EQ(address_of(media->udp_senders()[0]), e2e::StackAddress);
    EXPECT_TRUE(other->udp_senders().empty()) << "dropped on the way";
    EXPECT_EQ(owners_seen().count(L"overwatch.exe"), 1u);
    EXPECT_TRUE(log.has(Log::Debug, "[Overwatch] Registered RTP-session with 11.77.0.1:3000"));
    const Overwatch::VoiceChatSession* call = game->voice_chat_session("e2e-call");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->state, Overwatch::VoiceChatSession::Established);
}

}  // namespace
