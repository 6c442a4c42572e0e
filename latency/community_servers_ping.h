#pragma once

#include <QHostAddress>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class Pinger;
struct CommunityServer;

// Measures the latency to community game servers: three echo requests per
// server, one after the other, all servers at once, and one average per
// server that answered. GUI thread; the owner deletes it after allServersPinged.
class CommunityServersPing : public QObject {
    Q_OBJECT
public:
    // Makes the pinger of one server as a child of the given parent.
    using PingerFactory = std::function<Pinger*(QObject* parent)>;

    // Without a factory every server gets an ICMP echo pinger.
    explicit CommunityServersPing(QObject* parent, PingerFactory makePinger = {});
    ~CommunityServersPing() override;

    // False, with a log line, after start or for an address that is not a global IPv4 address.
    bool addServer(const std::shared_ptr<CommunityServer>& server);
    // Pings every accepted server; allServersPinged follows once each has had its three attempts.
    void start();

signals:
    void serverPinged(std::shared_ptr<CommunityServer>& cs, int rtt);
    void allServersPinged();

private:
    struct Entry {
        std::shared_ptr<CommunityServer> server;
        QHostAddress address;
        Pinger* pinger = nullptr;
        int rttSum = 0;
        int successes = 0;
        int attempts = 0;
    };

    void onPingFinished(Entry& entry);

    PingerFactory makePinger_;
    bool started_ = false;
    int finishedServers_ = 0;
    std::vector<Entry> entries_;
};
