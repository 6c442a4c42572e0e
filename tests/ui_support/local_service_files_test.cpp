#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "model/initial_data.h"
#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/temp_settings.h"
#include "tests/ui_support/support_test_host.h"
#include "ui_support/cached_image_provider.h"
#include "ui_support/icon_cache.h"

// The icons and banner images the local service serves, fetched the way the
// client fetches them.
class LocalServiceFilesTest : public QObject {
    Q_OBJECT
private:
    QString url(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(service_->port()).arg(path);
    }

    std::unique_ptr<devservice::DevService> service_;
    std::unique_ptr<testing_support::ScopedEnvDir> cacheHome_;
    std::unique_ptr<TestUiSupportHost> host_;

private slots:
    void initTestCase() { QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile()))); }
    void init() {
        service_ = std::make_unique<devservice::DevService>(testing_support::localServiceOptions());
        cacheHome_ = std::make_unique<testing_support::ScopedEnvDir>("XDG_CACHE_HOME");
        host_ = std::make_unique<TestUiSupportHost>();
    }
    void cleanup() {
        host_.reset();
        service_.reset();
        cacheHome_.reset();
    }

    void applicationIconsArriveAsImages() {
        testing_support::TempSettings settings;
        InitialData data;
        for (const auto& entry : service_->data().apps) {
            const auto& app = entry.as_object();
            const auto& icon = app.at("icon").as_object();
            auto description = std::make_shared<libmorvane::AppDescription>();
            description->id = static_cast<std::int32_t>(app.at("id").as_int64());
            // The data names the service's usual port; this one listens elsewhere.
            const std::string path(icon.at("url").as_string().subview().substr(
                icon.at("url").as_string().subview().find("/icons/")));
            description->icon_url = url(QString::fromStdString(path)).toStdString();
            description->icon_hash = std::string(icon.at("hash").as_string());
            AppInfo info;
            info.id = description->id;
            info.description = description;
            data.apps.push_back(info);
        }
        QCOMPARE(int(data.apps.size()), 13);
        IconCache cache(nullptr, &settings.storage());
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        cache.load_local_paths(data);
        cache.sync(data);
        QVERIFY(completed.wait(20000));
        for (const AppInfo& app : data.apps) {
            QCOMPARE(cache.get_icon(libmorvane::AppID{app.id, false}).size(), QSize(64, 64));
        }
    }

    void bannersComeFromBothHosts() {
        CachedImageProvider provider({url("/banners/"), url("/banners-fallback/"), "127.0.0.1"});
        for (const QString& id : {url("/banners/welcome.png"), url("/banners-fallback/community.png")}) {
            std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, {}));
            QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
            QVERIFY(finished.wait(20000));
            std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
            QCOMPARE(texture->image().size(), QSize(1200, 400));
        }
    }
};

QTEST_MAIN(LocalServiceFilesTest)
#include "local_service_files_test.moc"
