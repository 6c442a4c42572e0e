#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <chrono>

// The one interface of every latency probe: send one probe to an address and
// learn a little later either its round trip or why it failed. Each ping call
// ends in exactly one of the two signals, emitted on the pinger's thread; only
// a probe that cannot be started at all reports before ping returns.
class Pinger : public QObject {
    Q_OBJECT
public:
    explicit Pinger(QObject* parent = nullptr);
    ~Pinger() override;

    // Starts one probe towards address and returns at once; a probe still unanswered after timeout fails
    // with SocketTimeoutError.
    virtual void ping(const QHostAddress& address, std::chrono::milliseconds timeout) = 0;

signals:
    void failed(QAbstractSocket::SocketError ec);
    void success(int rtt);
};

// Whole milliseconds between two steady-clock points, truncated toward zero.
int elapsedMilliseconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to);
