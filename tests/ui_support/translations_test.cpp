#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJSEngine>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include "app/qml_engine_setup.h"
#include "controllers/script_faces.h"
#include "core/static_data.h"
#include "tests/support/catalogues.h"

namespace {

// The catalogues' source language: its entries stay unfinished, the source is the text.
const QString sourceLanguage = QStringLiteral("en_US");

using catalogues::Entry;

QList<Entry> readCatalogue(const QString& path) {
    return catalogues::read(path);
}

QString catalogue(const QString& dir, const QString& code) {
    return catalogues::file(dir, code);
}

QString describe(const Entry& entry) {
    return entry.context + QStringLiteral(" / \"") + entry.source + QLatin1Char('"');
}

// What a page depends on in a text besides its words: the handler's link targets, the
// placeholders .arg() fills, the markup, the blanks that join it to its neighbours.
struct Skeleton {
    QStringList placeholders;
    QStringList targets;
    QStringList tags;
    QString leading;
    QString trailing;
    qsizetype lineBreaks = 0;
    bool operator==(const Skeleton&) const = default;
};

QStringList matches(const QRegularExpression& pattern, const QString& text, bool sorted) {
    QStringList found;
    for (const auto& match : pattern.globalMatch(text)) {
        found.append(match.captured(1));
    }
    if (sorted) {
        found.sort();
    }
    return found;
}

Skeleton skeletonOf(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("(%\\d+)"));
    static const QRegularExpression target(QStringLiteral("href\\s*=\\s*[\"']([^\"']*)[\"']"));
    static const QRegularExpression tag(QStringLiteral("<(/?[A-Za-z]+)"));
    static const QRegularExpression leading(QStringLiteral("^(\\s*)"));
    static const QRegularExpression trailing(QStringLiteral("(\\s*)$"));
    return {matches(placeholder, text, true), matches(target, text, false),
            matches(tag, text, true),         leading.match(text).captured(1),
            trailing.match(text).captured(1), text.count(QLatin1Char('\n'))};
}

QString show(const Skeleton& s) {
    return QStringLiteral("placeholders [") + s.placeholders.join(u' ') + QStringLiteral("] targets [") +
           s.targets.join(u' ') + QStringLiteral("] tags [") + s.tags.join(u' ') +
           QStringLiteral("] leading '") + s.leading + QStringLiteral("' trailing '") + s.trailing +
           QStringLiteral("' breaks ") + QString::number(s.lineBreaks);
}

bool drawsWhole(const QString& text, const QFont& font) {
    QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0)) {
            return false;
        }
    }
    return true;
}

// The first character the faces (and the system's fallback behind them) cannot draw, or -1.
qsizetype firstMissingGlyph(const QString& text, const QFont& font) {
    if (drawsWhole(text, font)) {
        return -1;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSpace() && !drawsWhole(text.mid(i, text.at(i).isHighSurrogate() ? 2 : 1), font)) {
            return i;
        }
    }
    return 0;
}

// The pickers' names of the languages, as the interface's script gives them.
QStringList languageNames() {
    QFile file(QStringLiteral(MORVANE_CONTENT_DIR "/LocationHelper.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString script = QString::fromUtf8(file.readAll());
    script.remove(QStringLiteral(".pragma library"));
    QJSEngine engine;
    engine.evaluate(script);
    const QJSValue list = engine.globalObject().property(QStringLiteral("getLanguages")).call();
    QStringList names;
    for (int i = 0; i < list.property(QStringLiteral("length")).toInt(); ++i) {
        names.append(list.property(i).property(QStringLiteral("description")).toString());
    }
    return names;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        for (const LanguageInfo& language : supportedLanguages()) {
            QVERIFY2(QFile::exists(catalogue(MORVANE_TS_DIR, language.code)), qPrintable(language.code));
        }
    }

    // lupdate over today's sources finds what the catalogues hold, nothing more or less.
    void catalogueHoldsEveryTextOfTheSources() {
        QFile list(QStringLiteral(MORVANE_TRANSLATABLE_LIST));
        QVERIFY2(list.open(QIODevice::ReadOnly), MORVANE_TRANSLATABLE_LIST);
        const QStringList sources = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!sources.isEmpty());
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        QStringList arguments{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                              QStringLiteral("none")};
        arguments << sources << QStringLiteral("-ts");
        for (const LanguageInfo& language : supportedLanguages()) {
            const QString copy = catalogue(copies.path(), language.code);
            QVERIFY(QFile::copy(catalogue(MORVANE_TS_DIR, language.code), copy));
            arguments << copy;
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(MORVANE_LUPDATE), arguments);
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        for (const LanguageInfo& language : supportedLanguages()) {
            const QList<Entry> before = readCatalogue(catalogue(MORVANE_TS_DIR, language.code));
            const QList<Entry> after = readCatalogue(catalogue(copies.path(), language.code));
            QSet<QPair<QString, QString>> known;
            for (const Entry& entry : before) {
                known.insert({entry.context, entry.source});
            }
            for (const Entry& entry : after) {
                QVERIFY2(known.remove({entry.context, entry.source}),
                         qPrintable(language.code + QStringLiteral(": new text ") + describe(entry) +
                                    QStringLiteral(" (run update_translations)")));
            }
            if (!known.isEmpty()) {
                QFAIL(qPrintable(language.code + QStringLiteral(": no longer in the sources: ") +
                                 known.begin()->first + " / " + known.begin()->second));
            }
        }
    }

    void everyEntryKeepsTheSourcesPlaceholdersLinksAndBlanks_data() {
        QTest::addColumn<QString>("code");
        for (const LanguageInfo& language : supportedLanguages()) {
            if (language.code != sourceLanguage) {
                QTest::newRow(qPrintable(language.code)) << language.code;
            }
        }
    }
    void everyEntryKeepsTheSourcesPlaceholdersLinksAndBlanks() {
        QFETCH(QString, code);
        const QList<Entry> entries = readCatalogue(catalogue(MORVANE_TS_DIR, code));
        QVERIFY(!entries.isEmpty());
        QStringList faults;
        for (const Entry& entry : entries) {
            if (entry.unfinished || entry.translation.isEmpty()) {
                faults << QStringLiteral("not translated: ") + describe(entry);
                continue;
            }
            const Skeleton source = skeletonOf(entry.source);
            const Skeleton translation = skeletonOf(entry.translation);
            if (!(source == translation)) {
                faults << describe(entry) + QStringLiteral("\n    source      ") + show(source) +
                              QStringLiteral("\n    translation ") + show(translation);
            }
        }
        // Context `Warning` carries the log's own texts, translated once more at the point they
        // are shown: an entry there would translate a translation.
        for (const Entry& entry : entries) {
            if (entry.context == u"Warning") {
                faults << QStringLiteral("entry in context Warning: ") + describe(entry);
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, first: ") +
                            faults.mid(0, 5).join(u'\n')));
    }

    void ordinalsTakeEachLanguagesForm_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("form");
        for (const char* code : {"pt_BR", "ar_SA"}) {
            QTest::newRow(code) << code << QStringLiteral("%1º");
        }
        QTest::newRow("es_ES") << "es_ES" << QStringLiteral("%1.º");
        for (const char* code : {"ru_RU", "vi_VN", "en_US"}) {
            QTest::newRow(code) << code << QStringLiteral("%1");
        }
        for (const char* code : {"zh_CN", "zh_TW"}) {
            QTest::newRow(code) << code << QStringLiteral("第%1");
        }
    }
    void ordinalsTakeEachLanguagesForm() {
        QFETCH(QString, code);
        QFETCH(QString, form);
        QTranslator translator;
        QVERIFY(translator.load(QLocale(code), "morvane", "_", translationCatalogues()));
        const QString translated = translator.translate("Scripts", "interface_order_%1");
        // en_US's catalogue keeps the source; its texts come from the source themselves.
        QCOMPARE(translated.isEmpty() && code == sourceLanguage ? QStringLiteral("%1") : translated, form);
    }

    void embeddedCataloguesTranslateAwayFromEnglish_data() {
        QTest::addColumn<QString>("code");
        for (const LanguageInfo& language : supportedLanguages()) {
            QTest::newRow(qPrintable(language.code)) << language.code;
        }
    }
    void embeddedCataloguesTranslateAwayFromEnglish() {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(QLocale(code), "morvane", "_", translationCatalogues()));
        QCOMPARE(translator.language(), code);
        const QString text = translator.translate("LoginFormMessages", "Or continue with");
        if (code == sourceLanguage) {
            QVERIFY(text.isEmpty() || text == u"Or continue with");
        } else {
            QVERIFY2(!text.isEmpty() && text != u"Or continue with", qPrintable(text));
        }
    }

    // Boxes instead of letters: a face without the script and no fallback that has it.
    void everyTranslationDrawsInTheInterfaceFaces() {
        installInterfaceFonts();
        QStringList texts = languageNames();
        QCOMPARE(texts.size(), qsizetype(supportedLanguages().size()));
        for (const LanguageInfo& language : supportedLanguages()) {
            for (const Entry& entry : readCatalogue(catalogue(MORVANE_TS_DIR, language.code))) {
                texts << entry.translation;
            }
        }
        texts.removeDuplicates();
        QStringList faults;
        for (const QString& family : {QStringLiteral("Ubuntu"), QStringLiteral("Lexend Exa")}) {
            QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
            const QFont font(family);
            for (const QString& text : texts) {
                const qsizetype missing = firstMissingGlyph(text, font);
                if (missing >= 0) {
                    faults << family + QStringLiteral(": U+") +
                                  QString::number(text.at(missing).unicode(), 16).toUpper() +
                                  QStringLiteral(" in \"") + text + QLatin1Char('"');
                }
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + QStringLiteral(" texts, first: ") +
                            faults.mid(0, 5).join(u'\n')));
    }

    // Arabic letters join only in a face that shapes them: left to the system, the interface's
    // light text took DejaVu's extra-light face, which shows every letter apart.
    void arabicTakesAShapingFaceAtEveryWeight() {
        installInterfaceFonts();
        if (!QFontDatabase::families().contains(arabicFace())) {
            QSKIP("Noto Sans Arabic UI is not installed (scripts/setup-deps.sh installs fonts-noto-ui-core)");
        }
        chooseScriptFaces(QStringLiteral("ar_SA"));
        const QString text = QStringLiteral("بالذكاء");  // no blank: a blank takes the family itself
        // The headlines' display type too, whose names resolve to the wide family (the tour's
        // welcome sets its light headline in it).
        for (const QString& family : interfaceTextFamilies() + displayTypeNames()) {
            for (const int weight : {QFont::ExtraLight, QFont::Light, QFont::Normal, QFont::Medium,
                                     QFont::Bold, QFont::ExtraBold}) {
                QFont font(family);
                font.setWeight(QFont::Weight(weight));
                QTextLayout layout(text, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns()) {
                    QVERIFY2(run.rawFont().familyName() == arabicFace(),
                             qPrintable(family + QStringLiteral(" at weight ") + QString::number(weight) +
                                        QStringLiteral(": ") + run.rawFont().familyName()));
                }
            }
        }
    }

    // Left to the system, Han characters take the face of the system's locale (Japanese forms on
    // an English system), and a font engine keeps its fallback after a switch.
    void chineseTakesTheFormsOfTheInterfaceLanguage() {
        installInterfaceFonts();
        for (const char* face : {"Noto Sans CJK SC", "Noto Sans CJK TC"}) {
            if (!QFontDatabase::families().contains(QLatin1String(face))) {
                QSKIP("Noto Sans CJK is not installed (scripts/setup-deps.sh installs fonts-noto-cjk)");
            }
        }
        const QString han = QStringLiteral("說這們直骨");
        for (const auto& [code, face] :
             {std::pair{"zh_TW", "Noto Sans CJK TC"}, std::pair{"zh_CN", "Noto Sans CJK SC"},
              std::pair{"zh_TW", "Noto Sans CJK TC"}, std::pair{"pt_BR", "Noto Sans CJK SC"}}) {
            chooseScriptFaces(QLatin1String(code));
            // A font made after the switch: one made before keeps its engines in Qt 6.4.
            QTextLayout layout(han, QFont(QStringLiteral("Ubuntu")));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QVERIFY(!runs.isEmpty());
            for (const QGlyphRun& run : runs) {
                QCOMPARE(run.rawFont().familyName(), QLatin1String(face));
            }
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
