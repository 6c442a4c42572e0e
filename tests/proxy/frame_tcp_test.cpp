#include <gtest/gtest.h>

#include "tests/proxy/captured_frames.h"
#include "tests/proxy/frame_test_support.h"

using namespace frame_testing;

namespace {

// The game at 10.9.0.1:40004 talks to its server 10.9.0.2:443 (the captured connection).
const Endpoint Game{"10.9.0.1", 40004};
const Endpoint Server{"10.9.0.2", 443};
const Endpoint LocalServer{"10.9.0.1", 40000};
const Endpoint GameToLs{"10.9.0.2", 40004};  // where the local server answers to

class TcpRedirection : public FrameFixture {
protected:
    TcpRedirection() { own(true, Game, Server); }

    std::optional<int> state() {
        std::lock_guard lock(pcb->tcp_lock);
        const auto it = pcb->tcp_blocks.find(TcpBlockKey{true, Game.port});
        return it == pcb->tcp_blocks.end() ? std::nullopt : std::optional<int>(it->second.state);
    }
};

struct Step {
    const char* what;
    bool from_game;  // else from the local server
    std::uint8_t flags;
    std::string payload;
    std::optional<int> state_after;  // none: the entry is gone
};

TEST_F(TcpRedirection, FollowsAWholeConnectionAndTurnsEverySegmentRound) {
    using T = WinpkFilterThread;
    const std::vector<Step> steps = {
        {"game SYN", true, Syn, "", T::syn_sent},
        {"local server SYN+ACK", false, Syn | Ack, "", T::syn_acked},
        {"game ACK", true, Ack, "", T::established},
        {"game data", true, Psh | Ack, "hello", T::established},
        {"local server data", false, Psh | Ack, "world!", T::established},
        {"game FIN", true, Fin | Ack, "", T::one_fin},
        {"local server FIN", false, Fin | Ack, "", T::both_fins},
        {"game last ACK", true, Ack, "", std::nullopt},
    };
    std::uint32_t seq = 1000;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Frame frame = step.from_game
                                ? tcp_frame(Game, Server, step.flags, seq, seq + 7, step.payload)
                                : tcp_frame(LocalServer, GameToLs, step.flags, seq, seq + 7, step.payload);
        ++seq;
        ASSERT_TRUE(outbound(frame));
        const auto stack = stack_frames();
        ASSERT_EQ(stack.size(), 1u);
        EXPECT_TRUE(wire_frames().empty());
        EXPECT_TRUE(checksums_valid(stack[0]));
        const FrameView in = view(frame), out = view(stack[0]);
        EXPECT_EQ(out.source_mac, in.destination_mac);
        EXPECT_EQ(out.destination_mac, in.source_mac);
        EXPECT_EQ(out.source, Server.address);
        EXPECT_EQ(out.destination, Game.address);
        if (step.from_game) {
            EXPECT_EQ(out.source_port, Game.port);
            EXPECT_EQ(out.destination_port, LocalServer.port);
        } else {
            EXPECT_EQ(out.source_port, Server.port);
            EXPECT_EQ(out.destination_port, Game.port);
        }
        EXPECT_EQ(out.flags, in.flags);
        EXPECT_EQ(out.seq, in.seq);
        EXPECT_EQ(out.ack, in.ack);
        EXPECT_EQ(out.payload, step.payload);
        EXPECT_EQ(state(), step.state_after);
    }
}

TEST_F(TcpRedirection, CapturedSynWithOptionsKeepsItsOptionsAndValidChecksums) {
    const Frame& syn = testing_support::captured_frame("tcp4_syn");
    ASSERT_TRUE(outbound(syn));
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(checksums_valid(stack[0]));
    EXPECT_EQ(stack[0].size(), syn.size());
    EXPECT_EQ(view(stack[0]).destination_port, LocalServer.port);
    // The 20 option bytes after the fixed TCP header are untouched.
    EXPECT_TRUE(std::equal(syn.begin() + 54, syn.end(), stack[0].begin() + 54));
    EXPECT_EQ(state(), WinpkFilterThread::syn_sent);
}

TEST_F(TcpRedirection, ConnectionMadeBeforeEnablingIsResetAndMadeAgain) {
    const Frame ack = tcp_frame(Game, Server, Psh | Ack, 5000, 777777, "late");
    ASSERT_TRUE(outbound(ack));
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_TRUE(wire_frames().empty());
    EXPECT_TRUE(checksums_valid(stack[0]));
    const FrameView reset = view(stack[0]);
    EXPECT_EQ(reset.source, Server.address);
    EXPECT_EQ(reset.source_port, Server.port);
    EXPECT_EQ(reset.destination, Game.address);
    EXPECT_EQ(reset.destination_port, Game.port);
    EXPECT_EQ(reset.flags, Rst | Ack);
    EXPECT_EQ(reset.seq, 777777u);
    EXPECT_EQ(reset.ack, 5000u);
    EXPECT_EQ(state(), std::nullopt);
    EXPECT_TRUE(
        log.has(Log::Debug,
                "[Proxy] Intercepted direct connection will be interrupted because it should be proxied"));

    ASSERT_TRUE(outbound(tcp_frame(Game, Server, Syn, 9000, 0)));
    ASSERT_EQ(stack_frames().size(), 1u);
    EXPECT_EQ(state(), WinpkFilterThread::syn_sent);
}

TEST_F(TcpRedirection, ResetFromTheLocalServerRemovesTheEntryAsItIsReflected) {
    ASSERT_TRUE(outbound(tcp_frame(Game, Server, Syn, 1, 0)));
    ASSERT_TRUE(outbound(tcp_frame(LocalServer, GameToLs, Syn | Ack, 50, 2)));
    ASSERT_TRUE(outbound(tcp_frame(LocalServer, GameToLs, Rst | Ack, 51, 2)));
    const auto stack = stack_frames();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(view(stack[2]).flags, Rst | Ack);
    EXPECT_EQ(view(stack[2]).source_port, Server.port);
    EXPECT_EQ(state(), std::nullopt);
}

TEST_F(TcpRedirection, CloseOfAConnectionWhoseSynWasNeverSeenGoesOnUnchanged) {
    for (const std::uint8_t flags : {std::uint8_t(Fin | Ack), std::uint8_t(Rst)}) {
        EXPECT_FALSE(outbound(tcp_frame(Game, Server, flags, 10, 20)));
        EXPECT_TRUE(stack_frames().empty());
        EXPECT_EQ(state(), std::nullopt);
    }
}

struct DeclinedSynAck {
    const char* name;
    std::vector<std::uint8_t> game_flags_before;  // segments of the game before the SYN+ACK
};

void PrintTo(const DeclinedSynAck& c, std::ostream* out) {
    *out << c.name;
}

class SynAckInWrongState : public TcpRedirection, public ::testing::WithParamInterface<DeclinedSynAck> {};

TEST_P(SynAckInWrongState, IsDeclinedAndChangesNothing) {
    std::uint32_t seq = 1;
    for (std::uint8_t flags : GetParam().game_flags_before) {
        ASSERT_TRUE(outbound(tcp_frame(Game, Server, flags, seq++, 0)));
    }
    if (!GetParam().game_flags_before.empty()) {
        ASSERT_TRUE(outbound(tcp_frame(LocalServer, GameToLs, Syn | Ack, 70, seq)));
        ASSERT_TRUE(outbound(tcp_frame(Game, Server, Ack, seq, 71)));
    }
    stack_frames();
    const auto before = state();

    EXPECT_FALSE(outbound(tcp_frame(LocalServer, GameToLs, Syn | Ack, 80, seq)));
    EXPECT_TRUE(stack_frames().empty());
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(Tcp, SynAckInWrongState,
                         ::testing::Values(DeclinedSynAck{"no_entry", {}},
                                           DeclinedSynAck{"established", {Syn}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TcpRedirection, Ipv6SynIsDeclinedWhenTheFinalServerCannotCarryIpv6) {
    const Endpoint game6{"fd00::1", 40005};
    const Endpoint server6{"fd00::2", 443};
    own(true, game6, server6);
    own(true, {"fd00::1", 40007}, server6);
    const Frame& captured = testing_support::captured_frame("tcp6_syn");
    const Frame syn = tcp_frame(game6, server6, Syn, 1, 0);
    for (const Frame* frame : {&syn, &captured}) {
        EXPECT_FALSE(outbound(*frame));
        EXPECT_TRUE(stack_frames().empty());
    }
    std::lock_guard lock(pcb->tcp_lock);
    const auto it = pcb->tcp_blocks.find(TcpBlockKey{false, game6.port});
    ASSERT_NE(it, pcb->tcp_blocks.end());
    EXPECT_EQ(it->second.state, WinpkFilterThread::none);
}

TEST_F(TcpRedirection, SegmentsOfOtherProcessesAreLeftAlone) {
    const Endpoint other{"10.9.0.1", 40100};
    own(true, other, Server, 777);
    EXPECT_FALSE(outbound(tcp_frame(other, Server, Syn, 1, 0)));
    EXPECT_TRUE(stack_frames().empty());
    std::lock_guard lock(pcb->tcp_lock);
    EXPECT_TRUE(pcb->tcp_blocks.empty());
}

}  // namespace
