#pragma once

#include <cstdint>
#include <vector>

#include "latency/pinger.h"

class DeleteTracker;

// Times how long a TCP connection to an address takes to be established.
// Without a port it tries the candidate ports at once and keeps the first one
// that accepts for all later calls.
class TcpPinger : public Pinger {
    Q_OBJECT
public:
    explicit TcpPinger(int port, QObject* parent = nullptr);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // The port later calls connect to; 0 probes the candidate ports.
    void setPort(std::uint16_t port) { port_ = port; }
    std::uint16_t port() const { return port_; }

    // The ports tried while no port is set; 80, 443 and 853 unless changed.
    void setCandidatePorts(std::vector<std::uint16_t> ports) { candidatePorts_ = std::move(ports); }

signals:
    void openPortFound(std::uint16_t port);

private:
    struct Call;
    void connectTo(const std::shared_ptr<Call>& call, std::uint16_t port);

    std::uint16_t port_ = 0;
    std::vector<std::uint16_t> candidatePorts_{80, 443, 853};
};
