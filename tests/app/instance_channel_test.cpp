#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "app/instance_channel.h"
#include "platform/win/named_mutex.h"

namespace {

const QString lockName = QStringLiteral("Global\\{instance-channel-test}");

// One user's session: a runtime directory of their own, made the current one.
struct RuntimeDir {
    RuntimeDir() { use(); }
    void use() const { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path())); }
    QTemporaryDir dir;
};

// What a killed instance leaves: a socket file that nobody listens on.
bool leaveStaleSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::strncpy(address.sun_path, native.constData(), sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

bool showArrives(InstanceServer& server, const QString& path) {
    QSignalSpy spy(&server, &InstanceServer::showRequested);
    // The sender blocks, so let it run while this thread's event loop serves the server.
    QTimer::singleShot(0, [path] { sendShowToRunningInstance(path, 2000, 2000); });
    return spy.wait(3000) || spy.count() == 1;
}

}  // namespace

class InstanceChannelTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RuntimeDir> runtime_;
    std::unique_ptr<NamedMutex> lock_;
    QString path_;
    InstanceServer* server_ = nullptr;

    // Writes the chunks with a pause between them and waits until the server hangs up.
    bool sendChunks(const QList<QByteArray>& chunks) {
        QLocalSocket socket;
        socket.connectToServer(path_);
        if (!socket.waitForConnected(2000)) {
            return false;
        }
        for (const auto& chunk : chunks) {
            socket.write(chunk);
            socket.waitForBytesWritten(1000);
            QTest::qWait(50);
        }
        if (socket.state() != QLocalSocket::UnconnectedState) {
            socket.waitForDisconnected(2000);
        }
        return socket.state() == QLocalSocket::UnconnectedState;
    }

private slots:
    void init() {
        runtime_ = std::make_unique<RuntimeDir>();
        lock_ = std::make_unique<NamedMutex>(lockName);
        QVERIFY(lock_->owned());
        path_ = instanceServerPath();
        server_ = new InstanceServer;
        QVERIFY(server_->listen(path_, *lock_));
    }
    void cleanup() {
        delete server_;
        lock_.reset();
        runtime_.reset();
    }

    void showReachesTheRunningInstance() {
        QSignalSpy spy(server_, &InstanceServer::showRequested);
        bool sent = false;
        QTimer::singleShot(0, [&] { sent = sendShowToRunningInstance(path_, 2000, 2000); });
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(sent);
    }

    void otherMessagesAreDropped_data() {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::newRow("trailing line feed") << QList<QByteArray>{"show\n"};
        QTest::newRow("upper case") << QList<QByteArray>{"SHOW"};
        QTest::newRow("two writes") << QList<QByteArray>{"sh", "ow"};
        QTest::newRow("other") << QList<QByteArray>{"hello"};
    }
    void otherMessagesAreDropped() {
        QFETCH(QList<QByteArray>, chunks);
        QSignalSpy spy(server_, &InstanceServer::showRequested);
        QTimer::singleShot(0, [&] { QVERIFY(sendChunks(chunks)); });
        QTest::qWait(400);
        QCOMPARE(spy.count(), 0);
    }

    // Peers that connect and say nothing cannot hold the instance's descriptors: past the limit the oldest
    // are closed at once, the others when their wait is over, and a "show" gets through meanwhile.
    void silentConnectionsAreClosed() {
        server_->setConnectionLimits(std::chrono::milliseconds(1500), 3);
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 5; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(path_);
            QVERIFY(silent.back()->waitForConnected(2000));
        }
        const auto connected = [&](int from, int to) {
            return static_cast<int>(std::count_if(
                silent.begin() + from, silent.begin() + to,
                [](const auto& socket) { return socket->state() == QLocalSocket::ConnectedState; }));
        };
        QTRY_COMPARE(connected(0, 2), 0);
        QCOMPARE(connected(2, 5), 3);
        QVERIFY(showArrives(*server_, path_));
        QTRY_COMPARE_WITH_TIMEOUT(connected(2, 5), 0, 5000);
    }

    void sendingWithoutServerGivesUp() { QVERIFY(!sendShowToRunningInstance(path_ + "-nobody", 500, 500)); }

    // Each user's channel lies in their own runtime directory, readable and writable by them alone, so
    // another user's client neither reaches nor replaces it.
    void channelIsTheUsersOwn() {
        QCOMPARE(path_, runtime_->dir.filePath("MorvaneInstanceServer"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path_).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_mode & 077, 0u);

        RuntimeDir other;
        NamedMutex otherLock(lockName);
        QVERIFY(otherLock.owned());
        const QString otherPath = instanceServerPath();
        QVERIFY(otherPath != path_);
        InstanceServer otherServer;
        QVERIFY(otherServer.listen(otherPath, otherLock));
        QVERIFY(showArrives(otherServer, otherPath));
        QVERIFY(QFileInfo::exists(path_));
        QVERIFY(showArrives(*server_, path_));
        runtime_->use();
    }

    // Without the instance lock the path belongs to the running instance, which keeps its channel.
    void secondServerWithoutTheLockDoesNotTakeOver() {
        NamedMutex second(lockName);
        QVERIFY(!second.owned());
        InstanceServer intruder;
        QVERIFY(!intruder.listen(path_, second));
        QSignalSpy intruderSpy(&intruder, &InstanceServer::showRequested);
        QVERIFY(showArrives(*server_, path_));
        QCOMPARE(intruderSpy.count(), 0);
    }

    // A killed instance leaves its socket behind; the next one, holding the lock, listens there again.
    void staleSocketIsReplacedUnderTheLock() {
        RuntimeDir fresh;
        const QString path = instanceServerPath();
        QVERIFY(leaveStaleSocket(path));
        {
            NamedMutex held(lockName);
            QVERIFY(held.owned());
            NamedMutex notHeld(lockName);
            InstanceServer early;
            QVERIFY(!early.listen(path, notHeld));
            QVERIFY(QFileInfo::exists(path));
            InstanceServer next;
            QVERIFY(next.listen(path, held));
            QVERIFY(showArrives(next, path));
        }
        runtime_->use();
    }
};

QTEST_MAIN(InstanceChannelTest)
#include "instance_channel_test.moc"
