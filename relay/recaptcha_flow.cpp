#include "relay/recaptcha_flow.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include "core/log.h"
#include "platform/win/shell_execute.h"
#include "relay/login_host.h"
#include "relay/sign_in_config.h"

namespace {

const QString assetRoot = QStringLiteral(":/qt/qml/morvane/");

QByteArray loadAsset(const QString& relativePath, bool text) {
    QFile file(assetRoot + relativePath);
    if (!file.open(text ? QIODevice::ReadOnly | QIODevice::Text : QIODevice::ReadOnly)) {
        if (hasLog()) {
            logError("Recaptcha asset not found at:" + (assetRoot + relativePath).toStdString());
        }
        return {};
    }
    return file.readAll();
}

void sendFile(QTcpSocket* socket, const QByteArray& contentType, const QByteArray& body) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
                  "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    socket->write(body);
}

QString siteKey() {
    const LoginHost* host = loginHost();
    const bool staging = host && host->isStaging();
    return staging ? signInConfig().recaptchaSiteKeyStaging : signInConfig().recaptchaSiteKeyProduction;
}

}  // namespace

RecaptchaFlow::RecaptchaFlow(QObject* parent) : QObject(parent) {}

quint16 RecaptchaFlow::port() const {
    return server_ && server_->isListening() ? server_->serverPort() : 0;
}

bool RecaptchaFlow::start() {
    if (server_ && server_->isListening()) {
        stop();
    }
    delete server_;
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, &RecaptchaFlow::handleNewConnection);
    if (!server_->listen(QHostAddress::LocalHost, 0)) {
        emit errorOccurred(tr("Unable to start local server"));
        return false;
    }
    answered_ = false;
    shellExecute(QStringLiteral("http://localhost:%1/recaptcha.html").arg(server_->serverPort()), QString(),
                 false);
    return true;
}

void RecaptchaFlow::stop() {
    if (server_) {
        server_->close();
        server_->deleteLater();
        server_ = nullptr;
    }
}

void RecaptchaFlow::handleNewConnection() {
    auto* server = qobject_cast<QTcpServer*>(sender());
    if (!server) {
        return;
    }
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, &RecaptchaFlow::handleRequest);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void RecaptchaFlow::handleRequest() {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket) {
        return;
    }
    const QString request = QString::fromUtf8(socket->readAll());
    const QStringList lines = request.split(QStringLiteral("\r\n"));
    if (lines.isEmpty()) {
        return;
    }
    const QStringList parts = lines.first().split(QLatin1Char(' '));
    if (parts.size() < 2) {
        return;
    }
    const QString path = parts.at(1);
    const quint16 serverPort = socket->localPort();
    if (path.startsWith(QLatin1String("/recaptcha.html"))) {
        QByteArray page = loadAsset(QStringLiteral("content/assets/html/recaptcha.html"), true);
        if (page.isEmpty()) {
            socket->write("HTTP/1.1 404 Not Found\r\n\r\nFile not found");
            return;
        }
        page.replace("{{PORT}}", QByteArray::number(serverPort));
        page.replace("{{SITEKEY}}", siteKey().toUtf8());
        sendFile(socket, "text/html", page);
    } else if (path.startsWith(QLatin1String("/logo.png"))) {
        const QByteArray logo = loadAsset(QStringLiteral("content/assets/images/logo-morvane.png"), false);
        if (logo.isEmpty()) {
            socket->write("HTTP/1.1 404 Not Found\r\n\r\n");
            return;
        }
        sendFile(socket, "image/png", logo);
    } else if (path.startsWith(QLatin1String("/callback"))) {
        // Only the first answer counts; a page reloaded or a second tab gets nothing from it.
        if (answered_) {
            socket->write("HTTP/1.1 200 OK\r\n\r\n");
            return;
        }
        answered_ = true;
        const QUrl url(QStringLiteral("http://localhost:%1%2").arg(serverPort).arg(path));
        const QString token = QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::PrettyDecoded);
        sendFile(socket, "text/html", loadAsset(QStringLiteral("content/assets/html/response.html"), true));
        socket->flush();
        if (token.isEmpty()) {
            emit errorOccurred(QStringLiteral("Token not found"));
        } else {
            emit finished(token);
        }
    } else {
        socket->write("HTTP/1.1 404 Not Found\r\n\r\n");
    }
}
