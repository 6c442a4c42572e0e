#include "relay/recaptcha_flow.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include "core/log.h"
#include "core/waiting_connections.h"
#include "platform/win/shell_execute.h"
#include "relay/login_host.h"
#include "relay/sign_in_config.h"

namespace {

const QString assetRoot = QStringLiteral(":/qt/qml/morvane/");
// A request head longer than any browser's GET of these pages ends the connection.
constexpr qint64 maxRequestHead = 8 * 1024;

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

// 128 random bits as hex: the folder only the opened page knows.
QByteArray makeNonce() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// Compares without stopping at the first difference, so the time taken tells nothing of the nonce.
bool sameSecret(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        difference = static_cast<char>(difference | (a[i] ^ b[i]));
    }
    return difference == 0;
}

// The value of the request's one Host header; empty when there is none or more than one.
QString hostOf(const QStringList& lines) {
    QString host;
    int found = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto colon = lines.at(i).indexOf(QLatin1Char(':'));
        if (colon > 0 &&
            lines.at(i).left(colon).trimmed().compare(QLatin1String("host"), Qt::CaseInsensitive) == 0) {
            host = lines.at(i).mid(colon + 1).trimmed();
            ++found;
        }
    }
    return found == 1 ? host : QString();
}

}  // namespace

RecaptchaRequest readRecaptchaRequest(const QByteArray& head, quint16 port, const QByteArray& nonce) {
    const QStringList lines = QString::fromUtf8(head).split(QStringLiteral("\r\n"));
    const QStringList parts = lines.first().split(QLatin1Char(' '));
    if (parts.size() < 2) {
        return {};
    }
    const QString path = parts.at(1);
    const QString host = hostOf(lines);
    // Another Host is a page of some other site that had its name point here.
    if (host != QStringLiteral("localhost:%1").arg(port) &&
        host != QStringLiteral("127.0.0.1:%1").arg(port)) {
        return {RecaptchaRequest::otherHost, {}, path};
    }
    const auto folderEnd = path.indexOf(QLatin1Char('/'), 1);
    if (folderEnd < 0 || !sameSecret(path.mid(1, folderEnd - 1).toLatin1(), nonce)) {
        return {RecaptchaRequest::otherFolder, {}, path};
    }
    return {RecaptchaRequest::page, path.mid(folderEnd + 1).section(QLatin1Char('?'), 0, 0), path};
}

QString recaptchaCallbackToken(quint16 port, const QString& path) {
    const QUrl url(QStringLiteral("http://localhost:%1%2").arg(port).arg(path));
    return QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::PrettyDecoded);
}

RecaptchaFlow::RecaptchaFlow(QObject* parent) : QObject(parent), waiting_(new WaitingConnections(this)) {}

void RecaptchaFlow::setConnectionLimits(std::chrono::milliseconds timeout, std::size_t waiting) {
    waiting_->setLimits(timeout, waiting);
}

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
    const quint16 preferred = signInConfig().recaptchaPagePort;
    if (preferred == 0 || !server_->listen(QHostAddress::LocalHost, preferred)) {
        if (preferred != 0) {
            logWarning("[reCAPTCHA] Port {} is in use; the page takes another", preferred);
        }
        if (!server_->listen(QHostAddress::LocalHost, 0)) {
            emit errorOccurred(tr("Unable to start local server"));
            return false;
        }
    }
    answered_ = false;
    nonce_ = makeNonce();
    shellExecute(QStringLiteral("http://localhost:%1/%2/recaptcha.html")
                     .arg(server_->serverPort())
                     .arg(QString::fromLatin1(nonce_)),
                 QString(), false);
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
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (waiting_->admit(socket)) {
            connect(socket, &QTcpSocket::readyRead, this, &RecaptchaFlow::handleRequest);
        }
    }
}

void RecaptchaFlow::handleRequest() {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket) {
        return;
    }
    // The head may arrive in pieces: it is read once whole.
    const QByteArray pending = socket->peek(maxRequestHead);
    const auto headEnd = pending.indexOf("\r\n\r\n");
    if (headEnd < 0 && socket->bytesAvailable() < maxRequestHead) {
        return;
    }
    waiting_->settle(socket);
    disconnect(socket, &QTcpSocket::readyRead, this, &RecaptchaFlow::handleRequest);
    if (headEnd < 0) {
        socket->abort();
        return;
    }
    const auto request = readRecaptchaRequest(pending.left(headEnd), socket->localPort(), nonce_);
    switch (request.kind) {
        case RecaptchaRequest::unreadable:
            socket->abort();
            return;
        case RecaptchaRequest::otherHost:
            socket->write("HTTP/1.1 400 Bad Request\r\n\r\n");
            break;
        case RecaptchaRequest::otherFolder:
            socket->write("HTTP/1.1 404 Not Found\r\n\r\n");
            break;
        case RecaptchaRequest::page:
            serve(socket, request.resource, request.path);
            break;
    }
    socket->disconnectFromHost();
}

void RecaptchaFlow::serve(QTcpSocket* socket, const QString& resource, const QString& path) {
    const quint16 serverPort = socket->localPort();
    if (resource == QLatin1String("recaptcha.html")) {
        QByteArray page = loadAsset(QStringLiteral("content/assets/html/recaptcha.html"), true);
        if (page.isEmpty()) {
            socket->write("HTTP/1.1 404 Not Found\r\n\r\nFile not found");
            return;
        }
        page.replace("{{PORT}}", QByteArray::number(serverPort));
        page.replace("{{NONCE}}", nonce_);
        page.replace("{{SITEKEY}}", siteKey().toUtf8());
        sendFile(socket, "text/html", page);
    } else if (resource == QLatin1String("logo.png")) {
        const QByteArray logo = loadAsset(QStringLiteral("content/assets/images/logo-morvane.png"), false);
        if (logo.isEmpty()) {
            socket->write("HTTP/1.1 404 Not Found\r\n\r\n");
            return;
        }
        sendFile(socket, "image/png", logo);
    } else if (resource == QLatin1String("callback")) {
        // Only the first answer counts; a page reloaded or a second tab gets nothing from it.
        if (answered_) {
            socket->write("HTTP/1.1 200 OK\r\n\r\n");
            return;
        }
        answered_ = true;
        const QString token = recaptchaCallbackToken(serverPort, path);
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
