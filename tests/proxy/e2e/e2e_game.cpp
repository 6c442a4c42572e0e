// A stand-in for a game: connects to an echo server, sends a pattern and
// checks that the same bytes come back. Started under a game's executable
// name by the packet path's end-to-end test.
//   e2e_game tcp|udp ADDRESS PORT SIZE [hold | again FILE | retry]
// Prints "local ADDRESS:PORT" for each connection it makes and "echoed" after
// each echo. hold: then keeps the connection until killed, and its end sends
// nothing (the socket is in repair mode, which needs CAP_NET_ADMIN), as if the
// game vanished without a word. again: once FILE
// exists, echoes once more on the same connection or, when that connection
// was reset, on a new one ("reconnected"). retry: UDP only, sends the pattern
// again every 500 ms until its echo comes, for 30 s at most, as a game does.
//   e2e_game call ADDRESS SIP_PORT OTHER_PORT
// A voice call: an INVITE to ADDRESS:SIP_PORT, then "rtp" to the media endpoint of the answer's
// SDP, from a socket of its own ("media ADDRESS:PORT", then "media echoed" or "media unanswered"),
// then "other" to ADDRESS:OTHER_PORT ("other echoed" or "other unanswered").
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "e2e game: %s: %s\n", what, std::strerror(errno));
    return 1;
}

bool readable(int fd, int milliseconds = 10000) {
    pollfd wait{fd, POLLIN, 0};
    return ::poll(&wait, 1, milliseconds) == 1;
}

// A reset, or an abort on this machine's side (the socket destroyed under the game).
bool ended_by_peer_or_host(int error) {
    return error == ECONNRESET || error == EPIPE || error == ECONNABORTED;
}

int connect_to(const sockaddr_in& server, bool tcp) {
    const int fd = ::socket(AF_INET, tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0) {
        ::close(fd);
        return -1;
    }
    sockaddr_in local{};
    socklen_t length = sizeof(local);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &local.sin_addr, text, sizeof(text));
    std::printf("local %s:%u\n", text, static_cast<unsigned>(ntohs(local.sin_port)));
    std::fflush(stdout);
    return fd;
}

// 0 when the pattern came back whole; -1 when the connection was reset or closed; 1 on other failures.
// With resends, an unanswered datagram goes again every 500 ms, 60 times at most.
int echo(int fd, const std::vector<char>& sent, bool resend = false) {
    if (::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(sent.size())) {
        return ended_by_peer_or_host(errno) ? -1 : fail("send");
    }
    for (int resent = 0; resend && !readable(fd, 500); ++resent) {
        if (resent == 60) {
            std::fprintf(stderr, "e2e game: no echo after %d resends\n", resent);
            return 1;
        }
        if (::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL) < 0) {
            return fail("resend");
        }
    }
    std::vector<char> received;
    std::vector<char> buffer(65536);
    while (received.size() < sent.size()) {
        if (!readable(fd)) {
            std::fprintf(stderr, "e2e game: no echo after %zu bytes\n", received.size());
            return 1;
        }
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n == 0 || (n < 0 && ended_by_peer_or_host(errno))) {
            return -1;
        }
        if (n < 0) {
            return fail("recv");
        }
        received.insert(received.end(), buffer.begin(), buffer.begin() + n);
    }
    if (received != sent) {
        std::fprintf(stderr, "e2e game: the echo differs\n");
        return 1;
    }
    std::printf("echoed\n");
    std::fflush(stdout);
    return 0;
}

bool wait_for_file(const char* path) {
    struct stat status {};
    for (int i = 0; i < 3000; ++i) {
        if (::stat(path, &status) == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Sends the text from a new socket to the server and says whether anything came back within 2 s.
void say_and_listen(const char* label, const sockaddr_in& server, const char* text) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ::sendto(fd, text, std::strlen(text), 0, reinterpret_cast<const sockaddr*>(&server), sizeof(server));
    std::printf("%s %s\n", label, readable(fd, 2000) ? "echoed" : "unanswered");
    std::fflush(stdout);
    ::close(fd);
}

int call(const sockaddr_in& sip, std::uint16_t other_port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const std::string invite = "INVITE sip:peer@e2e SIP/2.0\r\nCall-ID: e2e-call\r\n\r\n";
    if (::sendto(fd, invite.data(), invite.size(), 0, reinterpret_cast<const sockaddr*>(&sip), sizeof(sip)) <
        0) {
        return fail("invite");
    }
    char answer[4096] = {};
    if (!readable(fd) || ::recv(fd, answer, sizeof(answer) - 1, 0) <= 0) {
        return fail("no answer to the INVITE");
    }
    const char* connection = std::strstr(answer, "c=IN IP4 ");
    const char* media = std::strstr(answer, "m=audio ");
    if (std::strncmp(answer, "SIP/2.0 200", 11) != 0 || !connection || !media) {
        std::fprintf(stderr, "e2e game: not an answer with a media endpoint: %s\n", answer);
        return 1;
    }
    const std::string address(connection + 9, std::strcspn(connection + 9, "\r\n"));
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(static_cast<std::uint16_t>(std::atoi(media + 8)));
    if (::inet_pton(AF_INET, address.c_str(), &endpoint.sin_addr) != 1) {
        return fail("media address");
    }
    std::printf("media %s:%d\n", address.c_str(), std::atoi(media + 8));
    say_and_listen("media", endpoint, "rtp");
    sockaddr_in other = sip;
    other.sin_port = htons(other_port);
    say_and_listen("other", other, "other");
    ::close(fd);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "call") {
        sockaddr_in sip{};
        sip.sin_family = AF_INET;
        sip.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[3])));
        return ::inet_pton(AF_INET, argv[2], &sip.sin_addr) == 1
                   ? call(sip, static_cast<std::uint16_t>(std::atoi(argv[4])))
                   : 2;
    }
    const std::string mode = argc > 5 ? argv[5] : "";
    const bool tcp = argc > 1 && std::string(argv[1]) == "tcp";
    if (argc < 5 ||
        (mode != "" && mode != "hold" && !(mode == "again" && argc == 7) && !(mode == "retry" && !tcp)) ||
        (mode != "again" && argc > 6)) {
        std::fprintf(stderr, "usage: %s tcp|udp ADDRESS PORT SIZE [hold | again FILE | retry]\n", argv[0]);
        return 2;
    }
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[3])));
    if (::inet_pton(AF_INET, argv[2], &server.sin_addr) != 1) {
        return 2;
    }
    std::vector<char> sent(static_cast<std::size_t>(std::atoi(argv[4])));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<char>('a' + i % 26);
    }
    int fd = connect_to(server, tcp);
    if (fd < 0) {
        return fail("connect");
    }
    if (const int result = echo(fd, sent, mode == "retry"); result != 0) {
        return result < 0 ? fail("echo") : result;
    }
    if (mode == "hold") {
        const int repair = 1;
        if (tcp && ::setsockopt(fd, SOL_TCP, TCP_REPAIR, &repair, sizeof(repair)) != 0) {
            return fail("repair mode");
        }
        std::printf("holding\n");
        std::fflush(stdout);
        while (true) {
            ::pause();
        }
    }
    if (mode == "again") {
        if (!wait_for_file(argv[6])) {
            return fail("waiting for the signal file");
        }
        int result = echo(fd, sent);
        if (result < 0) {
            ::close(fd);
            std::printf("reconnected\n");
            fd = connect_to(server, tcp);
            result = fd < 0 ? fail("connect again") : echo(fd, sent);
        }
        if (result != 0) {
            return result < 0 ? fail("echo again") : result;
        }
    }
    ::close(fd);
    return 0;
}
