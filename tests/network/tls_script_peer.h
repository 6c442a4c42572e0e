#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSslServer>
#include <QString>

// A TLS listener on loopback that answers each request with scripted pieces, one write each a few
// milliseconds apart, and then closes or keeps the connection open as told.
class TlsScriptPeer {
public:
    // Presents certificateFile (PEM, with keyFile) to callers.
    TlsScriptPeer(const QHostAddress& address, const QString& certificateFile, const QString& keyFile);

    void setReply(QList<QByteArray> pieces, bool closeAfter = true);
    quint16 port() const { return server_.serverPort(); }
    // The bytes of the last request, up to its empty line.
    QByteArray request() const { return request_; }
    // The local address the last caller connected from.
    QHostAddress caller() const { return caller_; }

private:
    void serve(QSslSocket* socket);

    QSslServer server_;
    QList<QByteArray> pieces_;
    bool closeAfter_ = true;
    QByteArray request_;
    QHostAddress caller_;
};
