#include <sys/resource.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <optional>

#include "tests/support/endless_http_peer.h"
#include "tests/ui_support/http_test_server.h"
#include "ui_support/file_downloader.h"

namespace {

enum class Source {
    NotFound,
    EmptyNotFound,
    Endless,
    AnnouncedTooLarge,
    EndlessNotFound,
    LongNotFound,
    FileSizeCap
};

constexpr qint64 kLimit = 1024 * 1024;
// What the loopback connection's buffers may hold on top of what the client read.
constexpr qint64 kKernelBuffers = 64 * 1024 * 1024;

// Files of this process cannot grow past the cap while it lives: a full disk as one file meets it.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit cap = previous_;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit previous_{};
};

}  // namespace

class FileDownloaderTest : public QObject {
    Q_OBJECT
private:
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    HttpTestServer server_;
    QTemporaryDir dir_;

private slots:
    void refusedTargetsCompleteBeforeDownloadReturns_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        const QString missing = dir_.filePath("no/such/dir/file.bin");
        QTest::newRow("missing directory")
            << server_.url("/body") << missing << QString("File \"%1\" is not writable").arg(missing);
        QTest::newRow("file url") << QString("file:///etc/hostname") << dir_.filePath("copy")
                                  << QString("Unsupported URL \"file:///etc/hostname\"");
        QTest::newRow("ftp url") << QString("ftp://127.0.0.1/x") << dir_.filePath("copy")
                                 << QString("Unsupported URL \"ftp://127.0.0.1/x\"");
    }
    void refusedTargetsCompleteBeforeDownloadReturns() {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QFETCH(QString, error);
        FileDownloader downloader;
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        const int hitsBefore = server_.hits("/body");
        downloader.download(url, path);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed[0][0].toString(), error);
        QTest::qWait(50);
        QCOMPARE(progress.size(), 0);
        QCOMPARE(server_.hits("/body"), hitsBefore);
        QVERIFY(!QFile::exists(dir_.filePath("copy")));
    }

    void bodyArrivesExactlyWithRisingProgress() {
        QByteArray body(3 * 1024 * 1024 + 17, '\0');
        for (int i = 0; i < body.size(); ++i) {
            body[i] = char(i * 31 % 251);
        }
        server_.setReply("/big", {200, body});
        const QString path = dir_.filePath("big.bin");
        FileDownloader downloader;
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        downloader.download(server_.url("/big"), path);
        QVERIFY(completed.wait(10000));
        QCOMPARE(completed[0][0].toString(), QString());
        QVERIFY(!progress.isEmpty());
        qlonglong last = -1;
        for (const auto& report : progress) {
            QVERIFY(report[0].toLongLong() >= last);
            last = report[0].toLongLong();
        }
        QCOMPARE(progress.last()[0].toLongLong(), qlonglong(body.size()));
        QCOMPARE(progress.last()[1].toLongLong(), qlonglong(body.size()));
        QCOMPARE(readAll(path), body);
    }

    // Whatever ends a download short, its file goes, an older file of the same name included.
    void failedDownloadsLeaveNoFile_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("error");
        const QString tooLarge =
            "The download of \"%1\" is larger than " + QString::number(kLimit) + " bytes";
        QTest::newRow("404 with an error page") << int(Source::NotFound) << "Network error 203: ";
        QTest::newRow("empty 404") << int(Source::EmptyNotFound) << "Network error 203: ";
        QTest::newRow("endless body") << int(Source::Endless) << tooLarge;
        QTest::newRow("announced length over the limit") << int(Source::AnnouncedTooLarge) << tooLarge;
        // An error page is read apart from the file, with a limit of its own far below the download's.
        const QString errorPage = "The error page of \"%1\" (HTTP 404) is larger than " +
                                  QString::number(FileDownloader::errorPageLimit) + " bytes";
        QTest::newRow("endless 404") << int(Source::EndlessNotFound) << errorPage;
        QTest::newRow("404 announcing a long page") << int(Source::LongNotFound) << errorPage;
        QTest::newRow("disk full") << int(Source::FileSizeCap) << "Cannot write \"%2\": ";
    }
    void failedDownloadsLeaveNoFile() {
        QFETCH(int, source);
        QFETCH(QString, error);
        const QString path = dir_.filePath("failed.bin");
        writeFile(path, QByteArray(4096, 'o'));
        std::optional<testing_support::EndlessHttpPeer> peer;
        std::optional<FileSizeCap> cap;
        QString url;
        switch (Source(source)) {
            case Source::NotFound:
                server_.setReply("/missing", {404, "gone away", "text/plain"});
                url = server_.url("/missing");
                break;
            case Source::EmptyNotFound:
                server_.setReply("/empty404", {404, QByteArray(), "text/plain"});
                url = server_.url("/empty404");
                break;
            case Source::Endless:
                peer.emplace(testing_support::EndlessHttpPeer::Answer{});
                url = peer->url("/endless.bin");
                break;
            case Source::AnnouncedTooLarge:
                peer.emplace(testing_support::EndlessHttpPeer::Answer{200, kLimit + 1});
                url = peer->url("/announced.bin");
                break;
            case Source::EndlessNotFound:
                peer.emplace(testing_support::EndlessHttpPeer::Answer{404});
                url = peer->url("/missing.bin");
                break;
            case Source::LongNotFound:
                peer.emplace(
                    testing_support::EndlessHttpPeer::Answer{404, FileDownloader::errorPageLimit + 1});
                url = peer->url("/missing.bin");
                break;
            case Source::FileSizeCap:
                server_.setReply("/payload", {200, QByteArray(256 * 1024, 'p')});
                url = server_.url("/payload");
                cap.emplace(64 * 1024);
                break;
        }
        FileDownloader downloader;
        downloader.sizeLimit = kLimit;
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        downloader.download(url, path);
        QVERIFY(completed.wait(10000));
        cap.reset();
        QCOMPARE(completed.size(), 1);
        const QString expected = QString(error).replace("%1", url).replace("%2", path);
        QVERIFY2(completed[0][0].toString().startsWith(expected), qPrintable(completed[0][0].toString()));
        QVERIFY(!QFile::exists(path));
        if (peer) {
            // Only the client can end the exchange: the connection closed shows that it stopped reading.
            // The network thread closes it a while after the abort, up to 10 s under the sanitizers.
            QTRY_COMPARE_WITH_TIMEOUT(peer->closed(), 1, 30000);
            QCOMPARE(peer->connections(), 1);
            QVERIFY2(peer->bytesSent() < kLimit + kKernelBuffers,
                     qPrintable(QString::number(peer->bytesSent())));
        }
        if (Source(source) == Source::AnnouncedTooLarge) {
            for (const auto& report : progress) {
                QCOMPARE(report[0].toLongLong(), 0);
            }
        }
        // An error page is no progress of the download.
        if (Source(source) == Source::NotFound || Source(source) == Source::EndlessNotFound) {
            QCOMPARE(progress.size(), 0);
        }
    }

    void destroyedMidwayItLeavesNoFile() {
        // Announces a body it never sends: the download stays open until the downloader goes.
        testing_support::EndlessHttpPeer peer(testing_support::EndlessHttpPeer::Answer{200, 1000});
        const QString path = dir_.filePath("unfinished.bin");
        auto downloader = std::make_unique<FileDownloader>();
        QSignalSpy completed(downloader.get(), &FileDownloader::completed);
        downloader->download(peer.url("/unfinished.bin"), path);
        QTRY_COMPARE(peer.connections(), 1);
        QVERIFY(QFile::exists(path));
        downloader.reset();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(completed.size(), 0);
        QTRY_COMPARE(peer.closed(), 1);
    }

    // The file is only as trustworthy as the server asked for it: a redirect elsewhere is refused
    // before it is followed; one on the same server is followed.
    void redirectsStayOnTheServer_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("followed");
        QTest::newRow("same server") << server_.url("/target.bin") << true;
        QTest::newRow("same server, relative") << "/target.bin" << true;
        QTest::newRow("another host")
            << server_.url("/target.bin").replace("127.0.0.1", "localhost") << false;
        QTest::newRow("another port") << "http://127.0.0.1:1/target.bin" << false;
        QTest::newRow("another scheme") << server_.url("/target.bin").replace("http:", "https:") << false;
    }
    void redirectsStayOnTheServer() {
        QFETCH(QString, location);
        QFETCH(bool, followed);
        server_.setReply("/moved.bin", {302, QByteArray(), "text/plain", location.toUtf8()});
        server_.setReply("/target.bin", {200, "the package"});
        const int hitsBefore = server_.hits("/target.bin");
        const QString path = dir_.filePath("moved.bin");
        FileDownloader downloader;
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(server_.url("/moved.bin"), path);
        QVERIFY(completed.wait(10000));
        const QString error = completed[0][0].toString();
        if (followed) {
            QCOMPARE(error, QString());
            QCOMPARE(readAll(path), QByteArray("the package"));
        } else {
            QVERIFY2(error.startsWith(
                         QString("The redirect of \"%1\" to another server").arg(server_.url("/moved.bin"))),
                     qPrintable(error));
            QCOMPARE(server_.hits("/target.bin"), hitsBefore);
            QVERIFY(!QFile::exists(path));
        }
    }

    void failedWriteIsAnError() {
        if (!QFile::exists("/dev/full")) {
            QSKIP("/dev/full is not available");
        }
        server_.setReply("/payload", {200, QByteArray(256 * 1024, 'p')});
        FileDownloader downloader;
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(server_.url("/payload"), "/dev/full");
        QVERIFY(completed.wait(10000));
        const QString error = completed[0][0].toString();
        QVERIFY2(error.startsWith("Cannot write \"/dev/full\""), qPrintable(error));
        QCOMPARE(completed.size(), 1);
        // A failed download's file goes, but a device is no file of the downloader's.
        QVERIFY(QFile::exists("/dev/full"));
    }
};

QTEST_GUILESS_MAIN(FileDownloaderTest)
#include "file_downloader_test.moc"
