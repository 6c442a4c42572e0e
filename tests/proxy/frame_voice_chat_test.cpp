// The voice chat of a game with a pinned destination server, through the frame filter.
#include <gtest/gtest.h>

#include "tests/proxy/frame_test_support.h"
#include "tests/proxy/voice_game.h"
#include "tests/proxy/worker_hosts.h"

using namespace frame_testing;

namespace {

constexpr std::uint32_t VoiceGamePid = 4343;
const Endpoint VoiceGame{"10.9.0.1", 41000};
const Endpoint Sip{"10.0.0.5", 6250};
const Endpoint Media{"10.0.0.5", 3000};
const Endpoint OtherPort{"10.0.0.5", 3001};
const Endpoint PinnedServer{"203.0.113.7", 3478};

const char* const Invite = "INVITE sip:peer@10.0.0.5 SIP/2.0\r\nCall-ID: frame-call\r\n\r\n";
const char* const Accepted =
    "SIP/2.0 200 OK\r\nCall-ID: frame-call\r\n\r\nv=0\r\nc=IN IP4 10.0.0.5\r\nm=audio 3000 RTP/AVP 0\r\n";

class VoiceChatFrames : public FrameFixture {
protected:
    VoiceChatFrames() {
        game = voice_testing::pinned_voice_game("10.0.0.0/24");
        EXPECT_TRUE(game->use_specific_ds());
        tables->set_module(VoiceGamePid, socket_tables::ModuleAnswer::Found, L"overwatch.exe");
        WinpkFilterThreadTestPeer::file_app(*worker, L"overwatch.exe", game.get());
        for (const Endpoint& remote : {Sip, Media, OtherPort, PinnedServer}) {
            own(false, VoiceGame, remote, VoiceGamePid);
        }
    }

    std::unique_ptr<Overwatch> game;
};

TEST_F(VoiceChatFrames, SignallingAndMediaGoDirectOtherTrafficToTheExcludedServerIsDropped) {
    EXPECT_FALSE(outbound(udp_frame(VoiceGame, Sip, Invite))) << "the INVITE goes on to the network";
    EXPECT_FALSE(inbound(udp_frame(Sip, VoiceGame, Accepted))) << "the answer reaches the game";
    EXPECT_FALSE(outbound(udp_frame(VoiceGame, Media, "rtp"))) << "media go straight to the peer";
    EXPECT_FALSE(inbound(udp_frame(Media, VoiceGame, "rtp")));
    EXPECT_TRUE(stack_frames().empty());

    EXPECT_TRUE(outbound(udp_frame(VoiceGame, OtherPort, "other")));
    EXPECT_TRUE(stack_frames().empty()) << "dropped, not relayed";
    EXPECT_TRUE(log.has(Log::Debug, "[Overwatch] Registered RTP-session with 10.0.0.5:3000"));

    // The pinned server's traffic follows the rules: relayed through the local server.
    EXPECT_TRUE(outbound(udp_frame(VoiceGame, PinnedServer, "game")));
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(view(stack[0]).destination_port, LsUdp);
}

TEST_F(VoiceChatFrames, WithoutAPinnedServerNothingIsFollowedOrDropped) {
    game->clear_specific_ds();
    EXPECT_TRUE(outbound(udp_frame(VoiceGame, Sip, Invite))) << "relayed by the rule like any datagram";
    EXPECT_EQ(game->voice_chat_session("frame-call"), nullptr);
    EXPECT_TRUE(outbound(udp_frame(VoiceGame, OtherPort, "other")));
    EXPECT_EQ(stack_frames().size(), 2u);
}

}  // namespace
