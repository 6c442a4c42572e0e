#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QIODevice>

// Connects a probe's TCP socket to an address with the socket already carrying the packet-filter
// kit's mark (probe_clock::markOwnProbe), so that its SYN does not wait on the client's own kit. The
// mark must be on the socket before the SYN goes, so an unbound socket is first bound to the
// wildcard address of the target's family (any port), which makes its descriptor; one the owner
// bound keeps its address. Where the mark is refused the probe connects unmarked, as it would have.
// Errors arrive through the socket's own signals.
void connectOwnProbe(QAbstractSocket& socket, const QHostAddress& address, quint16 port,
                     QIODevice::OpenMode mode = QIODevice::ReadWrite);
