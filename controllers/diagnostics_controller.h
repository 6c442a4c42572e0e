#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <functional>

#include "controllers/diagnostics_log_line.h"
#include "diagnostics/diagnostic_server.h"

class DiskStorage;
class QJSEngine;
class QQmlEngine;

struct DiagnosticsTargets;

// The monitoring tab's fixed targets and the seams tests replace. The targets stay on this
// machine until the service names its own.
struct DiagnosticsControllerConfig {
    QString internetHost = QStringLiteral("127.0.0.1");  // the Internet card's target
    // The cloud card's host for a region; "{region}" stands for the region's code.
    QString cloudRegionHost = QStringLiteral("127.0.0.1");
    DiagnosticServerConfig server;   // for every server the controller makes
    std::function<QDateTime()> now;  // the log lines' local time; default: the system clock
};

// What the QML singleton is made with; replaced before QML first asks for it (tests). GUI thread.
void setDiagnosticsControllerConfig(DiagnosticsControllerConfig config);
// The service's targets over the built-in ones (none: the built-in ones again), for the singleton
// to come and the one that exists. GUI thread.
void applyDiagnosticsControllerTargets(const DiagnosticsTargets* targets);

// The real-time monitoring tab: the monitored servers, the switch that runs
// them, the user's own servers and cloud endpoint kept in the settings, and
// the log of what the servers reported.
class DiagnosticsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint RESET resetAwsEndpoint NOTIFY
                   awsEndpointChanged)
    Q_PROPERTY(QList<DiagnosticsLogLine*> log READ log NOTIFY logChanged)
    Q_PROPERTY(QString internetHost READ internetHost NOTIFY internetHostChanged)
    Q_PROPERTY(QString cloudRegionHost READ cloudRegionHost NOTIFY cloudRegionHostChanged)
public:
    // storage: where own servers and the endpoint are kept; null keeps nothing.
    explicit DiagnosticsController(DiskStorage* storage, DiagnosticsControllerConfig config = {},
                                   QObject* parent = nullptr);
    ~DiagnosticsController() override;
    static DiagnosticsController* create(QQmlEngine*, QJSEngine*);

    bool enabled() const { return enabled_; }
    QString awsEndpoint() const { return awsEndpoint_; }
    QList<DiagnosticsLogLine*> log() const { return logLines_; }
    QString internetHost() const { return config_.internetHost; }
    QString cloudRegionHost() const { return config_.cloudRegionHost; }
    // The cloud card's host for a region code.
    Q_INVOKABLE QString cloudEndpoint(const QString& region) const;
    // Takes new targets: the servers of the old Internet and cloud hosts move to the new ones, the
    // gateway's search and every later server use the new route probe.
    void setTargets(const DiagnosticsControllerConfig& targets);

    // Every server, own or not, in the order added.
    Q_INVOKABLE QList<DiagnosticServer*> getServers() const { return servers_; }
    // The server of this host: an existing one unchanged, else a new one (kept when is_custom).
    Q_INVOKABLE DiagnosticServer* addServer(QString host, QString ping_method, bool is_custom,
                                            uint16_t tcp_port = 0);
    // False when no server has this host. forget: the user deletes it, so it is never kept
    // stored, not even when it was restored from an earlier run and is unreachable now.
    Q_INVOKABLE bool removeServer(QString host, bool forget = false);
    // Whether the server of this host was restored from the settings rather than added in this run.
    Q_INVOKABLE bool isRestored(QString host) const;
    Q_INVOKABLE void removeAllServers();
    // False when the names are equal, host is unknown or new_host is taken.
    Q_INVOKABLE bool changeServerHost(QString host, QString new_host);

public slots:
    void setEnabled(bool val);
    void resetEnabled();
    void setAwsEndpoint(QString val);
    void resetAwsEndpoint();

signals:
    void enabledChanged(bool value);
    void awsEndpointChanged(QString value);
    void internetHostChanged(QString value);
    void cloudRegionHostChanged(QString value);
    void logChanged(QList<DiagnosticsLogLine*> value);
    // A new line, emitted before it joins log.
    void logMessage(const DiagnosticsLogLine* line);

private:
    struct KeptEntry {
        QString host;
        QString method;
    };

    void loadServers();
    void saveServers();
    DiagnosticServer* createServer(const QString& host, const QString& ping_method, bool is_custom,
                                   uint16_t tcp_port);
    DiagnosticServer* serverByHost(const QString& host) const;
    void addLogLine(const QString& message, const QString& server);
    void startMonitoring();
    void stopMonitoring();

    DiagnosticsControllerConfig config_;
    DiskStorage* settingsStore_;
    QList<DiagnosticServer*> servers_;
    bool enabled_ = false;
    QString awsEndpoint_;
    QList<DiagnosticsLogLine*> logLines_;
    QSet<DiagnosticServer*> restored_;     // loaded from the settings, not added in this run
    QSet<DiagnosticServer*> unreachable_;  // reported unreachable with no reply since
    std::vector<KeptEntry> kept_;          // restored servers dropped while unreachable: still stored
};
