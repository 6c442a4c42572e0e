#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A PNG file of one colour, as a server would send it.
inline QByteArray pngBytes(QSize size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
