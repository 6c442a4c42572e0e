// The network scanner in the real client's window, with the local service in this process and the
// whole client inside a network namespace behind the shaped link (root only): one-way 20 ms and
// 20 Mbit/s each way, three scripted routers before the peer, five resolvers at set delays on the
// peer of which the system's is the one the namespace's resolv.conf names, and the speed test's
// servers on the peer. A scan of all four tests from "Run scanner" through its dialog to the
// results, a second scan that does not show the finish pop-up again, the history over a restart,
// the export, and a scan that fails because the system's resolver is silent. Each step is a test
// function run in order; they stand on each other. Pictures go to artefacts/scanner-window-*.png.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <memory>

#include "controllers/scanner_controller.h"
#include "diagnostics/speedtest_settings.h"
#include "tests/app/app_test_support.h"
#include "tests/diagnostics/speedtest_service_settings.h"
#include "tests/platform/netns_sandbox.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/peer_services.h"
#include "tests/support/shaped_link.h"
#include "tests/support/temp_dirs.h"

namespace {

using namespace std::chrono_literals;
using client_window::findObject;
using client_window::findShown;
using client_window::findShownText;
using testing_support::LinkDirection;
using testing_support::LinkHop;

constexpr auto LinkOneWay = 20ms;
// 20 Mbit/s: the sanitizer build's client, drawing its window at the larger scale on a two-core
// machine, pushed no more than 27 Mbit/s of upload through the user-space link at 40; what is
// checked is that the speed test measures the link, not the machine's spare cycles.
constexpr std::uint64_t LinkRate = 20'000'000;
const QString PeerHost = QStringLiteral("10.77.0.1");  // the stack's default route and the scan's target
const QString SystemResolver = QStringLiteral("10.77.0.45");
// Routers before the peer, answering 10, 75 and 200 ms late, well inside one latency level each.
const std::vector<LinkHop> Routers{{LinkHop::Answer::time_exceeded, "10.77.0.11", "", 10ms, 0},
                                   {LinkHop::Answer::time_exceeded, "10.77.0.12", "", 75ms, 0},
                                   {LinkHop::Answer::time_exceeded, "10.77.0.13", "", 200ms, 0}};

// The leading number of a figure as the cards write it ("43.20 ms", "38.91 Mb/s").
double figureOf(QObject* text) {
    return text ? client_window::readText(text).section(QLatin1Char(' '), 0, 0).toDouble() : -1;
}

}  // namespace

// Each text the watched items show, in order, without repeats: the dialog's steps and details
// change faster than a test could poll them.
class TextLog : public QObject {
    Q_OBJECT
public:
    QStringList texts;
    void watch(QObject* item) {
        const QMetaProperty text = item->metaObject()->property(item->metaObject()->indexOfProperty("text"));
        connect(item, text.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("changed()")));
        add(item);
    }
    // Whether `wanted` appear in this order (others between them).
    bool inOrder(const QStringList& wanted) const {
        qsizetype at = 0;
        for (const QString& text : texts)
            if (at < wanted.size() && text == wanted[at])
                ++at;
        return at == wanted.size();
    }
public slots:
    void changed() { add(sender()); }

private:
    void add(QObject* item) {
        const QString text = item->property("text").toString();
        if (texts.isEmpty() || texts.last() != text)
            texts << text;
    }
};

class ScannerWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::ScopedDataDir dataDir_;
    testing_support::ScopedEnvDir runtimeDir_{"XDG_RUNTIME_DIR"};
    QTemporaryDir folder_;
    std::unique_ptr<testing_support::NetnsSandbox> sandbox_;
    std::unique_ptr<testing_support::ShapedLink> link_;
    std::unique_ptr<testing_support::SpeedtestBehindLink> speedtest_;
    std::unique_ptr<testing_support::EnteredNetns> stack_;
    std::unique_ptr<QTcpServer> tcpPeer_;  // the ping test's TCP connects
    // The resolvers answer on a thread of their own: on the window's thread they would answer as
    // late as the window draws.
    QThread resolverThread_;
    QObject resolverContext_;
    std::vector<std::unique_ptr<testing_support::DnsTestServer>> resolvers_;
    std::vector<std::unique_ptr<testing_support::DnsTestServer>> peerDns_;  // the ping test's UDP queries
    DiagnosticsConfig config_;

public:
    ScannerWindowTest() : WindowTestCase({.prefix = "scanner-window", .settleMs = 600}) {}

private:
    QObject* anywhere(const char* name) const { return findObject(root(), QString::fromLatin1(name)); }
    ScannerController* scanner() { return client_.singleton<ScannerController>("ScannerController"); }

    // The sandbox, its link, the speed-test service and the resolvers' addresses on the peer; the
    // reason when they cannot be made here.
    QString makeNetwork() {
        std::string whyNot;
        sandbox_ = testing_support::NetnsSandbox::create(&whyNot);
        if (!sandbox_)
            return QStringLiteral("needs network namespaces (root): %1").arg(QString::fromStdString(whyNot));
        testing_support::ShapedLinkOptions options;
        const std::size_t queue = LinkRate / 8 * 300 / 1000;  // 300 ms of the rate, as a home router holds
        options.to_peer = {LinkOneWay, LinkRate, queue, {}};
        options.to_stack = {LinkOneWay, LinkRate, queue, {}};
        options.hops = Routers;
        link_ = testing_support::ShapedLink::start(*sandbox_, options, &whyNot);
        if (!link_)
            return QString::fromStdString(whyNot);
        QString why;
        speedtest_ = testing_support::SpeedtestBehindLink::start(*sandbox_, PeerHost, &why);
        if (!speedtest_)
            return why;
        why = testing_support::useOwnResolvConf(folder_.path(), SystemResolver);
        if (!why.isEmpty())
            return why;
        stack_ = testing_support::enterStackBehind(*sandbox_, PeerHost, &why);
        return why;
    }
    // The peer's servers read through the application's event loop: they come once it exists,
    // and again with the next application object, as does the scanner the window made.
    void startPeerServers() {
        stopResolvers();
        tcpPeer_.reset();
        QString why;
        onResolverThread([&] {
            resolvers_ = testing_support::startDelayedResolvers(*sandbox_, testing_support::rankedResolvers(),
                                                                53, &why);
            if (!resolvers_.empty())
                peerDns_ = testing_support::startDelayedResolvers(*sandbox_, {{PeerHost, 0ms, {}}}, 53, &why);
        });
        QVERIFY2(!resolvers_.empty() && !peerDns_.empty(), qPrintable(why));
        {
            testing_support::EnteredNetns peer(sandbox_->peer_path());
            QVERIFY(peer.entered());
            tcpPeer_ = std::make_unique<QTcpServer>();
            QVERIFY(tcpPeer_->listen(QHostAddress(PeerHost), 0));
        }
        const auto ranked = testing_support::rankedResolvers();
        config_.dnsServices = testing_support::resolverServices({ranked.begin(), ranked.end() - 1});
        config_.tcpPort = tcpPeer_->serverPort();
        config_.scanTargetHost = PeerHost;
        config_.resolveHopNames = false;
        const DiagnosticsConfig config = config_;
        scanner()->setTestFactory([config](ScannerController::Test kind, QObject* parent) {
            return ScannerController::makeTest(kind, parent, config);
        });
    }

    template <class Work>
    void onResolverThread(Work work) {
        QMetaObject::invokeMethod(&resolverContext_, work, Qt::BlockingQueuedConnection);
    }
    void stopResolvers() {
        onResolverThread([this] {
            resolvers_.clear();
            peerDns_.clear();
        });
    }

    // The scanner tab of the Network Analyzer, past the tour.
    void openScannerTab() {
        const auto opened = [this] { return currentPage() == QStringLiteral("Diagnostics") && page(); };
        QVERIFY(QTest::qWaitFor(
            [&] {
                click(findShown(root(), QStringLiteral("sidebar_diagnostics")));
                return QTest::qWaitFor(opened, 3000);
            },
            30000));
        QQuickItem* later = nullptr;
        if (QTest::qWaitFor(
                [&] { return (later = findShown(root(), QStringLiteral("laterLink"))) != nullptr; }, 10000)) {
            click(later);
            QVERIFY(
                QTest::qWaitFor([this] { return !findShown(root(), QStringLiteral("laterLink")); }, 5000));
        }
        QVERIFY(QTest::qWaitFor([this] { return onPage("runScannerButton") != nullptr; }, 10000));
    }
    // "Run scanner", the tests chosen (DNS always is), Continue: the dialog's texts from then on
    // into `log` until its last step or its failure.
    void runScan(TextLog& log, bool ping, bool speed, bool mtr, const char* picture) {
        click(onPage("runScannerButton"));
        QVERIFY(
            QTest::qWaitFor([this] { return currentPage() == QStringLiteral("ScannerSelection"); }, 10000));
        QVERIFY(QTest::qWaitFor([this] { return onPage("continueScannerButton") != nullptr; }, 10000));
        for (auto [name, wanted] :
             {std::pair{"speedTestCard", speed}, {"pingTestCard", ping}, {"mtrTestCard", mtr}}) {
            QObject* card = onPage(name);
            QVERIFY(card);
            if (card->property("checked").toBool() != wanted)
                click(findObject(card, QStringLiteral("checkbox")));
            QVERIFY(QTest::qWaitFor([&] { return card->property("checked").toBool() == wanted; }, 3000));
        }
        QCOMPARE(onPage("dnsTestCard")->property("checked").toBool(), true);
        if (picture)
            shoot(picture);
        click(onPage("continueScannerButton"));
        QObject* title = nullptr;
        QObject* details = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (title = anywhere("scannerTitle")) && (details = anywhere("infoDetails")); },
            10000));
        log.watch(title);
        log.watch(details);
        QObject* done = anywhere("viewResultsButton");
        QVERIFY(done);
        // A whole scan's dialog is drawn once while it measures the download.
        bool drawn = !picture;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (!drawn && log.texts.last() == QStringLiteral("Testing download speed...")) {
                             pictures_.keep(window()->grabWindow(), QStringLiteral("running"));
                             drawn = true;
                         }
                         return done->property("enabled").toBool();
                     },
                     150000),
                 qPrintable(log.texts.join(" | ")));
    }
    QJsonObject newestReport() {
        const QJsonArray history = scanner()->getHistory();
        return history.isEmpty() ? QJsonObject() : history.last().toObject();
    }
    // The cards of the whole scan as the link and its servers make them.
    void checkCards() {
        QObject* marker = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (marker = onPage("dnsMarker")) && onPage("mtr_level_3"); }, 20000));
        // Ten and Twenty answer before the system's resolver, Forty and Eighty after it.
        QCOMPARE(client_window::readText(onPage("dns_description")), QStringLiteral("Local DNS server"));
        QCOMPARE(client_window::readText(onPage("dns_address")), SystemResolver);
        const double dnsRtt = figureOf(onPage("dns_rtt"));
        qInfo("[ScannerWindow] system resolver %.2f ms", dnsRtt);
        QVERIFY2(dnsRtt >= 2 * LinkOneWay.count() + 30 && dnsRtt < 120,
                 qPrintable(client_window::readText(onPage("dns_rtt"))));
        QVERIFY2(marker->property("source").toString().endsWith(QStringLiteral("fastestIndicator.svg")),
                 qPrintable(marker->property("source").toString()));
        const auto* bar = qobject_cast<QQuickItem*>(marker)->parentItem();
        QCOMPARE(qobject_cast<QQuickItem*>(marker)->x(), bar->width() * 75 / 100 - 10);
        // The link's round trip, and what reading the replies on the window's busy thread adds
        // (up to 21 ms seen on two cores, the window drawn at the larger scale).
        for (const char* latency : {"udpLatency", "tcpLatency", "icmpLatency"}) {
            const double ms = figureOf(onPage(latency));
            qInfo("[ScannerWindow] %s %.2f ms", latency, ms);
            QVERIFY2(ms >= 2 * LinkOneWay.count() && ms <= 2 * LinkOneWay.count() + 30,
                     qPrintable(QStringLiteral("%1: %2").arg(latency).arg(ms)));
        }
        for (const char* speed : {"downloadSpeed", "uploadSpeed"}) {
            const double mbps = figureOf(onPage(speed));
            qInfo("[ScannerWindow] %s %.2f Mb/s", speed, mbps);
            QVERIFY2(mbps >= 0.8 * LinkRate / 1e6 && mbps <= 1.05 * LinkRate / 1e6,
                     qPrintable(QStringLiteral("%1: %2").arg(speed).arg(mbps)));
        }
        // The peer's level is left out: its 40 ms lie too near the 50 ms bound for a busy machine.
        const QStringList hosts{"10.77.0.11", "10.77.0.12", "10.77.0.13", PeerHost};
        const QStringList levels{"Low", "Medium", "High"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(client_window::readText(onPage(qPrintable(QStringLiteral("mtr_host_%1").arg(i)))),
                     hosts[i]);
            if (i < 3)
                QCOMPARE(client_window::readText(onPage(qPrintable(QStringLiteral("mtr_level_%1").arg(i)))),
                         levels[i]);
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const QString why = makeNetwork();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        setSpeedtestSettings(speedtestSettingsAt(speedtest_->origin(), 2000, 10));
        resolverContext_.moveToThread(&resolverThread_);
        resolverThread_.start();
        client_.start(lines_, testing_support::localServiceOptions());
        QVERIFY(window());
        startPeerServers();
    }
    void init() { QVERIFY(window()); }
    void cleanupTestCase() {
        WindowTestCase::cleanupTestCase();
        setSpeedtestSettings({});
        if (resolverThread_.isRunning()) {
            stopResolvers();
            resolverThread_.quit();
            resolverThread_.wait();
        }
        tcpPeer_.reset();
        stack_.reset();
        speedtest_.reset();
        link_.reset();
        sandbox_.reset();
    }

    // All four tests: the dialog steps through each, the speed test's phases in between, and its
    // results show the link; View results opens the finish pop-up.
    void aWholeScanShowsTheLink() {
        openScannerTab();
        shoot("empty");
        TextLog log;
        runScan(log, true, true, true, "selection");
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(log.inOrder({"Verifying DNS Resolution", "Checking Protocol Latency",
                              "Measuring Connection Performance", "Starting bufferbloat test...",
                              "Testing download speed...", "Testing upload speed...",
                              "Analyzing Data Routing", "Scanner completed"}),
                 qPrintable(log.texts.join(" | ")));
        QVERIFY(!log.texts.contains(QStringLiteral("Scanner failed!")));
        shoot("completed");
        click(anywhere("viewResultsButton"));
        QObject* finish = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (finish = anywhere("closeFinishModal")) != nullptr; }, 10000));
        shoot("finish-modal");
        {
            // The big title keeps clear of the line above it, as the other pop-ups' lines do.
            auto* lead = qobject_cast<QQuickItem*>(anywhere("finishModalLead"));
            auto* title = qobject_cast<QQuickItem*>(anywhere("finishModalTitle"));
            QVERIFY(lead && title);
            const qreal leadBottom = lead->mapToScene(QPointF(0, lead->height())).y();
            const qreal titleTop = title->mapToScene(QPointF(0, 0)).y();
            QVERIFY2(titleTop >= leadBottom,
                     qPrintable(QStringLiteral("%1 < %2").arg(titleTop).arg(leadBottom)));
        }
        click(finish);
        QObject* finishLoader = findObject(page(), QStringLiteral("scannerFinishLoader"), false);
        QVERIFY(finishLoader);
        QVERIFY(QTest::qWaitFor([&] { return !finishLoader->property("active").toBool(); }, 5000));
        checkCards();
        shoot("results");
        {
            // Scrolled fully down, the last card ends above the floating export button.
            auto* flickable =
                qobject_cast<QQuickItem*>(findObject(page(), QStringLiteral("pageFlickable"), false));
            auto* cards = qobject_cast<QQuickItem*>(anywhere("resultsPageRect"));
            QVERIFY(flickable && cards);
            flickable->setProperty("contentY",
                                   flickable->property("contentHeight").toReal() - flickable->height());
            QQuickItem* button = nullptr;
            QVERIFY(QTest::qWaitFor(
                [&] {
                    button = qobject_cast<QQuickItem*>(anyOnPage("saveScannerResultToFile"));
                    return button && button->isVisible();
                },
                5000));
            shoot("results-end");
            const qreal cardsEnd = cards->mapToScene(QPointF(0, cards->height())).y();
            const qreal buttonTop = button->mapToScene(QPointF(0, 0)).y();
            QVERIFY2(cardsEnd <= buttonTop,
                     qPrintable(QStringLiteral("%1 > %2").arg(cardsEnd).arg(buttonTop)));
            flickable->setProperty("contentY", 0);
        }
        const QJsonObject report = newestReport();
        QCOMPARE(report.value(QStringLiteral("error")).toString(), QString());
        QCOMPARE(report.value(QStringLiteral("tests")).toArray().size(), 4);
    }

    // A second scan's View results goes straight to its results: the finish pop-up showed once.
    void theFinishPopUpShowsOnce() {
        TextLog log;
        runScan(log, false, false, false, nullptr);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(log.inOrder({"Verifying DNS Resolution", "Scanner completed"}),
                 qPrintable(log.texts.join(" | ")));
        click(anywhere("viewResultsButton"));
        QTest::qWait(1500);
        QVERIFY(
            !findObject(page(), QStringLiteral("scannerFinishLoader"), false)->property("active").toBool());
        QVERIFY(QTest::qWaitFor([this] { return onPage("dnsMarker") != nullptr; }, 10000));
        QCOMPARE(scanner()->getHistory().size(), 2);
    }

    // After a restart the history lists both scans, newest first, and reopens the whole one.
    void theHistoryReopensTheScanAfterARestart() {
        client_.restartClient();
        QVERIFY(window());
        startPeerServers();
        openScannerTab();
        QObject* history = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (history = onPage("viewHistoryButton")) && history->property("enabled").toBool(); },
            10000));
        click(history);
        QObject* whole = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (whole = anywhere("viewHistoryEntry1")) != nullptr; }, 10000));
        QVERIFY(anywhere("historyRow0"));
        QVERIFY(!anywhere("failedBadge"));
        shoot("history");
        click(whole);
        QVERIFY(QTest::qWaitFor([&] { return !anywhere("scannerHistoryPopup"); }, 5000));
        checkCards();
        shoot("history-results");
    }

    // The export writes the results as a PNG where the save dialog points.
    void theExportWritesAPicture() {
        click(onPage("exportButton"));
        QObject* dialog = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (dialog = findObject(root(), QStringLiteral("saveResultToFile"), false)); }, 5000));
        // A name that a web address would cut at its "#".
        const QString path = folder_.filePath(QStringLiteral("scan #1.png"));
        QVERIFY(dialog->setProperty("file", QUrl::fromLocalFile(path)));
        // The test gives the dialog's answer as a user's choice of a file would: Qt's own dialog
        // is no part of the client.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        QVERIFY(QTest::qWaitFor([&] { return findShownText(root(), QStringLiteral("Export completed!")); },
                                10000));
        QMetaObject::invokeMethod(dialog, "close");
        // The next export opens where this one went.
        click(onPage("exportButton"));
        const bool sameFolder = QTest::qWaitFor(
            [&] {
                return dialog->property("folder").toUrl().adjusted(QUrl::StripTrailingSlash) ==
                       QUrl::fromLocalFile(folder_.path());
            },
            5000);
        QMetaObject::invokeMethod(dialog, "reject");
        QVERIFY2(sameFolder, qPrintable(dialog->property("folder").toUrl().toString()));
        shoot("exported");
        const QImage written(path);
        QVERIFY2(!written.isNull(), qPrintable(path));
        QVERIFY(written.width() > 600 && written.height() > 600);
        QDir().mkpath(QStringLiteral("artefacts"));
        QFile::remove(QStringLiteral("artefacts/scanner-window-%1-export.png").arg(window()->width()));
        QFile::copy(path, QStringLiteral("artefacts/scanner-window-%1-export.png").arg(window()->width()));
    }

    // With the system's resolver silent the scan fails with the reason, and its report keeps it.
    void aSilentSystemResolverFailsTheScan() {
        onResolverThread(
            [this] { resolvers_.back().reset(); });  // the last of the ranked ones is the system's
        TextLog log;
        runScan(log, true, false, false, nullptr);
        if (QTest::currentTestFailed())
            return;
        const QString reason = QStringLiteral("DNS resolution is not working, check your DNS configuration");
        QVERIFY(
            QTest::qWaitFor([&] { return findShownText(root(), QStringLiteral("Scanner failed!")); }, 10000));
        QVERIFY2(findShownText(root(), reason), qPrintable(log.texts.join(" | ")));
        shoot("failed");
        QCOMPARE(newestReport().value(QStringLiteral("error")).toString(), reason);
        click(anywhere("viewResultsButton"));  // "Close"
        QVERIFY(QTest::qWaitFor([&] { return !anywhere("scannerRunningModal"); }, 5000));
    }
};

QTEST_APPLESS_MAIN(ScannerWindowTest)
#include "scanner_window_test.moc"
