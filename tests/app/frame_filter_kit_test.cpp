// The kits as the set-up names them in the environment: the frame-filter kit's adapter (the text
// it takes, a refusal that says why and leaves no driver behind, a TAP adapter present for the
// kit's lifetime) and the socket-filter kit's capture, refused in the machine's own network
// namespace (in network namespaces made for the test; root only).
#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "app/frame_filter_kit.h"
#include "app/socket_filter_kit.h"
#include "platform/ndisapi/driver.h"
#include "platform/nfapi/capture.h"
#include "platform/nfapi/capture_rules.h"
#include "platform/nfapi/driver_service.h"
#include "proxy/netfilter_names.h"
#include "proxy/winpkfilter.h"
#include "tests/proxy/e2e/e2e_network.h"

namespace {

// The present driver's adapter names; empty without a driver.
QStringList adapterNames() {
    const auto driver = ndisapi::Driver::find(WinpkFilter::DriverName);
    QStringList names;
    TCP_AdapterList list{};
    if (driver && driver->get_adapters(list)) {
        for (std::uint32_t i = 0; i < list.adapter_count; ++i)
            names << QString::fromLatin1(list.names[i]);
    }
    return names;
}

}  // namespace

class FrameFilterKitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        ::unsetenv(FrameFilterKit::Variable);
        ::unsetenv(SocketFilterKit::Variable);
        ndisapi::Driver::uninstall(WinpkFilter::DriverName);
        nfapi::capture::use_simulation();
        nfapi::driver_service::reset();
    }

    void placeIsThreeWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("place");
        QTest::newRow("three words") << "tap0 /var/run/netns/w vw0"
                                     << QStringList{"tap0", "/var/run/netns/w", "vw0"};
        QTest::newRow("any blanks") << "  tap0\t/var/run/netns/w   vw0 "
                                    << QStringList{"tap0", "/var/run/netns/w", "vw0"};
        QTest::newRow("two words") << "tap0 vw0" << QStringList{};
        QTest::newRow("four words") << "tap0 /n vw0 more" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void placeIsThreeWords() {
        QFETCH(QString, text);
        QFETCH(QStringList, place);
        const auto parsed = parseTapAdapterPlace(text.toStdString());
        QCOMPARE(parsed.has_value(), !place.isEmpty());
        if (parsed) {
            QCOMPARE(
                QStringList({QString::fromStdString(parsed->tap), QString::fromStdString(parsed->wire_netns),
                             QString::fromStdString(parsed->wire)}),
                place);
        }
    }

    // Without the variable the machine has no kit; a variable that names no adapter stops the
    // start with its text, since the client would otherwise run as if it captured games.
    void environmentNamesTheKit() {
        QVERIFY(!FrameFilterKit::fromEnvironment());
        QVERIFY(!ndisapi::Driver::find(WinpkFilter::DriverName));
        ::setenv(FrameFilterKit::Variable, "tap0", 1);
        try {
            FrameFilterKit::fromEnvironment();
            QFAIL("a malformed place was taken");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains("\"tap0\""), e.what());
        }
        QVERIFY(!ndisapi::Driver::find(WinpkFilter::DriverName));
    }

    void tapAdapterLivesWithTheKit() {
        std::string whyNot;
        const auto network = e2e::Network::create(&whyNot);
        if (!network) {
            QSKIP(qPrintable(
                QStringLiteral("network namespaces cannot be made here (%1); the TAP adapter needs "
                               "root, ip and /dev/net/tun")
                    .arg(QString::fromStdString(whyNot))));
        }
        // In the game's namespace now, as the client runs: its TAP device is this namespace's.
        const std::string wire = network->sandbox().wire_path();
        try {
            FrameFilterKit::attach({"tap0", wire + "-absent", "vw0"});
            QFAIL("an adapter without its wire namespace was attached");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QString::fromStdString(wire + "-absent")),
                     e.what());
        }
        QVERIFY(!ndisapi::Driver::find(WinpkFilter::DriverName));

        ::setenv(FrameFilterKit::Variable, ("tap0 " + wire + " vw0").c_str(), 1);
        auto kit = FrameFilterKit::fromEnvironment();
        QVERIFY(kit);
        QCOMPARE(adapterNames(), QStringList{QStringLiteral("tap0")});
        QVERIFY(QString::fromStdString(kit->description()).contains(QString::fromStdString(wire)));
        kit.reset();
        QVERIFY(!ndisapi::Driver::find(WinpkFilter::DriverName));
    }

    // The capture takes the processes of the namespace it runs in: never the machine's own.
    void socketKitIsNamedAndRefusedOnTheMachine() {
        QVERIFY(!SocketFilterKit::fromEnvironment());
        ::setenv(SocketFilterKit::Variable, "yes", 1);
        try {
            SocketFilterKit::fromEnvironment();
            QFAIL("an unknown value was taken");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains("\"yes\""), e.what());
        }
        if (!nfapi::capture::in_initial_network_namespace()) {
            QSKIP("the test does not run in the machine's own network namespace");
        }
        ::setenv(SocketFilterKit::Variable, "capture", 1);
        try {
            SocketFilterKit::fromEnvironment();
            QFAIL("the capture was set up on the machine's own network");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains("never the machine's"), e.what());
        }
        QVERIFY(!nfapi::driver_service::is_installed(NfsdkDriverName));
        QVERIFY(!nfapi::capture::real_backend());
    }

    void socketKitLivesInTheGamesNamespace() {
        std::string whyNot;
        const auto network = e2e::Network::create(&whyNot);
        if (!network) {
            QSKIP(qPrintable(QStringLiteral("network namespaces cannot be made here (%1)")
                                 .arg(QString::fromStdString(whyNot))));
        }
        ::setenv(SocketFilterKit::Variable, "capture", 1);
        auto kit = SocketFilterKit::fromEnvironment();
        QVERIFY(kit);
        const auto service = nfapi::driver_service::query(NfsdkDriverName);
        QVERIFY(service && service->current_state == nfapi::driver_service::StateRunning);
        QVERIFY(nfapi::capture::real_backend());
        kit.reset();
        QVERIFY(!nfapi::driver_service::is_installed(NfsdkDriverName));
        QVERIFY(!nfapi::capture::real_backend());
    }
};

QTEST_APPLESS_MAIN(FrameFilterKitTest)
#include "frame_filter_kit_test.moc"
