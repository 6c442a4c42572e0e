#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "app/qml_engine_setup.h"
#include "controllers/script_faces.h"
#include "core/command_line.h"
#include "tests/support/log_lines.h"

class QmlEngineSetupTest : public QObject {
    Q_OBJECT
    int argc_ = 1;
    char arg0_[5] = "test";
    char* argv_[2] = {arg0_, nullptr};
    std::unique_ptr<MorvaneApp> app_;
    std::vector<std::string> lines_;

    bool logged(const std::string& text) const {
        return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
    }

    QObject* load(QQmlApplicationEngine& engine, const QByteArray& qml) {
        engine.loadData(qml, QUrl(QStringLiteral("qrc:/test/Root.qml")));
        return engine.rootObjects().isEmpty() ? nullptr : engine.rootObjects().first();
    }

private slots:
    void initTestCase() { app_ = std::make_unique<MorvaneApp>(argc_, argv_, CommandLineInterface()); }
    void init() {
        lines_.clear();
        captureLogLines(lines_);
        app_->setMainWindowHandle(0);
        app_->setHudWindowHandle(0);
    }
    void cleanup() { Log::resetForTesting(); }
    void cleanupTestCase() { app_.reset(); }

    void graphicsApiNames_data() {
        QTest::addColumn<int>("api");
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << 0 << "Unknown";
        QTest::newRow("software") << 1 << "Software";
        QTest::newRow("opengl") << 3 << "OpenGL";
        QTest::newRow("null") << 7 << "NULL";
        QTest::newRow("d3d12") << 8 << "Direct3D12";
        QTest::newRow("past the end") << 9 << "Unknown";
        QTest::newRow("negative") << -1 << "Unknown";
    }
    void graphicsApiNames() {
        QFETCH(int, api);
        QFETCH(QString, name);
        QCOMPARE(graphicsApiName(api), name);
    }

    void rootWithoutHudRecordsMainOnly() {
        QQmlApplicationEngine engine;
        QObject* root = load(engine, "import QtQuick\nItem { Window { objectName: \"main\" } }");
        QVERIFY(root);
        QCOMPARE(onRootObjectCreated(root, QUrl(QStringLiteral("qrc:/test/Root.qml")), *app_), QString());
        QVERIFY(app_->mainWindowHandle() != 0);
        QCOMPARE(app_->hudWindowHandle(), WId(0));
        QVERIFY(logged("Could not determine hud window"));
        QVERIFY(!logged("Could not determine app window"));
    }

    void rootWithBothWindows() {
        QQmlApplicationEngine engine;
        QObject* root = load(engine,
                             "import QtQuick\nItem { Window { objectName: \"main\" }\n"
                             "Window { objectName: \"hud\" } }");
        QCOMPARE(onRootObjectCreated(root, QUrl(), *app_), QString());
        QVERIFY(app_->hudWindowHandle() != 0);
        QVERIFY(lines_.empty());
    }

    void failedLoadEndsStartUp() {
        const QString error = onRootObjectCreated(nullptr, QUrl(QStringLiteral("qrc:/x/Root.qml")), *app_);
        QCOMPARE(error, QStringLiteral("Loading of module qrc:/x/Root.qml failed"));
        QVERIFY(logged(error.toStdString()));
    }

    static std::string valueOf(const AnalyticsProperties& properties, const std::string& key) {
        for (const auto& [name, value] : properties) {
            if (name == key) {
                return value;
            }
        }
        return "<absent>";
    }

    void failureProperties() {
        QTemporaryDir dir;
        QFile conf(dir.filePath(QStringLiteral("qt.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.close();
        QmlLoadFailure failure{QStringLiteral("qrc:/x/Root.qml"),
                               {QStringLiteral("one"), QStringLiteral("two")},
                               {QStringLiteral("/a"), QStringLiteral("/b")},
                               {QStringLiteral("qrc:/qt/qml")},
                               dir.path(),
                               QString(),
                               QString()};
        AnalyticsProperties properties = qmlLoadFailureProperties(failure);
        QCOMPARE(properties.front().first, std::string("client_version"));
        QCOMPARE(properties.back().first, std::string("QT_PLUGIN_PATH"));
        QCOMPARE(valueOf(properties, "error"), std::string("one\ntwo"));
        QCOMPARE(valueOf(properties, "library_paths"), std::string("/a;/b"));
        QCOMPARE(valueOf(properties, "has_qt_conf"), std::string("yes"));
        QCOMPARE(valueOf(properties, "has_qml_dir"), std::string("no"));
        QCOMPARE(valueOf(properties, "email"), std::string("<absent>"));
        failure.email = QStringLiteral("player@morvane.test");
        failure.applicationDir = QDir::tempPath() + QStringLiteral("/does-not-exist");
        properties = qmlLoadFailureProperties(failure);
        QCOMPARE(properties.back(), std::make_pair(std::string("email"), std::string("player@morvane.test")));
        QCOMPARE(valueOf(properties, "has_qt_conf"), std::string("no"));
    }

    void engineFindsModuleHubAndLayers() {
        QQmlApplicationEngine engine;
        prepareQmlEngine(engine);
        QVERIFY(engine.importPathList().contains(QStringLiteral("qrc:/qt/qml")));
        QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("ErrorInterface")).value<QObject*>(),
                 static_cast<QObject*>(ErrorInterface::instance()));
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport LayersManager 1.0\nimport morvane\n"
            "QtObject { property int cover: LayersManager.coverZ; property int layer: 0 }",
            QUrl(QStringLiteral("qrc:/test/Probe.qml")));
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("cover").toInt(), 40);
    }

    // Root's native types of every folder and the engine's image providers are there before it loads.
    void engineHasTheNativeTypesAndProviders_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("type");
        QTest::newRow("game page controller") << "morvane"
                                              << "GamePageController";
        QTest::newRow("settings controller") << "morvane"
                                             << "GeneralSettingsController";
        QTest::newRow("shell controller") << "morvane"
                                          << "AppController";
        QTest::newRow("sign-in controller") << "morvane"
                                            << "LoginController";
        QTest::newRow("chart controller") << "RttChartController"
                                          << "RttChartController";
        QTest::newRow("page model") << "AppsModel"
                                    << "AppsModel";
        QTest::newRow("build info") << "BuildInfo"
                                    << "BuildInfo";
        QTest::newRow("blur cover") << "BlurInterface"
                                    << "BlurInterface";
    }
    void engineHasTheNativeTypesAndProviders() {
        QFETCH(QString, module);
        QFETCH(QString, type);
        QQmlApplicationEngine engine;
        prepareQmlEngine(engine);
        QVERIFY2(qmlTypeId(module.toUtf8().constData(), 1, 0, type.toUtf8().constData()) >= 0,
                 qPrintable(type));
        for (const char* provider : {"appicon", "processicon", "cache", "icon"}) {
            QVERIFY2(engine.imageProvider(QString::fromLatin1(provider)), provider);
        }
        QVERIFY(engine.networkAccessManagerFactory());
    }

    void displayNamesResolveToOurWideFamily() {
        installInterfaceFonts();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Lexend Exa")));
        for (const char* name : {"Organetto", "Organetto UltraBoldExt"}) {
            QCOMPARE(QFontInfo(QFont(QString::fromLatin1(name))).family(), QStringLiteral("Lexend Exa"));
        }
    }

    // Every weight of the interface's families is drawn in its own face, with the script faces
    // as fallbacks (as the window sets them) and without: the weights between light and bold once
    // shared a style name, and all of them were drawn in one face, Light or Medium by the order
    // the database met them.
    void eachWeightDrawsInItsOwnFace_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        const struct {
            const char* family;
            QFont::Weight weight;
            const char* style;
        } rows[] = {{"Ubuntu", QFont::Light, "Light"},     {"Ubuntu", QFont::Normal, "Regular"},
                    {"Ubuntu", QFont::Medium, "Medium"},   {"Ubuntu", QFont::Bold, "Bold"},
                    {"Lexend Exa", QFont::Light, "Light"}, {"Lexend Exa", QFont::Normal, "Regular"},
                    {"Lexend Exa", QFont::Bold, "Bold"}};
        for (const bool fallbacks : {false, true}) {
            for (const auto& row : rows) {
                QTest::addRow("%s %s%s", row.family, row.style, fallbacks ? " with fallbacks" : "")
                    << QString::fromLatin1(row.family) << static_cast<int>(row.weight)
                    << QString::fromLatin1(row.style);
            }
        }
    }
    void eachWeightDrawsInItsOwnFace() {
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFETCH(QString, style);
        installInterfaceFonts();
        if (QString::fromLatin1(QTest::currentDataTag()).endsWith(QStringLiteral("with fallbacks"))) {
            chooseScriptFaces(QString());
        } else {
            for (const QString& name : interfaceTextFamilies()) {
                QFont::removeSubstitutions(name);
            }
        }
        QFont font(family);
        font.setWeight(static_cast<QFont::Weight>(weight));
        QCOMPARE(QFontInfo(font).styleName(), style);
        // Drawn from that face's own file: each heavier face of the family sets the text wider,
        // and a style name found on the wrong file would not show it.
        const auto width = [&family](QFont::Weight at) {
            QFont face(family, 14);
            face.setWeight(at);
            return QFontMetricsF(face).horizontalAdvance(QStringLiteral("Frankfurt am Main"));
        };
        if (weight > QFont::Light) {
            QVERIFY(width(static_cast<QFont::Weight>(weight)) > width(QFont::Light));
        }
        if (weight < QFont::Bold) {
            QVERIFY(width(static_cast<QFont::Weight>(weight)) < width(QFont::Bold));
        }
        if (family == u"Ubuntu" && weight != QFont::Medium) {
            QVERIFY(width(static_cast<QFont::Weight>(weight)) != width(QFont::Medium));
        }
    }
};

QTEST_APPLESS_MAIN(QmlEngineSetupTest)

#include "qml_engine_setup_test.moc"
