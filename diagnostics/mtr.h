#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "diagnostics/diagnostic_test.h"
#include "diagnostics/diagnostics_config.h"

class IcmpPinger;
class QHostInfo;
struct IcmpEchoReply;
enum class IcmpStatus : std::uint32_t;

// The route to a host with statistics per hop: one ICMP echo every interval with the next TTL of
// a cycle, each answer placed by its request's TTL and its source; once the target answers the
// cycle ends at its distance.
class Mtr final : public DiagnosticTest {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("This component cannot be created by QML")
public:
    // A hop's state, as the result page compares it.
    enum class Error : qint32 { NoError = 0, WaitingReply = 1, NoReply = 2, Unreacheable = 3 };
    Q_ENUM(Error)

    // One hop.
    struct Hop {
        QHostAddress address;  // what answered for this hop; null until something did
        QString host;          // the address text, or its name once known
        Error error = Error::WaitingReply;
        quint32 sent = 0;
        quint32 recv = 0;  // never more than sent
        quint32 rttSum = 0;
        qint32 minRtt = 0;  // 0: no sample yet
        qint32 maxRtt = 0;
        qint32 lastRtt = 0;
        bool lost = false;  // the latest answer for this hop was a failure

        quint32 averageRtt() const { return recv == 0 ? 0 : rttSum / recv; }
    };

    // The hops; while the test runs entry n is TTL n, afterwards entry 0 is TTL 1.
    struct Result final : DiagnosticTest::Result {
        QList<Hop> hops;
        // {"hops": [{ip, host, rtt, minRtt, maxRtt, lastRtt, sent, recv, error}, ...]}.
        QJsonObject toJson() const override;
    };

    Mtr(const QString& host, int durationMs, QObject* parent = nullptr, const DiagnosticsConfig& config = {});
    ~Mtr() override;

    // The finalised hops when the last one is the target; otherwise the test fails.
    Result* result() override;

    // The ICMP message type of an answer's status: 0 echo reply, 11 time exceeded, 3 unreachable,
    // -1 any failure.
    static int replyType(IcmpStatus status);

protected:
    void onStart() override;

private:
    void onHostResolved(const QHostAddress& target);
    void sendProbe();
    void onEchoSendCompleted(std::uint8_t reqTtl, const IcmpEchoReply& reply);
    void onProbeFailed();
    Hop* placeAnswer(int reqTtl, int type, const QHostAddress& source);
    void recordAddress(Hop& hop, const QHostAddress& source);
    void onReverseLookup(const QHostAddress& address, const QHostInfo& info);
    void finalizeHops();
    Hop& hopAt(int ttl);
    int findHop(const QHostAddress& address) const;

    DiagnosticsConfig config_;
    IcmpPinger* pinger_;
    QString host_;
    std::unique_ptr<Result> trace_;
    QHash<QHostAddress, QString> names_;
    QHostAddress address_;
    QList<int> reverseLookups_;
    int currentTtl_ = 1;
    int serverTtl_ = 0;
    bool finalized_ = false;
    bool finished_ = false;
    bool sending_ = false;       // inside the pinger's ping call
    bool sendFailed_ = false;    // that call could not send
    bool anyProbeSent_ = false;  // some probe left this machine
};
