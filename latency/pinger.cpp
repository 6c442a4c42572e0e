#include "latency/pinger.h"

Pinger::Pinger(QObject* parent) : QObject(parent) {
    // Users on other threads receive failed() through queued connections, which look the type up by name.
    static const int socketErrorType =
        qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    Q_UNUSED(socketErrorType);
}

Pinger::~Pinger() = default;

int elapsedMilliseconds(std::chrono::steady_clock::time_point from,
                        std::chrono::steady_clock::time_point to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}
