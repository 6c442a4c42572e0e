#include "app/qml_engine_setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>

#include "app/error_interface.h"
#include "app/morvane_app.h"
#include "app/page_memory.h"
#include "controllers/script_faces.h"
#include "core/build_info.h"
#include "core/log.h"
#include "core/log_feeders.h"
#include "core/settings/disk_storage.h"
#include "service/mixpanel_client.h"
#include "ui_support/qml_registration.h"

namespace {

template <typename Window>
Window* findWindow(QObject* root, const QString& name) {
    for (auto* window : root->findChildren<Window*>()) {
        if (window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

void installInterfaceFonts() {
    const QString fonts = QStringLiteral(":/qt/qml/morvane/content/fonts/");
    for (const char* weight : {"Light", "Regular", "Bold"}) {
        QFontDatabase::addApplicationFont(fonts + QStringLiteral("LexendExa-%1.ttf").arg(weight));
    }
    // Text without a family of its own is set in the interface's text family.
    for (const char* weight : {"Light", "Regular", "Medium", "Bold"}) {
        QFontDatabase::addApplicationFont(fonts + QStringLiteral("Ubuntu-%1.ttf").arg(weight));
    }
    QGuiApplication::setFont(QFont(QStringLiteral("Ubuntu")));
    // Until a language is applied, Chinese (the language list's names) takes simplified forms. The
    // display type's names resolve to our wide family from here on.
    chooseScriptFaces(QString());
    // The icon faces are named by the theme, not by a loader: they must be there before the
    // first glyph is laid out.
    for (const char* face : {"Font-Awesome-Classic-Pro-Solid-v7.otf", "Font-Awesome-Classic-Pro-Regular.otf",
                             "Font-Awesome-Classic-Brands-Regular.otf", "Font-Awesome-Custom-Morvane.otf"}) {
        QFontDatabase::addApplicationFont(fonts + QString::fromLatin1(face));
    }
}

void prepareQmlEngine(QQmlApplicationEngine& engine) {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    registerMorvaneQmlTypes();
    installQmlEngineSupport(engine);
    engine.rootContext()->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qt/qml/morvane/content/LayersManager.qml")),
                             "LayersManager", 1, 0, "LayersManager");
}

QString onRootObjectCreated(QObject* root, const QUrl& url, MorvaneApp& app) {
    if (root) {
        if (auto* main = findWindow<QQuickWindow>(root, QStringLiteral("main"))) {
            app.setMainWindowHandle(main->winId());
            releasePagesWhenLeft(*main);
        } else {
            logError("Could not determine app window");
        }
        if (auto* hud = findWindow<QWindow>(root, QStringLiteral("hud"))) {
            app.setHudWindowHandle(hud->winId());
        } else {
            logError("Could not determine hud window");
        }
        return {};
    }
    const QString message = QStringLiteral("Loading of module %1 failed").arg(url.toString());
    logError(message.toStdString(), true);
    return message;
}

AnalyticsProperties qmlLoadFailureProperties(const QmlLoadFailure& failure) {
    const QDir appDir(failure.applicationDir);
    const auto yesNo = [](bool value) { return std::string(value ? "yes" : "no"); };
    AnalyticsProperties properties{
        {"client_version", buildVersion()},
        {"module", failure.module.toStdString()},
        {"error", failure.warnings.join('\n').toStdString()},
        {"library_paths", failure.libraryPaths.join(';').toStdString()},
        {"import_paths", failure.importPaths.join(';').toStdString()},
        {"has_qt_conf",
         yesNo(appDir.exists(QStringLiteral("qt6.conf")) || appDir.exists(QStringLiteral("qt.conf")))},
        {"has_qt_dir", yesNo(QFileInfo::exists(QStringLiteral("C:\\Qt")))},
        {"has_qml_dir", yesNo(appDir.exists(QStringLiteral("qml")))},
        {"QT_PLUGIN_PATH", failure.pluginPathVariable.toStdString()},
    };
    if (!failure.email.isEmpty()) {
        properties.emplace_back("email", failure.email.toStdString());
    }
    return properties;
}

void reportQmlLoadFailure(const QQmlApplicationEngine& engine, const QUrl& url, DiskStorage* storage) {
    const std::vector<std::string> warnings = qmlLoadWarnings();
    if (warnings.empty()) {
        return;
    }
    QmlLoadFailure failure{url.toString(),
                           {},
                           QCoreApplication::libraryPaths(),
                           engine.importPathList(),
                           QCoreApplication::applicationDirPath(),
                           qEnvironmentVariable("QT_PLUGIN_PATH"),
                           {}};
    for (const std::string& warning : warnings) {
        failure.warnings.append(QString::fromStdString(warning));
    }
    if (storage) {
        failure.email = storage->user.email.read().toString();
    }
    MixpanelClient::sendPreLoginEvent("qml_module_load_failed", qmlLoadFailureProperties(failure));
}

QString graphicsApiName(int api) {
    static const char* const names[] = {"Software", "OpenVG", "OpenGL", "Direct3D11",
                                        "Vulkan",   "Metal",  "NULL",   "Direct3D12"};
    if (api < 1 || api > 8) {
        return QStringLiteral("Unknown");
    }
    return QString::fromLatin1(names[api - 1]);
}

void logGraphicsBackend() {
    for (auto* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            logInfo("RHI backend: " +
                    graphicsApiName(quick->rendererInterface()->graphicsApi()).toStdString());
            return;
        }
    }
}
