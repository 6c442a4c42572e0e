// The game page in the real client's window: the local service in this process, the demo
// account signed in, routes chosen, drawn, applied and stopped with the mouse as a user would.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include "morvane_test_paths.h"

#include "controllers/app_controller.h"
#include "controllers/game_page_controller.h"
#include "model/app.h"
#include "model/apps_registry.h"
#include "tests/app/app_test_support.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/service_data_copy.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findShownText;

constexpr int UnroutableServerId = 399;
constexpr auto ShapedLatency = std::chrono::milliseconds(40);

QJsonDocument readJson(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll());
}

void writeJson(const QString& path, const QJsonDocument& document) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(document.toJson());
}

// One more European server of Counter-Strike 2 in the service's data at `to`, in a data centre
// that no bridge reaches, so no route to it can be estimated.
void addUnroutableServer(const QString& to) {
    QJsonObject world = readJson(to + "/world.json").object();
    const auto append = [&world](const char* key, const QJsonObject& entry) {
        QJsonArray list = world[key].toArray();
        list.append(entry);
        world[key] = list;
    };
    append("cities", {{"id", 99}, {"name", "Reykjavik"}, {"continent", "EU"}});
    append("datacenters", {{"id", 199},
                           {"city_id", 99},
                           {"name", "rkv1"},
                           {"subnets", QJsonArray{"127.10.99.0/24"}},
                           {"ping", QJsonObject{{"address", "127.10.99.1"}, {"method", "icmp"}}},
                           {"bridges", QJsonArray{}},
                           {"remote_pings", QJsonArray{}}});
    append("final_servers", {{"id", UnroutableServerId},
                             {"name", "Reykjavik #1"},
                             {"alias", "rkv-1"},
                             {"group", "eu-west"},
                             {"country_code", "IS"},
                             {"continent", "EU"},
                             {"ipv6", false},
                             {"datacenter", 199}});
    writeJson(to + "/world.json", QJsonDocument(world));

    QJsonDocument appsDocument = readJson(to + "/apps.json");
    const bool wrapped = appsDocument.isObject();
    QJsonArray apps = wrapped ? appsDocument.object()["apps"].toArray() : appsDocument.array();
    for (qsizetype i = 0; i < apps.size(); ++i) {
        QJsonObject app = apps[i].toObject();
        if (app["name"].toString() != "Counter-Strike 2")
            continue;
        const auto add = [](QJsonObject& holder) {
            QJsonArray servers = holder["final_servers"].toArray();
            servers.append(UnroutableServerId);
            holder["final_servers"] = servers;
            QJsonArray centres = holder["datacenters"].toArray();
            centres.append(199);
            holder["datacenters"] = centres;
        };
        add(app);
        QJsonArray regions = app["regions"].toArray();
        for (qsizetype r = 0; r < regions.size(); ++r) {
            QJsonObject region = regions[r].toObject();
            if (region["continent"].toString() == "EU")
                add(region);
            regions[r] = region;
        }
        app["regions"] = regions;
        apps[i] = app;
    }
    if (wrapped) {
        QJsonObject object = appsDocument.object();
        object["apps"] = apps;
        writeJson(to + "/apps.json", QJsonDocument(object));
    } else {
        writeJson(to + "/apps.json", QJsonDocument(apps));
    }
}

// Every shown item under `item` with that object name.
void collectShown(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (!item || !item->isVisible())
        return;
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, name, found);
}

// A shown text "<number> ms" under `item`, as a measured ping reads.
bool hasShownPing(QQuickItem* item) {
    if (!item || !item->isVisible())
        return false;
    static const QRegularExpression ping(QStringLiteral("^\\d+ ms$"));
    if (ping.match(item->property("text").toString()).hasMatch())
        return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](QQuickItem* child) { return hasShownPing(child); });
}

// The shown texts under `item`, for a failure's message.
QString shownTexts(QQuickItem* item) {
    if (!item || !item->isVisible())
        return {};
    QString texts = item->property("text").toString();
    for (QQuickItem* child : item->childItems()) {
        const QString more = shownTexts(child);
        if (!more.isEmpty())
            texts += QStringLiteral("|") + more;
    }
    return texts;
}

bool anySinkBodyHasAll(const devservice::Recorder& recorder, const std::string& sink,
                       const std::vector<std::string>& texts) {
    for (const auto& body : recorder.sink_bodies(sink)) {
        const bool all = std::all_of(texts.begin(), texts.end(), [&body](const std::string& text) {
            return body.find(text) != std::string::npos;
        });
        if (all)
            return true;
    }
    return false;
}

}  // namespace

class GamePageWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    testing_support::ScopedEnvDir cacheDir_{"XDG_CACHE_HOME"};
    std::unique_ptr<testing_support::ServiceDataCopy> serviceData_;

public:
    // The window's width tells the two scales apart: 1080 below a 1920 screen, else 1440.
    GamePageWindowTest() : WindowTestCase({.prefix = "gamepage-window"}) {}

private:
    QQuickItem* pagesLoader() const { return client_window::pagesLoader(window()); }
    // Clicks the entry once it rests. A server or region row without a measured ping offers
    // "Update ping": the first click asks for the ping, the entry is clicked again once it shows
    // (unless `needPing` is false), as a user picks a server.
    void clickText(QQuickItem* under, const QString& text, bool needPing = true) {
        QQuickItem* found = nullptr;
        QPointF at;
        const auto resting = [&] {
            QQuickItem* now = findShownText(under, text);
            const QPointF where = now ? now->mapToScene(QPointF()) : QPointF();
            const bool still = now && now == found && where == at;
            found = now;
            at = where;
            return still;
        };
        const auto rowOf = [](QQuickItem* item) {
            while (item && item->objectName() != QStringLiteral("serverRow") &&
                   item->objectName() != QStringLiteral("regionRow"))
                item = item->parentItem();
            return item;
        };
        QTRY_VERIFY2(resting(), qPrintable(text));
        if (needPing && rowOf(found) && !hasShownPing(rowOf(found))) {
            click(found);
            QTRY_VERIFY2_WITH_TIMEOUT(resting() && hasShownPing(rowOf(found)),
                                      qPrintable(text + QStringLiteral(": ") + shownTexts(rowOf(found))),
                                      30000);
        }
        click(found);
    }
    void openGame(App* game) {
        client_window::openGame(window(), *game);
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
    }
    // The route button, a server-type card, then the dropdown's entries in order. A pick that
    // leads back to the game page ends there; one that stays (a server without ping) is left by
    // the back arrow.
    void chooseRoute(const QString& card, const QString& dropdown, const QStringList& entries,
                     bool returns = true) {
        click(findNamed(page(), QStringLiteral("step2")));
        QTRY_COMPARE(currentPage(), QStringLiteral("RegionSelection"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("regionSelection"));
        click(findNamed(page(), QStringLiteral("card_") + card));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findNamed(page(), dropdown)) && list->isVisible() && list->width() > 0);
        shoot(qPrintable(card));
        for (const QString& entry : entries) {
            clickText(list, entry, returns);
            if (QTest::currentTestFailed())
                return;
        }
        if (!returns) {
            QTest::qWait(500);
            QCOMPARE(currentPage(), QStringLiteral("RegionSelection"));
            shoot("picked-without-ping");
            click(findNamed(page(), QStringLiteral("backButton")));
        }
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
    }
    // Scrolls the page to its end, where the diagram is, as a user does in the small window.
    void scrollToEnd(bool end = true) {
        QQuickItem* flickable = findNamed(page(), QStringLiteral("pageFlickable"));
        QVERIFY(flickable);
        const qreal bottom = flickable->property("contentHeight").toReal() - flickable->height();
        flickable->setProperty("contentY", end ? std::max<qreal>(0, bottom) : 0.0);
    }
    // "Reset settings", confirmed.
    void resetSettings() {
        click(findNamed(page(), QStringLiteral("buttonResetConfigs")));
        QQuickItem* confirm = nullptr;
        QTRY_VERIFY((confirm = findShownText(root(), QStringLiteral("Yes, reset"))));
        click(confirm);
        QTRY_VERIFY(!findShownText(root(), QStringLiteral("Yes, reset")));
    }
    // Back on the game page from wherever a failed case left the window.
    void leaveRegionSelection() {
        for (int i = 0; i < 3 && currentPage() == QStringLiteral("RegionSelection"); ++i) {
            QVERIFY(QMetaObject::invokeMethod(pagesLoader(), "goBack"));
            QTest::qWait(200);
        }
        QVERIFY(currentPage() != QStringLiteral("RegionSelection"));
    }

private slots:
    void initTestCase() {
        serviceData_ =
            std::make_unique<testing_support::ServiceDataCopy>(QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR));
        addUnroutableServer(serviceData_->path());
        auto options = testing_support::localServiceOptions();
        options.data_dir = serviceData_->path().toStdString();
        // Every bridge answers 40 ms late, so every first leg the client measures is at least that.
        const auto shapeBridges = [](testing_support::LibraryWithLocalService& local,
                                     testing_support::TempSettings&, CommandLineInterface&) {
            auto* bridges = local.service().bridges();
            QVERIFY(bridges);
            const auto& world = local.service().data().world;
            for (const auto& bridge : world.at("bridges").as_array()) {
                QVERIFY(bridges->shape(static_cast<std::uint32_t>(bridge.at("id").to_number<std::int64_t>()),
                                       ShapedLatency, 0.0));
            }
        };
        client_.start(lines_, options, shapeBridges);
        QVERIFY(window());
    }
    void init() { QVERIFY(window()); }

    // A new user's first route: an automatic region for a game without one, then "Reset settings".
    // The route button reads its fallback whole, not cut to the width of the region it named.
    void firstRouteReset() {
        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        openGame(game);
        QQuickItem* label = findNamed(page(), QStringLiteral("routesConfigLabelText"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("Choose a region or server"));
        click(findNamed(page(), QStringLiteral("step2")));
        QTRY_COMPARE(currentPage(), QStringLiteral("RegionSelection"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("regionSelection"));
        click(findNamed(page(), QStringLiteral("card_automatic")));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findNamed(page(), QStringLiteral("serversDropdownAuto"))) && list->isVisible());
        // The regions have no ping yet: the first pick asks for one and the page stays.
        for (int i = 0; i < 15 && currentPage() == QStringLiteral("RegionSelection"); ++i) {
            if (QQuickItem* europe = findShownText(list, QStringLiteral("Europe")))
                click(europe);
            QTest::qWait(2000);
        }
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QTRY_VERIFY(page() && page()->objectName() == QStringLiteral("gamePage"));
        label = findNamed(page(), QStringLiteral("routesConfigLabelText"));
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Europe"));
        shoot("first-route");

        resetSettings();
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Choose a region or server"));
        QTest::qWait(500);
        QCOMPARE(label->width(), label->implicitWidth());
        QVERIFY(!label->property("truncated").toBool());
        shoot("first-route-reset");
    }

    // Manual → Europe → "Frankfurt #1": the diagram from this city over shaped bridges, applied,
    // then stopped from the reopened page.
    void manualRouteDrawnAppliedAndStopped() {
        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        openGame(game);
        shoot("opened");
        chooseRoute(QStringLiteral("manual"), QStringLiteral("serversDropdownManual"),
                    {QStringLiteral("Europe"), QStringLiteral("Frankfurt #1")});
        if (QTest::currentTestFailed())
            return;

        auto* controller = singleton<GamePageController>("GamePageController");
        QTRY_VERIFY_WITH_TIMEOUT(controller->diagramVisible() && !controller->routes().isEmpty(), 30000);
        QList<QQuickItem*> firstLegs;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                firstLegs.clear();
                collectShown(page(), QStringLiteral("pingLeftSide"), firstLegs);
                if (firstLegs.isEmpty())
                    return false;
                for (QQuickItem* leg : firstLegs) {
                    bool number = false;
                    leg->property("ping").toString().toInt(&number);
                    if (!number)
                        return false;
                }
                return true;
            }(),
            30000);
        for (QQuickItem* leg : firstLegs) {
            QVERIFY2(leg->property("ping").toString().toInt() >= ShapedLatency.count(),
                     qPrintable(leg->property("ping").toString()));
        }
        // The user's own city: the sign-in's, or the address lookup's when that answered before
        // the page opened (the local service gives both the same place for loopback).
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(page(), QStringLiteral("Frankfurt am Main - DE")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(page(), QStringLiteral("Frankfurt #1")), 30000);
        scrollToEnd();
        shoot("manual-diagram");

        QVERIFY(!game->is_enabled());
        scrollToEnd(false);
        click(findNamed(page(), QStringLiteral("applyRoutesButton")));
        QTRY_VERIFY(game->is_enabled());
        QTRY_COMPARE(currentPage(), QStringLiteral("ConnectionPage"));
        shoot("applied");
        QTRY_VERIFY_WITH_TIMEOUT(anySinkBodyHasAll(client_.local().service().recorder(), "analytics",
                                                   {"gamepage_manualroutes_applied", "301", "Frankfurt #1"}),
                                 30000);

        openGame(game);
        QQuickItem* power = findNamed(page(), QStringLiteral("disableButtonMouseArea"));
        QTRY_VERIFY(power && power->isVisible());
        shoot("running");
        click(power);
        QTRY_VERIFY(!game->is_enabled());
        shoot("stopped");
    }

    // Automatic → Europe: the route bar says so and the diagram shows placeholders for its rows.
    void automaticContinent() {
        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        openGame(game);
        chooseRoute(QStringLiteral("automatic"), QStringLiteral("serversDropdownAuto"),
                    {QStringLiteral("Europe")});
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(findShownText(findNamed(page(), QStringLiteral("automaticRectangleLabel")),
                                  QStringLiteral("Automatic")));
        QTRY_VERIFY_WITH_TIMEOUT(
            findShownText(findNamed(page(), QStringLiteral("routesColumn")), QStringLiteral("Auto")), 30000);
        scrollToEnd();
        shoot("automatic-europe");
    }

    // A server no route reaches: named unavailable, and nothing to apply.
    void unroutableServer() {
        App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        openGame(game);
        chooseRoute(QStringLiteral("manual"), QStringLiteral("serversDropdownManual"),
                    {QStringLiteral("Europe"), QStringLiteral("Reykjavik #1")}, false);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(page(), QStringLiteral("Server unavailable")), 30000);
        QTRY_VERIFY(!findNamed(page(), QStringLiteral("applyRoutesButton"))->isEnabled());
        QVERIFY(findNamed(page(), QStringLiteral("serverUnavailableImage"))->isVisible());
        shoot("unavailable");
    }
};

QTEST_APPLESS_MAIN(GamePageWindowTest)
#include "game_page_window_test.moc"
