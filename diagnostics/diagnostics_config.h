#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <chrono>
#include <cstdint>

// One DNS service the DNS test compares with the system's servers.
struct DnsServiceEntry {
    QHostAddress address;
    QHostAddress address2;  // null when the service has one address
    QString description;
    QString location;
};

// Where the diagnostic tests send and how often; the defaults keep every probe on this machine
// (the local service's loopback addresses), so only a configured deployment reaches further.
struct DiagnosticsConfig {
    // The ping test's TCP connect port and the port of every DNS query (ping and DNS tests).
    std::uint16_t tcpPort = 443;
    std::uint16_t dnsPort = 53;
    // How often the ping and DNS tests probe, how long a probe waits for its answer, and how long
    // before the deadline sending stops so the last answers can arrive.
    std::chrono::milliseconds probeInterval{100};
    std::chrono::milliseconds probeTimeout{1000};
    std::chrono::milliseconds drainLead{1000};
    // The services the DNS test ranks the system's servers against, in table order.
    QList<DnsServiceEntry> dnsServices{
        {QHostAddress(QStringLiteral("127.0.0.11")), QHostAddress(QStringLiteral("127.0.0.12")),
         QStringLiteral("Local resolver A"), QStringLiteral("Loopback")},
        {QHostAddress(QStringLiteral("127.0.0.13")), QHostAddress(QStringLiteral("127.0.0.14")),
         QStringLiteral("Local resolver B"), QStringLiteral("Loopback")},
    };
    // The file that names the system's DNS servers.
    QString resolvConf = QStringLiteral("/etc/resolv.conf");
    // The route trace: one probe every traceInterval, TTLs up to maxTtl until the target answers.
    std::chrono::milliseconds traceInterval{50};
    int maxTtl = 30;
    // Whether the trace asks the system's resolver for its hops' names.
    bool resolveHopNames = true;
    // What the network scanner measures: the name its DNS test queries, and the host its ping
    // test and route trace reach (the local service by default).
    QString scanQueryName = QStringLiteral("speedtest.morvane.test");
    QString scanTargetHost = QStringLiteral("127.0.0.1");
    // Where probes that only need the route (the gateway finder, the traffic shaper's interface
    // probe) connect: the local service by default.
    QString routeProbeHost = QStringLiteral("127.0.0.1");
    std::uint16_t routeProbePort = 443;
};
