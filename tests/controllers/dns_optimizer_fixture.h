#pragma once

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <initializer_list>

#include "controllers/dns_optimizer.h"
#include "platform/win/standin_state.h"
#include "platform/win/system_dns.h"

namespace dns_optimizer_testing {

// Runs one test to its end in an event loop of its own, so every reply is taken the moment it
// arrives (a polling wait would round the round trips up to its ticks); false when it did not end.
inline bool runTest(DnsOptimizer& optimizer, int timeoutMs = 15000) {
    QEventLoop loop;
    QObject::connect(&optimizer, &DnsOptimizer::testFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!optimizer.startTest()) {
        return false;
    }
    loop.exec();
    return !optimizer.testRunning();
}

// The machine as the optimiser reads it: a route table naming the adapters with a default route,
// a resolv.conf, and the stand-in's per-adapter DNS settings in a file of the fixture's own.
class AdapterFixture {
public:
    AdapterFixture() {
        StandInState::instance().setPath(dir_.filePath(QStringLiteral("platform-standin.json")));
        StandInState::instance().clear();
        setAdapters({QStringLiteral("lo")});
        setResolvConf({QStringLiteral("127.0.0.53")});
    }
    ~AdapterFixture() { StandInState::instance().setPath(QString()); }

    QString folder() const { return dir_.path(); }
    QString routeTable() const { return dir_.filePath(QStringLiteral("route")); }
    QString resolvConf() const { return dir_.filePath(QStringLiteral("resolv.conf")); }

    // Each interface gets a default route through a gateway; none leaves the optimiser unavailable.
    void setAdapters(std::initializer_list<QString> interfaces) {
        QByteArray text =
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
        for (const QString& name : interfaces) {
            text += name.toLatin1() + "\t00000000\t0100007F\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
        }
        write(routeTable(), text);
    }
    void setResolvConf(std::initializer_list<QString> servers) {
        QByteArray text = "# fixture\n";
        for (const QString& server : servers) {
            text += "nameserver " + server.toLatin1() + "\n";
        }
        write(resolvConf(), text);
    }
    // The adapter's stored settings: static servers, or automatic for an empty text.
    static void setAdapterServers(const QString& interfaceName, const QString& servers) {
        const QString key = interfaceGuid(interfaceName).toString(QUuid::WithBraces).toUpper();
        if (servers.isEmpty()) {
            StandInState::instance().remove(QStringLiteral("dnsInterfaces"), key);
        } else {
            StandInState::instance().setValue(QStringLiteral("dnsInterfaces"), key,
                                              QJsonObject{{"servers", servers}});
        }
    }
    static QString adapterServers(const QString& interfaceName) {
        const QString key = interfaceGuid(interfaceName).toString(QUuid::WithBraces).toUpper();
        return StandInState::instance()
            .value(QStringLiteral("dnsInterfaces"), key)
            .toObject()
            .value(QStringLiteral("servers"))
            .toString();
    }
    QByteArray standInBytes() const {
        QFile file(StandInState::instance().path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The optimiser's configuration over this fixture, with the given resolvers on port.
    DnsOptimizerConfig config(std::vector<DnsResolverEntry> servers, std::uint16_t port) const {
        DnsOptimizerConfig config;
        config.servers = std::move(servers);
        config.port = port;
        config.routeTable = routeTable();
        config.resolvConf = resolvConf();
        return config;
    }

    // The server of that name, among the configured ones and the Windows entry.
    static DnsServer* server(const DnsOptimizer& optimizer, const QString& name) {
        for (DnsServer* server : optimizer.allServers()) {
            if (server->name() == name) {
                return server;
            }
        }
        return nullptr;
    }

private:
    static void write(const QString& path, const QByteArray& text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(text);
        }
    }

    QTemporaryDir dir_;
};

}  // namespace dns_optimizer_testing
