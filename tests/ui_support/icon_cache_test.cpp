#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <thread>

#include "core/settings/disk_storage.h"
#include "model/initial_data.h"
#include "tests/support/endless_tls_peer.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "tests/ui_support/http_test_server.h"
#include "tests/ui_support/support_test_host.h"
#include "tests/ui_support/test_images.h"
#include "ui_support/app_icon_provider.h"
#include "ui_support/file_downloader.h"
#include "ui_support/icon_cache.h"

namespace {

QByteArray png(Qt::GlobalColor colour) {
    return pngBytes({8, 8}, colour);
}

libmorvane::AppID app(int id) {
    return {id, false};
}

}  // namespace

class IconCacheTest : public QObject {
    Q_OBJECT
private:
    // Applications 1..count whose icons the server holds at /icons/<id>.png with hash "h<id>".
    InitialData apps(int count, const QString& hashPrefix = "h") {
        InitialData data;
        for (int id = 1; id <= count; ++id) {
            addApp(data, id, server_->url(QString("/icons/%1.png").arg(id)),
                   hashPrefix + QString::number(id));
            server_->setReply(QString("/icons/%1.png").arg(id), {200, png(Qt::red), "image/png"});
        }
        return data;
    }
    static void addApp(InitialData& data, int id, const QString& url, const QString& hash) {
        auto description = std::make_shared<libmorvane::AppDescription>();
        description->id = id;
        description->icon_url = url.toStdString();
        description->icon_hash = hash.toStdString();
        AppInfo info;
        info.id = id;
        info.description = description;
        data.apps.push_back(info);
    }
    std::unique_ptr<IconCache> makeCache(int maxRunning = 10) {
        auto cache = std::make_unique<IconCache>(nullptr, &settings_->storage(), maxRunning);
        host_->cache = cache.get();
        return cache;
    }
    QStringList iconRequests() const {
        QStringList paths;
        for (const QString& path : server_->requests()) {
            if (path.startsWith("/icons/")) {
                paths << path.mid(7).chopped(4);
            }
        }
        return paths;
    }
    // A session's start as the network-map task makes it, until every download has ended.
    static bool syncAndWait(IconCache& cache, const InitialData& data) {
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        cache.load_local_paths(data);
        cache.sync(data);
        return completed.wait(10000);
    }
    QString iconDir() const { return cacheHome_->path() + "/Morvane/morvane_client_base_icons"; }
    int storedRows(int id) {
        std::lock_guard lock(settings_->storage().mutex);
        QSqlQuery query(settings_->storage().database);
        query.exec(QString("SELECT COUNT(*) FROM icons WHERE app_id=%1").arg(id));
        return query.next() ? query.value(0).toInt() : -1;
    }

    std::unique_ptr<testing_support::ScopedEnvDir> cacheHome_;
    std::unique_ptr<testing_support::TempSettings> settings_;
    std::unique_ptr<HttpTestServer> server_;
    std::unique_ptr<TestUiSupportHost> host_;
    SharedLogLines* log_ = nullptr;

private slots:
    void init() {
        cacheHome_ = std::make_unique<testing_support::ScopedEnvDir>("XDG_CACHE_HOME");
        settings_ = std::make_unique<testing_support::TempSettings>();
        server_ = std::make_unique<HttpTestServer>();
        host_ = std::make_unique<TestUiSupportHost>();
        host_->store = &settings_->storage();
        log_ = Log::create()->addWriter<SharedLogLines>().get();
    }
    void cleanup() {
        if (QTest::currentTestFailed()) {
            for (const auto& line : log_->lines()) {
                qWarning("log: %s", line.c_str());
            }
        }
        host_.reset();
        server_.reset();
        settings_.reset();
        cacheHome_.reset();
        Log::resetForTesting();
    }

    void tenRunAtOnceAndTheNewestWaitingStartsNext() {
        const InitialData data = apps(12);
        auto cache = makeCache();
        QSignalSpy completed(cache.get(), &IconCache::icon_cache_completed);
        cache->load_local_paths(data);
        cache->sync(data);
        QCOMPARE(cache->running_downloads(), 10);
        QVERIFY(!cache->has_icon(app(12)));
        QVERIFY(completed.wait(10000));
        QTRY_COMPARE(iconRequests().size(), 12);
        QCOMPARE(iconRequests().mid(10), QStringList({"12", "11"}));
        QCOMPARE(completed.size(), 1);
        for (int id = 1; id <= 12; ++id) {
            QVERIFY(cache->has_icon(app(id)));
            QCOMPARE(storedRows(id), 1);
        }
        QCOMPARE(QFileInfo(iconDir()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    void aWaitingRequestMovesToTheFrontAndIsAnswered() {
        const InitialData data = apps(3);
        auto cache = makeCache(1);
        cache->load_local_paths(data);
        cache->sync(data);
        IconCacheRequestTracker* tracker = cache->request_icon(app(2));
        QSignalSpy answer(tracker, &IconCacheRequestTracker::icon_result);
        QVERIFY(log_->contains("[IconCache] Download 2 already in progress"));
        QVERIFY(answer.wait(10000));
        QCOMPARE(answer[0][0].value<libmorvane::AppID>().id, 2);
        QCOMPARE(answer[0][1].toBool(), true);
        QTRY_COMPARE(iconRequests(), QStringList({"1", "2", "3"}));
    }

    void trackersAnswerInRequestOrderOnceEach() {
        const InitialData data = apps(1);
        auto cache = makeCache();
        cache->load_local_paths(data);
        cache->sync(data);
        QStringList order;
        for (const QString& name : {"a", "b", "c"}) {
            connect(cache->request_icon(app(1)), &IconCacheRequestTracker::icon_result, this,
                    [&order, name](libmorvane::AppID, bool ok) { order << name + (ok ? "+" : "-"); });
        }
        QTRY_COMPARE(order, QStringList({"a+", "b+", "c+"}));
        QTest::qWait(50);
        QCOMPARE(order.size(), 3);
    }

    void readyIconAnswersFromTheEventLoopAndUnknownNever() {
        const InitialData data = apps(1);
        auto cache = makeCache();
        QVERIFY(syncAndWait(*cache, data));
        IconCacheRequestTracker* ready = cache->request_icon(app(1));
        QSignalSpy answer(ready, &IconCacheRequestTracker::icon_result);
        QCOMPARE(answer.size(), 0);
        QVERIFY(answer.wait(1000));
        QCOMPARE(answer[0][1].toBool(), true);

        IconCacheRequestTracker* unknown = cache->request_icon(app(99));
        QSignalSpy never(unknown, &IconCacheRequestTracker::icon_result);
        QVERIFY(log_->contains("[IconCache] Unknown app icon: 99"));
        QVERIFY(!never.wait(200));
    }

    void storedIconsSurviveSessionsUntilTheServiceChangesThem() {
        InitialData data = apps(2);
        addApp(data, 42, server_->url("/icons/noext"), "h42");
        server_->setReply("/icons/noext", {200, png(Qt::blue), "image/png"});
        {
            auto first = makeCache();
            QSignalSpy completed(first.get(), &IconCache::icon_cache_completed);
            first->load_local_paths(data);
            first->sync(data);
            QVERIFY(completed.wait(10000));
            QCOMPARE(first->get_local_path(app(42)), iconDir() + "/app42.");
            QCOMPARE(first->get_icon(app(42)).pixelColor(0, 0), QColor(Qt::blue));
        }
        const int before = server_->requests().size();
        data.apps[1].description = std::make_shared<libmorvane::AppDescription>(*data.apps[1].description);
        std::const_pointer_cast<libmorvane::AppDescription>(data.apps[1].description)->icon_hash = "changed";
        auto second = makeCache();
        QSignalSpy completed(second.get(), &IconCache::icon_cache_completed);
        second->load_local_paths(data);
        QVERIFY(second->has_icon(app(1)));
        QVERIFY(!second->has_icon(app(2)));
        second->sync(data);
        QVERIFY(completed.wait(10000));
        QCOMPARE(server_->requests().mid(before), QStringList({"/icons/2.png"}));
        QCOMPARE(storedRows(2), 1);
        std::lock_guard lock(settings_->storage().mutex);
        QSqlQuery query(settings_->storage().database);
        QVERIFY(query.exec("SELECT file_hash FROM icons WHERE app_id=2") && query.next());
        QCOMPARE(query.value(0).toString(), QString("changed"));
    }

    void olderFileIsNotReadyWhileItsDownloadRuns() {
        const InitialData data = apps(1);
        auto cache = makeCache();
        QVERIFY(syncAndWait(*cache, data));
        std::const_pointer_cast<libmorvane::AppDescription>(data.apps[0].description)->icon_hash = "new";
        auto next = makeCache();
        next->load_local_paths(data);
        next->sync(data);
        QVERIFY(QFile::exists(iconDir() + "/app1.png"));
        QVERIFY(!next->has_icon(app(1)));
    }

    void corruptedIconIsDeletedAndFetchedAgainOnce() {
        const InitialData data = apps(1);
        server_->setReply("/icons/1.png", {200, "not an image", "image/png"});
        auto cache = makeCache();
        QSignalSpy completed(cache.get(), &IconCache::icon_cache_completed);
        cache->load_local_paths(data);
        cache->sync(data);
        QVERIFY(completed.wait(10000));
        AppIconImageProvider provider;
        QSize size;
        QVERIFY(provider.requestImage("1", &size, {32, 32}).isNull());
        QVERIFY(log_->contains("Icon is corrupted: " + (iconDir() + "/app1.png").toStdString()));
        QVERIFY(!QFile::exists(iconDir() + "/app1.png"));
        QVERIFY(completed.wait(10000));
        QCOMPARE(server_->hits("/icons/1.png"), 2);
        QVERIFY(cache->get_icon(app(1)).isNull());
        QTest::qWait(200);
        QCOMPARE(server_->hits("/icons/1.png"), 2);
        QVERIFY(!QFile::exists(iconDir() + "/app1.png"));

        server_->setReply("/icons/1.png", {200, png(Qt::green), "image/png"});
        auto fresh = makeCache();
        QVERIFY(syncAndWait(*fresh, data));
        const QImage served = provider.requestImage("1", &size, {64, 64});
        QCOMPARE(size, QSize(8, 8));
        QCOMPARE(served.pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(provider.requestImage("abc", &size, {}).isNull());
    }

    void iconReadOnTheLoaderThreadIsRepairedOnTheCachesThread() {
        const InitialData data = apps(1);
        server_->setReply("/icons/1.png", {200, "not an image", "image/png"});
        auto cache = makeCache();
        QVERIFY(syncAndWait(*cache, data));
        QImage fromLoader;
        std::thread loader([&] { fromLoader = cache->get_icon(app(1)); });
        loader.join();
        QVERIFY(fromLoader.isNull());
        QCOMPARE(server_->hits("/icons/1.png"), 1);
        QTRY_COMPARE(server_->hits("/icons/1.png"), 2);
    }

    void providerBeforeTheCacheExistsLogsAndGivesNothing() {
        AppIconImageProvider provider;
        QVERIFY(provider.requestImage("17", nullptr, {}).isNull());
        QVERIFY(log_->contains("App icons not available yet"));
    }

    // An icon is a small picture: one that never ends fails at the icon's own limit, far below an
    // installer's, and leaves no file.
    void anEndlessIconFailsAtItsOwnLimit() {
        testing_support::EndlessHttpPeer peer({});
        InitialData data;
        addApp(data, 7, peer.url("/icons/7.png"), "h7");
        auto cache = makeCache();
        cache->load_local_paths(data);
        QSignalSpy completed(cache.get(), &IconCache::icon_cache_completed);
        cache->sync(data);
        IconCacheRequestTracker* tracker = cache->request_icon(app(7));
        QSignalSpy answer(tracker, &IconCacheRequestTracker::icon_result);
        QVERIFY(completed.wait(60000));
        QCOMPARE(answer.size(), 1);
        QCOMPARE(answer[0][1].toBool(), false);
        QVERIFY(log_->contains("[IconCache] Cannot download icon: The download of \"" +
                               peer.url("/icons/7.png").toStdString() + "\" is larger than " +
                               std::to_string(IconCache::iconSizeLimit) + " bytes"));
        QVERIFY(IconCache::iconSizeLimit < FileDownloader::defaultSizeLimit / 64);
        QCOMPARE(QDir(iconDir()).entryList(QDir::Files), QStringList());
        const std::string stopped = testing_support::stoppedReadingNear(peer, IconCache::iconSizeLimit);
        QVERIFY2(stopped.empty(), stopped.c_str());
    }

    void failedRowWriteFreesItsSlotAndAnswersWithFailure() {
        const InitialData data = apps(2);
        auto cache = makeCache(1);
        cache->load_local_paths(data);
        QCOMPARE(settings_->execute(
                     "CREATE TRIGGER no_insert BEFORE INSERT ON icons BEGIN SELECT RAISE(FAIL, 'full'); END"),
                 QString());
        QSignalSpy completed(cache.get(), &IconCache::icon_cache_completed);
        cache->sync(data);
        IconCacheRequestTracker* tracker = cache->request_icon(app(1));
        QSignalSpy answer(tracker, &IconCacheRequestTracker::icon_result);
        QVERIFY(completed.wait(10000));
        QCOMPARE(answer.size(), 1);
        QCOMPARE(answer[0][1].toBool(), false);
        QCOMPARE(cache->running_downloads(), 0);
        QVERIFY(log_->contains("Cannot save icon due to internal database error: "));
        QCOMPARE(server_->requests().size(), 0);
    }

    void closingDropsWaitingDownloads() {
        const InitialData data = apps(8);
        auto cache = makeCache(3);
        QSignalSpy completed(cache.get(), &IconCache::icon_cache_completed);
        cache->load_local_paths(data);
        cache->sync(data);
        QCOMPARE(cache->running_downloads(), 3);
        host_->isClosing = true;
        QVERIFY(completed.wait(10000));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(cache->running_downloads(), 0);
        QTest::qWait(200);
        QCOMPARE(iconRequests(), QStringList({"1", "2", "3"}));
    }
};

QTEST_GUILESS_MAIN(IconCacheTest)
#include "icon_cache_test.moc"
