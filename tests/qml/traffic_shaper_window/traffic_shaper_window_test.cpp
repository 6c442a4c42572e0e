// The traffic shaper page in the real client's window on the socket-filter kit, signed in to the
// local service in this process: opened from the sidebar, turned on, measured against the
// service's speed test and set by hand, two helper processes listed, sorted and one limited,
// its download through the kit held to its limit and then blocked.
// On a virtual X server, with pictures into artefacts/traffic-shaper-window-*.png.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <optional>

#include "controllers/traffic_shaper_controller.h"
#include "diagnostics/speedtest_settings.h"
#include "platform/nfapi/driver_service.h"
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"
#include "tests/diagnostics/speedtest_service_settings.h"
#include "tests/proxy/netfilter_test_peer.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/bulk_peer.h"
#include "tests/support/kit_bulk.h"
#include "tests/support/sleeping_child.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findShown;
using client_window::findShownText;
using nfapi::simulation::TcpConnection;
using testing_support::BulkPeer;

}  // namespace

class TrafficShaperWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::WindowTestDirs dirs_;
    // Two programs of this test's own, told apart from every other process by the test's pid.
    const QString tag_ = QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<testing_support::SleepingChild> first_;
    std::unique_ptr<testing_support::SleepingChild> last_;

public:
    TrafficShaperWindowTest() : WindowTestCase({.prefix = "traffic-shaper-window", .closeToasts = true}) {}

private:
    TrafficShaperController* controller() {
        return client_.singleton<TrafficShaperController>("TrafficShaperController");
    }
    QString helperName(const char* letter) const {
        return QStringLiteral("shaper%1%2.exe").arg(QLatin1String(letter), tag_);
    }
    // The process list's rows top down; empty while it is still placing them.
    QList<QQuickItem*> rows() const {
        QList<QQuickItem*> items;
        QQuickItem* list = findShown(page(), QStringLiteral("processList"));
        if (!list)
            return items;
        const int count = list->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
            if (!item || item->property("index").toInt() != row)
                return {};
            items << item;
        }
        return items;
    }
    static QString nameOf(QQuickItem* row) {
        return findNamed(row, QStringLiteral("processName"))->property("text").toString();
    }
    QStringList shownNames() const {
        QStringList names;
        for (QQuickItem* row : rows())
            names << nameOf(row);
        return names;
    }
    QQuickItem* rowOf(const QString& name) const {
        for (QQuickItem* row : rows()) {
            if (nameOf(row) == name)
                return row;
        }
        return nullptr;
    }
    // Brings an item into the view of the flickable named, as a user scrolls to it.
    void scrollTo(const char* flickableName, QQuickItem* item) {
        client_window::scrollTo(shown(QString::fromLatin1(flickableName)), item);
    }
    void sortBy(int option) {
        click(shown(QStringLiteral("sortButton")));
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = shown(QStringLiteral("sortOption%1").arg(option))) != nullptr);
        click(entry);
        QTRY_VERIFY(!shown(QStringLiteral("sortList")));
    }
    // The rule the shaper holds for the helper's class, if any.
    static std::optional<ShapingRule> ruleOf(const QString& helper) {
        const auto shaper = ShaperAccess::instance().shaper();
        if (!shaper)
            return std::nullopt;
        for (const auto& [classId, entry] : shaper->get_rules()) {
            if (classId.endsWith(helper))
                return entry.rule;
        }
        return std::nullopt;
    }
    // Chooses the policy on the helper's row, as a user does, until the shaper holds it.
    void choosePolicy(const QString& helper, ShapingPolicy policy) {
        QQuickItem* row = rowOf(helper);
        QVERIFY(row);
        scrollTo("pageFlickable", row);
        click(findNamed(row, QStringLiteral("priorityBox")));
        QQuickItem* choice = nullptr;
        QTRY_VERIFY((choice = shown(QStringLiteral("policyEntry%1").arg(static_cast<int>(policy)))) !=
                    nullptr);
        click(choice);
        QTRY_VERIFY(ruleOf(helper) && ruleOf(helper)->policy == policy);
    }
    // The helper as the kit's simulation knows it: its real pid, whose image the shaper classifies.
    static nfapi::simulation::Process simulated(const testing_support::SleepingChild& helper) {
        return {helper.id(), helper.program().toStdWString()};
    }

private slots:
    void initTestCase() {
        // The speed test against the local service, three seconds a stage (a shorter upload
        // measures nothing); the interface probe to its port too, so that nothing leaves this
        // machine.
        client_.start(lines_, testing_support::localServiceOptions(),
                      [](testing_support::LibraryWithLocalService& local, testing_support::TempSettings&,
                         CommandLineInterface&) {
                          const quint16 port = local.service().port();
                          setSpeedtestSettings(
                              speedtestSettingsAt(QStringLiteral("https://127.0.0.1:%1").arg(port), 1000, 3));
                          TrafficShaperControllerConfig config;
                          config.probeHost = QStringLiteral("127.0.0.1");
                          config.probePort = port;
                          TrafficShaperController::setSingletonConfig(config);
                          useSocketFilterKitAlone();
                      });
        QVERIFY(window());
        // Alive for the whole case on a slow machine too; ended by cleanupTestCase.
        first_ = std::make_unique<testing_support::SleepingChild>(helperName("a"), 600);
        last_ = std::make_unique<testing_support::SleepingChild>(helperName("z"), 600);
    }
    void cleanupTestCase() {
        first_.reset();
        last_.reset();
        WindowTestCase::cleanupTestCase();
        TrafficShaperController::setSingletonConfig({});
        setSpeedtestSettings({});
        nfapi::driver_service::reset();
    }

    // Off at first: the card turns the shaper on and opens the drawer, whose speed test runs
    // against the service; the figures typed by hand become the limits (85 % of 10 Mbps).
    void turnOnAndMeasure() {
        client_window::openFromSidebar(window(), QStringLiteral("sidebar_traffic_shaper"),
                                       QStringLiteral("TrafficShaper"));
        QTRY_VERIFY(shown(QStringLiteral("initialState")));
        shoot("off");
        click(shown(QStringLiteral("turnOnButtonMousearea")));
        QTRY_VERIFY(controller()->enabled());
        QQuickItem* start = nullptr;
        QTRY_VERIFY((start = shown(QStringLiteral("startTestBtn"))) != nullptr);
        shoot("introduction");
        click(start);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("inaccurateDataSection")), 60000);
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Test completed")));
        shoot("measured");
        scrollTo("bodyFlick", shown(QStringLiteral("inaccurateDataSection")));
        click(shown(QStringLiteral("inaccurateTitle")));
        for (const char* field : {"downloadField", "uploadField"}) {
            QQuickItem* input = nullptr;
            QTRY_VERIFY((input = shown(QString::fromLatin1(field))) != nullptr);
            scrollTo("bodyFlick", input);
            click(input);
            client_window::typeText(window(), QStringLiteral("10"));
            QTRY_COMPARE(input->property("text").toString(), QStringLiteral("10"));
        }
        click(shown(QStringLiteral("startTestBtn")));
        QTRY_COMPARE(controller()->downloadLimit(), 8500ull);
        QCOMPARE(controller()->uploadLimit(), 8500ull);
        QTRY_VERIFY(shown(QStringLiteral("processCard")));
    }

    // The helpers by their names, sorted both ways; a custom rule on the first takes 80 % of
    // the limit into the shaper.
    void listSortAndLimit() {
        QQuickItem* search = shown(QStringLiteral("textFieldSearchProcess"));
        QVERIFY(search);
        scrollTo("pageFlickable", search);
        click(search);
        // Keys go to the focused item: on a busy machine the field may take its focus a moment
        // after the click, and keys typed before that reach another item.
        QTRY_VERIFY(search->hasActiveFocus());
        client_window::typeText(window(), tag_);
        QTRY_COMPARE(search->property("text").toString(), tag_);
        const QStringList ascending{helperName("a"), helperName("z")};
        QTRY_VERIFY_WITH_TIMEOUT(shownNames().size() == 2, 10000);
        sortBy(1);
        QTRY_COMPARE(shownNames(), ascending);
        sortBy(2);
        QTRY_COMPARE(shownNames(), (QStringList{helperName("z"), helperName("a")}));
        shoot("sorted");

        choosePolicy(helperName("a"), ShapingPolicy::CustomLimit);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ruleOf(helperName("a"))->dl_limit, 6800u);
        // The filter sorts the row anew and the list makes it again: found by its name.
        QTRY_VERIFY([&] {
            QQuickItem* again = rowOf(helperName("a"));
            return again && findShown(again, QStringLiteral("downloadSlider"));
        }());
        shoot("custom-limit");
    }

    // The first helper downloads from a far end on loopback through the kit: its rule holds it
    // within 10 % of 6800 kbps while its row reads "7 Mbps"; blocked, its next connection is
    // refused.
    void downloadHeldThenBlocked() {
        NetFilterTestPeer::relay_loopback(*client_.app().winpkFilterThread());
        BulkPeer far{"127.0.0.9"};
        const boost::asio::ip::tcp::endpoint peer{boost::asio::ip::make_address("127.0.0.9"), far.port()};
        const auto helper = simulated(*first_);
        const auto connection = testing_support::connect_to_bulk_peer(helper, peer, BulkPeer::Download);
        QCOMPARE(connection->state(), TcpConnection::State::Connected);
        // Counted on a thread of its own while the window goes on drawing the row's figures.
        auto measured = std::async(std::launch::async, [&] {
            return testing_support::received_kbps(*connection, std::chrono::seconds(3));
        });
        const auto figure = [&] {
            QQuickItem* row = rowOf(helperName("a"));
            QQuickItem* text = row ? findShown(row, QStringLiteral("downloadValueText")) : nullptr;
            return text ? text->property("text").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(figure(), QStringLiteral("7 Mbps"), 5000);
        shoot("custom-download");
        const double rate = measured.get();
        QVERIFY2(std::abs(rate - 6800) <= 680, qPrintable(QStringLiteral("%1 kbps").arg(rate)));
        connection->close();

        choosePolicy(helperName("a"), ShapingPolicy::Block);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY([&] {
            QQuickItem* row = rowOf(helperName("a"));
            return row && !findShown(row, QStringLiteral("downloadFigures"));
        }());
        QCOMPARE(testing_support::connect_to_bulk_peer(helper, peer, BulkPeer::Download)->state(),
                 TcpConnection::State::Blocked);
        shoot("blocked");

        // The reset's confirmation dims the window under it; Cancel takes both away.
        QQuickItem* reset = shown(QStringLiteral("buttonResetToDefault"));
        QVERIFY(reset);
        QTRY_VERIFY(reset->isEnabled());
        scrollTo("pageFlickable", reset);
        click(reset);
        QQuickItem* cancel = nullptr;
        QTRY_VERIFY((cancel = shown(QStringLiteral("modalLeftButton"))) != nullptr);
        QTRY_VERIFY(shown(QStringLiteral("overlayBlocker")));
        shoot("reset-dialog");
        click(cancel);
        QTRY_VERIFY(!shown(QStringLiteral("overlayBlocker")));
        QCOMPARE(ruleOf(helperName("a"))->policy, ShapingPolicy::Block);
    }
};

QTEST_APPLESS_MAIN(TrafficShaperWindowTest)
#include "traffic_shaper_window_test.moc"
