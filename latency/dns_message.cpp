#include "latency/dns_message.h"

#include <QStringList>

namespace dns_message {
namespace {

constexpr int HeaderSize = 12;
constexpr std::uint16_t TypeA = 1;
constexpr std::uint16_t TypeAaaa = 28;
constexpr std::uint16_t ClassIn = 1;

std::uint16_t read16(const QByteArray& data, qsizetype offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[offset]) << 8 |
                                      static_cast<std::uint8_t>(data[offset + 1]));
}

void write16(QByteArray& data, std::uint16_t value) {
    data.append(static_cast<char>(value >> 8));
    data.append(static_cast<char>(value & 0xFF));
}

// The offset just past the name at offset: its labels up to the zero byte, or
// up to and including a compression pointer. Nothing when it runs off the end.
std::optional<qsizetype> skipName(const QByteArray& data, qsizetype offset) {
    while (offset < data.size()) {
        const auto length = static_cast<std::uint8_t>(data[offset]);
        if (length == 0) {
            return offset + 1;
        }
        if ((length & 0xC0) == 0xC0) {
            return offset + 2 <= data.size() ? std::optional<qsizetype>(offset + 2) : std::nullopt;
        }
        offset += 1 + length;
    }
    return std::nullopt;
}

}  // namespace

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
    if (datagram.size() < HeaderSize) {
        return std::nullopt;
    }
    const auto flags = static_cast<std::uint8_t>(datagram[2]);
    const bool isResponse = (flags & 0x80) != 0;
    const bool standardQuery = (flags & 0x78) == 0;
    if (!isResponse || !standardQuery || read16(datagram, 4) != 1) {
        return std::nullopt;
    }
    return read16(datagram, 0);
}

bool hasAddressRecords(const QByteArray& datagram) {
    if (datagram.size() <= HeaderSize || (static_cast<std::uint8_t>(datagram[2]) & 0x80) == 0) {
        return false;
    }
    const auto questionEnd = skipName(datagram, HeaderSize);
    if (!questionEnd) {
        return false;
    }
    qsizetype offset = *questionEnd + 4;  // type and class of the question
    for (int answers = read16(datagram, 6); answers > 0; --answers) {
        const auto nameEnd = skipName(datagram, offset);
        if (!nameEnd || *nameEnd + 10 > datagram.size()) {
            return false;
        }
        const std::uint16_t type = read16(datagram, *nameEnd);
        const std::uint16_t recordClass = read16(datagram, *nameEnd + 2);
        const std::uint16_t dataLength = read16(datagram, *nameEnd + 8);
        offset = *nameEnd + 10 + dataLength;
        if (offset > datagram.size()) {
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
