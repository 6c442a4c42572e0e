#include "controllers/dns_optimizer_config.h"

#include <QHostAddress>
#include <QUrl>
#include <mutex>

#include "controllers/controllers_host.h"
#include "platform/win/dns_settings.h"
#include "platform/win/system_dns.h"

namespace {

std::mutex testConfigMutex;
std::optional<DnsOptimizerConfig> testConfig;

}  // namespace

const std::vector<DnsResolverEntry>& DnsOptimizerConfig::publicResolvers() {
    static const std::vector<DnsResolverEntry> table{
        {QStringLiteral("Google"), QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4")},
        {QStringLiteral("Cloudflare"), QStringLiteral("1.1.1.1"), QStringLiteral("1.0.0.1")},
        {QStringLiteral("OpenDNS"), QStringLiteral("208.67.222.222"), QStringLiteral("208.67.220.220")},
        {QStringLiteral("Verisign"), QStringLiteral("64.6.64.6"), QStringLiteral("64.6.65.6")},
        {QStringLiteral("Adguard"), QStringLiteral("94.140.14.14"), QStringLiteral("94.140.15.15")},
        {QStringLiteral("NextDNS"), QStringLiteral("45.90.28.0"), QStringLiteral("45.90.30.0")},
        {QStringLiteral("Control D"), QStringLiteral("76.76.2.0"), QStringLiteral("76.76.10.0")},
        {QStringLiteral("Comodo Secure"), QStringLiteral("8.26.56.26"), QStringLiteral("8.20.247.20")},
        {QStringLiteral("Neustar"), QStringLiteral("156.154.70.5"), QStringLiteral("156.154.71.5")},
        {QStringLiteral("Quad9"), QStringLiteral("9.9.9.9"), QStringLiteral("149.112.112.112")},
    };
    return table;
}

const std::vector<DnsResolverEntry>& DnsOptimizerConfig::localServiceResolvers() {
    // Provider n answers on 127.0.53.n and 127.0.54.n (tools/devservice/data/dns_resolvers.json).
    static const std::vector<DnsResolverEntry> table = [] {
        std::vector<DnsResolverEntry> local;
        int n = 1;
        for (const DnsResolverEntry& entry : publicResolvers()) {
            local.push_back(
                {entry.name, QStringLiteral("127.0.53.%1").arg(n), QStringLiteral("127.0.54.%1").arg(n)});
            ++n;
        }
        return local;
    }();
    return table;
}

DnsOptimizerConfig DnsOptimizerConfig::buildDefault() {
    return {};
}

DnsOptimizerConfig activeDnsOptimizerConfig() {
    {
        std::lock_guard lock(testConfigMutex);
        if (testConfig) {
            return *testConfig;
        }
    }
    DnsOptimizerConfig config = DnsOptimizerConfig::buildDefault();
    if (auto* host = controllersHost()) {
        const QString serviceHost = QUrl(host->webServiceUrl()).host();
        // An address literal is no name to resolve; the probe's default stands then.
        if (!serviceHost.isEmpty() && QHostAddress(serviceHost).isNull()) {
            config.queryName = serviceHost;
        }
    }
    return config;
}

void setDnsOptimizerTestConfig(std::optional<DnsOptimizerConfig> config) {
    std::lock_guard lock(testConfigMutex);
    testConfig = std::move(config);
}

std::optional<std::size_t> serverInUse(const std::vector<DnsResolverEntry>& servers,
                                       const QString& routeTable) {
    for (const ActiveAdapter& adapter : getActiveAdapters(routeTable)) {
        const auto settings = getInterfaceDnsSettings(adapter.interfaceGuid);
        if (!settings) {
            continue;
        }
        std::wstring primary;
        std::wstring secondary;
        splitDnsServers(*settings, primary, secondary);
        if (primary.empty() || secondary.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < servers.size(); ++i) {
            if (servers[i].primary.toStdWString() == primary &&
                servers[i].secondary.toStdWString() == secondary) {
                return i;
            }
        }
    }
    return std::nullopt;
}

bool dnsOptimizerServerInUse(const DnsOptimizerConfig& config) {
    return serverInUse(config.servers, config.routeTable).has_value();
}
