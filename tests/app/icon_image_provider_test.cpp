#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "core/log.h"
#include "platform/win/extract_icon.h"
#include "tests/support/log_lines.h"
#include "ui_support/icon_image_provider.h"

namespace {

void put16(QByteArray& out, std::size_t at, std::uint16_t v) {
    std::memcpy(out.data() + at, &v, 2);
}
void put32(QByteArray& out, std::size_t at, std::uint32_t v) {
    std::memcpy(out.data() + at, &v, 4);
}

QByteArray pngOf(int side, QColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A PE32+ file with one resource section: an icon group of a 16×16 and a 32×32 PNG image.
QByteArray peWithIcons() {
    const QByteArray small = pngOf(16, Qt::red);
    const QByteArray large = pngOf(32, Qt::blue);
    constexpr std::uint32_t sectionRva = 0x1000;
    constexpr std::uint32_t sectionOffset = 0x400;
    QByteArray rsrc(0x200, '\0');
    // Directory layout: root (type) at 0; group type dir at 0x30; icon type dir at 0x50;
    // group name dir at 0x80; icon name dirs at 0x98 and 0xB0; data entries at 0x100..
    auto directory = [&](std::size_t at, std::uint16_t ids) { put16(rsrc, at + 14, ids); };
    auto dirEntry = [&](std::size_t at, std::uint32_t id, std::uint32_t target, bool sub) {
        put32(rsrc, at, id);
        put32(rsrc, at + 4, target | (sub ? 0x80000000u : 0));
    };
    directory(0, 2);
    dirEntry(16, 3, 0x50, true);   // RT_ICON
    dirEntry(24, 14, 0x30, true);  // RT_GROUP_ICON
    directory(0x30, 1);
    dirEntry(0x40, 1, 0x80, true);
    directory(0x50, 2);
    dirEntry(0x60, 1, 0x98, true);
    dirEntry(0x68, 2, 0xB0, true);
    // Language level: each points at a data entry.
    const std::size_t langs[] = {0x80, 0x98, 0xB0};
    const std::size_t data[] = {0x100, 0x110, 0x120};
    for (int i = 0; i < 3; ++i) {
        directory(langs[i], 1);
        dirEntry(langs[i] + 16, 1033, static_cast<std::uint32_t>(data[i]), false);
    }
    QByteArray group(6 + 2 * 14, '\0');
    put16(group, 2, 1);
    put16(group, 4, 2);
    const QByteArray images[] = {small, large};
    for (int i = 0; i < 2; ++i) {
        const std::size_t e = 6 + i * 14;
        group[static_cast<int>(e)] = static_cast<char>(i == 0 ? 16 : 32);
        group[static_cast<int>(e + 1)] = static_cast<char>(i == 0 ? 16 : 32);
        put16(group, e + 4, 1);
        put16(group, e + 6, 32);
        put32(group, e + 8, static_cast<std::uint32_t>(images[i].size()));
        put16(group, e + 12, static_cast<std::uint16_t>(i + 1));
    }
    const QByteArray blobs[] = {group, small, large};
    std::uint32_t at = 0x200;
    for (int i = 0; i < 3; ++i) {
        put32(rsrc, data[i], sectionRva + at);
        put32(rsrc, data[i] + 4, static_cast<std::uint32_t>(blobs[i].size()));
        rsrc.append(blobs[i]);
        at += static_cast<std::uint32_t>(blobs[i].size());
    }
    QByteArray file(sectionOffset, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    put32(file, 0x3C, 0x80);
    put32(file, 0x80, 0x4550);
    const std::size_t coff = 0x84;
    put16(file, coff + 2, 1);     // one section
    put16(file, coff + 16, 240);  // optional header size of PE32+
    const std::size_t optional = coff + 20;
    put16(file, optional, 0x20b);
    put32(file, optional + 108, 16);                  // data directories
    put32(file, optional + 112 + 2 * 8, sectionRva);  // resources
    put32(file, optional + 112 + 2 * 8 + 4, static_cast<std::uint32_t>(rsrc.size()));
    const std::size_t section = optional + 240;
    std::memcpy(file.data() + section, ".rsrc", 5);
    put32(file, section + 8, static_cast<std::uint32_t>(rsrc.size()));
    put32(file, section + 12, sectionRva);
    put32(file, section + 16, static_cast<std::uint32_t>(rsrc.size()));
    put32(file, section + 20, sectionOffset);
    file.append(rsrc);
    return file;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

}  // namespace

class IconImageProviderTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::vector<std::string> lines_;

    QString defaultIcon() { return writeFile(dir_, "default.png", pngOf(8, Qt::green)); }

private slots:
    void init() {
        lines_.clear();
        captureLogLines(lines_);
    }
    void cleanup() { Log::resetForTesting(); }

    void firstLargeIconOfAPeFile_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("reported");
        QTest::newRow("0x0") << QSize(0, 0) << QSize(64, 64);
        QTest::newRow("-1x-1") << QSize(-1, -1) << QSize(64, 64);
        QTest::newRow("32x48") << QSize(32, 48) << QSize(32, 48);
    }
    void firstLargeIconOfAPeFile() {
        QFETCH(QSize, requested);
        QFETCH(QSize, reported);
        // A name with a blank and non-ASCII letters arrives percent-encoded.
        const QString path = writeFile(dir_, QString::fromUtf8("Spiel ü.exe"), peWithIcons());
        IconImageProvider provider(defaultIcon());
        QSize size;
        const QPixmap pixmap = provider.requestPixmap(QUrl::toPercentEncoding(path), &size, requested);
        QCOMPARE(pixmap.size(), QSize(32, 32));  // the icon's own size, not the requested one
        QCOMPARE(pixmap.toImage().pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(size, reported);
        QVERIFY(lines_.empty());
    }

    void filesWithoutIconGetTheDefault_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::newRow("ELF executable") << QFileInfo("/proc/self/exe").canonicalFilePath() << 193;
        QTest::newRow("text") << writeFile(dir_, "notes.txt", "just words\n") << 193;
        QTest::newRow("missing") << dir_.filePath("absent.exe") << 2;
        QByteArray noGroup = peWithIcons();
        noGroup.replace(noGroup.indexOf(QByteArray("\x0e\x00\x00\x00", 4)), 1, "\x0f");
        QTest::newRow("PE without icon group") << writeFile(dir_, "plain.exe", noGroup) << 1813;
    }
    void filesWithoutIconGetTheDefault() {
        QFETCH(QString, path);
        QFETCH(int, error);
        IconImageProvider provider(defaultIcon());
        QSize size(-5, -5);
        const QPixmap pixmap = provider.requestPixmap(QUrl::toPercentEncoding(path), &size, QSize(16, 16));
        QCOMPARE(pixmap.size(), QSize(8, 8));
        QCOMPARE(size, QSize(-5, -5));  // not written
        QCOMPARE(lines_.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(lines_[0]),
                 QStringLiteral("Loading the %1 icon failed: %2").arg(path).arg(error));
    }

    void missingDefaultIsLoggedAndTriedAgain() {
        IconImageProvider provider(dir_.filePath("nowhere.png"));
        QSize size;
        QVERIFY(provider.requestPixmap("missing", &size, {}).isNull());
        QVERIFY(provider.requestPixmap("missing", &size, {}).isNull());
        QCOMPARE(std::count(lines_.begin(), lines_.end(), "Could not load default icon"), 2);
    }

    // Damaged files must end in the default picture, never outside the file's bytes.
    void mutatedFilesFuzzSmoke() {
        const QByteArray original = peWithIcons();
        QRandomGenerator random(20261217);
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = original;
            const int flips = 1 + static_cast<int>(random.bounded(8));
            for (int i = 0; i < flips; ++i) {
                const int at = static_cast<int>(random.bounded(static_cast<quint32>(bytes.size())));
                bytes[at] = static_cast<char>(random.bounded(256));
            }
            if (round % 7 == 0)
                bytes.truncate(static_cast<int>(random.bounded(static_cast<quint32>(bytes.size()))));
            const QString path = writeFile(dir_, "fuzz.exe", bytes);
            const ExtractedIcon icon = extractFirstLargeIcon(path);
            QVERIFY(icon.icoFile.isEmpty() == (icon.error != 0));
            if (!icon.icoFile.isEmpty())
                QVERIFY(icon.icoFile.size() <= bytes.size() + 22);
        }
    }
};

QTEST_MAIN(IconImageProviderTest)
#include "icon_image_provider_test.moc"
