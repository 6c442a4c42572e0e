#include <QApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQuickTest>

#include "app/qml_engine_setup.h"
#include "controllers/script_faces.h"
#include "core/static_data.h"
#include "ui_support/qml_registration.h"

// A test target may give its engines more (context properties of the real program): its
// own sources set this before main runs.
void (*morvaneQmlEngineHook)(QQmlEngine*) = nullptr;

// Every Qt Quick Test finds the module's QML-file types under qrc:/qt/qml.
class QmlTestSetup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The interface's own drawing types, which its files use as they use Qt's.
        registerDrawingQmlTypes();
        if (morvaneQmlEngineHook) {
            morvaneQmlEngineHook(engine);
        }
    }
};

int main(int argc, char** argv) {
    // The test module is compiled as it loads, and its resources carry one fixed time (the
    // build sets it so generated sources hit the compiler cache); the engine's disk cache
    // tells files apart by that time, so it would hand an edited file's old compiled form
    // back. Compiling afresh costs little.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Charts draw through Qt Widgets' graphics view and need a QApplication.
    QApplication app(argc, argv);
    // Text is drawn in the faces the client installs, so pictures and sizes are the window's.
    installInterfaceFonts();
    // MORVANE_QML_TEST_LANGUAGE=ar_SA (a catalogue's code) draws the pictures in that language,
    // with its script faces, for a person to look at; the tests' own checks read English.
    QTranslator translator;
    if (const QString language = qEnvironmentVariable("MORVANE_QML_TEST_LANGUAGE"); !language.isEmpty()) {
        if (!translator.load(QLocale(language), QStringLiteral("morvane"), QStringLiteral("_"),
                             translationCatalogues())) {
            qFatal("No catalogue for MORVANE_QML_TEST_LANGUAGE=%s", qPrintable(language));
        }
        QCoreApplication::installTranslator(&translator);
        chooseScriptFaces(language);
    }
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "morvane_qml", nullptr, &setup);
}

#include "qml_test_main.moc"
