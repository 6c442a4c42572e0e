// The frame-filter worker's cost per frame of an established relayed TCP
// flow: the game's segment turned round to the local server, and the local
// server's segment turned back to the game, over the in-memory adapter.
// Run by hand: morvane_worker_frame_bench [FRAMES]
#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "proxy/packet_headers.h"
#include "tests/proxy/frame_test_support.h"

namespace {

using namespace frame_testing;
using Clock = std::chrono::steady_clock;

const Endpoint Game{"10.9.0.1", 40004};
const Endpoint Server{"10.9.0.2", 443};
const Endpoint LocalServer{"10.9.0.1", 40000};
const Endpoint GameToLs{"10.9.0.2", 40004};

// The frame tests' worker over an in-memory adapter, outside a test run.
class Worker : public FrameFixture {
public:
    Worker() { own(true, Game, Server); }
    void TestBody() override {}

    // Opens the relayed connection as its handshake does; false when the worker does not follow.
    bool establish() {
        for (const auto& [from_game, flags] :
             {std::pair{true, Syn}, std::pair{false, std::uint8_t(Syn | Ack)}, std::pair{true, Ack}}) {
            const Frame frame = from_game ? tcp_frame(Game, Server, flags, 1, 1)
                                          : tcp_frame(LocalServer, GameToLs, flags, 1, 1);
            if (!outbound(frame) || stack_frames().size() != 1) {
                return false;
            }
        }
        return true;
    }

    // Nanoseconds the worker spends on each of `count` copies of the frame (matching, table and
    // rewrite). The batches, as full as the worker's loop fills them, are handed to the in-memory
    // adapter outside the timed part: that is the stand-in driver's cost, not the worker's.
    double per_frame(const Frame& frame, std::size_t count) {
        static constexpr std::size_t kBatch = PacketBatch::Capacity;
        std::vector<INTERMEDIATE_BUFFER> buffers(kBatch);
        std::size_t turned = 0;
        Clock::duration spent{};
        for (std::size_t i = 0; i < count; ++i) {
            INTERMEDIATE_BUFFER& buffer = buffers[i % kBatch];
            buffer.device_flags = ndisapi::DeviceFlagOutbound;
            buffer.length = static_cast<std::uint32_t>(frame.size());
            std::memcpy(buffer.frame, frame.data(), frame.size());
            ETH_REQUEST request{adapter->handle(), &buffer};
            IpPacketHeaders headers = headers_of(buffer);
            const auto start = Clock::now();
            const bool consumed =
                worker->process_outbound_frame(*api, request, headers, std::nullopt, stack_batch);
            spent += Clock::now() - start;
            turned += consumed ? 1 : 0;
            if (i % kBatch == kBatch - 1 || i + 1 == count) {
                stack_batch.flush(*api, adapter->handle());
                while (adapter->take_indicated()) {
                }
            }
        }
        const auto elapsed = std::chrono::duration<double, std::nano>(spent).count();
        if (turned != count) {
            fmt::print(stderr, "only {} of {} frames were turned round\n", turned, count);
        }
        return elapsed / static_cast<double>(count);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::size_t frames = argc > 1 ? std::stoul(argv[1]) : 200000;
    Worker worker;
    Log::resetForTesting();  // as the client runs without --logging: no per-frame log lines
    if (!worker.establish()) {
        fmt::print(stderr, "the worker did not follow the handshake\n");
        return 1;
    }
    const std::string payload(1200, 'x');
    const Frame from_game = tcp_frame(Game, Server, Psh | Ack, 100, 100, payload);
    const Frame from_ls = tcp_frame(LocalServer, GameToLs, Psh | Ack, 100, 100, payload);
    const Frame small_from_game = tcp_frame(Game, Server, Psh | Ack, 100, 100, std::string(64, 'x'));
    const Frame small_from_ls = tcp_frame(LocalServer, GameToLs, Psh | Ack, 100, 100, std::string(64, 'x'));
    worker.per_frame(from_game, frames / 10);  // warm-up
    fmt::print("Worker per frame, established relayed TCP flow ({} frames each)\n", frames);
    const double game_large = worker.per_frame(from_game, frames);
    const double game_small = worker.per_frame(small_from_game, frames);
    const double ls_large = worker.per_frame(from_ls, frames);
    const double ls_small = worker.per_frame(small_from_ls, frames);
    fmt::print("  game -> local server, 1200 B payload   {:>8.0f} ns\n", game_large);
    fmt::print("  game -> local server, 64 B payload     {:>8.0f} ns   1200 B / 64 B = {:.2f}\n", game_small,
               game_large / game_small);
    fmt::print("  local server -> game, 1200 B payload   {:>8.0f} ns\n", ls_large);
    fmt::print("  local server -> game, 64 B payload     {:>8.0f} ns   1200 B / 64 B = {:.2f}\n", ls_small,
               ls_large / ls_small);
    return 0;
}
