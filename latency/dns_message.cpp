/*
 * Writes one DNS query as bytes and reads the few facts a probe needs from an answer. The
 * functions share no state: a caller keeps the id it put into a query, finds it again in a
 * datagram through responseId, and may then ask whether that datagram carries addresses. Both
 * readers turn down input that is too short instead of reading past its end.
 */
#include "latency/dns_message.h"

#include <QStringList>

#include "core/dns_wire.h"

namespace dns_message {
namespace {

using dns_wire::ClassIn;
using dns_wire::HeaderSize;
using dns_wire::TypeA;
using dns_wire::TypeAaaa;

// DNS numbers go high byte first: 0x1234 is appended as 0x12, 0x34.
void write16(QByteArray& data, std::uint16_t value) {
    data.append(static_cast<char>(value >> 8));
    data.append(static_cast<char>(value & 0xFF));
}

dns_wire::Bytes bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

}  // namespace

// "example.com" becomes 7 "example" 3 "com" 0, which is 13 bytes; with the 12 of the header and 4
// for type and class the query has 29.
QByteArray buildQuery(const QString& name, std::uint16_t id) {
    QByteArray query;
    write16(query, id);
    query.append('\x01');  // recursion desired
    query.append('\x00');
    write16(query, 1);  // one question
    write16(query, 0);
    write16(query, 0);
    write16(query, 0);
    for (const QString& label : name.split(QLatin1Char('.'))) {
        const QByteArray bytes = label.toLatin1();
        query.append(static_cast<char>(bytes.size()));
        query.append(bytes);
    }
    query.append('\x00');
    write16(query, TypeA);
    write16(query, ClassIn);
    return query;
}

std::optional<std::uint16_t> responseId(const QByteArray& datagram) {
    const dns_wire::Bytes message = bytesOf(datagram);
    if (message.size() < HeaderSize) {
        return std::nullopt;
    }
    const auto flags = message[2];
    // A first flag byte of 0x81 passes: the response bit 0x80 is set and the four opcode bits
    // under 0x78 are zero.
    const bool isResponse = (flags & 0x80) != 0;
    const bool standardQuery = (flags & 0x78) == 0;
    if (!isResponse || !standardQuery || dns_wire::read16(message, 4) != 1) {
        return std::nullopt;
    }
    return dns_wire::id(message);
}

bool hasAddressRecords(const QByteArray& datagram) {
    const dns_wire::Bytes message = bytesOf(datagram);
    if (!dns_wire::is_response(message)) {
        return false;
    }
    const auto questionEnd = dns_wire::skip_name(message, HeaderSize);
    if (!questionEnd) {
        return false;
    }
    std::size_t offset = *questionEnd + 4;  // type and class of the question
    for (int answers = dns_wire::answer_count(message); answers > 0; --answers) {
        const auto nameEnd = dns_wire::skip_name(message, offset);
        // Ten fixed bytes follow the name: type 2, class 2, lifetime 4, data length 2.
        if (!nameEnd || *nameEnd + 10 > message.size()) {
            return false;
        }
        const std::uint16_t type = dns_wire::read16(message, *nameEnd);
        const std::uint16_t recordClass = dns_wire::read16(message, *nameEnd + 2);
        const std::uint16_t dataLength = dns_wire::read16(message, *nameEnd + 8);
        // Moves past the data before judging the record, so an address cut off by the datagram's
        // end does not count and other types, such as an alias, are stepped over.
        offset = *nameEnd + 10 + dataLength;
        if (offset > message.size()) {
            return false;
        }
        if (recordClass == ClassIn &&
            ((type == TypeA && dataLength == 4) || (type == TypeAaaa && dataLength == 16))) {
            return true;
        }
    }
    return false;
}

}  // namespace dns_message
