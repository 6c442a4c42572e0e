#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "core/static_data.h"

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageHasItsEmbeddedCatalogue() {
        for (const LanguageInfo& language : supportedLanguages()) {
            QVERIFY2(QFile::exists(translationCatalogues() + "/morvane_" + language.code + ".qm"),
                     qPrintable(language.code));
            QTranslator translator;
            QVERIFY2(translator.load(QLocale(language.code), "morvane", "_", translationCatalogues()),
                     qPrintable(language.code));
            QCOMPARE(translator.language(), language.code);
        }
    }

    void lookupsFallBackToTheDefaultRow_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("traditional chinese") << "zh_TW"
                                             << "zh_TW";
        QTest::newRow("empty") << "" << defaultLanguage().code;
        QTest::newRow("french") << "fr_FR" << defaultLanguage().code;
        QTest::newRow("short code") << "pt" << defaultLanguage().code;
        QTest::newRow("other case") << "PT_br" << defaultLanguage().code;
    }
    void lookupsFallBackToTheDefaultRow() {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(findLanguage(code).code, expected);
    }

    void systemLanguagePicksTheRowByLanguageOnly_data() {
        QTest::addColumn<QLocale::Language>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("brazil or portugal") << QLocale::Portuguese << "pt_BR";
        QTest::newRow("any spanish") << QLocale::Spanish << "es_ES";
        QTest::newRow("any arabic") << QLocale::Arabic << "ar_SA";
        QTest::newRow("french") << QLocale::French << "en_US";
        QTest::newRow("german") << QLocale::German << "en_US";
    }
    void systemLanguagePicksTheRowByLanguageOnly() {
        QFETCH(QLocale::Language, system);
        QFETCH(QString, expected);
        QCOMPARE(defaultLanguageFor(system).code, expected);
    }

    void defaultRowIsKeptOnceChosen() {
        const LanguageInfo* first = &defaultLanguage();
        const QByteArray old = qgetenv("LC_ALL");
        qputenv("LC_ALL", first->code == "ru_RU" ? "vi_VN.UTF-8" : "ru_RU.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(&defaultLanguage(), first);
        QCOMPARE(&findLanguage(QString()), first);
        qputenv("LC_ALL", old);
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "languages_test.moc"
