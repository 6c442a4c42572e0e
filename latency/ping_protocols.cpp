/*
 * Converts the ping protocol codes to and from their stored texts and to a display form for logs.
 * Reading is lenient and falls back to automatic, writing throws on an unknown code, and the log
 * form substitutes a question mark, so logging an odd value does not fail. A new code needs an
 * entry in the reader, the writer and the log table.
 */
#include "latency/ping_protocols.h"

#include <stdexcept>

UpperPingCode upperPingProtocolsFromText(const QString& text) {
    if (text == QLatin1String("icmp")) {
        return UpperPingCode::icmp;
    }
    if (text == QLatin1String("tcp_udp")) {
        return UpperPingCode::tcp_udp;
    }
    if (text == QLatin1String("tcp")) {
        return UpperPingCode::tcp;
    }
    if (text == QLatin1String("udp")) {
        return UpperPingCode::udp;
    }
    // "auto" has no branch of its own and lands here with unknown text; the comparison is
    // case-sensitive, so "TCP" does too.
    return UpperPingCode::automatic;
}

LowerPingCode lowerPingProtocolsFromText(const QString& text) {
    if (text == QLatin1String("ipv4")) {
        return LowerPingCode::ipv4;
    }
    if (text == QLatin1String("ipv4_and_ipv6")) {
        return LowerPingCode::ipv4_and_ipv6;
    }
    return LowerPingCode::automatic;
}

QString upperPingProtocolsToText(UpperPingCode code) {
    switch (code) {
        case UpperPingCode::automatic:
            return QStringLiteral("auto");
        case UpperPingCode::icmp:
            return QStringLiteral("icmp");
        case UpperPingCode::tcp:
            return QStringLiteral("tcp");
        case UpperPingCode::udp:
            return QStringLiteral("udp");
        case UpperPingCode::tcp_udp:
            return QStringLiteral("tcp_udp");
    }
    // The switch has no default, which lets a compiler warn about an enumerator left out; only a
    // value outside the cases gets this far.
    throw std::logic_error("Cannot serialize unknown upper ping protocol");
}

QString lowerPingProtocolsToText(LowerPingCode code) {
    switch (code) {
        case LowerPingCode::automatic:
            return QStringLiteral("auto");
        case LowerPingCode::ipv4:
            return QStringLiteral("ipv4");
        case LowerPingCode::ipv4_and_ipv6:
            return QStringLiteral("ipv4_and_ipv6");
    }
    throw std::logic_error("Cannot serialize unknown lower ping protocol");
}

QString describePingProtocols(UpperPingCode upper, LowerPingCode lower) {
    static const char* const upperTexts[] = {"Automatic", "ICMP", "TCP", "UDP", "TCP/UDP"};
    static const char* const lowerTexts[] = {"/Automatic", "/IPv4", "/IPv4/IPv6"};
    // The codes index the tables directly, so the order of the texts must follow the numeric
    // values of the enumerators. The bounds checks below cover codes past the end.
    const auto u = static_cast<std::size_t>(upper);
    const auto l = static_cast<std::size_t>(lower);
    return QString::fromLatin1(u < std::size(upperTexts) ? upperTexts[u] : "?") +
           QString::fromLatin1(l < std::size(lowerTexts) ? lowerTexts[l] : "/?");
}
