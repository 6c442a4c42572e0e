#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui_support/private_dir.h"

class PrivateDirTest : public QObject {
    Q_OBJECT
private:
    static mode_t modeOf(const QString& path) {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 0777;
    }

    QTemporaryDir root_;

private slots:
    void madeOwnerOnlyWithParents() {
        const PrivateDir dir = privateDirAt(root_.filePath("a/b/updates"));
        QCOMPARE(dir.error, QString());
        QCOMPARE(dir.path, root_.filePath("a/b/updates"));
        QCOMPARE(modeOf(dir.path), mode_t(0700));
    }

    void existingOpenDirectoryOfOursIsNarrowed() {
        const QString path = root_.filePath("open");
        QVERIFY(QDir().mkdir(path));
        ::chmod(QFile::encodeName(path).constData(), 0777);
        QCOMPARE(privateDirAt(path).error, QString());
        QCOMPARE(modeOf(path), mode_t(0700));
    }

    void aFileOrALinkIsRefused() {
        const QString file = root_.filePath("plain");
        QFile(file).open(QIODevice::WriteOnly);
        QVERIFY(privateDirAt(file).error.contains("is not a directory"));
        const QString link = root_.filePath("link");
        QVERIFY(QFile::link(root_.path(), link));
        QVERIFY(privateDirAt(link).error.contains("is not a directory"));
        QVERIFY(privateDirAt(link).path.isEmpty());
    }

    void anotherUsersDirectoryIsRefused() {
        if (::geteuid() != 0) {
            QSKIP("Only root can give a directory to another user here");
        }
        const QString path = root_.filePath("theirs");
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        const PrivateDir dir = privateDirAt(path);
        QVERIFY2(dir.error.contains("belongs to another user"), qPrintable(dir.error));
        QVERIFY(dir.path.isEmpty());
    }

    void cacheLocationFollowsTheUsersCacheHome() {
        QTemporaryDir home;
        const QByteArray old = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
        const PrivateDir dir = privateCacheDir("morvane_images_cache");
        qputenv("XDG_CACHE_HOME", old);
        QCOMPARE(dir.path, home.path() + "/Morvane/morvane_images_cache");
        QCOMPARE(modeOf(home.path() + "/Morvane"), mode_t(0700));
    }
};

QTEST_GUILESS_MAIN(PrivateDirTest)
#include "private_dir_test.moc"
