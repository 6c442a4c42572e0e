#include "latency/tcp_pinger.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <QTcpSocket>
#include <QTimer>
#include <cstddef>
#include <optional>

#include "core/log.h"
#include "latency/delete_tracker.h"
#include "latency/own_probe_socket.h"
#include "platform/probe_clock/probe_clock.h"

namespace {

// The handshake's round trip as the kernel measured it (from the SYN to its answer), which does not
// grow while the event loop that learns of the connection is busy; none when the kernel has no
// sample, as after a retransmitted SYN.
std::optional<int> handshakeRoundTripMs(qintptr descriptor) {
    tcp_info info{};
    socklen_t length = sizeof(info);
    if (descriptor < 0 ||
        ::getsockopt(static_cast<int>(descriptor), IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
        length < offsetof(tcp_info, tcpi_rtt) + sizeof(info.tcpi_rtt) || info.tcpi_rtt == 0 ||
        info.tcpi_total_retrans != 0) {
        return std::nullopt;
    }
    return probe_clock::nearestMs(std::chrono::microseconds(info.tcpi_rtt));
}

}  // namespace

struct TcpPinger::Call {
    DeleteTracker* tracker = nullptr;
    QHostAddress address;
    std::chrono::steady_clock::time_point start;
    int attemptsLeft = 0;
};

TcpPinger::TcpPinger(int port, QObject* parent) : Pinger(parent) {
    setPort(static_cast<std::uint16_t>(port));
}

void TcpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    auto call = std::make_shared<Call>();
    call->tracker = new DeleteTracker(this);
    call->address = address;
    auto* timer = new QTimer(call->tracker);
    call->start = std::chrono::steady_clock::now();

    const std::vector<std::uint16_t> ports = port_ != 0 ? std::vector<std::uint16_t>{port_} : candidatePorts_;
    call->attemptsLeft = static_cast<int>(ports.size());
    for (const std::uint16_t port : ports) {
        connectTo(call, port);
    }

    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, call->tracker, [this, tracker = call->tracker] {
        if (tracker->finish()) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        }
    });
    timer->start(timeout);
}

void TcpPinger::connectTo(const std::shared_ptr<Call>& call, std::uint16_t port) {
    auto* socket = new QTcpSocket(call->tracker);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::connected, call->tracker, [this, call, port, socket] {
        const auto end = std::chrono::steady_clock::now();
        const std::optional<int> kernelRtt = handshakeRoundTripMs(socket->socketDescriptor());
        if (!call->tracker->finish()) {
            return;
        }
        if (port_ == 0) {
            if (hasLog()) {
                logDebug("[TcpPing] host {}, port found: {}", call->address.toString().toStdString(), port);
            }
            port_ = port;
            emit openPortFound(port);
        }
        emit success(kernelRtt.value_or(elapsedMilliseconds(call->start, end)));
    });
    // Another candidate port may still accept, so the call fails only with its last attempt.
    connect(socket, &QTcpSocket::errorOccurred, call->tracker,
            [this, call, socket](QAbstractSocket::SocketError error) {
                socket->disconnect(call->tracker);  // an attempt counts once, however many errors it reports
                if (--call->attemptsLeft > 0 || !call->tracker->finish()) {
                    return;
                }
                emit failed(error);
            });
    connectOwnProbe(*socket, call->address, port, QIODevice::ReadOnly);
}
