// The home page in the real client's window: the local service in this process, the demo
// account signed in; the service's banners, news and figures, this machine's processor and
// memory, a stored last session and its rating through the satisfaction pop-over, a banner's
// web link, and the help page's signed-in FAQ.
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <memory>

#include "controllers/app_controller.h"
#include "controllers/profile_controller.h"
#include "controllers/sys_mon_controller.h"
#include "core/settings/disk_storage.h"
#include "performance/host_readings.h"
#include "platform/win/shell_execute.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/temp_dirs.h"

using client_window::findNamed;
using client_window::findShownText;

class HomeWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    std::shared_ptr<RecordingShellLauncher> browser_ = std::make_shared<RecordingShellLauncher>();

public:
    // The service's alert and the sign-on notice are toasts over the page; the picture is of the page.
    HomeWindowTest()
        : WindowTestCase({.prefix = "home-window", .width = WindowShots::Width::Left, .closeToasts = true}) {}

private:
    devservice::DevService& service() const { return client_.local().service(); }
    void navigate(const QString& source, const QString& name) {
        client_window::navigate(window(), source, name);
    }
    QString serviceOrigin() const { return QStringLiteral("https://127.0.0.1:%1").arg(service().port()); }
    bool browserOpened(const QString& address) const {
        const auto requests = browser_->requests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const ShellRequest& request) { return request.file == address; });
    }
    bool analyticsHolds(const QString& part) const {
        const auto bodies = service().recorder().sink_bodies("analytics");
        return std::any_of(bodies.begin(), bodies.end(), [&](const std::string& body) {
            return QString::fromStdString(body).contains(part);
        });
    }

private slots:
    void initTestCase() {
        setShellLauncher(browser_);
        // The machines these tests run on are virtual ones; the monitor shows their figures all the same.
        SysMonController::setInstanceSources({{}, [] { return false; }, {}, {}});
        client_.start(
            lines_, testing_support::localServiceOptions(),
            [](testing_support::LibraryWithLocalService& local, testing_support::TempSettings& settings,
               CommandLineInterface& commandLine) {
                // A session of Counter-Strike 2 (application 1 of the service's data) from an earlier run.
                QVERIFY(settings->state.last_session_data.write(QStringLiteral(
                    R"({"appId":1,"connectionId":"window-conn-1","duration":"01:02:05","minPing":18,)"
                    R"("maxPing":40,"avgPing":24,"avgJitter":2,"pktLossPerc":0})")));
                // The portal's single sign-on is the local service's too; web pages go to the recorder.
                commandLine.portalapi = "127.0.0.1:" + std::to_string(local.service().port());
            });
        QVERIFY(window());
        singleton<SysMonController>("SysMonController")->setEnabled(true);
        // The news is read when the page is made: open it anew now that the remote configuration is here.
        QTRY_VERIFY_WITH_TIMEOUT(!singleton<AppController>("AppController")->homepageNewsblogJson().isEmpty(),
                                 30000);
        navigate(QStringLiteral("views/Help/Help.qml"), QStringLiteral("Help"));
        navigate(QStringLiteral("views/HomePage/HomePage.qml"), QStringLiteral("HomePage"));
    }
    void init() { QVERIFY(window()); }
    void cleanupTestCase() {
        WindowTestCase::cleanupTestCase();
        setShellLauncher(nullptr);
    }

    void serviceContentShows() {
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(page(), QStringLiteral("Local service ready")), 10000);
        // The statistics document's figures, as the about section formats them.
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(page(), QStringLiteral("1M+")), 30000);
        QVERIFY(findShownText(page(), QStringLiteral("2K+")));
        QVERIFY(findShownText(page(), QStringLiteral("12")));
        // The post's picture comes from the service the client talks to.
        QQuickItem* picture = findNamed(page(), QStringLiteral("newsImage"));
        QVERIFY(picture);
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1 /* Image.Ready */, 30000);
        QCOMPARE(picture->property("source").toUrl().toString(),
                 serviceOrigin() + QStringLiteral("/banners/news-local-service.png"));
        shoot("home");
    }

    void thisMachineShows() {
        const HostReadings readings;
        const QString cpu = readings.cpuName();
        QQuickItem* block = findNamed(page(), QStringLiteral("yourComputer"));
        QVERIFY(block);
        if (cpu.isEmpty()) {
            // No processor name: the monitor is unavailable and its block stays hidden.
            QVERIFY(!block->isVisible());
            return;
        }
        QTRY_VERIFY(block->isVisible());
        QQuickItem* cpuCard = findNamed(page(), QStringLiteral("cpuInfoCard"));
        QQuickItem* ramCard = findNamed(page(), QStringLiteral("ramInfoCard"));
        QTRY_COMPARE_WITH_TIMEOUT(cpuCard->property("hardwareName").toString(), cpu, 5000);
        const auto memory = readings.memory();
        QVERIFY(memory);
        QTRY_COMPARE_WITH_TIMEOUT(ramCard->property("hardwareTotal").toInt(), memory->totalMiB, 5000);
        for (QQuickItem* card : {cpuCard, ramCard}) {
            const int usage = card->property("hardwareUsage").toInt();
            QVERIFY2(usage >= 0 && usage <= 100, qPrintable(QString::number(usage)));
        }
    }

    void lastSessionRated() {
        QQuickItem* name = findNamed(page(), QStringLiteral("lastSessionAppName"));
        QTRY_VERIFY_WITH_TIMEOUT(name && client_window::readText(name) == QStringLiteral("Counter-Strike 2"),
                                 10000);
        QVERIFY(findShownText(page(), QStringLiteral("01:02:05")));
        // The game's icon from the service replaces the default picture.
        QQuickItem* icon = findNamed(page(), QStringLiteral("lastSessionAppIcon"));
        QVERIFY(icon);
        QTRY_VERIFY_WITH_TIMEOUT(
            icon->property("source").toString().startsWith(QStringLiteral("image://appicon/")) &&
                icon->property("status").toInt() == 1 /* Image.Ready */,
            30000);
        click(findNamed(page(), QStringLiteral("openPopOverCSATButtonMouseArea")));
        QQuickItem* great = nullptr;
        QTRY_VERIFY((great = findNamed(root(), QStringLiteral("rateEmojiButton2"))) && great->isVisible());
        // The pop-over opens expanded with an animation: the faces are clicked where they come to rest.
        QTest::qWait(600);
        click(great);
        QTRY_VERIFY(great->property("checked").toBool());
        click(findNamed(root(), QStringLiteral("sendButton")));
        QQuickItem* faces = findNamed(page(), QStringLiteral("popOverCSATVisualAnswer"));
        QTRY_VERIFY_WITH_TIMEOUT(faces && faces->isVisible(), 15000);
        QQuickItem* face = findNamed(faces, QStringLiteral("face_great"));
        QVERIFY(face);
        QVERIFY(face->property("source").toString().endsWith(QStringLiteral("great_selected.png")));
        QVERIFY(!findNamed(page(), QStringLiteral("openPopOverCSATButton"))->isVisible());
        shoot("rated");
    }

    // The service's banners reach the carousel with their labels, pictures and actions. The
    // carousel reads the list when the page is made, so the page is opened anew once it is here.
    void serviceBannersReachTheCarousel() {
        auto* controller = singleton<AppController>("AppController");
        QTRY_VERIFY_WITH_TIMEOUT(
            controller->remoteBannersJson().contains(QStringLiteral("local-service-welcome")), 30000);
        navigate(QStringLiteral("views/Help/Help.qml"), QStringLiteral("Help"));
        navigate(QStringLiteral("views/HomePage/HomePage.qml"), QStringLiteral("HomePage"));
        QQuickItem* carousel = findNamed(page(), QStringLiteral("bannerCarousel"));
        QVERIFY(carousel);
        QVariantMap welcome;
        const auto shown = [carousel] {
            QVariant data = carousel->property("bannersData");
            if (data.metaType() == QMetaType::fromType<QJSValue>())
                data = data.value<QJSValue>().toVariant();
            return data.toMap().value(QStringLiteral("local-service-welcome")).toMap();
        };
        QTRY_VERIFY(!(welcome = shown()).isEmpty());
        const auto english =
            welcome.value(QStringLiteral("available_locales")).toMap().value(QStringLiteral("en_US")).toMap();
        QCOMPARE(english.value(QStringLiteral("primary_action_text")).toString(),
                 QStringLiteral("Learn more"));
        QVERIFY(english.value(QStringLiteral("body_image_url"))
                    .toString()
                    .endsWith(QStringLiteral("/welcome.png")));
        const auto action = welcome.value(QStringLiteral("primary_button_action")).toMap();
        QCOMPARE(action.value(QStringLiteral("type")).toString(), QStringLiteral("open_url"));
        QCOMPARE(action.value(QStringLiteral("url")).toString(),
                 QStringLiteral("https://morvane.test/local"));
        QCOMPARE(action.value(QStringLiteral("event")).toString(), QStringLiteral("banner_home_click"));

        // The service's banner for Brazil is not for this German account; the other three keep
        // their slides, so every picture came from the service the client talks to.
        auto* profile = singleton<ProfileController>("ProfileController");
        QCOMPARE(profile->country(), QStringLiteral("DE"));
        QCOMPARE(profile->affiliateId(), QStringLiteral("0"));
        QVERIFY(controller->remoteBannersJson().contains(QStringLiteral("brazil-servers")));
        QVERIFY(!shown().isEmpty());
        QVariant all = carousel->property("bannersData");
        if (all.metaType() == QMetaType::fromType<QJSValue>())
            all = all.value<QJSValue>().toVariant();
        QVERIFY(!all.toMap().contains(QStringLiteral("brazil-servers")));
        auto* swipe = qvariant_cast<QObject*>(carousel->property("swipeView"));
        QVERIFY(swipe);
        QQuickItem* picture = findNamed(carousel, QStringLiteral("bannerImage"));
        QVERIFY(picture);
        QTRY_COMPARE_WITH_TIMEOUT(picture->property("status").toInt(), 1 /* Image.Ready */, 30000);
        QVERIFY(picture->property("source").toUrl().toString().startsWith(serviceOrigin() + "/banners/"));
        QCOMPARE(swipe->property("count").toInt(), 3);
    }

    // The lower sections with the service's data: its figures, the latest applications with
    // their icons and the help centre.
    void lowerSectionsShow() {
        QQuickItem* flickable = findNamed(page(), QStringLiteral("pageFlickable"));
        QVERIFY(flickable);
        const qreal end = flickable->property("contentHeight").toReal() - flickable->height();
        flickable->setProperty("contentY", std::max<qreal>(0, end));
        shoot("lower");
        flickable->setProperty("contentY", 0);
    }

    // The welcome banner's button opens its web address in the browser and its event reaches
    // the service's analytics.
    void bannerButtonOpensItsAddress() {
        QQuickItem* carousel = findNamed(page(), QStringLiteral("bannerCarousel"));
        QVERIFY(carousel);
        auto* timer = qvariant_cast<QObject*>(carousel->property("autoSwipeTimer"));
        auto* swipe = qvariant_cast<QObject*>(carousel->property("swipeView"));
        QVERIFY(timer && swipe);
        QVERIFY(QMetaObject::invokeMethod(timer, "stop"));
        swipe->setProperty("currentIndex", 0);
        QQuickItem* label = findNamed(carousel, QStringLiteral("bannerButtonText"));
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Learn more"));
        shoot("banner");
        click(findNamed(carousel, QStringLiteral("bannerButton")));
        QTRY_VERIFY(browserOpened(QStringLiteral("https://morvane.test/local")));
        // Analytics sends its batch some seconds after the first event.
        QTRY_VERIFY_WITH_TIMEOUT(analyticsHolds(QStringLiteral("banner_home_click")), 30000);
        QVERIFY(analyticsHolds(QStringLiteral("\"campaign\":\"local_service\"")));
    }

    // The help page's knowledge base asks the portal for a signed-in address with the session's
    // token and opens the address it answers.
    void faqTileSignsIn() {
        // The links the pages build on the site (blog, knowledge base, tickets) start at the service.
        QCOMPARE(window()->property("websiteUrl").toString(), serviceOrigin());
        navigate(QStringLiteral("views/Help/Help.qml"), QStringLiteral("Help"));
        shoot("help");
        click(findNamed(page(), QStringLiteral("helpTileFAQ")));
        const QString expected =
            serviceOrigin() + QStringLiteral(
                                  "/knowledgebase?utm_source=Software_V5&utm_medium=General"
                                  "&utm_campaign=stay_in_blog_post");
        QTRY_VERIFY_WITH_TIMEOUT(browserOpened(expected), 15000);
        const auto requests = service().recorder().requests();
        const auto signOn = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.method == "POST" &&
                   request.target.rfind("/auth/sso?path=knowledgebase%3F", 0) == 0;
        });
        QVERIFY(signOn != requests.end());
        const auto authorization = signOn->headers.find("authorization");
        QVERIFY(authorization != signOn->headers.end());
        QCOMPARE(QString::fromStdString(authorization->second),
                 QStringLiteral("Bearer ") + singleton<ProfileController>("ProfileController")->authToken());
    }
};

QTEST_APPLESS_MAIN(HomeWindowTest)
#include "home_window_test.moc"
