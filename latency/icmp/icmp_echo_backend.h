#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// Outcome of one echo request, in the numbering the diagnostics classify
// (the route trace maps these to ICMP message types).
enum class IcmpStatus : std::uint32_t {
    Success = 0,
    DestinationNetUnreachable = 11002,
    DestinationHostUnreachable = 11003,
    DestinationProtocolUnreachable = 11004,
    DestinationPortUnreachable = 11005,
    PacketTooBig = 11009,
    TimedOut = 11010,
    BadRoute = 11012,
    TtlExpiredInTransit = 11013,
    TtlExpiredDuringReassembly = 11014,
    ParameterProblem = 11015,
    SourceQuench = 11016,
    BadDestination = 11018,
    DestinationUnreachable = 11040,
    DestinationScopeMismatch = 11045,
    GeneralFailure = 11050,
};

struct IcmpEchoRequest {
    QHostAddress destination;
    std::uint8_t ttl = 128;
    std::chrono::milliseconds timeout{1000};
    QByteArray payload;
};

// The answer to one request. A request that timed out has status TimedOut and
// a null source; an error answer names the router or host that sent it.
struct IcmpEchoReply {
    IcmpStatus status = IcmpStatus::TimedOut;
    QHostAddress source;
    std::uint32_t roundTripMs = 0;
};

enum class IcmpSendError { None, NetworkUnreachable, Other };

struct IcmpSendResult {
    IcmpSendError error = IcmpSendError::None;
    QString text;  // why the request could not be sent; empty when it was
};

// Sends ICMP echo requests for the ICMP probe, one independent request per call.
class IcmpEchoBackend {
public:
    using Completion = std::function<void(const IcmpEchoReply&)>;

    // Backends are shared between the pingers that use them.
    virtual ~IcmpEchoBackend() = default;
    // Sends one request; on success done runs exactly once from the event loop (reply or timeout) unless
    // context is destroyed first, which abandons the request silently.
    [[nodiscard]] virtual IcmpSendResult send(const IcmpEchoRequest& request, QObject* context,
                                              Completion done) = 0;
};

// The backend pingers use when none is given: the system's datagram ICMP
// sockets, or the one a test installed with setIcmpEchoBackendOverride.
std::shared_ptr<IcmpEchoBackend> makeIcmpEchoBackend();

// Installs a backend that makeIcmpEchoBackend returns instead of the system's; null removes it.
void setIcmpEchoBackendOverride(std::shared_ptr<IcmpEchoBackend> backend);
