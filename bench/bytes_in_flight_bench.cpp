// What the speed test's count of bytes still in flight costs the GUI thread at each 100 ms
// sample, in a process holding a few hundred descriptors (connections, files, pipes) beside the
// phase's own four streams.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "diagnostics/bytes_in_flight.h"
#include "tests/diagnostics/loopback_server.h"

namespace {

// A connection's two ends, both of this process.
void connect(const LoopbackServer& server, std::vector<int>& fds) {
    const auto [client, accepted] = server.connect();
    if (client < 0 || accepted < 0) {
        std::perror("connect");
        std::exit(1);
    }
    fds.push_back(client);
    fds.push_back(accepted);
}

double microsecondsPer(int rounds, auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        work();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

}  // namespace

int main(int argc, char** argv) {
    const int others = argc > 1 ? std::atoi(argv[1]) : 300;
    const LoopbackServer elsewhere(512);
    const LoopbackServer server;
    std::vector<int> fds;
    // Two thirds sockets (connections of other parts), the rest files and pipes.
    while (static_cast<int>(fds.size()) < others * 2 / 3) {
        connect(elsewhere, fds);
    }
    while (static_cast<int>(fds.size()) < others) {
        fds.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    }
    connect(server, fds);  // another part's connection to the same server, open before the phase
    BytesInFlight inFlight(server.port(), {QHostAddress(QHostAddress::LocalHost)});
    for (int i = 0; i < 4; ++i) {
        connect(server, fds);  // the phase's streams
    }
    constexpr int kRounds = 2000;
    std::int64_t sum = 0;
    // A reading once the streams are found; one that looks through the descriptors again (as a
    // stream's opening asks for, and as every reading did before the streams were remembered).
    const double known = microsecondsPer(kRounds, [&] { sum += inFlight.read(4).value_or(-1); });
    const double looking = microsecondsPer(kRounds, [&] { sum += inFlight.read(5).value_or(-1); });
    const double begun = microsecondsPer(kRounds, [&] {
        const BytesInFlight atStart(server.port(), {QHostAddress(QHostAddress::LocalHost)});
    });
    std::printf(
        "%4d other descriptors, 4 streams, microseconds: reading %.1f, reading with a look %.1f, "
        "phase start %.1f (a 100 ms sample is 100000; checksum %lld)\n",
        others, known, looking, begun, static_cast<long long>(sum));
    for (const int fd : fds) {
        ::close(fd);
    }
    return 0;
}
