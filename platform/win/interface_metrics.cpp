#include "platform/win/interface_metrics.h"

#include <QFile>
#include <QNetworkInterface>
#include <QUuid>

#include "platform/win/standin_state.h"

namespace {

constexpr int metricFamilyIpv4 = 2;
const QString metricsSection = QStringLiteral("interface_metrics");
// The metric an adapter has by default when no route names it.
constexpr std::uint32_t automaticInterfaceMetric = 25;

QString interfaceMetricKey(int family, std::uint32_t index) {
    return QStringLiteral("%1/%2").arg(family == metricFamilyIpv4 ? "ipv4" : "ipv6").arg(index);
}

bool interfaceHasFamily(const QNetworkInterface& iface, bool ipv6) {
    const auto wanted = ipv6 ? QAbstractSocket::IPv6Protocol : QAbstractSocket::IPv4Protocol;
    const auto entries = iface.addressEntries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const QNetworkAddressEntry& entry) { return entry.ip().protocol() == wanted; });
}

QString readRouteTable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

}  // namespace

int defaultRouteMetric(const QString& routeTable, const QString& interfaceName, bool ipv6) {
    for (const auto& line : routeTable.split(QLatin1Char('\n'))) {
        const auto fields = line.simplified().split(QLatin1Char(' '));
        bool number = false;
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        if (!ipv6 && fields.size() >= 8 && fields[0] == interfaceName &&
            fields[1] == QLatin1String("00000000") && fields[7] == QLatin1String("00000000")) {
            const int metric = fields[6].toInt(&number);
            if (number) {
                return metric;
            }
        }
        // Destination PrefixLength Source SourceLength NextHop Metric RefCnt Use Flags Iface
        if (ipv6 && fields.size() >= 10 && fields[9] == interfaceName &&
            fields[0] == QLatin1String("00000000000000000000000000000000") &&
            fields[1] == QLatin1String("00")) {
            const int metric = static_cast<int>(fields[5].toUInt(&number, 16));
            if (number) {
                return metric;
            }
        }
    }
    return -1;
}

int readIpv4InterfaceTable(std::vector<IpInterfaceRow>& rows) {
    auto& state = StandInState::instance();
    if (const auto failure = state.takeInjectedFailure(QStringLiteral("iphlp.getIpInterfaceTable"))) {
        return *failure;
    }
    rows.clear();
    for (const auto& iface : QNetworkInterface::allInterfaces()) {
        if (iface.index() <= 0 || !interfaceHasFamily(iface, false)) {
            continue;
        }
        IpInterfaceRow row;
        row.index = static_cast<std::uint32_t>(iface.index());
        (void)ipInterfaceMetric(metricFamilyIpv4, row.index, row.metric);
        if (!iface.hardwareAddress().isEmpty()) {
            row.guid =
                QUuid::createUuidV5(QUuid(), iface.hardwareAddress()).toString(QUuid::WithBraces).toUpper();
        }
        rows.push_back(row);
    }
    return 0;
}

int ipInterfaceMetric(int family, std::uint32_t index, std::uint32_t& metric) {
    const auto iface = QNetworkInterface::interfaceFromIndex(static_cast<int>(index));
    const bool ipv6 = family != metricFamilyIpv4;
    if (!iface.isValid() || !interfaceHasFamily(iface, ipv6)) {
        return interfaceFamilyNotFound;
    }
    const QJsonValue set = StandInState::instance().value(metricsSection, interfaceMetricKey(family, index));
    const int routeMetric = defaultRouteMetric(
        readRouteTable(ipv6 ? QStringLiteral("/proc/net/ipv6_route") : QStringLiteral("/proc/net/route")),
        iface.name(), ipv6);
    metric = set.isDouble()     ? static_cast<std::uint32_t>(set.toInteger())
             : routeMetric >= 0 ? static_cast<std::uint32_t>(routeMetric)
                                : automaticInterfaceMetric;
    return 0;
}

int setIpInterfaceMetric(int family, std::uint32_t index, std::uint32_t metric) {
    const auto iface = QNetworkInterface::interfaceFromIndex(static_cast<int>(index));
    if (!iface.isValid() || !interfaceHasFamily(iface, family != metricFamilyIpv4)) {
        return interfaceFamilyNotFound;
    }
    auto& state = StandInState::instance();
    // A failure may be injected for any adapter or for one ("iphlp.setIpInterfaceEntry.<index>").
    for (const QString& operation : {QStringLiteral("iphlp.setIpInterfaceEntry"),
                                     QStringLiteral("iphlp.setIpInterfaceEntry.%1").arg(index)}) {
        if (const auto failure = state.takeInjectedFailure(operation)) {
            return *failure;
        }
    }
    state.setValue(metricsSection, interfaceMetricKey(family, index), static_cast<qint64>(metric));
    return 0;
}
