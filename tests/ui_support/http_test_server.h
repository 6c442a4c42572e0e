#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QTcpServer>
#include <QThread>

// A loopback HTTP/1.1 server with a reply per path, on a thread of its own so
// that clients on any thread (the GUI thread included) may block on it.
// Unknown paths get 404. Every answer closes its connection.
class HttpTestServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        QByteArray location{};  // sent as the Location header when set
    };

    HttpTestServer();
    ~HttpTestServer() override;

    void setReply(const QString& path, const Reply& reply);
    // "http://127.0.0.1:<port>" + path.
    QString url(const QString& path) const;
    // How many requests arrived for the path.
    int hits(const QString& path) const;
    // Every requested path, in arrival order.
    QStringList requests() const;

private:
    void serve(QTcpSocket* socket);

    QThread thread_;
    QTcpServer* server_ = nullptr;
    quint16 port_ = 0;
    mutable QMutex mutex_;
    QHash<QString, Reply> replies_;
    QHash<QString, int> hits_;
    QStringList requests_;
};
