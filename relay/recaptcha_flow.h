#pragma once

#include <QObject>
#include <QString>

class QTcpServer;

// Serves the reCAPTCHA check page on a loopback port, opens it in the browser and
// takes the token the page sends back to the same server. GUI thread.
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

signals:
    void finished(QString token);
    void errorOccurred(QString error);

private slots:
    void handleNewConnection();
    void handleRequest();

private:
    QTcpServer* server_ = nullptr;
    bool answered_ = false;
};
