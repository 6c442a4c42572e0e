#include "app/page_memory.h"

#include <malloc.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {

// Long enough for the page that went to be deleted (later, on the event loop) and for the new
// one to finish its first frames; short enough that the memory is back before the user moves on.
constexpr int SettleMs = 1500;

QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* hit = findNamed(child, name))
            return hit;
    }
    return nullptr;
}

void release(QQuickWindow& window) {
    if (QQmlEngine* engine = qmlEngine(window.contentItem())) {
        engine->collectGarbage();
        engine->trimComponentCache();
    }
    window.releaseResources();
    ::malloc_trim(0);
}

}  // namespace

void releasePagesWhenLeft(QQuickWindow& window) {
    QQuickItem* pages = findNamed(window.contentItem(), QStringLiteral("pagesLoader"));
    if (!pages)
        return;
    auto* settle = new QTimer(&window);
    settle->setSingleShot(true);
    settle->setInterval(SettleMs);
    QObject::connect(settle, &QTimer::timeout, &window, [&window] { release(window); });
    // A Loader says so each time it has made its new item (and let the old one go).
    QObject::connect(pages, SIGNAL(loaded()), settle, SLOT(start()));
}
