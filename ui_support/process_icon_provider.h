#pragma once

#include <QMutex>
#include <QPixmap>
#include <QQuickImageProvider>

// "processicon": image://processicon/<pid>/<anything> gives the icon of a
// running process at the requested size (64 by 64 when none is set), or the
// default picture when the process or its icon cannot be had.
class ProcessIconImageProvider : public QQuickImageProvider {
public:
    ProcessIconImageProvider();

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QPixmap defaultPixmap();

    QMutex mutex_;
    QPixmap default_;
};
