#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

#include "diagnostics/diagnostics_config.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/service_data_copy.h"
#include "tools/devservice/dev_service.h"

namespace testing_support {

class EnteredNetns;
class NetnsSandbox;

// The calling thread (and what it starts from now on) in the sandbox's stack namespace, its default
// route through `gateway` on the peer and ping sockets allowed there; null with the reason in *why_not.
std::unique_ptr<EnteredNetns> enterStackBehind(const NetnsSandbox& sandbox, const QString& gateway,
                                               QString* why_not);

// More addresses on the peer's interface of the sandbox, for servers of their own; false when
// one cannot be added.
bool addPeerAddresses(const NetnsSandbox& sandbox, const QStringList& addresses);

// One resolver behind the link: where it listens, how late it answers, what its row says.
struct DelayedResolver {
    QString address;
    std::chrono::milliseconds delay{0};
    QString name;
};

// Resolvers on addresses of the sandbox's peer, all on one port, each answering every query with
// one A record after its delay; null with the reason in *why_not.
std::vector<std::unique_ptr<DnsTestServer>> startDelayedResolvers(
    const NetnsSandbox& sandbox, const std::vector<DelayedResolver>& resolvers, quint16 port,
    QString* why_not);
// Five resolvers on 10.77.0.41–45 answering 80, 10, 40, 20 and 30 ms late; the last, named
// "Local DNS server", is the one a test's resolv.conf names as the system's: the delays rank it
// third of five.
std::vector<DelayedResolver> rankedResolvers();
// The DNS test's rows of those resolvers (the system's own is found through resolv.conf).
QList<DnsServiceEntry> resolverServices(const std::vector<DelayedResolver>& resolvers);

// The local service in the sandbox's peer namespace on `peer`, with its speed-test servers moved
// from loopback to the peer (127.0.0.N to 10.77.0.2N) and no bridges: a speed test through the
// link measures the link.
class SpeedtestBehindLink {
public:
    // Null with the reason in *why_not when the addresses or the service cannot be made.
    static std::unique_ptr<SpeedtestBehindLink> start(const NetnsSandbox& sandbox, const QString& peer,
                                                      QString* why_not);
    devservice::DevService& service() { return *service_; }
    // "https://peer:port", the origin of the speed test's documents.
    QString origin() const { return origin_; }

private:
    std::unique_ptr<ServiceDataCopy> data_;
    std::unique_ptr<devservice::DevService> service_;
    QString origin_;
};

// The calling thread, and every thread it starts from now on, in a mount namespace of its own
// whose /etc/resolv.conf (written into `folder`) names `nameserver`; empty, or why it cannot be.
QString useOwnResolvConf(const QString& folder, const QString& nameserver);

}  // namespace testing_support
