#include "ui_support/build_info_object.h"

#include <QJSEngine>

#include "core/build_info.h"

BuildInfo* BuildInfo::instance() {
    static BuildInfo* const single = new BuildInfo;
    return single;
}

BuildInfo* BuildInfo::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

QString BuildInfo::getMorvaneVersion() const {
    return QString::fromStdString(buildVersion());
}
