#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "service/service_host.h"

class DiskStorage;
class MorvaneApp;
class QObject;
class QQmlApplicationEngine;

// Where the interface's root type lives in the module's resources.
inline const QUrl qmlRootUrl{QStringLiteral("qrc:/qt/qml/morvane/content/Root.qml")};

// Loads the wide display family and maps the display names the interface asks for onto
// it, so text set in them resolves to a font we ship.
void installInterfaceFonts();

// Style, import path and the shared singletons the interface expects before Root loads.
void prepareQmlEngine(QQmlApplicationEngine& engine);

// The engine's outcome: on success records the "main" and "hud" window handles in the
// application object; on failure returns the error text that ends start-up (empty on success).
QString onRootObjectCreated(QObject* root, const QUrl& url, MorvaneApp& app);

// What the failed load reports, beside the error text: where Qt looked and what was there.
struct QmlLoadFailure {
    QString module;
    QStringList warnings;
    QStringList libraryPaths;
    QStringList importPaths;
    QString applicationDir;
    QString pluginPathVariable;
    QString email;
};
// The properties of the "qml_module_load_failed" event, in the order the service expects.
AnalyticsProperties qmlLoadFailureProperties(const QmlLoadFailure& failure);

// Reports a failed load of Root to analytics, before anybody signed in: only when the load
// left warnings behind; waits for the send.
void reportQmlLoadFailure(const QQmlApplicationEngine& engine, const QUrl& url, DiskStorage* storage);

// The name of a Qt Quick graphics back-end value.
QString graphicsApiName(int api);

// Logs "RHI backend: <name>" for the first top-level Qt Quick window, if any.
void logGraphicsBackend();
