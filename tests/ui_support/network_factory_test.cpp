#include <QNetworkReply>
#include <QTest>
#include <memory>

#include "core/reply_limit.h"
#include "tests/support/endless_tls_peer.h"
#include "ui_support/network_factory.h"

// The QML engine's requests (its XMLHttpRequests and pictures) keep whole bodies: a peer that
// streams without end is cut off at the picture limit, whoever reads the reply.
class NetworkFactoryTest : public QObject {
    Q_OBJECT
private slots:
    void anEndlessAnswerToThePagesIsCutOff() {
        testing_support::EndlessHttpPeer peer({});
        CustomNetworkAccessManagerFactory factory;
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QNetworkReply* reply = manager->get(QNetworkRequest(QUrl(peer.url("/portal"))));
        // As the engine's XMLHttpRequest does: every byte taken as it comes.
        QByteArray taken;
        connect(reply, &QNetworkReply::readyRead, reply, [&] { taken += reply->readAll(); });
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 60000);
        QCOMPARE(reply_limit::replyError(reply), QNetworkReply::UnknownContentError);
        QVERIFY(taken.size() <= 3 * reply_limit::picture);
        QCOMPARE(reply->request().attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false);
        const std::string stopped = testing_support::stoppedReadingNear(peer, reply_limit::picture);
        QVERIFY2(stopped.empty(), stopped.c_str());
    }
};

QTEST_GUILESS_MAIN(NetworkFactoryTest)
#include "network_factory_test.moc"
