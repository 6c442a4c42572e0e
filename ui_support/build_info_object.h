#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// The client's version as the interface shows it.
class BuildInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The one process-wide instance, made on the first call.
    static BuildInfo* instance();
    // QML's singleton is the same instance; the program keeps ownership.
    static BuildInfo* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QString getMorvaneVersion() const;

private:
    BuildInfo() = default;
};
