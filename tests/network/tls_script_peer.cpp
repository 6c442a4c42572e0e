#include "tests/network/tls_script_peer.h"

#include <QFile>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <memory>

TlsScriptPeer::TlsScriptPeer(const QHostAddress& address, const QString& certificateFile,
                             const QString& keyFile) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(QSslCertificate::fromPath(certificateFile));
    QFile key(keyFile);
    key.open(QIODevice::ReadOnly);
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(tls);
    QObject::connect(&server_, &QSslServer::pendingConnectionAvailable, &server_, [this] {
        while (auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection())) {
            serve(socket);
        }
    });
    server_.listen(address, 0);
}

void TlsScriptPeer::setReply(QList<QByteArray> pieces, bool closeAfter) {
    pieces_ = std::move(pieces);
    closeAfter_ = closeAfter;
}

void TlsScriptPeer::serve(QSslSocket* socket) {
    caller_ = socket->peerAddress();
    auto received = std::make_shared<QByteArray>();
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        if (!received->endsWith("\r\n\r\n")) {
            return;
        }
        request_ = *received;
        auto* writer = new QTimer(socket);
        writer->setInterval(15);
        auto next = std::make_shared<int>(0);
        QObject::connect(writer, &QTimer::timeout, socket, [this, socket, writer, next] {
            if (*next < pieces_.size()) {
                socket->write(pieces_[(*next)++]);
                socket->flush();
                return;
            }
            writer->stop();
            if (closeAfter_) {
                socket->disconnectFromHost();
            }
        });
        writer->start();
    });
}
