#include <QSignalSpy>
#include <QTest>

#include "controllers/profile_controller.h"
#include "tests/controllers/shell_test_host.h"

using controllers_testing::TestShellHost;

namespace {

std::shared_ptr<ProfileAccount> signedIn() {
    auto account = std::make_shared<ProfileAccount>();
    account->email = QStringLiteral("player@example.com");
    account->userId = -5;
    account->affiliateId = 7;
    account->clientId = 9;
    account->ipAddress = QStringLiteral("198.51.100.1");
    return account;
}

}  // namespace

class ProfileControllerTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAnAccount() {
        TestShellHost host;
        host.session = QStringLiteral("session-1");
        ProfileController profile;
        QCOMPARE(profile.userId(), QString());
        QCOMPARE(profile.affiliateId(), QStringLiteral("0"));
        QCOMPARE(profile.clientId(), QStringLiteral("0"));
        QCOMPARE(profile.sessionId(), QStringLiteral("session-1"));
        QSignalSpy updated(&profile, &ProfileController::ispContractUpdatedChanged);
        profile.setIspContractUpdated(true);
        QCOMPARE(updated.count(), 0);
    }

    // Without the system's network information (no network manager) the address is still looked
    // up, once; its answer goes into the signed-in account whole and into the profile's copy.
    void withoutNetworkInformationTheAddressIsLookedUpOnce() {
        TestShellHost host;
        host.currentAccount = signedIn();
        ProfileController profile;
        QCOMPARE(host.lookups.size(), 1u);
        QSignalSpy ip(&profile, &ProfileController::ipAddressChanged);
        const PublicAddress found{QStringLiteral("203.0.113.9"), QStringLiteral("BE"),
                                  QStringLiteral("DE"),          QStringLiteral("Germany"),
                                  QStringLiteral("Berlin"),      QStringLiteral("AS64500"),
                                  QStringLiteral("Slow Net")};
        host.lookups.front().second(true, found);
        QCOMPARE(ip.count(), 1);
        QCOMPARE(profile.ipAddress(), QStringLiteral("203.0.113.9"));
        QCOMPARE(host.currentAccount->isp, QStringLiteral("Slow Net"));
        QCOMPARE(host.storedAddresses.size(), 1u);
        const PublicAddress& stored = host.storedAddresses.front();
        QCOMPARE(stored.region, QStringLiteral("BE"));
        QCOMPARE(stored.city, QStringLiteral("Berlin"));
        QCOMPARE(stored.asn, QStringLiteral("AS64500"));
        QCOMPARE(stored.country, QStringLiteral("Germany"));

        // A failed lookup changes nothing.
        host.lookups.front().second(false, PublicAddress{});
        QCOMPARE(host.storedAddresses.size(), 1u);
        QCOMPARE(profile.ipAddress(), QStringLiteral("203.0.113.9"));
    }

    void eachSignInAnnouncesEverything() {
        TestShellHost host;
        ProfileController profile;
        QSignalSpy session(&profile, &ProfileController::sessionIdChanged);
        QSignalSpy ip(&profile, &ProfileController::ipAddressChanged);
        host.currentAccount = signedIn();
        emit host.shellEvents.loggedIn();
        emit host.shellEvents.loggedIn();
        QCOMPARE(session.count(), 2);
        QCOMPARE(ip.count(), 2);
        QCOMPARE(profile.userId(), QStringLiteral("-5"));
        QCOMPARE(profile.email(), QStringLiteral("player@example.com"));
        QCOMPARE(profile.clientId(), QStringLiteral("9"));
    }

    void contractFlagChangesOnlyWithAContract() {
        TestShellHost host;
        host.currentAccount = signedIn();
        ProfileController profile;
        QSignalSpy updated(&profile, &ProfileController::ispContractUpdatedChanged);
        profile.setIspContractUpdated(true);
        QCOMPARE(updated.count(), 0);
        host.currentAccount->ispContract = ProfileAccount::IspContract{QStringLiteral("FastNet"), {}, true};
        profile.setIspContractUpdated(true);
        QCOMPARE(updated.count(), 0);
        profile.setIspContractUpdated(false);
        QCOMPARE(updated.count(), 1);
        QVERIFY(!host.currentAccount->ispContract->updated);
        QCOMPARE(profile.ispContractName(), QStringLiteral("FastNet"));
    }
};

QTEST_GUILESS_MAIN(ProfileControllerTest)
#include "profile_controller_test.moc"
