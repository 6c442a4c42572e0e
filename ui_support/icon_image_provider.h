#pragma once

#include <QPixmap>
#include <QQuickImageProvider>
#include <QString>

// "image://icon/<percent-encoded path>": the first icon stored in an executable,
// or the default process picture when it has none. Owned by the QML engine;
// served on the GUI thread.
class IconImageProvider : public QQuickImageProvider {
public:
    IconImageProvider();
    // Tests point the default picture elsewhere.
    explicit IconImageProvider(QString defaultIconPath);
    ~IconImageProvider() override;

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPixmap defaultPixmap();

    QString defaultIconPath_;
    QPixmap default_;
};
