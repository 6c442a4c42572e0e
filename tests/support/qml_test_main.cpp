#include <QQmlEngine>
#include <QtQuickTest>

// Every Qt Quick Test finds the module's QML-file types under qrc:/qt/qml.
class QmlTestSetup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(morvane_qml, QmlTestSetup)

#include "qml_test_main.moc"
