// The community servers and General Settings pages in the real client's window, signed in to the
// local service in this process: the service's servers newest first, the search, a favourite
// kept in the store, a server handed to its game's page; the settings stored, applied and
// recorded. On a virtual X server, with pictures into artefacts/settings-community-window-*.png.
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

#include "app/error_interface.h"
#include "controllers/app_controller.h"
#include "controllers/general_settings_controller.h"
#include "core/settings/disk_storage.h"
#include "models/community_servers_model.h"
#include "platform/libmorvane/types.h"
#include "platform/nfapi/driver_service.h"
#include "platform/win/shell_execute.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findShownText;

// Every settings line's title as wide as the line lets it be, laid out as drawn: the room is the
// line's width less the switch, the info mark 8 beside the title, a fixed reservation for each
// mark and 32 at the end. A title that fits that room stays on one line; a longer one takes the
// whole room and breaks only between words. What is wrong, one line per title; empty when none.
QString titlesOffTheirRoom(QQuickItem* item) {
    QString wrong;
    if (!item || !item->isVisible())
        return wrong;
    if (item->objectName() == u"configTitle") {
        QQuickItem* line = item->parentItem();
        const QString key = line->property("key").toString();
        QQuickItem* toggle = findNamed(line, QStringLiteral("configSwitch_") + key);
        QQuickItem* info = findNamed(line, QStringLiteral("configInfo"));
        const qreal room = line->width() - (toggle && toggle->isVisible() ? toggle->width() : 0) -
                           (info ? info->width() : 0) - 8 -
                           (line->property("betaFeature").toBool() ? 76 : 0) -
                           (line->property("recommended").toBool() ? 136 : 0) - 32;
        const QString text = item->property("text").toString();
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        const qreal natural = metrics.horizontalAdvance(text);
        const int lines = item->property("lineCount").toInt();
        qreal widestWord = 0;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
            widestWord = std::max(widestWord, metrics.horizontalAdvance(word));
        const bool fits = natural <= room;
        const bool right =
            fits ? lines == 1 : item->width() >= room - 2 && item->width() >= widestWord && lines > 1;
        if (!right)
            wrong +=
                QStringLiteral("\"%1\": %2 wide on %3 lines, its room %4, its text %5, its widest word %6\n")
                    .arg(text)
                    .arg(item->width())
                    .arg(lines)
                    .arg(room)
                    .arg(natural)
                    .arg(widestWord);
        return wrong;
    }
    for (QQuickItem* child : item->childItems())
        wrong += titlesOffTheirRoom(child);
    return wrong;
}

}  // namespace

class SettingsCommunityWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::WindowTestDirs dirs_;
    std::shared_ptr<RecordingShellLauncher> browser_ = std::make_shared<RecordingShellLauncher>();

public:
    SettingsCommunityWindowTest()
        : WindowTestCase({.prefix = "settings-community-window", .closeToasts = true}) {}

private:
    DiskStorage& storage() const { return *client_.app().storage(); }
    bool analyticsHolds(const std::vector<std::string>& texts) const {
        for (const auto& body : client_.local().service().recorder().sink_bodies("analytics")) {
            if (std::all_of(texts.begin(), texts.end(), [&body](const std::string& text) {
                    return body.find(text) != std::string::npos;
                }))
                return true;
        }
        return false;
    }
    void openPage(const char* sidebarEntry, const QString& pageName) {
        client_window::openFromSidebar(window(), QString::fromLatin1(sidebarEntry), pageName);
    }
    // The cards' server ids in the grid's order.
    QList<uint> cardIds() const {
        QList<uint> ids;
        QQuickItem* repeater = findNamed(page(), QStringLiteral("cardContainer"));
        if (!repeater)
            return ids;
        for (QQuickItem* card : repeater->childItems()) {
            if (card->objectName().startsWith(QStringLiteral("serverCard_")))
                ids << card->property("serverId").toUInt();
        }
        return ids;
    }
    QQuickItem* card(uint id) const { return findNamed(page(), QStringLiteral("serverCard_%1").arg(id)); }
    void scrollTo(QQuickItem* item) { client_window::scrollTo(window(), item); }
    // Picks the entry of a drop-down list by its shown text, as a user does.
    void pick(const QString& box, const QString& entry) {
        QQuickItem* list = findNamed(page(), box);
        QVERIFY2(list, qPrintable(box));
        // The notices of the steps before stand over the page's lower part.
        QMetaObject::invokeMethod(window(), "closeToasts");
        scrollTo(list);
        click(list);
        QTRY_VERIFY2(list->property("popup").value<QObject*>()->property("opened").toBool(), qPrintable(box));
        QQuickItem* option = nullptr;
        QTRY_VERIFY2((option = findShownText(root(), entry)) != nullptr, qPrintable(entry));
        click(option);
    }

private slots:
    void initTestCase() {
        setShellLauncher(browser_);
        // On the socket-filter kit: without the frame-filter kit's driver, "NDIS (legacy)"
        // offers its installation.
        client_.start(lines_, testing_support::localServiceOptions(),
                      [](testing_support::LibraryWithLocalService&, testing_support::TempSettings&,
                         CommandLineInterface&) { useSocketFilterKitAlone(); });
        QVERIFY(window());
        QTRY_VERIFY_WITH_TIMEOUT(singleton<AppController>("AppController")->numCommunityServers() > 0, 30000);
    }
    void init() { QVERIFY(window()); }
    void cleanupTestCase() {
        WindowTestCase::cleanupTestCase();
        nfapi::driver_service::reset();
        setShellLauncher(nullptr);
    }

    // The service's servers newest first; "surf" leaves one, whose heart is stored and whose
    // "Optimize server" stays disabled while it is offline.
    void communityServersListAndFavourite() {
        openPage("sidebar_community_servers", QStringLiteral("CommunityServers"));
        QTRY_COMPARE(cardIds(), (QList<uint>{503, 502, 501}));
        shoot("community-servers");
        QQuickItem* search = shown(QStringLiteral("textFieldSearch"));
        QVERIFY(search);
        click(search);
        client_window::typeText(window(), QStringLiteral("surf"));
        QTRY_COMPARE(cardIds(), QList<uint>{502});
        QVERIFY(findShownText(card(502), QStringLiteral("Loopback Surf")));
        QVERIFY(!findNamed(card(502), QStringLiteral("optimizeRoutesButton"))->isEnabled());
        click(findNamed(card(502), QStringLiteral("favoritesIconMouseArea")));
        QTRY_COMPARE(storage().community_servers.favorite.read().toString(), QStringLiteral("[502]"));
        QQuickItem* heart = findNamed(card(502), QStringLiteral("favoritesIcon"));
        QCOMPARE(heart->property("color").value<QColor>(), QColor(QStringLiteral("#F52929")));
        shoot("surf-favourite");
        // A list made as at the next start reads the favourite back from the store.
        CommunityServersModel restarted;
        AppsRegistry* registry = client_.app().appsRegistry();
        QVERIFY(registry);
        restarted.reload(registry);
        bool favourite = false;
        for (int row = 0; row < restarted.rowCount(); ++row) {
            const QModelIndex index = restarted.index(row);
            if (index.data(CommunityServersModel::Id).toUInt() == 502)
                favourite = index.data(CommunityServersModel::Favorite).toBool();
        }
        QVERIFY(favourite);
    }

    // "Optimize server" opens the game's page with the server chosen and records the event.
    void optimizeServerOpensTheGame() {
        // A new visit: the search of the last one is gone.
        openPage("sidebar_home", QStringLiteral("HomePage"));
        openPage("sidebar_community_servers", QStringLiteral("CommunityServers"));
        QTRY_VERIFY(card(501) != nullptr);
        QQuickItem* optimize = findNamed(card(501), QStringLiteral("optimizeRoutesButton"));
        QVERIFY(optimize && optimize->isEnabled());
        scrollTo(optimize);
        click(optimize);
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QCOMPARE(page()->property("appId").toInt(), 1);
        QCOMPARE(page()->property("communityServerId").toInt(), 501);
        QTRY_VERIFY_WITH_TIMEOUT(analyticsHolds({"click_cs_optimize_game", "\"server_id\"", "\"501\"",
                                                 "\"button_status\"", "\"optimize\""}),
                                 30000);
        // The game page took the server as its community server: the routes wait to be applied.
        QTRY_VERIFY_WITH_TIMEOUT(window()->property("resetRouteSettings").toBool(), 30000);
        shoot("game-page");
        // Left unapplied, without the question that leaving would ask.
        window()->setProperty("resetRouteSettings", false);
    }

    // The settings as a user changes them: stored, applied and recorded.
    void generalSettings() {
        auto* settings = singleton<GeneralSettingsController>("GeneralSettingsController");
        QVERIFY(settings);
        openPage("sidebar_settings", QStringLiteral("GeneralSettings"));
        shoot("general-settings");
        QTRY_VERIFY2(titlesOffTheirRoom(page()).isEmpty(), qPrintable(titlesOffTheirRoom(page())));

        QQuickItem* minimize = shown(QStringLiteral("configSwitch_minimizeMorvane"));
        QVERIFY(minimize);
        QVERIFY(settings->minimizeMorvane());
        click(minimize);
        QTRY_COMPARE(storage().general.minimize_on_close.read().toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(analyticsHolds({"settings_minimize_to_tray", "\"status\"", "\"off\""}),
                                 30000);

        pick(QStringLiteral("accuracyComboBox"), QStringLiteral("Medium"));
        QTRY_COMPARE(storage().routes.optimization_accuracy.read().toInt(), 50);
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Optimization accuracy level set as medium")));

        pick(QStringLiteral("protocolComboBox"), QStringLiteral("UDP/TCP"));
        QTRY_COMPARE(static_cast<int>(libmorvane::UpperPingProtocols::m_user_protocols.load()), 4);

        pick(QStringLiteral("packetsComboBox"), QStringLiteral("NDIS (legacy)"));
        QTRY_VERIFY(shown(QStringLiteral("ndisInstallModal")) ||
                    findShownText(root(), QStringLiteral("The NDIS is currently not installed")));
        shoot("ndis-modal");
        click(findShownText(root(), QStringLiteral("Cancel")));
        QTRY_VERIFY(!findShownText(root(), QStringLiteral("The NDIS is currently not installed")));

        QQuickItem* reset = shown(QStringLiteral("rowResetNetworkButton"));
        scrollTo(reset);
        click(reset);
        QQuickItem* yes = nullptr;
        QTRY_VERIFY((yes = findShownText(root(), QStringLiteral("Yes, reset"))) != nullptr);
        click(yes);
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Something went wrong!")));
        QTRY_VERIFY(!findShownText(root(), QStringLiteral("Reset Windows network settings")));
        shoot("network-reset-failed");

        const int width = window()->width();
        pick(QStringLiteral("windowSizeComboBox"), QStringLiteral("Min. (1080 x 608)"));
        QTRY_COMPARE(window()->width(), 1080);
        shoot("minimum-size");
        // Laid out again at the new scale.
        QTRY_VERIFY2(titlesOffTheirRoom(page()).isEmpty(), qPrintable(titlesOffTheirRoom(page())));
        pick(QStringLiteral("windowSizeComboBox"), QStringLiteral("Max. (1440 x 810)"));
        QTRY_VERIFY(window()->width() != 1080 || width == 1080);

        // Leaving the page takes the sidebar's "New" down.
        openPage("sidebar_home", QStringLiteral("HomePage"));
        QTRY_VERIFY(!settings->newFeatureAvailable());
    }

    // A setting the store cannot write (as on a full disk) is told once in a notice, however many
    // follow, shown as the user chose it, and stored once writing works again.
    void settingThatCannotBeSavedIsToldOnceAndSavedLater() {
        openPage("sidebar_settings", QStringLiteral("GeneralSettings"));
        QMetaObject::invokeMethod(window(), "closeToasts");
        storage().setRetryInterval(std::chrono::milliseconds(200));
        const auto execute = [this](const QString& statement) {
            std::lock_guard lock(storage().mutex);
            QSqlQuery query(storage().database);
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        };
        for (const char* statement : {"INSERT", "UPDATE"}) {
            execute(QStringLiteral("CREATE TRIGGER full_%1 BEFORE %1 ON general__integer "
                                   "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                        .arg(QLatin1String(statement)));
        }
        const QString notice = QStringLiteral("A setting could not be saved");
        QSignalSpy notices(ErrorInterface::instance(), &ErrorInterface::displayToast);
        const int minimizeBefore = storage().general.minimize_on_close.read().toInt();
        const int alertsBefore = storage().general.server_unavailable_alerts.read().toInt();

        click(shown(QStringLiteral("configSwitch_minimizeMorvane")));
        QTRY_VERIFY(findShownText(root(), notice));
        QVERIFY(
            findShownText(root(), QStringLiteral("The disk may be full. Morvane keeps trying and saves it "
                                                 "once there is room.")));
        // With the notice: shoot() closes notices first.
        pictures_.take(window(), QStringLiteral("setting-not-saved"),
                       client_window::Pictures::DefaultSettleMs);
        click(shown(QStringLiteral("configSwitch_serverUnavailableAlerts")));
        QTRY_COMPARE(storage().unsavedWrites(), 2u);
        QTest::qWait(300);
        const auto told = std::count_if(notices.begin(), notices.end(), [&](const QList<QVariant>& shown) {
            return shown.at(0).toString() == notice;
        });
        QCOMPARE(told, 1);
        // Meanwhile the page and the store show what the user chose.
        QCOMPARE(storage().general.minimize_on_close.read().toInt(), minimizeBefore == 0 ? 1 : 0);
        QCOMPARE(shown(QStringLiteral("configSwitch_minimizeMorvane"))->property("isChecked").toBool(),
                 minimizeBefore == 0);

        execute(QStringLiteral("DROP TRIGGER full_INSERT"));
        execute(QStringLiteral("DROP TRIGGER full_UPDATE"));
        QTRY_COMPARE_WITH_TIMEOUT(storage().unsavedWrites(), 0u, 5000);
        QCOMPARE(storage().general.minimize_on_close.read().toInt(), minimizeBefore == 0 ? 1 : 0);
        QCOMPARE(storage().general.server_unavailable_alerts.read().toInt(), alertsBefore == 0 ? 1 : 0);
    }
};

QTEST_APPLESS_MAIN(SettingsCommunityWindowTest)
#include "settings_community_window_test.moc"
