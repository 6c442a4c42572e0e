#pragma once

#include <sys/types.h>
#include <QHostAddress>
#include <QList>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

// The bytes the TCP connections to one server this process opened since the object was made
// (a phase's streams) have taken and the server not yet
// acknowledged, as the system counts them per connection. What a program handed its sockets less
// this is what reached the server; the handing over itself comes in bursts of half a send buffer
// (a whole 100 ms sample's worth at once, then nothing), what reaches the server does not.
//
// Finding a process's sockets means looking at each of its descriptors (a few hundred in a
// program with a window, a database and its connections): that walk costs far more than the
// counts, so it runs when the object is made, at dropOnClose, and at a reading only while the
// caller says its streams opened more connections than the walks have found (every reading, for
// a server behind a proxy, whose connections are never found).
class BytesInFlight {
public:
    // Connections to port on one of addresses (none: any address), opened from now on: those open
    // already (another part's connection to the same server, an earlier phase's streams still
    // closing) are neither counted nor touched.
    BytesInFlight(std::uint16_t port, QList<QHostAddress> addresses);

    // Where the server is, once its name is resolved.
    void setAddresses(QList<QHostAddress> addresses) { addresses_ = std::move(addresses); }

    // The sum over the connections open now; none when there is none (a server behind a proxy is
    // never seen). opened: how many connections the caller's streams have opened so far (a stream
    // counts once its socket is connected, from the moment it hands over its first bytes).
    std::optional<std::int64_t> read(int opened);

    // Makes the connections open now drop what they still hold when they are closed, instead of
    // sending it on: a phase's streams, abandoned at its end, would otherwise go on taking the link
    // from the next phase for seconds (a send buffer holds several round trips of a fast link).
    // Only once the server's addresses are known.
    void dropOnClose() const;

private:
    struct Socket {
        int fd;
        ino_t inode;
    };

    bool isServers(int fd) const;
    // Adds the server's connections opened since the object was made that it does not know yet.
    void findNew();
    template <typename Each>
    void forEachConnection(Each each) const;

    std::uint16_t port_;
    QList<QHostAddress> addresses_;
    std::set<ino_t> before_;     // the sockets open when the object was made
    std::vector<Socket> known_;  // the server's connections found since, maybe closed by now
    std::set<ino_t> found_;      // every one of those ever found
};
