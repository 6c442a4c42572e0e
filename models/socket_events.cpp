#include "models/socket_events.h"

SocketEvents& SocketEvents::instance() {
    static SocketEvents events;
    return events;
}
