#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "tests/support/udp_test_servers.h"

namespace testing_support {

// One answer record of a scripted DNS response.
struct DnsTestRecord {
    std::uint16_t type = 1;  // 1 A, 5 CNAME, 28 AAAA
    QByteArray data;         // the record's data as it goes on the wire
    std::uint16_t recordClass = 1;
};

// A loopback DNS server that answers every query with the scripted records,
// with the delays, drops and reply sources of ScriptedUdpServer.
class DnsTestServer : public ScriptedUdpServer {
public:
    using ScriptedUdpServer::ScriptedUdpServer;

    void setAnswers(std::vector<DnsTestRecord> answers) { answers_ = std::move(answers); }
    void setResponseCode(int code) { responseCode_ = code; }
    // Answers only queries for this name (dotted, as asked) and refuses every other name with no
    // records; empty: answers every name.
    void setOnlyName(QString name) { onlyName_ = std::move(name); }
    // The name a query asks for, dotted; empty when the question cannot be read.
    static QString queryName(const QByteArray& query);
    // Answers carry an id one higher than the query's.
    void setWrongId(bool wrong) { wrongId_ = wrong; }

    // A response to query: its id and question, the answers; each answer's
    // owner name a pointer to the question, or written out in full.
    static QByteArray buildResponse(const QByteArray& query, const std::vector<DnsTestRecord>& answers,
                                    int responseCode = 0, bool compressNames = true);
    // The id of a query datagram.
    static std::uint16_t queryId(const QByteArray& query);

protected:
    std::optional<QByteArray> answer(const QNetworkDatagram& request) override;

private:
    std::vector<DnsTestRecord> answers_;
    int responseCode_ = 0;
    bool wrongId_ = false;
    QString onlyName_;
};

}  // namespace testing_support
