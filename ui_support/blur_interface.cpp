#include "ui_support/blur_interface.h"

#include <QJSEngine>
#include <QTimer>

BlurInterface* BlurInterface::instance() {
    // Never deleted: QML and native callers may use it until the process ends.
    static BlurInterface* const single = new BlurInterface;
    return single;
}

BlurInterface* BlurInterface::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void BlurInterface::show(const QString& text, const QString& progress) {
    QTimer::singleShot(0, this, [this, text, progress] { emit displayBlur(text, progress); });
}

void BlurInterface::hide() {
    QTimer::singleShot(0, this, [this] { emit hideBlur(); });
}

void BlurInterface::setProgress(const QString& progress, bool finished) {
    QTimer::singleShot(0, this, [this, progress, finished] { emit updateProgress(progress, finished); });
}
