#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "core/language_change.h"
#include "core/static_data.h"

// The watcher over the application's translators, with the embedded catalogues.
class LanguageChangeTest : public QObject {
    Q_OBJECT
private slots:
    void oneRefreshPerSwitchAfterItAndNoneOnceTheOwnerIsGone() {
        auto owner = std::make_unique<QObject>();
        QStringList seen;
        onLanguageChange(owner.get(), [&] {
            seen << QCoreApplication::translate("LoginFormMessages", "Or continue with");
        });
        QTranslator first;
        QVERIFY(first.load(QLocale(QStringLiteral("zh_CN")), "morvane", "_", translationCatalogues()));
        QTranslator second;
        QVERIFY(second.load(QLocale(QStringLiteral("zh_TW")), "morvane", "_", translationCatalogues()));

        QCoreApplication::installTranslator(&first);
        QVERIFY(seen.isEmpty());  // on a later turn, not inside the switch
        QTRY_COMPARE(seen.size(), 1);
        // A switch as the application makes it: the old one out, the new one in, one refresh.
        QCoreApplication::removeTranslator(&first);
        QCoreApplication::installTranslator(&second);
        QTRY_COMPARE(seen.size(), 2);
        QTest::qWait(20);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), second.translate("LoginFormMessages", "Or continue with"));
        QVERIFY(seen.first() != seen.last());

        owner.reset();
        QCoreApplication::removeTranslator(&second);
        QTest::qWait(20);
        QCOMPARE(seen.size(), 2);
    }
};

QTEST_GUILESS_MAIN(LanguageChangeTest)
#include "language_change_test.moc"
