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

// The monitoring tab's fixed targets and the seams tests replace.
struct DiagnosticsControllerConfig {
    QString internetHost = QStringLiteral("127.0.0.1");  // the Internet card's target
    // The cloud regions the page offers: maps of "name" and "endpoint".
    QVariantList cloudRegions{QVariantMap{{QStringLiteral("name"), QStringLiteral("Local")},
                                          {QStringLiteral("endpoint"), QStringLiteral("127.0.0.1")}}};
    DiagnosticServerConfig server;   // for every server the controller makes
    std::function<QDateTime()> now;  // the log lines' local time; default: the system clock
};

// What the QML singleton is made with; replaced before QML first asks for it (tests). GUI thread.
void setDiagnosticsControllerConfig(DiagnosticsControllerConfig config);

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
    Q_PROPERTY(QString internetHost READ internetHost CONSTANT)
    Q_PROPERTY(QVariantList cloudRegions READ cloudRegions CONSTANT)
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
    QVariantList cloudRegions() const { return config_.cloudRegions; }

    // Every server, own or not, in the order added.
    Q_INVOKABLE QList<DiagnosticServer*> getServers() const { return servers_; }
    // The server of this host: an existing one unchanged, else a new one (kept when is_custom).
    Q_INVOKABLE DiagnosticServer* addServer(QString host, QString ping_method, bool is_custom,
                                            uint16_t tcp_port = 0);
    // False when no server has this host.
    Q_INVOKABLE bool removeServer(QString host);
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

    const DiagnosticsControllerConfig config_;
    DiskStorage* settingsStore_;
    QList<DiagnosticServer*> servers_;
    bool enabled_ = false;
    QString awsEndpoint_;
    QList<DiagnosticsLogLine*> logLines_;
    QSet<DiagnosticServer*> restored_;     // loaded from the settings, not added in this run
    QSet<DiagnosticServer*> unreachable_;  // reported unreachable with no reply since
    std::vector<KeptEntry> kept_;          // restored servers dropped while unreachable: still stored
};
