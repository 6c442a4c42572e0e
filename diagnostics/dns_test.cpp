#include "diagnostics/dns_test.h"

#include <QJsonArray>
#include <QTimer>
#include <algorithm>

#include "core/log.h"
#include "latency/dns_pinger.h"
#include "platform/win/system_dns.h"

namespace {

bool isPrivateUse(const QHostAddress& address) {
    static const QList<QPair<QHostAddress, int>> ranges{
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
    };
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const auto& range) { return address.isInSubnet(range); });
}

}  // namespace

float DnsTest::Server::rtt() const {
    const quint32 answers = queriesSuccess + queriesError;
    return answers == 0 ? 0.0f : static_cast<float>(rttSum) / static_cast<float>(answers);
}

QJsonObject DnsTest::Server::toJson(bool isSystemRow) const {
    return {{QStringLiteral("address"), address.toString()},
            {QStringLiteral("address2"), address2.isNull() ? QString() : address2.toString()},
            {QStringLiteral("description"), description},
            {QStringLiteral("location"), location},
            {QStringLiteral("isSystemDns"), isSystemRow},
            {QStringLiteral("queriesSent"), static_cast<qint64>(queriesSent)},
            {QStringLiteral("queriesSuccess"), static_cast<qint64>(queriesSuccess)},
            {QStringLiteral("queriesError"), static_cast<qint64>(queriesError)},
            {QStringLiteral("rtt"), static_cast<double>(rtt())}};
}

int DnsTest::Result::systemDnsSpeedPerc() const {
    const auto count = static_cast<int>(servers.size());
    if (count == 1) {
        return 100;
    }
    if (systemDnsIndex >= 0 && systemDnsIndex < count && servers[systemDnsIndex].queriesSuccess > 0) {
        return 100 - (systemDnsIndex * 50) / (count - 1);
    }
    return 0;
}

QJsonObject DnsTest::Result::toJson() const {
    QJsonArray rows;
    for (int index = 0; index < servers.size(); ++index) {
        rows.append(servers[index].toJson(index == systemDnsIndex));
    }
    return {{QStringLiteral("servers"), rows},
            {QStringLiteral("systemDnsSpeedPerc"), systemDnsSpeedPerc()},
            {QStringLiteral("systemDnsIndex"), systemDnsIndex}};
}

DnsTest::DnsTest(const QString& host, int durationMs, QObject* parent, const DiagnosticsConfig& config)
    : DiagnosticTest(parent), config_(config), pinger_(new DnsPinger(config.dnsPort, this)), host_(host) {
    setDuration(durationMs);
    for (const DnsServiceEntry& entry : config_.dnsServices) {
        publicServers_.append({entry.address, entry.address2, entry.description, entry.location});
    }
    // The name the owner measures with is the name asked for: a resolver that knows only that name
    // would otherwise fail the test for a name nobody configured.
    if (!host_.isEmpty()) {
        pinger_->setQueryName(host_);
    }
    pinger_->reportDnsReplies = true;
    connect(pinger_, &DnsPinger::dnsReply, this, &DnsTest::onDnsReply);
    connect(this, &DiagnosticTest::finished, this, [this] { finished_ = true; });
}

DnsTest::~DnsTest() = default;

void DnsTest::rankServers(QList<Server>& servers) {
    // A row that never answered has no time to compare: it is the slowest, not the fastest.
    std::stable_sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
        if (a.answered() != b.answered()) {
            return a.answered();
        }
        return a.rtt() < b.rtt();
    });
}

void DnsTest::onStart() {
    logInfo(QStringLiteral("Start DNS test (domain: %1)").arg(host_).toStdString());
    lastResult_ = std::make_unique<Result>();
    lastResult_->servers = publicServers_;
    detectSystemDns();
    if (!systemDns_) {
        emit errorOccurred(tr("Cannot determine the system DNS servers"));
        return;
    }
    auto* timer = new QTimer(this);
    timer->setInterval(config_.probeInterval);
    connect(timer, &QTimer::timeout, this, &DnsTest::sendQueries);
    connect(this, &DiagnosticTest::finished, timer, &QTimer::stop);
    timer->start();
    sendQueries();
    runBeforeDeadline(config_.drainLead, [timer] {
        logDebug("Waiting for remaining DNS replies...");
        timer->stop();
    });
}

void DnsTest::detectSystemDns() {
    const auto system = getSystemDnsServers(config_.resolvConf);
    if (!system) {
        return;
    }
    const QHostAddress primary(QString::fromStdString(system->primary));
    const QHostAddress secondary(QString::fromStdString(system->secondary));
    if (primary.isNull()) {
        return;
    }
    logInfo(QStringLiteral("System DNS servers: %1 - %2")
                .arg(primary.toString(), secondary.toString())
                .toStdString());
    systemDns_ = matchSystemDns(lastResult_->servers, primary, secondary);
}

DnsTest::Server DnsTest::matchSystemDns(QList<Server>& rows, const QHostAddress& primary,
                                        const QHostAddress& secondary) {
    Server* match = findServer(rows, primary);
    if (!match && !secondary.isNull()) {
        match = findServer(rows, secondary);
    }
    Server row;
    row.address = primary;
    row.address2 = secondary;
    if (isPrivateUse(primary)) {
        row.location = tr("Local Network");
        row.description = tr("Local DNS server");
    } else if (match) {
        row.location = match->location;
        row.description = match->description;
    } else {
        row.location = tr("Unknown");
    }
    row.isSystemDns = true;
    if (match) {
        match->isSystemDns = true;
    } else {
        rows.append(row);
    }
    return row;
}

DnsTest::Server* DnsTest::findServer(QList<Server>& rows, const QHostAddress& address) {
    for (Server& server : rows) {
        if (server.address == address || (!server.address2.isNull() && server.address2 == address)) {
            return &server;
        }
    }
    return nullptr;
}

void DnsTest::sendQueries() {
    for (Server& server : lastResult_->servers) {
        const bool second = !server.address2.isNull() && server.queriesSent % 2 == 1;
        pinger_->ping(second ? server.address2 : server.address, config_.probeTimeout);
        ++server.queriesSent;
    }
}

void DnsTest::onDnsReply(const QHostAddress& dnsServer, bool hasIpRecords, int rtt) {
    Server* server = finished_ || !lastResult_ ? nullptr : findServer(lastResult_->servers, dnsServer);
    if (!server) {
        return;
    }
    ++(hasIpRecords ? server->queriesSuccess : server->queriesError);
    server->rttSum += static_cast<quint32>(rtt);
}

DnsTest::Result* DnsTest::result() {
    if (!lastResult_) {
        return nullptr;
    }
    rankServers(lastResult_->servers);
    const auto& servers = lastResult_->servers;
    const auto system =
        std::find_if(servers.begin(), servers.end(), [](const Server& s) { return s.isSystemDns; });
    lastResult_->systemDnsIndex = system == servers.end() ? -1 : static_cast<int>(system - servers.begin());
    if (system != servers.end() && system->queriesSuccess > 0) {
        return lastResult_.get();
    }
    emit errorOccurred(tr("DNS resolution is not working, check your DNS configuration"));
    return nullptr;
}
