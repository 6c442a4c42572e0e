#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/win/process_icons.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dirs.h"
#include "ui_support/process_icon_provider.h"

// Runs a copy of a small program from a folder of the test's choosing, so
// that /proc/<pid>/exe names a path that a desktop entry can name.
class RunningCopy {
public:
    explicit RunningCopy(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(QStringLiteral("/bin/sleep"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        process_.start(path, {QStringLiteral("30")});
        process_.waitForStarted();
    }
    ~RunningCopy() {
        process_.kill();
        process_.waitForFinished();
    }
    std::uint32_t pid() const { return std::uint32_t(process_.processId()); }

private:
    QProcess process_;
};

class ProcessIconProviderTest : public QObject {
    Q_OBJECT
private:
    static void writeImage(const QString& path, QSize size, Qt::GlobalColor colour) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(path));
    }
    void writeDesktopEntry(const QString& name, const QString& exec, const QString& icon) {
        const QString path = dataHome_.path() + "/applications/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Game\nExec=%1 --fullscreen\nIcon=%2\n"
                           "[Desktop Action x]\nExec=/bin/true\nIcon=wrong\n")
                .arg(exec, icon)
                .toUtf8());
    }

    testing_support::ScopedEnvDir dataHome_{"XDG_DATA_HOME"};
    testing_support::ScopedEnvDir dataDirs_{"XDG_DATA_DIRS"};
    QTemporaryDir programs_;
    SharedLogLines* log_ = nullptr;
    QImage defaultPicture_;

private slots:
    void initTestCase() {
        log_ = Log::create()->addWriter<SharedLogLines>().get();
        defaultPicture_.load(":/qt/qml/morvane/content/assets/images/default_process.png");
        QVERIFY(!defaultPicture_.isNull());
    }
    void cleanupTestCase() { Log::resetForTesting(); }

    void desktopEntryGivesTheIconAtTheRequestedSize() {
        const QString exe = programs_.filePath("games/quick-game");
        RunningCopy game(exe);
        const QString iconFile = dataHome_.path() + "/art/quick-game.png";
        writeImage(iconFile, {128, 128}, Qt::red);
        writeDesktopEntry("quick-game.desktop", '"' + exe + '"', iconFile);

        ProcessIconImageProvider provider;
        QSize size;
        const QPixmap sized =
            provider.requestPixmap(QString("%1/quick-game").arg(game.pid()), &size, {32, 24});
        QCOMPARE(size, QSize(32, 24));
        QCOMPARE(sized.size(), QSize(32, 24));
        QCOMPARE(sized.toImage().pixelColor(10, 10), QColor(Qt::red));

        const QPixmap unsized = provider.requestPixmap(QString("%1/x").arg(game.pid()), &size, {0, 0});
        QCOMPARE(size, QSize(64, 64));
        QCOMPARE(unsized.size(), QSize(64, 64));
    }

    void themeIconNameIsLookedUpInHicolor() {
        const QString exe = programs_.filePath("tools/themed-tool");
        RunningCopy tool(exe);
        writeImage(dataDirs_.path() + "/icons/hicolor/48x48/apps/themed-tool-icon.png", {48, 48}, Qt::green);
        writeImage(dataDirs_.path() + "/icons/hicolor/256x256/apps/themed-tool-icon.png", {256, 256},
                   Qt::blue);
        writeDesktopEntry("sub/themed.desktop", exe, "themed-tool-icon");

        ProcessIconImageProvider provider;
        QSize size;
        const QImage exact =
            provider.requestPixmap(QString("%1/t").arg(tool.pid()), &size, {48, 48}).toImage();
        QCOMPARE(exact.pixelColor(1, 1), QColor(Qt::green));
        const QImage larger =
            provider.requestPixmap(QString("%1/t").arg(tool.pid()), &size, {64, 64}).toImage();
        QCOMPARE(larger.size(), QSize(64, 64));
        QCOMPARE(larger.pixelColor(1, 1), QColor(Qt::blue));
    }

    void processWithoutIconGetsTheDefaultPictureSilently() {
        RunningCopy plain(programs_.filePath("plain/no-entry"));
        ProcessIconImageProvider provider;
        const auto before = log_->lines().size();
        QSize size(-7, -7);
        const QPixmap pixmap = provider.requestPixmap(QString("%1/no-entry").arg(plain.pid()), &size, {});
        QCOMPARE(pixmap.toImage(), defaultPicture_.convertToFormat(pixmap.toImage().format()));
        QCOMPARE(size, QSize(-7, -7));
        QCOMPARE(log_->lines().size(), before);
    }

    void badIdsAndGoneProcesses_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("defaultPicture");
        QTest::addColumn<QString>("line");
        QTest::newRow("no slash") << "1234" << false << "[ProcessIcon] Invalid id: 1234";
        QTest::newRow("empty pid") << "//x" << false << "[ProcessIcon] Invalid id: //x";
        QTest::newRow("not a number") << "x/y" << false << "";
        QTest::newRow("gone") << "4000000000/game.exe" << true
                              << "[ProcessIcon] Cannot open process 4000000000: error 2";
    }
    void badIdsAndGoneProcesses() {
        QFETCH(QString, id);
        QFETCH(bool, defaultPicture);
        QFETCH(QString, line);
        ProcessIconImageProvider provider;
        const auto before = log_->lines();
        const QPixmap pixmap = provider.requestPixmap(id, nullptr, {});
        QCOMPARE(!pixmap.isNull(), defaultPicture);
        const auto after = log_->lines();
        if (line.isEmpty()) {
            QCOMPARE(after.size(), before.size());
        } else {
            QCOMPARE(after.size(), before.size() + 1);
            QCOMPARE(QString::fromStdString(after.back()), line);
        }
    }

    void executablePathLongerThanTheFirstBufferIsFound() {
        QString deep = programs_.path();
        while (deep.size() < 2300) {
            deep += '/' + QString(120, 'd');
        }
        const QString exe = deep + "/long-path-game";
        RunningCopy game(exe);
        QVERIFY(game.pid() != 0);
        const ProcessIcon icon = processIcon(game.pid(), {64, 64}, 2048);
        QCOMPARE(icon.executable, exe);
        QCOMPARE(icon.status, ProcessIcon::Status::no_icon);
    }
};

QTEST_MAIN(ProcessIconProviderTest)
#include "process_icon_provider_test.moc"
