#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <chrono>
#include <memory>
#include <unordered_map>

#include "proxy/connection_info.h"

class ProcessPicker;
class QNetworkReply;
class WinpkFilterThread;
struct ProxyConnOwner;

// Where a game request goes on the web API and how it carries the user's token.
struct GameRequestConfig {
    QString path = QStringLiteral("/v1/game_requests");
    QByteArray tokenHeader = "X-Morvane-Token";
    std::chrono::milliseconds transferTimeout{5000};
};

// Asks the service to support a game or a private server: while the form is
// open it counts the packets and bytes of every connection the packet filter
// reports, and the request carries the connections of the processes the user
// ticked. GUI thread.
class GameRequestController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString filter READ filter WRITE setFilter RESET resetFilter NOTIFY filterChanged)
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(int numSelected READ numSelected NOTIFY numSelectedChanged)
public:
    enum class Status { Success = 0, TooManyRequests = 1, OtherError = 2 };
    Q_ENUM(Status)

    explicit GameRequestController(QObject* parent = nullptr, GameRequestConfig config = {});
    ~GameRequestController() override;

    QString filter() const;
    QObject* model() const { return filterModel_; }
    int numSelected() const;
    ProcessPicker* processPicker() const { return processPicker_; }

    Q_INVOKABLE void startMonitor();
    Q_INVOKABLE void stopMonitor();
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool requestOfficialGame(const QString& official_name, const QString& official_website,
                                         const QString& regional_block_info = QString());
    Q_INVOKABLE bool requestPrivateServer(const QString& official_name, const QString& private_server_name,
                                          const QString& private_server_website,
                                          const QString& regional_block_info = QString());

signals:
    void filterChanged(QString value);
    void requestCompleted(GameRequestController::Status status, QString error = QString());
    void numSelectedChanged(int val);

public slots:
    void setFilter(const QString& val);
    void resetFilter();
    // A new packet filter starts: its notifications are counted from now on.
    void attachFilterThread(const std::shared_ptr<WinpkFilterThread>& thread);

private:
    struct MonitoredConnection {
        std::uint32_t pid = 0;
        QString imagePath;
        qint64 firstSeenMs = 0;
        qint64 sentPackets = 0;
        qint64 receivedPackets = 0;
        qint64 sentBytes = 0;
        qint64 receivedBytes = 0;
    };

    void countPacket(const ConnectionInfo& conn, const std::shared_ptr<ProxyConnOwner>& owner,
                     int payloadSize, bool outbound);
    MonitoredConnection& connectionRecord(const ConnectionInfo& conn, std::uint32_t pid);
    QJsonArray buildProcessesJson() const;
    void sendRequest(QJsonObject body);
    void onReply(QNetworkReply* reply);

    GameRequestConfig config_;
    ProcessPicker* processPicker_;
    QSortFilterProxyModel* filterModel_;
    std::unordered_map<ConnectionInfo, MonitoredConnection> connections_;
    // Table order for the request: the order in which connections were first seen.
    std::vector<ConnectionInfo> order_;
};
