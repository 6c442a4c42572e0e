#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstddef>

#include <QStringList>

class QTcpServer;
class QTcpSocket;
class WaitingConnections;

// What the page server makes of a request head (the text before its blank line) that reached its port.
struct RecaptchaRequest {
    enum Kind { unreadable, otherHost, otherFolder, page };
    Kind kind = unreadable;
    QString resource;  // the file of a page asked for inside the flow's folder, without the query
    QString path;      // the whole path, query included
};
RecaptchaRequest readRecaptchaRequest(const QByteArray& head, quint16 port, const QByteArray& nonce);
// The token of the callback's path; empty when it has none.
QString recaptchaCallbackToken(quint16 port, const QString& path);

// Serves the reCAPTCHA check page on a loopback port, opens it in the browser and
// takes the token the page sends back to the same server. Any local process or web
// page can reach that port, so a request is served only when its Host is the
// server's own loopback address and its path starts with the flow's nonce, a random
// folder made anew at each start that only the opened page knows. Each connection
// carries one request; one that sends none in time is closed. GUI thread.
class RecaptchaFlow : public QObject {
    Q_OBJECT
public:
    explicit RecaptchaFlow(QObject* parent);

    // Starts the page server and opens the page; false when the server cannot listen.
    bool start();
    // Closes the page server.
    void stop();
    // The port the page server listens on; 0 while stopped.
    quint16 port() const;
    // Tests shorten the wait for a request.
    void setConnectionLimits(std::chrono::milliseconds timeout, std::size_t waiting);

signals:
    void finished(QString token);
    void errorOccurred(QString error);

private slots:
    void handleNewConnection();
    void handleRequest();

private:
    void serve(QTcpSocket* socket, const QString& resource, const QString& path);

    QTcpServer* server_ = nullptr;
    WaitingConnections* waiting_;
    QByteArray nonce_;
    bool answered_ = false;
};
