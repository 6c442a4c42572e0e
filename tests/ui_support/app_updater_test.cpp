#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "platform/libmorvane/config.h"
#include "platform/win/standin_state.h"
#include "service/web_api_config.h"
#include "tests/devservice/service_fixture.h"
#include "tests/support/endless_http_peer.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"
#include "tests/ui_support/support_test_host.h"
#include "ui_support/app_updater.h"
#include "ui_support/blur_interface.h"
#include "ui_support/updater_config.h"

namespace {

// How a package comes that ends short of a whole file.
enum class Package { RedirectElsewhere, Endless, AnnouncedTooLarge };

constexpr qint64 kPackageLimit = 1024 * 1024;
// What the loopback connection's buffers may hold on top of what the client read.
constexpr qint64 kKernelBuffers = 64 * 1024 * 1024;

}  // namespace

// The update check against the local service: its answer is scripted, its
// packages are the ones the build signed.
class AppUpdaterTest : public QObject {
    Q_OBJECT
private:
    QString serviceUrl(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(service_->port()).arg(path);
    }
    void offerUpdate(const QString& version, const QString& url) {
        const QString body =
            QStringLiteral("{\"version\": \"%1\", \"download_url\": \"%2\"}").arg(version, url);
        service_->recorder().script("GET", "/check_update",
                                    {devservice::DevResponse{200, body.toStdString()}});
    }
    // Runs one check; the answer of updates_checked.
    std::optional<AppUpdaterResponse> check(AppUpdater& updater) {
        QSignalSpy checked(&updater, &AppUpdater::updates_checked);
        updater.start_check();
        if (!checked.wait(20000)) {
            return AppUpdaterResponse{"no answer", "no answer"};
        }
        return checked[0][0].value<std::optional<AppUpdaterResponse>>();
    }
    QString packagePath(const QString& name) const { return cacheHome_->path() + "/Morvane/updates/" + name; }
    // What a failed update left behind: nothing, so that failures cannot fill the disk.
    QStringList updatesLeft() const {
        return QDir(packagePath(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }
    // Offers the package at the URL: the update must fail with the message, leaving nothing behind.
    void expectFailedUpdate(const QString& url, const QString& message) {
        offerUpdate("5.21.0", url);
        AppUpdater updater;
        QSignalSpy finished(&updater, &AppUpdater::package_download_finished);
        QVERIFY(check(updater).has_value());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(finished[0][0].toBool(), false);
        QCOMPARE(host_->errors.size(), 1);
        QVERIFY2(host_->errors[0].startsWith("Update failed: "), qPrintable(host_->errors[0]));
        QVERIFY2(host_->errors[0].contains(message), qPrintable(host_->errors[0]));
        QTRY_VERIFY(!blurEvents().isEmpty() && blurEvents().last() == "hide");
        QTest::qWait(200);
        QCOMPARE(host_->closeRequests, 0);
        QVERIFY(StandInState::instance().value("installer", "last").isUndefined());
        QCOMPARE(updatesLeft(), QStringList());
    }
    QStringList blurEvents() const { return blurEvents_; }

    std::unique_ptr<devservice::DevService> service_;
    std::unique_ptr<testing_support::ScopedEnvDir> cacheHome_;
    std::unique_ptr<TestUiSupportHost> host_;
    std::unique_ptr<QTemporaryDir> stateDir_;
    SharedLogLines* log_ = nullptr;
    QStringList blurEvents_;

private slots:
    void initTestCase() {
        libmorvane::ServiceConfig config;
        config.ca_file = testing_support::devCaFile();
        config.ping_timeout = std::chrono::milliseconds(1000);
        libmorvane::configure(config);
        QVERIFY(installServiceCa(QString::fromStdString(testing_support::devCaFile())));
        auto* blur = BlurInterface::instance();
        connect(blur, &BlurInterface::displayBlur, this,
                [this](const QString& text, const QString& progress) {
                    blurEvents_ << "show " + text + "|" + progress;
                });
        connect(blur, &BlurInterface::hideBlur, this, [this] { blurEvents_ << "hide"; });
        connect(blur, &BlurInterface::updateProgress, this, [this](const QString& progress, bool done) {
            blurEvents_ << QString("progress %1 %2").arg(progress).arg(done);
        });
    }
    void init() {
        service_ = std::make_unique<devservice::DevService>(testing_support::localServiceOptions());
        cacheHome_ = std::make_unique<testing_support::ScopedEnvDir>("XDG_CACHE_HOME");
        stateDir_ = std::make_unique<QTemporaryDir>();
        StandInState::instance().setPath(stateDir_->filePath("standin.json"));
        StandInState::instance().clear();
        host_ = std::make_unique<TestUiSupportHost>();
        host_->cli.ws = "127.0.0.1:" + std::to_string(service_->port());
        UpdaterConfig config;
        config.closeDelay = std::chrono::milliseconds(100);
        setUpdaterConfig(config);
        log_ = Log::create()->addWriter<SharedLogLines>().get();
        blurEvents_.clear();
    }
    void cleanup() {
        // The service is strict: a request it did not expect fails the test.
        for (const auto& request : service_->recorder().unexpected()) {
            QFAIL(qPrintable(
                QString("Unexpected request to the local service: %1 %2")
                    .arg(QString::fromStdString(request.method), QString::fromStdString(request.target))));
        }
        host_.reset();
        service_.reset();
        cacheHome_.reset();
        setUpdaterConfig({});
        Log::resetForTesting();
    }

    void noUpdateMeansStart_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("line");
        QTest::newRow("service default") << QString() << "[AppUpdater] No update available";
        QTest::newRow("version without package") << R"({"version": "9.9.9", "download_url": ""})"
                                                 << "[AppUpdater] No update available";
        QTest::newRow("unreadable") << "not json"
                                    << "[AppUpdater] Cannot deserialize update response: ";
        QTest::newRow("plain http package")
            << R"({"version": "9.9.9", "download_url": "http://127.0.0.1/x.exe"})"
            << "[AppUpdater] Cannot deserialize update response: ";
    }
    void noUpdateMeansStart() {
        QFETCH(QString, body);
        QFETCH(QString, line);
        if (!body.isEmpty()) {
            service_->recorder().script("GET", "/check_update",
                                        {devservice::DevResponse{200, body.toStdString()}});
        }
        AppUpdater updater;
        QVERIFY(!check(updater).has_value());
        QVERIFY(log_->contains(line.toStdString()));
        const auto requests = service_->recorder().requests();
        QCOMPARE(std::count_if(requests.begin(), requests.end(),
                               [](const auto& r) {
                                   return r.target.rfind("/check_update?os=windows&version=5.20.1&nocache=",
                                                         0) == 0;
                               }),
                 1);
    }

    void failedEndpointMeansStart() {
        host_->cli.ws = "127.0.0.1:1";
        AppUpdater updater;
        QVERIFY(!check(updater).has_value());
        QVERIFY(log_->contains("[AppUpdater] Cannot check updates: "));
    }

    void libraryFailureCountsAsNoEndpoint() {
        AppUpdater::setEndpointPingForTesting(
            [](const CommandLineInterface&) -> libmorvane::SortedWebServiceEndpoints {
                throw std::runtime_error("boom");
            });
        AppUpdater updater;
        const auto answer = check(updater);
        AppUpdater::setEndpointPingForTesting({});
        QVERIFY(!answer.has_value());
        QVERIFY(log_->contains("[AppUpdater] Cannot ping WS endpoints: boom"));
        QVERIFY(log_->contains("[AppUpdater] No default endpoints"));
    }

    void updateIsDownloadedVerifiedHandedOnAndTheClientCloses() {
        offerUpdate("5.21.0", serviceUrl("/updates/morvane-setup-5.21.0.exe"));
        AppUpdater updater;
        QSignalSpy finished(&updater, &AppUpdater::package_download_finished);
        const auto response = check(updater);
        QVERIFY(response.has_value());
        QCOMPARE(response->version, std::string("5.21.0"));
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished[0][0].toBool(), true);
        QCOMPARE(host_->closeRequests, 0);
        QTRY_COMPARE(host_->closeRequests, 1);
        QVERIFY(host_->errors.isEmpty());

        const QString path = packagePath("morvane-setup-5.21.0.exe");
        const QJsonObject last = StandInState::instance().value("installer", "last").toObject();
        QCOMPARE(last.value("path").toString(), path);
        QCOMPARE(last.value("parameters").toString(), QString("/SILENT"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(last.value("sha256").toString(),
                 QString(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()));
        QCOMPARE(
            QFileInfo(QFileInfo(path).absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
            QFile::Permissions());

        QTRY_VERIFY(blurEvents().size() >= 2);
        QCOMPARE(blurEvents().first(), QString("show Updating to 5.21.0|"));
        QVERIFY(blurEvents().last().startsWith("progress "));
        QVERIFY(blurEvents().last().endsWith(" / " + QString::number(file.size()) + " 1"));
        QVERIFY(!blurEvents().contains("hide"));
    }

    void badPackagesAndNamesFail_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<QString>("message");
        QTest::newRow("other key") << "/updates/morvane-setup-other-key.exe" << true
                                   << "The update package %1/morvane-setup-other-key.exe was refused: "
                                      "its signature is not valid";
        QTest::newRow("altered") << "/updates/morvane-setup-altered.exe" << true
                                 << "The update package %1/morvane-setup-altered.exe was refused: "
                                    "its signature is not valid";
        QTest::newRow("empty name") << "/updates/" << false << "is not a plain file name";
        QTest::newRow("dot dot") << "/updates/%2E%2E" << false << "is not a plain file name";
        QTest::newRow("encoded slash") << "/updates/a%2Fb.exe" << false << "is not a plain file name";
        QTest::newRow("backslash") << "/updates/a%5Cb.exe" << false << "is not a plain file name";
        QTest::newRow("nul") << "/updates/a%00b.exe" << false << "is not a plain file name";
    }
    void badPackagesAndNamesFail() {
        QFETCH(QString, path);
        QFETCH(bool, downloaded);
        QFETCH(QString, message);
        message.replace("%1", packagePath(QString()).chopped(1));
        expectFailedUpdate(serviceUrl(path), message);
        if (QTest::currentTestFailed()) {
            return;
        }
        const auto requests = service_->recorder().requests();
        const bool fetched = std::any_of(requests.begin(), requests.end(),
                                         [](const auto& r) { return r.target.rfind("/updates/", 0) == 0; });
        QCOMPARE(fetched, downloaded);
    }

    // Packages that end short of a whole file: refused before or while they arrive, and gone.
    void packagesEndingShortLeaveNoFile_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("message");
        const QString tooLarge =
            "The download of \"%1\" is larger than " + QString::number(kPackageLimit) + " bytes";
        QTest::newRow("redirect to another host")
            << int(Package::RedirectElsewhere) << "The redirect of \"%1\" to another server";
        QTest::newRow("endless package") << int(Package::Endless) << tooLarge;
        QTest::newRow("announced size over the limit") << int(Package::AnnouncedTooLarge) << tooLarge;
    }
    void packagesEndingShortLeaveNoFile() {
        QFETCH(int, source);
        QFETCH(QString, message);
        std::optional<testing_support::EndlessHttpPeer> peer;
        const auto certificate =
            QString::fromStdString((testing_support::devCertDir() / "server.pem").string());
        const auto key = QString::fromStdString((testing_support::devCertDir() / "server.key").string());
        QString url;
        switch (Package(source)) {
            case Package::RedirectElsewhere: {
                url = serviceUrl("/updates/moved.exe");
                const QString elsewhere =
                    QStringLiteral("https://localhost:%1/updates/morvane-setup-5.21.0.exe")
                        .arg(service_->port());
                service_->recorder().script(
                    "GET", "/updates/moved.exe",
                    {devservice::DevResponse{
                        302, "", "text/plain", {}, false, {{"Location", elsewhere.toStdString()}}}});
                break;
            }
            case Package::Endless:
                peer.emplace(testing_support::EndlessHttpPeer::Answer{}, certificate, key);
                url = peer->url("/updates/morvane-setup-5.21.0.exe");
                break;
            case Package::AnnouncedTooLarge:
                peer.emplace(testing_support::EndlessHttpPeer::Answer{200, kPackageLimit + 1}, certificate,
                             key);
                url = peer->url("/updates/morvane-setup-5.21.0.exe");
                break;
        }
        UpdaterConfig config = updaterConfig();
        config.packageSizeLimit = kPackageLimit;
        setUpdaterConfig(config);
        expectFailedUpdate(url, "Update failed: " + message.replace("%1", url));
        if (QTest::currentTestFailed()) {
            return;
        }
        if (peer) {
            // Only the client can end the exchange: the connection closed shows that it stopped reading.
            QTRY_COMPARE(peer->closed(), 1);
            QVERIFY2(peer->bytesSent() < kPackageLimit + kKernelBuffers,
                     qPrintable(QString::number(peer->bytesSent())));
        }
        const auto requests = service_->recorder().requests();
        QVERIFY(std::none_of(requests.begin(), requests.end(),
                             [](const auto& r) { return r.target == "/updates/morvane-setup-5.21.0.exe"; }));
    }

    void sameServerRedirectIsFollowed() {
        // Twice: the network stack may send a GET again on a fresh connection when the kept-alive
        // one closed under it, and the retry must meet the same redirect.
        const devservice::DevResponse moved{302, "",    "text/plain",
                                            {},  false, {{"Location", "/updates/morvane-setup-5.21.0.exe"}}};
        service_->recorder().script("GET", "/updates/moved.exe", {moved, moved});
        offerUpdate("5.21.0", serviceUrl("/updates/moved.exe"));
        AppUpdater updater;
        QSignalSpy finished(&updater, &AppUpdater::package_download_finished);
        QVERIFY(check(updater).has_value());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished[0][0].toBool(), true);
        QVERIFY(host_->errors.isEmpty());
    }

    void refusedLaunchFails() {
        StandInState::instance().injectFailure("startInstaller", 5);
        expectFailedUpdate(serviceUrl("/updates/morvane-setup-5.21.0.exe"),
                           "Update failed: Failed to launch " + packagePath("morvane-setup-5.21.0.exe"));
    }

    void missingPackageFailsWithTheDownloadError() {
        expectFailedUpdate(serviceUrl("/updates/morvane-setup-9.9.9.exe"),
                           "Update failed: Network error 203: ");
        // The service counts the missing package as unexpected; that is this test's point.
        service_->recorder().reset();
    }

    void peerMustPresentTheConfiguredName_data() {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("reached");
        QTest::newRow("right name") << "ws.morvane.test" << true;
        QTest::newRow("wrong name") << "other.morvane.test" << false;
    }
    void peerMustPresentTheConfiguredName() {
        QFETCH(QString, domain);
        QFETCH(bool, reached);
        UpdaterConfig config = updaterConfig();
        config.domainName = domain;
        setUpdaterConfig(config);
        AppUpdater updater;
        QVERIFY(!check(updater).has_value());
        QCOMPARE(log_->contains("[AppUpdater] No update available"), reached);
        QCOMPARE(log_->contains("[AppUpdater] Cannot check updates: "), !reached);
    }
};

QTEST_GUILESS_MAIN(AppUpdaterTest)
#include "app_updater_test.moc"
