#include "tests/support/dns_test_server.h"

#include <QStringList>

namespace testing_support {
namespace {

constexpr int HeaderSize = 12;

void append16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value & 0xFF));
}

// The question section: the name up to its zero byte, then type and class.
QByteArray questionOf(const QByteArray& query) {
    const qsizetype nameEnd = query.indexOf('\0', HeaderSize);
    return nameEnd < 0 ? QByteArray() : query.mid(HeaderSize, nameEnd + 5 - HeaderSize);
}

}  // namespace

std::uint16_t DnsTestServer::queryId(const QByteArray& query) {
    if (query.size() < 2) {
        return 0;
    }
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(query[0]) << 8 |
                                      static_cast<std::uint8_t>(query[1]));
}

QByteArray DnsTestServer::buildResponse(const QByteArray& query, const std::vector<DnsTestRecord>& answers,
                                        int responseCode, bool compressNames) {
    const QByteArray question = questionOf(query);
    QByteArray response;
    append16(response, queryId(query));
    response.append('\x81');  // response, recursion desired
    response.append(static_cast<char>(0x80 | (responseCode & 0x0F)));
    append16(response, 1);
    append16(response, static_cast<std::uint16_t>(answers.size()));
    append16(response, 0);
    append16(response, 0);
    response.append(question);
    const QByteArray ownerName = question.left(question.size() - 4);
    for (const DnsTestRecord& record : answers) {
        if (compressNames) {
            response.append('\xC0');
            response.append(static_cast<char>(HeaderSize));
        } else {
            response.append(ownerName);
        }
        append16(response, record.type);
        append16(response, record.recordClass);
        append16(response, 0);
        append16(response, 60);  // TTL
        append16(response, static_cast<std::uint16_t>(record.data.size()));
        response.append(record.data);
    }
    return response;
}

QString DnsTestServer::queryName(const QByteArray& query) {
    QStringList labels;
    for (qsizetype at = HeaderSize; at < query.size();) {
        const int length = static_cast<std::uint8_t>(query[at]);
        if (length == 0) {
            return labels.join(QLatin1Char('.'));
        }
        if (length > 63 || at + 1 + length > query.size()) {
            return {};
        }
        labels << QString::fromLatin1(query.mid(at + 1, length));
        at += 1 + length;
    }
    return {};
}

std::optional<QByteArray> DnsTestServer::answer(const QNetworkDatagram& request) {
    constexpr int Refused = 5;
    const bool known =
        onlyName_.isEmpty() || queryName(request.data()).compare(onlyName_, Qt::CaseInsensitive) == 0;
    QByteArray response = known ? buildResponse(request.data(), answers_, responseCode_)
                                : buildResponse(request.data(), {}, Refused);
    if (wrongId_) {
        const auto id = static_cast<std::uint16_t>(queryId(response) + 1);
        response[0] = static_cast<char>(id >> 8);
        response[1] = static_cast<char>(id & 0xFF);
    }
    return response;
}

}  // namespace testing_support
