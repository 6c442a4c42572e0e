#pragma once

#include <QQuickImageProvider>

// "appicon": image://appicon/<application id> gives the application's icon
// from the session's icon cache, at the size of its file.
class AppIconImageProvider : public QQuickImageProvider {
public:
    AppIconImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
