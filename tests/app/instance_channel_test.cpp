#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include "app/instance_channel.h"

class InstanceChannelTest : public QObject {
    Q_OBJECT
private:
    QString name_;
    InstanceServer* server_ = nullptr;

    // Writes the chunks with a pause between them and waits until the server hangs up.
    bool sendChunks(const QList<QByteArray>& chunks) {
        QLocalSocket socket;
        socket.connectToServer(name_);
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
        name_ = "morvane-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        server_ = new InstanceServer;
        QVERIFY(server_->listen(name_));
    }
    void cleanup() { delete server_; }

    void showReachesTheRunningInstance() {
        QSignalSpy spy(server_, &InstanceServer::showRequested);
        bool sent = false;
        // The sender blocks, so let it run while this thread's event loop serves the server.
        QTimer::singleShot(0, [&] { sent = sendShowToRunningInstance(name_, 2000, 2000); });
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

    void sendingWithoutServerGivesUp() {
        QVERIFY(!sendShowToRunningInstance("morvane-test-nobody-" + QUuid::createUuid().toString(), 500, 500));
    }

    void staleServerNameIsReclaimed() {
        InstanceServer second;
        QVERIFY(second.listen(name_));
        QSignalSpy spy(&second, &InstanceServer::showRequested);
        QTimer::singleShot(0, [&] { sendShowToRunningInstance(name_, 2000, 2000); });
        QTRY_COMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(InstanceChannelTest)
#include "instance_channel_test.moc"
