#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui_support/http_test_server.h"
#include "ui_support/file_downloader.h"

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

    void notFoundGivesContentNotFoundAndKeepsTheErrorPage() {
        server_.setReply("/missing", {404, "gone away", "text/plain"});
        const QString path = dir_.filePath("missing.bin");
        FileDownloader downloader;
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(server_.url("/missing"), path);
        QVERIFY(completed.wait(10000));
        const QString error = completed[0][0].toString();
        QVERIFY2(error.startsWith("Network error 203: "), qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("gone away"));
    }

    void existingFileIsTruncatedEvenWhenTheDownloadFails() {
        server_.setReply("/empty404", {404, QByteArray(), "text/plain"});
        const QString path = dir_.filePath("old.bin");
        writeFile(path, QByteArray(4096, 'x'));
        FileDownloader downloader;
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(server_.url("/empty404"), path);
        QVERIFY(completed.wait(10000));
        QVERIFY(!completed[0][0].toString().isEmpty());
        QCOMPARE(readAll(path), QByteArray());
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
    }
};

QTEST_GUILESS_MAIN(FileDownloaderTest)
#include "file_downloader_test.moc"
