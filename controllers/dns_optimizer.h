#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <vector>

#include "controllers/dns_optimizer_config.h"
#include "model/dns_server.h"
#include "model/ip_prefix_set.h"

class DiskStorage;
class DnsPinger;
class QJSEngine;
class QQmlEngine;

// Measures how fast the configured resolvers and the machine's own ("Windows") servers answer, ranks
// them, and sets the active adapters' DNS servers to one of them or gives the adapters back what
// they had. The constructor completes the detection of the server in use, so a short-lived one can
// answer optimizedServerInUse.
class DnsOptimizer final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(DnsServer* currentServer READ currentServer NOTIFY currentServerChanged)
    Q_PROPERTY(QList<DnsServer*> servers READ servers NOTIFY serversChanged)
    Q_PROPERTY(bool testRunning READ testRunning NOTIFY testRunningChanged)
    Q_PROPERTY(uint testTimestamp READ testTimestamp NOTIFY testTimestampChanged)
    Q_PROPERTY(bool optimizedServerInUse READ optimizedServerInUse NOTIFY optimizedServerInUseChanged)
public:
    // DnsServer's grades under the optimiser's name, so QML reaches them as DnsOptimizer.Status.
    enum class Status { Unresponsive, Poor, Fair, Good, NotMeasured };
    Q_ENUM(Status)
    static inline const QString WindowsName = QStringLiteral("Windows");

    // storage may be null: nothing is then saved or restored.
    explicit DnsOptimizer(DiskStorage* storage, DnsOptimizerConfig config = {}, QObject* parent = nullptr);
    ~DnsOptimizer() override;
    // QML's one instance, over the controllers' host's store and activeDnsOptimizerConfig().
    static DnsOptimizer* create(QQmlEngine*, QJSEngine*);

    // Whether an active IPv4 adapter exists.
    bool available() const { return available_; }
    // The server the adapters use now; the Windows entry when they use none of the table's.
    DnsServer* currentServer() const { return currentServer_; }
    // The last ranking without the current server; empty before the first.
    const QList<DnsServer*>& servers() const { return servers_; }
    bool testRunning() const { return testRunning_; }
    // Seconds since 1970 at the end of the last completed test; 0 before one.
    uint testTimestamp() const { return testTimestamp_; }
    // Whether an active adapter has one of the table's pairs configured.
    bool optimizedServerInUse() const { return optimizedServerInUse_; }
    // The configured servers in table order, then the Windows entry.
    QList<DnsServer*> allServers() const;

    // Starts a test of config.testLength; false while one runs.
    Q_INVOKABLE bool startTest();
    // Ends a running test without ranking; testFinished(false) is emitted inside the call.
    Q_INVOKABLE void stopTest();
    // Puts the server ranked index on the active adapters; false when no server has that index.
    Q_INVOKABLE bool setServer(int index);
    // Gives every active adapter back the settings it had before the optimiser changed it.
    Q_INVOKABLE bool resetWindowsDefault();
    // Updates available from the active adapters.
    Q_INVOKABLE void recheckAvailability();

signals:
    void availableChanged(bool value);
    void serversChanged(QList<DnsServer*> value);
    void testRunningChanged(bool value);
    void testTimestampChanged(uint value);
    void optimizedServerInUseChanged(bool value);
    // True when a test completed, false when it was stopped.
    void testFinished(bool success);
    // setServer's outcomes, on a later turn of the event loop.
    void serverChanged(QString serverName, bool isFastest);
    void serverUnchanged(QString serverName, bool isFastest);
    void serverChangeError(QString serverName);
    void currentServerChanged(DnsServer* server);

private:
    struct ServerStats {
        DnsServer* server;
        quint32 sent = 0;
        quint32 replies = 0;
        quint32 totalRttMs = 0;
    };

    void loadServers();
    void probeServers();
    void onDnsReply(const QHostAddress& dnsServer, bool hasIpRecords, int rtt);
    void completeTest();
    void rankServers();
    bool isWindows(const DnsServer* server) const { return server == windowsServer_; }

    // The adapters' side (dns_optimizer_adapters.cpp).
    void updateCurrentServer();
    void setCurrentServer(DnsServer* server);
    void readSystemDns();
    void checkLocalDns();
    void restoreSavedPair();
    // Stores each active adapter's settings unless a record exists; false when it cannot be written.
    bool recordAdapters();
    void erasePairAndRecord(bool withRecord);
    template <typename Signal, typename... Args>
    void emitLater(DnsServer* server, Signal signal, Args... args);

    template <typename T>
    void setIfChanged(T& member, T value, void (DnsOptimizer::*changed)(T));
    void setAvailable(bool value);
    void setTestRunning(bool value);
    void setTestTimestamp(uint value);
    void setOptimizedServerInUse(bool value);

    DiskStorage* storage_;
    const DnsOptimizerConfig config_;
    bool available_ = true;
    QList<DnsServer*> servers_;
    bool testRunning_ = false;
    uint testTimestamp_ = 0;
    bool optimizedServerInUse_ = false;
    DnsPinger* pinger_;
    std::vector<ServerStats> stats_;
    bool refreshWindowsServer_ = true;
    DnsServer* windowsServer_ = nullptr;
    DnsServer* currentServer_ = nullptr;
    IpPrefixSet localRanges_;
    bool windowsUsesLocalDns_ = false;
};
