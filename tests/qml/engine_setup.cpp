#include <QHostAddress>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <vector>

#include "app/error_interface.h"

// The shell's tests talk to the real message hub, as the window does.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

// Asks the hub for dialogs as native code does and counts what each requester hears back.
class HubProbe : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE int request(const QString& title, const QString& message, const QString& left,
                            const QString& right) {
        auto* callback = ErrorInterface::instance()->showDialog(title, message, 1, left, right, false);
        const int id = static_cast<int>(answers_.size());
        answers_.push_back({});
        connect(callback, &DialogCallback::dismissed, this, [this, id] { ++answers_[id].dismissed; });
        connect(callback, &DialogCallback::leftButtonClicked, this, [this, id] { ++answers_[id].left; });
        connect(callback, &DialogCallback::rightButtonClicked, this, [this, id] { ++answers_[id].right; });
        return id;
    }
    Q_INVOKABLE int dismissed(int id) const { return answers_.at(id).dismissed; }
    Q_INVOKABLE int left(int id) const { return answers_.at(id).left; }
    Q_INVOKABLE int right(int id) const { return answers_.at(id).right; }

private:
    struct Answers {
        int dismissed = 0;
        int left = 0;
        int right = 0;
    };
    std::vector<Answers> answers_;
};

// A loopback stand-in for the portal: answers each request with the scripted status and
// body after the scripted delay (never, for a negative delay), and keeps what it was sent.
class PortalPeer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(int requests READ requests NOTIFY requestsChanged)
    Q_PROPERTY(QString lastAuthorization READ lastAuthorization NOTIFY requestsChanged)
    Q_PROPERTY(QString lastPath READ lastPath NOTIFY requestsChanged)
    Q_PROPERTY(QString lastBody READ lastBody NOTIFY requestsChanged)
public:
    PortalPeer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (auto* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    int requests() const { return requests_; }
    QString lastAuthorization() const { return authorization_; }
    QString lastPath() const { return path_; }
    QString lastBody() const { return requestBody_; }

    Q_INVOKABLE void script(int status, const QString& body, int delayMs) {
        status_ = status;
        dropping_ = false;
        body_ = body.toUtf8();
        delayMs_ = delayMs;
        requests_ = 0;
    }
    // Drops every open connection without an answer, and any that comes after (a client
    // may try once more on a fresh connection), as a broken link does.
    Q_INVOKABLE void dropConnections() {
        dropping_ = true;
        for (auto* socket : server_.findChildren<QTcpSocket*>()) {
            socket->abort();
        }
    }

signals:
    void requestsChanged();

private:
    void onData(QTcpSocket* socket) {
        // A request may come in several reads: wait for its headers and the body they announce.
        const QByteArray request = socket->property("received").toByteArray() + socket->readAll();
        socket->setProperty("received", request);
        const auto headersEnd = request.indexOf("\r\n\r\n");
        if (headersEnd < 0) {
            return;
        }
        qsizetype contentLength = 0;
        path_ = QString::fromLatin1(request.split(' ').value(1));
        for (const QByteArray& line : request.left(headersEnd).split('\n')) {
            if (line.toLower().startsWith("authorization:")) {
                authorization_ = QString::fromLatin1(line.mid(14).trimmed());
            }
            if (line.toLower().startsWith("content-length:")) {
                contentLength = line.mid(15).trimmed().toLongLong();
            }
        }
        if (request.size() - headersEnd - 4 < contentLength) {
            return;
        }
        requestBody_ = QString::fromUtf8(request.mid(headersEnd + 4));
        socket->setProperty("received", QByteArray());
        ++requests_;
        emit requestsChanged();
        if (dropping_) {
            socket->abort();
            return;
        }
        if (delayMs_ < 0) {
            return;
        }
        QTimer::singleShot(delayMs_, socket, [this, socket] {
            socket->write("HTTP/1.1 " + QByteArray::number(status_) +
                          " Scripted\r\nContent-Type: application/json\r\n"
                          "Content-Length: " +
                          QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
            socket->disconnectFromHost();
        });
    }

    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    int delayMs_ = 0;
    bool dropping_ = false;
    int requests_ = 0;
    QString authorization_;
    QString path_;
    QString requestBody_;
};

void giveEngineTheHub(QQmlEngine* engine) {
    engine->rootContext()->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
    engine->rootContext()->setContextProperty(QStringLiteral("HubProbe"), new HubProbe);
    engine->rootContext()->setContextProperty(QStringLiteral("PortalPeer"), new PortalPeer);
}

const bool hookInstalled = (morvaneQmlEngineHook = &giveEngineTheHub, true);

}  // namespace

#include "engine_setup.moc"
