#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickPaintedItem>
#include <QSharedPointer>
#include <QTimer>

// Blurs a premultiplied ARGB picture as a Gaussian of standard deviation sigma (in its pixels)
// would, within a few percent: three box blurs in a row each way, edges repeated outwards.
QImage blurredPicture(const QImage& picture, qreal sigma);

// A copy of another item, its corners rounded and, if asked, blurred: a picture cut to a rounded
// card, or the window behind a dialog. Drawn with a painter, it looks alike with every renderer
// Qt Quick has, its software renderer too, which draws no shader effect (so a layer masked by a
// shader shows nothing there).
// The copy is taken again when the item's size changes and, for an Image, when its picture or its
// placing does; a live copy is also taken again while it shows, so that what changes in the item
// shows through. A blurred copy is taken at a fraction of the item's size: a wide blur keeps no
// detail that the fraction would lose.
class RoundedCopy : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The item copied; it may be hidden (it is then drawn for the copy only).
    Q_PROPERTY(QQuickItem* sourceItem READ sourceItem WRITE setSourceItem NOTIFY sourceItemChanged)
    // The corners' radius.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // How wide the blur is: the standard deviation of its bell, in this item's pixels; 0: none.
    Q_PROPERTY(qreal blurSigma READ blurSigma WRITE setBlurSigma NOTIFY blurSigmaChanged)
    // Whether the copy is taken again every half second while it shows.
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY liveChanged)

public:
    explicit RoundedCopy(QQuickItem* parent = nullptr);
    ~RoundedCopy() override;

    QQuickItem* sourceItem() const { return source_; }
    void setSourceItem(QQuickItem* item);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    qreal blurSigma() const { return blurSigma_; }
    void setBlurSigma(qreal sigma);
    bool live() const { return live_; }
    void setLive(bool live);

    void paint(QPainter* painter) override;

signals:
    void sourceItemChanged();
    void radiusChanged();
    void blurSigmaChanged();
    void liveChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    void copy();

private:
    void copied();
    void watch(QQuickItem* item);

    QPointer<QQuickItem> source_;
    QList<QMetaObject::Connection> watching_;
    QMetaObject::Connection windowShown_;
    qreal radius_ = 0;
    qreal blurSigma_ = 0;
    bool live_ = false;
    // Asked while a copy was on its way: one more follows it.
    bool again_ = false;
    QImage copy_;
    // A live copy's last grab as taken, before its blur.
    QImage lastLiveGrab_;
    QSharedPointer<QQuickItemGrabResult> pending_;
    QTimer liveTimer_;
};
