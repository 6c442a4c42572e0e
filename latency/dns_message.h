#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The few pieces of the DNS message format the DNS probe needs.
namespace dns_message {

// A standard query with recursion desired for one name, type A, class IN.
QByteArray buildQuery(const QString& name, std::uint16_t id);

// The id of a datagram that is a standard response to one question; nothing
// for anything else (too short, a query, another opcode or question count).
std::optional<std::uint16_t> responseId(const QByteArray& datagram);

// True when an answer record of the response holds an IPv4 (A, 4 bytes) or
// IPv6 (AAAA, 16 bytes) address of class IN. Malformed input gives false.
bool hasAddressRecords(const QByteArray& datagram);

}  // namespace dns_message
