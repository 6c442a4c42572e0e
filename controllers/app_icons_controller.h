#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QJSEngine;
class QQmlEngine;

// Gives image items an application's icon once the icon cache holds it: at once when
// cached, else when its download ends, with one cache request per application however
// many items wait for it.
class AppIconsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AppIconsController(QObject* parent = nullptr);
    static AppIconsController* create(QQmlEngine*, QJSEngine*);

    // Asks that the item shows the source.
    Q_INVOKABLE void load(const QString& source, QObject* icon);

    // Items waiting for an icon, and applications with a request outstanding (tests).
    int pendingItemCount() const { return static_cast<int>(pendingItems_.size()); }
    int waitingAppCount() const { return static_cast<int>(waitingItems_.size()); }

private:
    struct Pending {
        QString source;
        QPointer<QObject> item;
    };

    void onIconLoaded(int appId, bool success);
    static void setItemSource(const QString& source, QObject* item);

    QHash<QObject*, Pending> pendingItems_;
    QHash<int, QList<QObject*>> waitingItems_;
};
