// The machine's reachability flags over real loopback listeners that stand for the internet of
// each family: they follow the probes, a pause holds them, a change of the network asks for an
// attempt at once.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>

#include "network/network_interfaces_model.h"
#include "platform/win/network_changes.h"
#include "tests/support/held_port.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;

namespace {

// A loopback listener of one family that can go away and come back on the same port. It keeps
// the connections it took open, as the service waiting for a client's first bytes does; the probes
// hold theirs until their next attempt.
class Internet {
public:
    explicit Internet(const QHostAddress& loopback) : loopback_(loopback) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (server_.nextPendingConnection()) {
                ++handshakes;
            }
        });
        up();
    }
    bool up() { return server_.listen(loopback_, port_); }
    void down() { server_.close(); }
    ConnectivityProbe::Endpoint endpoint() const { return {loopback_, port_}; }

    int handshakes = 0;

private:
    QHostAddress loopback_;
    // The port stays bound while the listener is down, so that no other test's listener takes it
    // before it is up again; the listener binds beside the hold.
    testing_support::HeldPort held_;
    std::uint16_t port_ = held_.port();
    QTcpServer server_;
};

// The flags as one row: IPv4, IPv6, any.
struct Flags {
    bool ipv4;
    bool ipv6;
    bool any;
    friend bool operator==(const Flags&, const Flags&) = default;
};
Flags flagsOf(const NetworkInterfacesModel& model) {
    return {model.ipv4Online(), model.ipv6Online(), model.hasInternetConnection()};
}
char* toString(const Flags& flags) {
    return qstrdup(
        qPrintable(QStringLiteral("ipv4=%1 ipv6=%2 any=%3").arg(flags.ipv4).arg(flags.ipv6).arg(flags.any)));
}

int countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

class NetworkInterfacesModelTest : public QObject {
    Q_OBJECT
    std::vector<std::string> lines_;
    std::unique_ptr<Internet> ipv4_;
    std::unique_ptr<Internet> ipv6_;
    std::unique_ptr<NetworkChanges> changes_;
    std::unique_ptr<NetworkInterfacesModel> model_;

    Internet& internet(int family) { return family == 0 ? *ipv4_ : *ipv6_; }
    // Fast probes by default; a long period leaves the attempts to start and the change notices.
    void start(std::chrono::milliseconds period = 100ms) {
        NetworkInterfacesModel::ConnectivitySettings settings;
        settings.ipv4Targets = {ipv4_->endpoint()};
        settings.ipv6Targets = {ipv6_->endpoint()};
        settings.probePeriod = period;
        settings.attemptTimeout = 50ms;
        settings.changeSettle = 20ms;
        model_->startConnectivityCheck(settings, changes_.get());
    }

private slots:
    void init() {
        captureLogLines(lines_);
        ipv4_ = std::make_unique<Internet>(QHostAddress(QHostAddress::LocalHost));
        ipv6_ = std::make_unique<Internet>(QHostAddress(QHostAddress::LocalHostIPv6));
        changes_ = std::make_unique<NetworkChanges>();
        model_ = std::make_unique<NetworkInterfacesModel>();
    }
    void cleanup() {
        model_.reset();
        lines_.clear();
        Log::resetForTesting();
    }

    // Online from the start: the flags were already true, so nothing is announced.
    void onlineFromTheStartAnnouncesNothing() {
        QSignalSpy any(model_.get(), &NetworkInterfacesModel::hasInternetConnectionChanged);
        QSignalSpy v4(model_.get(), &NetworkInterfacesModel::ipv4OnlineChanged);
        QSignalSpy v6(model_.get(), &NetworkInterfacesModel::ipv6OnlineChanged);
        start();
        QTRY_VERIFY(ipv4_->handshakes >= 2 && ipv6_->handshakes >= 2);
        QCOMPARE(flagsOf(*model_), (Flags{true, true, true}));
        QVERIFY(any.isEmpty() && v4.isEmpty() && v6.isEmpty());
    }

    // Either family alone keeps the machine online; the internet is lost only with both and
    // comes back with either.
    void flagsFollowBothFamilies_data() {
        QTest::addColumn<int>("first");
        QTest::newRow("IPv4 goes first") << 0;
        QTest::newRow("IPv6 goes first") << 1;
    }
    void flagsFollowBothFamilies() {
        QFETCH(int, first);
        const int second = 1 - first;
        QSignalSpy any(model_.get(), &NetworkInterfacesModel::hasInternetConnectionChanged);
        QSignalSpy firstSpy(model_.get(), first == 0 ? &NetworkInterfacesModel::ipv4OnlineChanged
                                                     : &NetworkInterfacesModel::ipv6OnlineChanged);
        start();
        const auto expect = [&](bool firstOnline, bool secondOnline) {
            return Flags{first == 0 ? firstOnline : secondOnline, first == 0 ? secondOnline : firstOnline,
                         firstOnline || secondOnline};
        };

        internet(first).down();
        QTRY_COMPARE(flagsOf(*model_), expect(false, true));
        QCOMPARE(firstSpy.count(), 1);
        QCOMPARE(firstSpy.first().first().toBool(), false);
        QVERIFY(any.isEmpty());

        internet(second).down();
        QTRY_COMPARE(flagsOf(*model_), expect(false, false));
        QCOMPARE(any.count(), 1);
        QCOMPARE(any.first().first().toBool(), false);
        QCOMPARE(countOf(lines_, "[NetworkInterfaces] Internet connection lost"), 1);

        QVERIFY(internet(second).up());
        QTRY_COMPARE(flagsOf(*model_), expect(false, true));
        QCOMPARE(any.count(), 2);
        QCOMPARE(any.last().first().toBool(), true);
        QCOMPARE(countOf(lines_, "[NetworkInterfaces] Internet connection is back"), 1);
        QCOMPARE(firstSpy.count(), 1);
    }

    // A pause stops the probes and holds the flags, however the network fares meanwhile; a second
    // pause during the first extends it to its own end, and the probes then report as usual.
    void pauseHoldsTheFlagsUntilItsLastEnd() {
        QSignalSpy any(model_.get(), &NetworkInterfacesModel::hasInternetConnectionChanged);
        start();
        QTRY_VERIFY(ipv4_->handshakes >= 1 && ipv6_->handshakes >= 1);
        QElapsedTimer clock;
        clock.start();
        model_->pauseConnectivityCheck(2000);
        ipv4_->down();
        ipv6_->down();
        QTest::qWait(500);
        model_->pauseConnectivityCheck(2000);
        QCOMPARE(countOf(lines_, "[NetworkInterfaces] Connectivity check paused"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(countOf(lines_, "[NetworkInterfaces] Connectivity check resumed"), 1,
                                  10000);
        // The second pause's end, not the first's (at 2000 ms); a coarse timer may fire up to 5 %
        // of its interval early.
        QVERIFY2(clock.elapsed() >= 2400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(any.isEmpty());
        QCOMPARE(flagsOf(*model_), (Flags{true, true, true}));
        QTRY_COMPARE(flagsOf(*model_), (Flags{false, false, false}));
        QCOMPARE(countOf(lines_, "[NetworkInterfaces] Connectivity check resumed"), 1);
    }

    void pauseOfNothingChangesNothing_data() {
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -10000;
    }
    void pauseOfNothingChangesNothing() {
        QFETCH(int, milliseconds);
        start();
        model_->pauseConnectivityCheck(milliseconds);
        ipv4_->down();
        QTRY_VERIFY(!model_->ipv4Online());
        QCOMPARE(countOf(lines_, "[NetworkInterfaces] Connectivity check paused"), 0);
    }

    // With a period far longer than the test, only the start and the change notices make
    // attempts: a burst of notices of every kind makes one, and three failed ones in a row
    // report the loss.
    void networkChangesAskForAnAttemptAtOnce() {
        start(1h);
        QTRY_VERIFY(ipv4_->handshakes == 1 && ipv6_->handshakes == 1);
        emit changes_->changed(NetworkChanges::Kind::Link);
        emit changes_->changed(NetworkChanges::Kind::Address);
        emit changes_->changed(NetworkChanges::Kind::Route);
        QTRY_VERIFY(ipv4_->handshakes == 2 && ipv6_->handshakes == 2);
        QTest::qWait(300);
        QCOMPARE(ipv4_->handshakes, 2);
        QCOMPARE(ipv6_->handshakes, 2);

        ipv4_->down();
        ipv6_->down();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            emit changes_->changed(NetworkChanges::Kind::Address);
            QTest::qWait(500);
            QCOMPARE(flagsOf(*model_), (Flags{true, true, true}));
        }
        emit changes_->changed(NetworkChanges::Kind::Route);
        QTRY_COMPARE(flagsOf(*model_), (Flags{false, false, false}));

        QVERIFY(ipv4_->up() && ipv6_->up());
        emit changes_->changed(NetworkChanges::Kind::Link);
        QTRY_COMPARE(flagsOf(*model_), (Flags{true, true, true}));
    }

    // Notices during a pause are not followed: the probes are stopped.
    void networkChangesWaitForThePauseToEnd() {
        start(1h);
        QTRY_VERIFY(ipv4_->handshakes == 1 && ipv6_->handshakes == 1);
        model_->pauseConnectivityCheck(60000);
        emit changes_->changed(NetworkChanges::Kind::Link);
        QTest::qWait(200);
        QCOMPARE(ipv4_->handshakes, 1);
        QCOMPARE(ipv6_->handshakes, 1);
    }
};

QTEST_MAIN(NetworkInterfacesModelTest)
#include "network_interfaces_model_test.moc"
