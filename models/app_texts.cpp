#include "models/app_texts.h"

#include "model/app.h"

QString appIconSource(int appId) {
    return QStringLiteral("image://appicon/%1").arg(appId);
}

bool isGame(const App& app) {
    return app.description() != nullptr;
}
