#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "diagnostics/diagnostic_test.h"
#include "diagnostics/diagnostics_config.h"

class DnsPinger;
class QTimer;

// How fast the system's DNS servers answer beside the configured DNS services: queries to every
// service each interval, alternating its two addresses, ranked by mean answer time at the end.
class DnsTest final : public DiagnosticTest {
    Q_OBJECT
public:
    // One compared DNS service with its counters.
    struct Server {
        QHostAddress address;
        QHostAddress address2;  // null when the service has one address
        QString description;
        QString location;
        bool isSystemDns = false;
        quint32 queriesSent = 0;
        quint32 queriesSuccess = 0;  // answers holding an address record
        quint32 queriesError = 0;    // answers without one
        quint32 rttSum = 0;          // over every answer

        // The mean answer time; 0 when nothing answered.
        float rtt() const;
        // Whether any query got an answer.
        bool answered() const { return queriesSuccess + queriesError > 0; }
        QJsonObject toJson(bool isSystemRow) const;
    };

    // The ranked rows and where the system's servers stand among them.
    struct Result final : DiagnosticTest::Result {
        QList<Server> servers;
        int systemDnsIndex = -1;
        // The system row's rank as a percentage: 100 the fastest, 50 the slowest, 0 when it failed.
        int systemDnsSpeedPerc() const;
        QJsonObject toJson() const override;
    };

    DnsTest(const QString& host, int durationMs, QObject* parent = nullptr,
            const DiagnosticsConfig& config = {});
    ~DnsTest() override;

    // Ranks the rows and returns them, or fails the test when the system's servers never resolved.
    Result* result() override;

    // Orders rows by mean answer time, fastest first; rows that never answered go last, and equal
    // rows keep their order.
    static void rankServers(QList<Server>& servers);

    // The system's servers among rows: marks the row that holds the primary (else the secondary)
    // or appends a row of their own; returns the system row.
    static Server matchSystemDns(QList<Server>& rows, const QHostAddress& primary,
                                 const QHostAddress& secondary);

protected:
    void onStart() override;

private:
    void detectSystemDns();
    static Server* findServer(QList<Server>& rows, const QHostAddress& address);
    void sendQueries();
    void onDnsReply(const QHostAddress& dnsServer, bool hasIpRecords, int rtt);

    DiagnosticsConfig config_;
    DnsPinger* pinger_;
    QString host_;
    QList<Server> publicServers_;
    std::optional<Server> systemDns_;
    std::unique_ptr<Result> lastResult_;
    bool finished_ = false;
};
