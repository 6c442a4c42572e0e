#include <QDir>
#include <QImage>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/command_line.h"
#include "core/reply_limit.h"
#include "tests/support/endless_tls_peer.h"
#include "tests/support/temp_dirs.h"
#include "tests/ui_support/http_test_server.h"
#include "tests/ui_support/support_test_host.h"
#include "tests/ui_support/test_images.h"
#include "ui_support/cached_image_provider.h"

namespace {

struct Answer {
    QImage image;
    QString error;
};

constexpr qint64 MiB = 1024 * 1024;

}  // namespace

class CachedImageProviderTest : public QObject {
    Q_OBJECT
private:
    Answer request(const QString& id, QSize size = {}, int timeoutMs = 10000) {
        std::unique_ptr<QQuickImageResponse> response(provider_->requestImageResponse(id, size));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        if (!finished.wait(timeoutMs)) {
            return {{}, "no answer"};
        }
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        return {texture ? texture->image() : QImage(), response->errorString()};
    }
    QString primary(const QString& name) const { return server_->url("/primary/" + name); }
    QStringList cacheFiles() const {
        return QDir(cacheHome_->path() + "/Morvane/morvane_images_cache").entryList(QDir::Files);
    }

    std::unique_ptr<testing_support::ScopedEnvDir> cacheHome_;
    std::unique_ptr<HttpTestServer> server_;
    std::unique_ptr<TestUiSupportHost> host_;
    std::unique_ptr<CachedImageProvider> provider_;

private slots:
    void init() {
        cacheHome_ = std::make_unique<testing_support::ScopedEnvDir>("XDG_CACHE_HOME");
        server_ = std::make_unique<HttpTestServer>();
        host_ = std::make_unique<TestUiSupportHost>();
        BannerHosts hosts{server_->url("/primary/"), server_->url("/fallback/"), "127.0.0.1"};
        provider_ = std::make_unique<CachedImageProvider>(
            hosts, BannerCacheTimings{std::chrono::milliseconds(10), std::chrono::milliseconds(50),
                                      std::chrono::milliseconds(5000)});
    }
    void cleanup() {
        provider_.reset();
        host_.reset();
        server_.reset();
        cacheHome_.reset();
        resetCommandLineForTesting();
    }

    void cachedImageIsServedWithoutAskingAgain() {
        server_->setReply("/primary/a.png", {200, pngBytes({4, 4}, Qt::red), "image/png"});
        QCOMPARE(request(primary("a.png")).image.pixelColor(0, 0), QColor(Qt::red));
        server_->setReply("/primary/a.png", {200, pngBytes({4, 4}, Qt::blue), "image/png"});
        QCOMPARE(request(primary("a.png")).image.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(server_->hits("/primary/a.png"), 1);
        QCOMPARE(cacheFiles().size(), 1);
        QVERIFY(cacheFiles().first().endsWith(".png"));
    }

    void debugBannersNeitherReadsNorWrites() {
        const char* argv[] = {"morvane", "--debug-banners"};
        parseCommandLine(2, argv);
        server_->setReply("/primary/d.png", {200, pngBytes({4, 4}, Qt::red), "image/png"});
        QVERIFY(!request(primary("d.png")).image.isNull());
        QVERIFY(!request(primary("d.png")).image.isNull());
        QCOMPARE(server_->hits("/primary/d.png"), 2);
        QCOMPARE(cacheFiles(), QStringList());
    }

    void requestedSizeScalesKeepingTheAspect_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("delivered");
        QTest::newRow("none") << QSize(0, 0) << QSize(600, 400);
        QTest::newRow("one side zero") << QSize(300, 0) << QSize(600, 400);
        QTest::newRow("fit") << QSize(300, 100) << QSize(150, 100);
    }
    void requestedSizeScalesKeepingTheAspect() {
        QFETCH(QSize, requested);
        QFETCH(QSize, delivered);
        server_->setReply("/primary/big.png", {200, pngBytes({600, 400}, Qt::green), "image/png"});
        QCOMPARE(request(primary("big.png"), requested).image.size(), delivered);
    }

    void resourcesLoadOrNameTheMissingOne() {
        const QString present = "qrc:/qt/qml/morvane/content/assets/images/default_process.png";
        QCOMPARE(request(present).image.size(), QSize(64, 64));
        const Answer missing = request("qrc:/banners/default.png");
        QVERIFY(missing.image.isNull());
        QCOMPARE(missing.error, QString("Loading the \"qrc:/banners/default.png\" image failed"));
        QCOMPARE(server_->requests(), QStringList());
    }

    void notFoundIsAskedOnceWithoutReport() {
        const Answer answer = request(primary("gone.png"));
        QVERIFY(answer.image.isNull());
        QVERIFY(!answer.error.isEmpty());
        QCOMPARE(server_->requests(), QStringList({"/primary/gone.png"}));
        QTest::qWait(50);
        QVERIFY(host_->tracked.empty());
    }

    void failingHostsAreSwitchedAndReportedOnce_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("primary first")
            << "" << QStringList({"/primary/x.png", "/primary/x.png", "/fallback/x.png", "/fallback/x.png"});
        QTest::newRow("VN starts on the fallback")
            << "VN"
            << QStringList({"/fallback/x.png", "/fallback/x.png", "/primary/x.png", "/primary/x.png"});
        QTest::newRow("vn is another country")
            << "vn"
            << QStringList({"/primary/x.png", "/primary/x.png", "/fallback/x.png", "/fallback/x.png"});
    }
    void failingHostsAreSwitchedAndReportedOnce() {
        QFETCH(QString, country);
        QFETCH(QStringList, order);
        host_->country = country;
        server_->setReply("/primary/x.png", {503, "busy", "text/plain"});
        server_->setReply("/fallback/x.png", {503, "busy", "text/plain"});
        QVERIFY(request(primary("x.png")).image.isNull());
        QCOMPARE(server_->requests(), order);
        QVERIFY(request(primary("x.png")).image.isNull());
        QCOMPARE(server_->requests().size(), 8);
        QTRY_COMPARE(host_->tracked.size(), size_t(1));
        QTest::qWait(50);
        QCOMPARE(host_->tracked.size(), size_t(1));
        QCOMPARE(host_->tracked[0].event, std::string("banner_image_fetch_failed"));
        QCOMPARE(host_->tracked[0].properties.front(),
                 std::make_pair(std::string("image"), primary("x.png").toStdString()));
    }

    // A picture that never ends fails each attempt near the picture limit, as a failing host does:
    // the hosts are switched and the failure reported once.
    void anEndlessPictureFailsAsAFailingHostDoes() {
        testing_support::EndlessHttpPeer peer({});
        BannerHosts hosts{peer.url("/primary/"), peer.url("/fallback/"), "127.0.0.1"};
        provider_ = std::make_unique<CachedImageProvider>(
            hosts, BannerCacheTimings{std::chrono::milliseconds(10), std::chrono::milliseconds(50),
                                      std::chrono::milliseconds(5000)});
        const Answer answer = request(peer.url("/primary/endless.png"), {}, 60000);
        QVERIFY(answer.image.isNull());
        QCOMPARE(answer.error, QString("body limit exceeded"));
        const std::string stopped = testing_support::stoppedReadingNear(peer, reply_limit::picture, 4);
        QVERIFY2(stopped.empty(), stopped.c_str());
        QTRY_COMPARE(host_->tracked.size(), size_t(1));
        QCOMPARE(host_->tracked[0].event, std::string("banner_image_fetch_failed"));
        QCOMPARE(cacheFiles(), QStringList());
    }

    void otherHostsRetryInPlaceWithoutReport() {
        BannerHosts hosts{"https://banners.invalid/", "https://fallback.invalid/", "banners.invalid"};
        provider_ = std::make_unique<CachedImageProvider>(
            hosts, BannerCacheTimings{std::chrono::milliseconds(10), std::chrono::milliseconds(50),
                                      std::chrono::milliseconds(5000)});
        server_->setReply("/other.png", {503, "busy", "text/plain"});
        QVERIFY(request(server_->url("/other.png")).image.isNull());
        QCOMPARE(server_->hits("/other.png"), 4);
        QTest::qWait(50);
        QVERIFY(host_->tracked.empty());
    }

    void fallbackImageIsCachedUnderThePrimaryId() {
        server_->setReply("/primary/f.png", {503, "busy", "text/plain"});
        server_->setReply("/fallback/f.png", {200, pngBytes({4, 4}, Qt::yellow), "image/png"});
        QCOMPARE(request(primary("f.png")).image.pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(request(primary("f.png")).image.pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(server_->requests().size(), 3);
    }

    void trimmingKeepsHalfTheLimit_data() {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<int>("files");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("deleted");
        QTest::newRow("large cache, roomy disk") << 1024 * MiB << 20 << 10 * MiB << 128 * MiB << 14;
        QTest::newRow("small disk") << 10 * MiB << 6 << 5 * MiB << 20 * MiB << 4;
    }
    void trimmingKeepsHalfTheLimit() {
        QFETCH(qint64, freeBytes);
        QFETCH(int, files);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, limit);
        QFETCH(int, deleted);
        std::vector<CachedImageProvider::CacheFile> oldestFirst;
        for (int i = 0; i < files; ++i) {
            oldestFirst.push_back({QString("f%1").arg(i), fileSize});
        }
        const qint64 size = files * fileSize;
        QCOMPARE(CachedImageProvider::trimLimit(freeBytes, size), limit);
        const auto doomed = CachedImageProvider::filesToTrim(oldestFirst, size, limit);
        QCOMPARE(int(doomed.size()), deleted);
        QCOMPARE(doomed.front().path, QString("f0"));
        QVERIFY(size - deleted * fileSize <= limit / 2);
    }

    void sizeTexts_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << quint64(1023) << "1023 B";
        QTest::newRow("one KB") << quint64(1024) << "1 KB";
        QTest::newRow("fraction") << quint64(1536) << "1.5 KB";
        QTest::newRow("no exponent") << quint64(1000 * 1024) << "1000 KB";
        QTest::newRow("one MB") << quint64(1048576) << "1 MB";
        QTest::newRow("limit") << quint64(134217728) << "128 MB";
    }
    void sizeTexts() {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(formatFileSize(bytes), text);
    }
};

QTEST_MAIN(CachedImageProviderTest)
#include "cached_image_provider_test.moc"
