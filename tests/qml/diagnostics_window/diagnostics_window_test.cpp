// The Network Analyzer in the real client's window, with the local service in this process and the
// whole client inside a network namespace behind the shaped link (root only): the tour once per
// run, the real-time monitor's three cards over the link with the gateway found from the routing
// table, an own server kept over a restart of the program, and the game ping check of
// Counter-Strike 2 in Europe against a delayed UDP echo of its Frankfurt datacentre with its run in
// the history; then the same parts again in the compact window.
// Names resolve through a resolv.conf of a private mount namespace naming a DNS server behind the
// link, so nothing the page measures leaves the test's namespaces. Each step is a test function run
// in order; they stand on each other. Pictures go to artefacts/diagnostics-window-<width>-*.png.
#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "controllers/app_controller.h"
#include "controllers/diagnostics_controller.h"
#include "core/settings/disk_storage.h"
#include "tests/app/app_test_support.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/qml/diagnostics_window/monitor_checks.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/dns_test_server.h"
#include "tests/support/peer_services.h"
#include "tests/support/shaped_link.h"
#include "tests/support/temp_dirs.h"
#include "tests/support/udp_test_servers.h"

namespace {

using namespace std::chrono_literals;
using client_window::evaluate;
using client_window::findObject;
using client_window::findShown;
using client_window::findShownText;
using testing_support::LinkDirection;

constexpr auto OneWay = 20ms;                         // each direction of the link
constexpr auto FrankfurtEchoDelay = 25ms;             // the Frankfurt datacentre's UDP echo answers this late
const QString Gateway = QStringLiteral("10.77.0.1");  // the peer: the stack's default route
const QString Internet = QStringLiteral("10.77.0.5");            // the Internet card's host, on the peer
const QString OwnServer = QStringLiteral("10.77.0.7");           // the user's own server, on the peer
const QString NamedHosts = QStringLiteral("10.77.0.1");          // where every name resolves
const QHostAddress FrankfurtPing{QStringLiteral("127.10.1.1")};  // the service data's fra1 ping
constexpr quint16 FrankfurtPingPort = 27015;
// What the service beyond the gateway sees the client as: the loopback address the client reaches
// the in-process service from is nobody's public address.
const QString SeenAddress = QStringLiteral("198.18.1.20");

// Answers a query for an IPv4 address with one address and every other query with none, as a
// zone holding only that address does.
class OneAddressDns : public testing_support::DnsTestServer {
public:
    OneAddressDns(const QHostAddress& at, const QHostAddress& answer) : DnsTestServer(at, 53) {
        const quint32 ip = answer.toIPv4Address();
        address_ = QByteArray(4, '\0');
        for (int i = 0; i < 4; ++i)
            address_[i] = static_cast<char>((ip >> (24 - 8 * i)) & 0xff);
    }

protected:
    std::optional<QByteArray> answer(const QNetworkDatagram& request) override {
        const QByteArray query = request.data();
        int at = 12;
        while (at < query.size() && query[at] != 0)
            at += static_cast<unsigned char>(query[at]) + 1;
        if (at + 2 >= query.size())
            return std::nullopt;
        const int type =
            (static_cast<unsigned char>(query[at + 1]) << 8) | static_cast<unsigned char>(query[at + 2]);
        std::vector<testing_support::DnsTestRecord> records;
        if (type == 1)
            records.push_back({1, address_});
        return buildResponse(query, records);
    }

private:
    QByteArray address_;
};

}  // namespace

class DiagnosticsWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    QTemporaryDir folder_;
    std::unique_ptr<testing_support::NetnsSandbox> sandbox_;
    std::unique_ptr<testing_support::ShapedLink> link_;
    std::unique_ptr<testing_support::EnteredNetns> stack_;
    QTcpServer cloudPeer_;  // the cloud card's TCP probe connects here
    std::unique_ptr<OneAddressDns> dns_;
    std::unique_ptr<testing_support::UdpEchoServer> frankfurt_;

public:
    DiagnosticsWindowTest() : WindowTestCase({.prefix = "diagnostics-window"}) {}

private:
    DiagnosticsController* controller() {
        return client_.singleton<DiagnosticsController>("DiagnosticsController");
    }

    // The sandbox, its link and the peer's hosts; the reason when they cannot be made here.
    QString makeNetwork() {
        std::string whyNot;
        sandbox_ = testing_support::NetnsSandbox::create(&whyNot);
        if (!sandbox_)
            return QStringLiteral("needs network namespaces (root): %1").arg(QString::fromStdString(whyNot));
        testing_support::ShapedLinkOptions options;
        options.to_peer.delay = OneWay;
        options.to_stack.delay = OneWay;
        link_ = testing_support::ShapedLink::start(*sandbox_, options, &whyNot);
        if (!link_)
            return QString::fromStdString(whyNot);
        {
            // A socket belongs to the namespace its thread was in when it was made.
            testing_support::EnteredNetns peer(sandbox_->peer_path());
            if (!peer.entered() ||
                !testing_support::run_ip({"addr", "add", (Internet + "/24").toStdString(), "dev", "vp0"}) ||
                !testing_support::run_ip({"addr", "add", (OwnServer + "/24").toStdString(), "dev", "vp0"}))
                return QStringLiteral("cannot give the peer its hosts' addresses");
            if (!cloudPeer_.listen(QHostAddress(NamedHosts), 443))
                return QStringLiteral("cannot listen on the peer's port 443");
        }
        QString why = testing_support::useOwnResolvConf(folder_.path(), Gateway);
        if (why.isEmpty())
            stack_ = testing_support::enterStackBehind(*sandbox_, Gateway, &why);
        return why;
    }
    // The peer's DNS server and the Frankfurt echo: UDP servers read through the application's
    // event loop, so they come once it exists, and again with the next application object.
    void startUdpServers() {
        dns_.reset();
        frankfurt_.reset();
        {
            testing_support::EnteredNetns peer(sandbox_->peer_path());
            QVERIFY(peer.entered());
            dns_ = std::make_unique<OneAddressDns>(QHostAddress(Gateway), QHostAddress(NamedHosts));
        }
        frankfurt_ = std::make_unique<testing_support::UdpEchoServer>(FrankfurtPing, FrankfurtPingPort);
        frankfurt_->setDelay(FrankfurtEchoDelay);
    }

    // The sidebar's entry to the Network Analyzer, and whether its tour opened over the page
    // (then put off, as a user does).
    bool openAnalyzer() {
        // Just after a sign-in the proxy's cover may still take a click; a user clicks again.
        const auto opened = [this] { return currentPage() == QStringLiteral("Diagnostics") && page(); };
        if (!QTest::qWaitFor(
                [&] {
                    click(shown("sidebar_diagnostics"));
                    return QTest::qWaitFor(opened, 3000);
                },
                30000))
            return false;
        QQuickItem* later = nullptr;
        static_cast<void>(QTest::qWaitFor([&] { return (later = shown("laterLink")) != nullptr; }, 10000));
        if (!later)
            return false;
        shoot("tour");
        click(later);
        static_cast<void>(QTest::qWaitFor([this] { return !shown("laterLink"); }, 5000));
        return true;
    }
    void openTab(int index) {
        QQuickItem* tab = nullptr;
        QTRY_VERIFY((tab = findShown(page(), QStringLiteral("diagnosticsTab%1").arg(index))) != nullptr);
        click(tab);
        QTRY_COMPARE(onPage("diagnosticsTabBar")->property("currentIndex").toInt(), index);
    }
    // The monitoring switch on, if it is not.
    void monitoringOn() {
        QObject* toggle = nullptr;
        QTRY_VERIFY((toggle = onPage("serverMonitoringSwitch")) != nullptr);
        if (!toggle->property("checked").toBool())
            click(toggle);
        QTRY_VERIFY(controller()->enabled());
    }
    // The card's run average once it measured for a few seconds; 0 while it has none.
    int averageOf(QObject* card) const {
        return card ? evaluate(card, QStringLiteral("measuredData.avgPing")).toInt() : 0;
    }
    QObject* card(int index) const {
        if (index < 2)
            return onPage(qPrintable(QStringLiteral("serverCard%1").arg(index)));
        QObject* loader = anyOnPage(index == 2 ? "cloudCardLoader" : "userServerCardLoader");
        return loader ? loader->property("item").value<QObject*>() : nullptr;
    }
    // The points of the shown latency line inside the chart's time window.
    int chartLinePoints() const {
        return monitor_checks::linePoints(findObject(onPage("rttChart"), QStringLiteral("chartView"), false));
    }
    // The chart once it draws the shown server's line.
    void waitForChartLine() {
        QTRY_VERIFY2_WITH_TIMEOUT(chartLinePoints() >= 3,
                                  qPrintable(QStringLiteral("%1 points on the line").arg(chartLinePoints())),
                                  15000);
    }
    // Empty when the shown server cards and the chart's server buttons stand side by side across
    // the window; else what is wrong.
    QString cardsOutOfPlace() const {
        std::vector<QObject*> cards;
        std::vector<QObject*> buttons;
        for (int index = 0; index < 4; ++index) {
            cards.push_back(card(index));
            buttons.push_back(findObject(page(), QStringLiteral("serverButton%1").arg(index)));
        }
        const QString misplaced = monitor_checks::outOfPlace(window(), cards, 100);
        return misplaced.isEmpty() ? monitor_checks::outOfPlace(window(), buttons, 10) : misplaced;
    }
    // The log opened from the monitor's header, telling which gateway it found, and closed.
    void showTheLog() {
        QObject* logs = nullptr;
        QTRY_VERIFY((logs = onPage("viewLogsButton")) && logs->property("enabled").toBool());
        click(logs);
        QObject* popup = nullptr;
        QTRY_VERIFY((popup = anyOnPage("logsPopup")) && popup->property("active").toBool());
        QTRY_VERIFY(findShownText(root(), QStringLiteral("Gateway: %1").arg(Gateway)));
        shoot("log");
        click(findObject(root(), QStringLiteral("closePanel")));
        QTRY_VERIFY(!popup->property("active").toBool());
    }
    // The ping history opened from the game ping tab, listing the game's run, and closed.
    void showTheHistory() {
        click(onPage("pingHistoryButton"));
        QObject* popup = nullptr;
        QTRY_VERIFY((popup = anyOnPage("historyPopup")) && popup->property("active").toBool());
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findShown(root(), QStringLiteral("historyListView"))) != nullptr);
        QTRY_VERIFY(findShownText(list, QStringLiteral("Counter-Strike 2")));
        shoot("history");
        click(findObject(root(), QStringLiteral("closePanel")));
        QTRY_VERIFY(!popup->property("active").toBool());
    }
    // The own server typed into the form of the last slot and added; the form's picture first
    // when `formPicture` names one.
    void addOwnServer(const char* formPicture = nullptr) {
        click(onPage("addServerRectangleMouseArea"));
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = findShown(page(), QStringLiteral("serverIPTextField"))) != nullptr);
        click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        client_window::replaceText(window(), field, OwnServer);
        if (formPicture)
            shoot(formPicture);
        click(onPage("addServerButton"));
    }
    QString storedOwnServers() {
        return client_.app().storage()->internet_diagnostic.custom_servers.read().toString();
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const QString why = makeNetwork();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        DiagnosticsControllerConfig config;
        config.internetHost = Internet;
        config.server.gatewayProbeHost = Gateway;
        // A name of every region, which the peer's DNS answers with NamedHosts.
        config.cloudRegionHost = QStringLiteral("{region}.cloud.test");
        setDiagnosticsControllerConfig(config);
        auto options = testing_support::localServiceOptions();
        options.public_address = SeenAddress.toStdString();
        client_.start(lines_, options);
        QVERIFY(window());
        startUdpServers();
    }
    void init() { QVERIFY(window()); }
    void cleanupTestCase() {
        WindowTestCase::cleanupTestCase();
        setDiagnosticsControllerConfig({});
        frankfurt_.reset();
        stack_.reset();
        dns_.reset();
        link_.reset();
        sandbox_.reset();
    }

    // The first visit of a run opens the tour; the next visit of the same run does not.
    void theTourOpensOncePerRun() {
        QVERIFY2(openAnalyzer(), "no tour on the first visit");
        click(shown("sidebar_home"));
        QTRY_COMPARE(currentPage(), QStringLiteral("HomePage"));
        click(shown("sidebar_diagnostics"));
        QTRY_COMPARE(currentPage(), QStringLiteral("Diagnostics"));
        QTest::qWait(2000);
        QVERIFY(!shown("laterLink"));
        QVERIFY(!anyOnPage("modalOnboarding")->property("active").toBool());
    }

    // Monitoring on: the Internet, gateway and cloud cards measure the link's round trip, and the
    // log tells which gateway the routing table gave.
    void theMonitorMeasuresThreeCardsOverTheLink() {
        openTab(1);
        monitoringOn();
        for (int index = 0; index < 3; ++index) {
            QTRY_VERIFY2_WITH_TIMEOUT(card(index) && averageOf(card(index)) > 0,
                                      qPrintable(QStringLiteral("card %1 measured nothing").arg(index)),
                                      30000);
            // Whole milliseconds, cut: a 40 ms round trip whose timer fires a little early reads 39.
            QVERIFY2(averageOf(card(index)) >= 2 * OneWay.count() - 1,
                     qPrintable(QStringLiteral("card %1: %2 ms").arg(index).arg(averageOf(card(index)))));
        }
        waitForChartLine();
        QCOMPARE(client_window::readText(onPage("ipAddressValue")), SeenAddress);
        QVERIFY2(cardsOutOfPlace().isEmpty(), qPrintable(cardsOutOfPlace()));
        shoot("monitoring");
        showTheLog();
    }

    // An own ICMP server is measured over the link, kept over a restart of the program, and
    // removed with its card's delete button.
    void anOwnServerIsKeptOverARestartAndRemoved() {
        addOwnServer();
        QTRY_VERIFY_WITH_TIMEOUT(card(3) && averageOf(card(3)) >= 2 * OneWay.count(), 30000);
        QVERIFY2(storedOwnServers().contains(OwnServer), qPrintable(storedOwnServers()));
        QTRY_VERIFY2(cardsOutOfPlace().isEmpty(), qPrintable(cardsOutOfPlace()));
        waitForChartLine();
        shoot("own-server");

        client_.restartClient();
        QVERIFY(window());
        startUdpServers();
        QVERIFY2(openAnalyzer(), "no tour on the first visit of the new run");
        openTab(1);
        monitoringOn();
        QTRY_VERIFY_WITH_TIMEOUT(card(3) && averageOf(card(3)) >= 2 * OneWay.count(), 30000);
        QCOMPARE(evaluate(card(3), QStringLiteral("entry.server")).toString(), OwnServer);
        QTRY_VERIFY2(cardsOutOfPlace().isEmpty(), qPrintable(cardsOutOfPlace()));
        waitForChartLine();
        shoot("own-server-restored");

        QObject* remove = findObject(card(3), QStringLiteral("deleteServerButtonMouseArea"));
        QVERIFY(remove);
        click(remove);
        QTRY_VERIFY(!anyOnPage("userServerCardLoader")->property("active").toBool());
        for (const DiagnosticServer* server : controller()->getServers())
            QVERIFY(server->host() != OwnServer);
        QVERIFY2(!storedOwnServers().contains(OwnServer), qPrintable(storedOwnServers()));
    }

    // Ping for games: Counter-Strike 2 from the library, Europe, Continue, View results: Frankfurt
    // listed at no less than its echo's delay.
    void theGamePingListsFrankfurt() {
        openTab(2);
        click(onPage("openLibraryButton"));
        QQuickItem* game = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (game = findShownText(root(), QStringLiteral("Counter-Strike 2"))) != nullptr, 10000);
        shoot("library");
        click(game);
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("ContinentSelection"), 10000);
        QTRY_VERIFY(!window()->property("overlay").toBool());  // the library's cover went with it
        QQuickItem* europe = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((europe = findShownText(page(), QStringLiteral("Europe"))) != nullptr,
                                 10000);
        click(europe);
        QObject* proceed = nullptr;
        QTRY_VERIFY((proceed = onPage("buttonContinue")) && proceed->property("enabled").toBool());
        click(proceed);
        QObject* results = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((results = findObject(root(), QStringLiteral("viewResultsButton"))) &&
                                     results->property("enabled").toBool(),
                                 60000);
        shoot("ping-done");
        click(results);
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("Diagnostics"), 10000);
        QQuickItem* city = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((city = findShownText(page(), QStringLiteral("Frankfurt"))) != nullptr,
                                 10000);
        QQuickItem* row = city;
        while (row && row->objectName() != QStringLiteral("serverRow"))
            row = row->parentItem();
        QVERIFY2(row, "Frankfurt is not on a row of a responding server");
        const QString ping = findObject(row, QStringLiteral("textPing"))->property("text").toString();
        QVERIFY2(ping.section(QLatin1Char(' '), 0, 0).toInt() >= FrankfurtEchoDelay.count(),
                 qPrintable(ping));
        shoot("ping-results");
        showTheHistory();
    }

    // The compact window a user picks in the settings: the parts whose layout follows the scale,
    // the results list, the monitor's cards, chart and log and the own server's form and card,
    // in place at the smaller scale.
    void theCompactWindowKeepsThePartsInPlace() {
        const int fullWidth = window()->width();
        client_.singleton<AppController>("AppController")->setApplicationWindowSize(1);
        QTRY_COMPARE(window()->width(), qRound(fullWidth * 0.75));
        QTRY_VERIFY(findShownText(page(), QStringLiteral("Frankfurt")));
        shoot("ping-results");
        showTheHistory();

        openTab(1);
        monitoringOn();
        waitForChartLine();
        QTRY_VERIFY2(cardsOutOfPlace().isEmpty(), qPrintable(cardsOutOfPlace()));
        shoot("monitoring");
        showTheLog();

        addOwnServer("own-server-form");
        QTRY_VERIFY_WITH_TIMEOUT(card(3) && averageOf(card(3)) >= 2 * OneWay.count(), 30000);
        QTRY_VERIFY2(cardsOutOfPlace().isEmpty(), qPrintable(cardsOutOfPlace()));
        waitForChartLine();
        shoot("own-server");
        click(findObject(card(3), QStringLiteral("deleteServerButtonMouseArea")));
        QTRY_VERIFY(!anyOnPage("userServerCardLoader")->property("active").toBool());
    }
};

QTEST_APPLESS_MAIN(DiagnosticsWindowTest)
#include "diagnostics_window_test.moc"
