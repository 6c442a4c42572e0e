/*
 * Sets up what a test client meets across a sandbox link: its route, slow DNS resolvers, a
 * speed-test service and a resolv.conf of its own. The code relies on namespaces belonging to
 * threads, so it enters the stack's or the peer's namespace first and only then runs commands or
 * makes sockets there. Addresses are put on the peer's interface before servers are made for them.
 * Failures come back as text or as an empty or false result, and the caller must check for them.
 */
#include "tests/support/peer_services.h"

#include <sched.h>
#include <sys/mount.h>

#include <QFile>
#include <QProcess>

#include "tests/devservice/service_fixture.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/support/realtime_thread.h"

namespace testing_support {

std::unique_ptr<EnteredNetns> enterStackBehind(const NetnsSandbox& sandbox, const QString& gateway,
                                               QString* why_not) {
    auto stack = std::make_unique<EnteredNetns>(sandbox.stack_path());
    // The ip command is a child process and inherits the namespace this thread has just entered,
    // so the route must be set after entering. Replacing also works when a default route exists.
    if (!stack->entered() ||
        QProcess::execute(QStringLiteral("ip"), {"route", "replace", "default", "via", gateway}) != 0) {
        *why_not = QStringLiteral("cannot enter the stack's namespace or route through the peer");
        return nullptr;
    }
    QFile groups(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
    // The range of groups allowed to open ping sockets is kept for each network namespace, so this
    // too has to follow the entry.
    if (!groups.open(QIODevice::WriteOnly) || groups.write("0 2147483647\n") < 0) {
        *why_not = QStringLiteral("ping sockets cannot be allowed in the namespace");
        return nullptr;
    }
    return stack;
}

bool addPeerAddresses(const NetnsSandbox& sandbox, const QStringList& addresses) {
    EnteredNetns peer(sandbox.peer_path());
    if (!peer.entered())
        return false;
    // Replacing an address that is already there succeeds, so the helpers can be used again on one
    // sandbox. The first failure stops the loop and leaves the earlier addresses in place.
    for (const QString& address : addresses)
        if (QProcess::execute(QStringLiteral("ip"), {"addr", "replace", address + "/24", "dev", "vp0"}) != 0)
            return false;
    return true;
}

std::vector<std::unique_ptr<DnsTestServer>> startDelayedResolvers(
    const NetnsSandbox& sandbox, const std::vector<DelayedResolver>& resolvers, quint16 port,
    QString* why_not) {
    QStringList addresses;
    for (const DelayedResolver& resolver : resolvers)
        addresses << resolver.address;
    if (!addPeerAddresses(sandbox, addresses)) {
        *why_not = QStringLiteral("cannot give the peer the resolvers' addresses");
        return {};
    }
    // A socket belongs to the namespace its thread was in when it was made.
    EnteredNetns peer(sandbox.peer_path());
    if (!peer.entered()) {
        *why_not = QStringLiteral("cannot enter the peer's namespace");
        return {};
    }
    std::vector<std::unique_ptr<DnsTestServer>> servers;
    for (const DelayedResolver& resolver : resolvers) {
        // The first server is made with `port` and the later ones with the port the first reports,
        // so the resolvers share one port number and differ only by address.
        servers.push_back(std::make_unique<DnsTestServer>(QHostAddress(resolver.address),
                                                          servers.empty() ? port : servers[0]->port()));
        // The length is given because the bytes include a zero, at which a plain C string would
        // end.
        servers.back()->setAnswers({{1, QByteArray("\x0a\x4d\x00\x01", 4)}});
        servers.back()->setDelay(resolver.delay);
    }
    return servers;
}

std::vector<DelayedResolver> rankedResolvers() {
    using namespace std::chrono_literals;
    // The list is not in order of delay, which would be .42, .44, .45, .43, .41, so a result left
    // in list order cannot pass for a ranked one.
    return {{"10.77.0.41", 80ms, "Eighty"},
            {"10.77.0.42", 10ms, "Ten"},
            {"10.77.0.43", 40ms, "Forty"},
            {"10.77.0.44", 20ms, "Twenty"},
            {"10.77.0.45", 30ms, "Local DNS server"}};
}

QList<DnsServiceEntry> resolverServices(const std::vector<DelayedResolver>& resolvers) {
    QList<DnsServiceEntry> services;
    for (const DelayedResolver& resolver : resolvers)
        services.append(
            {QHostAddress(resolver.address), {}, resolver.name, QStringLiteral("Behind the link")});
    return services;
}

std::unique_ptr<SpeedtestBehindLink> SpeedtestBehindLink::start(const NetnsSandbox& sandbox,
                                                                const QString& peer, QString* why_not) {
    std::unique_ptr<SpeedtestBehindLink> made(new SpeedtestBehindLink);
    // The addresses are rewritten in a copy, so the data other tests read stays as it was. The
    // object returned keeps the copy alongside the service that is pointed at it.
    made->data_ = std::make_unique<ServiceDataCopy>(QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR));
    QFile document(made->data_->path() + QStringLiteral("/speedtest.json"));
    if (!document.open(QIODevice::ReadOnly)) {
        *why_not = QStringLiteral("cannot read the service's speedtest.json");
        return nullptr;
    }
    QByteArray text = document.readAll();
    document.close();
    text.replace("\"address\": \"127.0.0.", "\"address\": \"10.77.0.2");
    if (!document.open(QIODevice::WriteOnly | QIODevice::Truncate) || document.write(text) < 0) {
        *why_not = QStringLiteral("cannot write the service's speedtest.json");
        return nullptr;
    }
    // Closing flushes the text to disk, so the service made below reads the new addresses.
    document.close();
    if (!addPeerAddresses(sandbox, {"10.77.0.22", "10.77.0.23", "10.77.0.24", "10.77.0.25"})) {
        *why_not = QStringLiteral("cannot give the peer the speed-test servers' addresses");
        return nullptr;
    }
    // The service's sockets and thread belong to the peer's namespace.
    EnteredNetns inPeer(sandbox.peer_path());
    if (!inPeer.entered()) {
        *why_not = QStringLiteral("cannot enter the peer's namespace");
        return nullptr;
    }
    auto options = localServiceOptions();
    options.address = peer.toStdString();
    options.data_dir = made->data_->path().toStdString();
    options.bridges = false;
    {
        // The service stands for another machine, whose cores this one's load does not reach: its
        // thread is not held back by the busy loops a test runs beside the client.
        RealtimeThreadsStarted realtime;
        // Made inside this block so that the threads its constructor starts fall within the life
        // of `realtime`, which ends before the rest of the function runs.
        made->service_ = std::make_unique<devservice::DevService>(options);
    }
    made->origin_ = QStringLiteral("https://%1:%2").arg(peer).arg(made->service_->port());
    return made;
}

// Returns an empty string on success and otherwise the reason. The mount namespace changes for the
// calling thread and for threads and processes it starts later, so call this before starting those
// that resolve names; threads already running keep the old view.
QString useOwnResolvConf(const QString& folder, const QString& nameserver) {
    const QString file = folder + QStringLiteral("/resolv.conf");
    QFile conf(file);
    if (!conf.open(QIODevice::WriteOnly) ||
        conf.write(QStringLiteral("nameserver %1\noptions attempts:1 timeout:2\n").arg(nameserver).toUtf8()) <
            0)
        return QStringLiteral("cannot write %1").arg(file);
    // The file has to be complete before it is bound, as the mount shows this very file.
    conf.close();
    if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("cannot make a mount namespace");
    // A new mount namespace can still share mount events with the old one. Without this step the
    // bind below could spread and replace resolv.conf for the whole machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("cannot make the mounts private");
    if (::mount(QFile::encodeName(file).constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        return QStringLiteral("cannot bind a resolv.conf over /etc/resolv.conf");
    return {};
}

}  // namespace testing_support
