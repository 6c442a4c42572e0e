/*
 * Exposes one connection's details to QML as properties with change signals. The connection id is
 * the only writable one, and setting it to a live connection starts the tracking that fills the
 * stored values. The value getters return those stored members without asking the connection, so a
 * page sees the state of the last refresh. The timer and the routes model are children of this
 * object, while the connection itself is shared with others.
 */
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>
#include <memory>

#include "models/routes_details_model.h"

class Connection;
class QTimer;
struct Socket;

// The details page of one relayed connection: fixed texts once, moving values
// every second, and its routes. Once given a live connection it follows it for
// good, also after the connection closes (its duration then stands still).
// Not final: the QML engine derives from the types it creates.
class ConnectionDetails : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ConnectionDetailsModel)
    Q_PROPERTY(int connectionId READ connectionId WRITE setConnectionId RESET resetConnectionId NOTIFY
                   connectionIdChanged)
    Q_PROPERTY(QString morvaneServer READ morvaneServer NOTIFY morvaneServerChanged)
    Q_PROPERTY(QString gameServer READ gameServer NOTIFY gameServerChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString protocol READ protocol NOTIFY protocolChanged)
    Q_PROPERTY(int port READ port NOTIFY portChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(qulonglong bytesSent READ bytesSent NOTIFY bytesSentChanged)
    Q_PROPERTY(qulonglong bytesReceived READ bytesReceived NOTIFY bytesReceivedChanged)
    Q_PROPERTY(qulonglong bytesSentPerSecond READ bytesSentPerSecond NOTIFY bytesSentPerSecondChanged)
    Q_PROPERTY(
        qulonglong bytesReceivedPerSecond READ bytesReceivedPerSecond NOTIFY bytesReceivedPerSecondChanged)
    Q_PROPERTY(int packetLoss READ packetLoss NOTIFY packetLossChanged)
    Q_PROPERTY(int jitter READ jitter NOTIFY jitterChanged)
    Q_PROPERTY(bool usesMultiInternet READ usesMultiInternet NOTIFY usesMultiInternetChanged)
    Q_PROPERTY(RoutesDetailsModel* routes READ routes CONSTANT)
public:
    explicit ConnectionDetails(QObject* parent = nullptr);
    ~ConnectionDetails() override;

    // Gives -1 while no connection is held.
    int connectionId() const;
    const QString& morvaneServer() const { return morvaneServer_; }
    const QString& gameServer() const { return gameServer_; }
    const QString& duration() const { return duration_; }
    const QString& protocol() const { return protocol_; }
    int port() const { return port_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int lastPing() const { return lastPing_; }
    qulonglong bytesSent() const { return bytesSent_; }
    qulonglong bytesReceived() const { return bytesReceived_; }
    qulonglong bytesSentPerSecond() const { return bytesSentPerSecond_; }
    qulonglong bytesReceivedPerSecond() const { return bytesReceivedPerSecond_; }
    int packetLoss() const { return 0; }
    int jitter() const { return jitter_; }
    bool usesMultiInternet() const { return usesMultiInternet_; }
    RoutesDetailsModel* routes() const { return routes_; }

    Q_INVOKABLE void loadMockedData() {}

public slots:
    // Only the first id that is found counts. An unknown id leaves the object untracked, and
    // another may then be tried.
    void setConnectionId(int val);
    void resetConnectionId();
    // The application object's socket signals; sockets of other connections are ignored.
    void onSocketCreated(std::shared_ptr<Socket> socket);
    // A closed socket is handed to the routes model for an update; it is not removed here.
    void onSocketClosed(std::shared_ptr<Socket> socket);
    // The one-second refresh.
    void refresh();

signals:
    // Sent just before the fixed texts are filled in, so a slot on it still reads their defaults.
    void connectionIdChanged(int value);
    void morvaneServerChanged(QString value);
    void gameServerChanged(QString value);
    void durationChanged(QString value);
    void protocolChanged(QString value);
    void portChanged(int value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void bytesSentChanged(qulonglong value);
    void bytesReceivedChanged(qulonglong value);
    void bytesSentPerSecondChanged(qulonglong value);
    void bytesReceivedPerSecondChanged(qulonglong value);
    void packetLossChanged(int value);
    void jitterChanged(int value);
    void usesMultiInternetChanged(bool value);

private:
    // Needs connection_ to be set and a models host to exist. It must run only once, because a
    // second run would connect the socket signals twice.
    void startTracking();
    bool ownsSocket(const Socket& socket) const;
    // Needs connection_ to be set; refresh checks that first and catches the standard exceptions
    // thrown here.
    void refreshValues();

    // Stays empty when the network map has no server for the connection.
    QString morvaneServer_;
    QString gameServer_;
    QString duration_;
    QString protocol_;
    int port_ = 0;
    // A first measurement of 0 equals this default, so it is not announced; the same holds for the
    // other numbers here.
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int lastPing_ = 0;
    // The totals and rates are copies taken at each refresh, not live counters.
    qulonglong bytesSent_ = 0;
    qulonglong bytesReceived_ = 0;
    qulonglong bytesSentPerSecond_ = 0;
    qulonglong bytesReceivedPerSecond_ = 0;
    int jitter_ = 0;
    bool usesMultiInternet_ = false;
    // Null until tracking starts, then a child of this object, which deletes it.
    QTimer* refreshTimer_ = nullptr;
    // Created in the constructor with this object as its parent, so it is set for the object's
    // whole life and needs no delete.
    RoutesDetailsModel* routes_;
    // Keeps the connection's data readable after it closes. Once set, it is not replaced.
    std::shared_ptr<Connection> connection_;
};
