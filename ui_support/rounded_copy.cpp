#include "ui_support/rounded_copy.h"

#include <QMetaMethod>
#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace {

// The copy's blur in its own pixels: wide enough that three boxes make a smooth bell, small
// enough that the copy stays a fraction of the item.
constexpr qreal CopySigma = 8.0;
// A live copy shows what changes in its item this often.
constexpr int LiveCopyMs = 500;

// One box blur of radius r along rows (or, with the strides swapped, columns) of 32-bit pixels,
// each channel apart; what lies past an edge is the edge pixel repeated.
void boxPass(const uchar* from, uchar* to, int lines, int length, qsizetype lineStride, qsizetype pixelStride,
             int r) {
    const int width = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        const uchar* in = from + line * lineStride;
        uchar* out = to + line * lineStride;
        const auto at = [&](int i) { return in + qsizetype(std::clamp(i, 0, length - 1)) * pixelStride; };
        int sum[4] = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += at(i)[c];
            }
        }
        for (int i = 0; i < length; ++i) {
            uchar* pixel = out + qsizetype(i) * pixelStride;
            for (int c = 0; c < 4; ++c) {
                pixel[c] = uchar((sum[c] + width / 2) / width);
                sum[c] += at(i + r + 1)[c] - at(i - r)[c];
            }
        }
    }
}

}  // namespace

QImage blurredPicture(const QImage& picture, qreal sigma) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || sigma <= 0) {
        return image;
    }
    // Three boxes of width w have the variance of a Gaussian of sigma when 3 (w² - 1) / 12 = sigma².
    const int r = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    QImage other(image.size(), image.format());
    const int w = image.width();
    const int h = image.height();
    const qsizetype line = image.bytesPerLine();
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image.constBits(), other.bits(), h, w, line, 4, r);
        boxPass(other.constBits(), image.bits(), w, h, 4, line, r);
    }
    return image;
}

RoundedCopy::RoundedCopy(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    liveTimer_.setInterval(LiveCopyMs);
    connect(&liveTimer_, &QTimer::timeout, this, &RoundedCopy::copy);
    connect(this, &QQuickItem::widthChanged, this, &RoundedCopy::copy);
    connect(this, &QQuickItem::heightChanged, this, &RoundedCopy::copy);
}

// A copy on its way is not dropped before it is ready: the render thread finishes it and then posts
// its completion to it, which must still be there.
RoundedCopy::~RoundedCopy() {
    if (!pending_) {
        return;
    }
    QQuickItemGrabResult* result = pending_.data();
    disconnect(result, nullptr, this, nullptr);
    auto* keep = new QSharedPointer<QQuickItemGrabResult>(pending_);
    connect(result, &QQuickItemGrabResult::ready, result,
            [keep] { QTimer::singleShot(0, [keep] { delete keep; }); });
}

void RoundedCopy::setSourceItem(QQuickItem* item) {
    if (source_ == item) {
        return;
    }
    source_ = item;
    watch(item);
    emit sourceItemChanged();
    copy();
}

// What changes the item's picture: its size and, for an Image, its picture and its placing.
void RoundedCopy::watch(QQuickItem* item) {
    for (const QMetaObject::Connection& each : std::as_const(watching_)) {
        disconnect(each);
    }
    watching_.clear();
    if (!item) {
        return;
    }
    watching_ << connect(item, &QQuickItem::widthChanged, this, &RoundedCopy::copy)
              << connect(item, &QQuickItem::heightChanged, this, &RoundedCopy::copy)
              << connect(item, &QQuickItem::xChanged, this, [this] { update(); })
              << connect(item, &QQuickItem::yChanged, this, [this] { update(); });
    const QMetaMethod target = metaObject()->method(metaObject()->indexOfSlot("copy()"));
    const QMetaObject* meta = item->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() == QMetaMethod::Signal &&
            (signal.name() == "statusChanged" || signal.name() == "sourceChanged" ||
             signal.name() == "paintedGeometryChanged")) {
            watching_ << connect(item, signal, this, target);
        }
    }
}

void RoundedCopy::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius)) {
        return;
    }
    radius_ = radius;
    emit radiusChanged();
    update();
}

void RoundedCopy::setBlurSigma(qreal sigma) {
    if (qFuzzyCompare(blurSigma_, sigma)) {
        return;
    }
    blurSigma_ = sigma;
    lastLiveGrab_ = QImage();
    emit blurSigmaChanged();
    copy();
}

void RoundedCopy::setLive(bool live) {
    if (live_ == live) {
        return;
    }
    live_ = live;
    lastLiveGrab_ = QImage();
    emit liveChanged();
    copy();
}

void RoundedCopy::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        copy();
    }
}

void RoundedCopy::copy() {
    // Taken while hidden too (a page of a stack not shown yet), so that the copy is there in the
    // frame that shows it; only a live copy waits for being shown to be taken again.
    if (!source_ || !window() || source_->width() < 1 || source_->height() < 1 || (live_ && !isVisible())) {
        liveTimer_.stop();
        return;
    }
    // A window not shown yet draws nothing to copy: the copy is taken once it shows.
    if (!window()->isVisible()) {
        disconnect(windowShown_);
        windowShown_ = connect(window(), &QWindow::visibleChanged, this, [this](bool shown) {
            if (shown) {
                disconnect(windowShown_);
                copy();
            }
        });
        return;
    }
    if (live_) {
        liveTimer_.start();
    }
    if (pending_) {
        again_ = true;
        return;
    }
    const qreal scale =
        blurSigma_ > CopySigma ? CopySigma / blurSigma_ : window()->effectiveDevicePixelRatio();
    const QSize size(std::max(1, int(std::ceil(source_->width() * scale))),
                     std::max(1, int(std::ceil(source_->height() * scale))));
    pending_ = source_->grabToImage(size);
    if (pending_) {
        connect(pending_.data(), &QQuickItemGrabResult::ready, this, &RoundedCopy::copied);
    }
}

void RoundedCopy::copied() {
    const QImage picture = pending_ ? pending_->image() : QImage();
    pending_.reset();
    // A live copy is taken again on a timer: where nothing behind it changed, the blur and the
    // frame it would cost are spared.
    const bool unchanged = live_ && !picture.isNull() && picture == lastLiveGrab_;
    if (live_ && !unchanged) {
        lastLiveGrab_ = picture;
    }
    if (!picture.isNull() && source_ && !unchanged) {
        const qreal scale = picture.width() / source_->width();
        copy_ = blurSigma_ > 0 ? blurredPicture(picture, blurSigma_ * scale)
                               : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        update();
    }
    if (again_) {
        again_ = false;
        copy();
    }
}

void RoundedCopy::paint(QPainter* painter) {
    if (copy_.isNull()) {
        return;
    }
    // The copy stands where its item is; the corners are this item's.
    const QRectF at = source_ ? mapRectFromItem(source_, source_->boundingRect()) : boundingRect();
    if (at.isEmpty()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QBrush brush(copy_);
    QTransform placing;
    placing.translate(at.x(), at.y());
    placing.scale(at.width() / copy_.width(), at.height() / copy_.height());
    brush.setTransform(placing);
    painter->setClipRect(at);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), radius_, radius_);
}
