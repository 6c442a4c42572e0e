#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include "models/qml_registration.h"
#include "tests/models/models_fixture.h"

// Pages create the models by their module's name; a wrong name or version only shows at run time.
class QmlRegistrationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerModelsQmlTypes(); }
    void creatableTypes_data();
    void creatableTypes();
};

void QmlRegistrationTest::creatableTypes_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("className");
    QTest::newRow("apps") << "AppsModel"
                          << "AppsFilterModel";
}

void QmlRegistrationTest::creatableTypes() {
    QFETCH(QString, module);
    QFETCH(QString, className);
    models_testing::FakeModelsHost host;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import %1 1.0\n%1 {}\n").arg(module).toUtf8(), QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
}

QTEST_GUILESS_MAIN(QmlRegistrationTest)
#include "qml_registration_test.moc"
