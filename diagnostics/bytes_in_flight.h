#pragma once

#include <sys/types.h>
#include <QHostAddress>
#include <QList>
#include <cstdint>
#include <optional>
#include <set>

// The bytes the TCP connections to one server this process opened since the object was made
// (a phase's streams) have taken and the server not yet
// acknowledged, as the system counts them per connection. What a program handed its sockets less
// this is what reached the server; the handing over itself comes in bursts of half a send buffer
// (a whole 100 ms sample's worth at once, then nothing), what reaches the server does not.
class BytesInFlight {
public:
    // Connections to port on one of addresses (none: any address), opened from now on: those open
    // already (another part's connection to the same server, an earlier phase's streams still
    // closing) are neither counted nor touched.
    BytesInFlight(std::uint16_t port, QList<QHostAddress> addresses);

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
    std::set<ino_t> before_;  // the sockets open when the object was made
};
