// A stand-in for a game that keeps playing: connects to a server over TCP or UDP, sends a short
// message every 100 ms and reads the echo, until it is ended. Started under a game's executable
// name by the main road's window test, so that the connections page has traffic to show.
//   road_game tcp|udp ADDRESS PORT
// Prints "local ADDRESS:PORT" once connected and "echoed" after the first whole echo.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "road game: %s: %s\n", what, std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s tcp|udp ADDRESS PORT\n", argv[0]);
        return 2;
    }
    const bool tcp = std::string(argv[1]) == "tcp";
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[3])));
    if (::inet_pton(AF_INET, argv[2], &server.sin_addr) != 1) {
        return 2;
    }
    const int fd = ::socket(AF_INET, tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0) {
        return fail("connect");
    }
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &local.sin_addr, text, sizeof(text));
    std::printf("local %s:%u\n", text, static_cast<unsigned>(ntohs(local.sin_port)));
    std::fflush(stdout);

    static const char message[] = "road game tick";
    std::size_t received = 0;
    bool echoed = false;
    auto next = std::chrono::steady_clock::now();
    while (true) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= next) {
            if (::send(fd, message, sizeof(message), MSG_NOSIGNAL) < 0 && errno != ECONNREFUSED) {
                return fail("send");
            }
            next = now + std::chrono::milliseconds(100);
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(wait > 0 ? wait : 0)) == 1) {
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n == 0 || (n < 0 && errno != ECONNREFUSED && errno != EAGAIN)) {
                return n == 0 ? 0 : fail("recv");
            }
            received += n > 0 ? static_cast<std::size_t>(n) : 0;
            if (!echoed && received >= sizeof(message)) {
                echoed = true;
                std::printf("echoed\n");
                std::fflush(stdout);
            }
        }
    }
}
