#pragma once

#include <QHostAddress>
#include <QList>
#include <cstdint>
#include <optional>

// The bytes this process's TCP connections to one server have taken and the server not yet
// acknowledged, as the system counts them per connection. What a program handed its sockets less
// this is what reached the server; the handing over itself comes in bursts of half a send buffer
// (a whole 100 ms sample's worth at once, then nothing), what reaches the server does not.
class BytesInFlight {
public:
    // Connections to port on one of addresses (none: any address).
    BytesInFlight(std::uint16_t port, QList<QHostAddress> addresses)
        : port_(port), addresses_(std::move(addresses)) {}

    // Where the server is, once its name is resolved.
    void setAddresses(QList<QHostAddress> addresses) { addresses_ = std::move(addresses); }

    // The sum over the connections open now; none when there is none (a server behind a proxy is
    // never seen).
    std::optional<std::int64_t> read() const;

    // Makes the connections open now drop what they still hold when they are closed, instead of
    // sending it on: a phase's streams, abandoned at its end, would otherwise go on taking the link
    // from the next phase for seconds (a send buffer holds several round trips of a fast link).
    // Only once the server's addresses are known.
    void dropOnClose() const;

private:
    template <typename Each>
    void forEachConnection(Each each) const;

    std::uint16_t port_;
    QList<QHostAddress> addresses_;
};
