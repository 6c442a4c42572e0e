#include "tests/support/threaded_udp_responder.h"

#include "tests/support/dns_test_server.h"
#include "tests/support/realtime_thread.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {

ThreadedUdpResponder::ThreadedUdpResponder(const QHostAddress& address, Answer answer, std::uint16_t port)
    : answer_(std::move(answer)) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (!isV4) {
        throw std::invalid_argument("ThreadedUdpResponder takes an IPv4 address");
    }
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(v4);
    socklen_t length = sizeof(local);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        const std::string why = std::strerror(errno);
        if (fd_ >= 0) {
            ::close(fd_);
        }
        throw std::runtime_error("Cannot bind the UDP responder: " + why);
    }
    port_ = ntohs(local.sin_port);
    thread_ = std::thread([this] { run(); });
}

ThreadedUdpResponder::~ThreadedUdpResponder() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
}

bool ThreadedUdpResponder::makeRealtime(std::string* whyNot) {
    return make_realtime(thread_, whyNot);
}

ThreadedUdpResponder::Answer ThreadedUdpResponder::echo() {
    return [](const QByteArray& request) { return std::optional<QByteArray>(request); };
}

ThreadedUdpResponder::Answer ThreadedUdpResponder::resolver(const QByteArray& ipv4) {
    return [ipv4](const QByteArray& query) {
        return std::optional<QByteArray>(DnsTestServer::buildResponse(query, {{1, ipv4}}));
    };
}

void ThreadedUdpResponder::run() {
    while (!stop_) {
        pollfd readable{fd_, POLLIN, 0};
        if (::poll(&readable, 1, 5) <= 0) {
            continue;
        }
        char data[65536];
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t size =
            ::recvfrom(fd_, data, sizeof(data), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (size < 0) {
            continue;
        }
        ++received_;
        if (const auto reply = answer_(QByteArray(data, static_cast<qsizetype>(size)))) {
            ::sendto(fd_, reply->constData(), static_cast<size_t>(reply->size()), 0,
                     reinterpret_cast<const sockaddr*>(&from), fromLength);
        }
    }
}

}  // namespace testing_support
