// SPDX-License-Identifier: MIT
// The pixels a painter paints on, where it paints straight onto a 32-bit
// image through Qt's raster engine, blending as the source goes over, with
// no transform but a move by whole pixels: there, painting that knows which
// pixels the engine would leave may read them and leave them itself, where
// the painter's clip lets all of an area be painted.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <optional>

class QPainter;

class DevicePixels {
public:
    // The painter's pixels; none where it does not paint that way.
    static std::optional<DevicePixels> of(QPainter *painter);

    const QImage &image() const { return *image_; }
    // From the painter's coordinates to the image's.
    QPoint offset() const { return offset_; }
    // Whether all of `area` (the image's pixels) is inside the image and the
    // painter's clip as it is now, so that what the engine paints there is
    // all it would.
    bool painted(const QRect &area) const;
    // Row `y`'s pixels. They are the ones the engine paints on: what is
    // written there is on the device as if the engine had painted it.
    quint32 *row(int y) const { return reinterpret_cast<quint32 *>(bits_ + y * stride_); }
    // The pixel that an opaque `colour` fills, where the image's format
    // keeps it as 0xffRRGGBB; none in other formats, or for a colour that
    // lets anything through.
    std::optional<quint32> opaquePixel(const QColor &colour) const;
    const quint32 *constRow(int y) const { return row(y); }

private:
    DevicePixels(QPainter *painter, QImage *image, QPoint offset);

    QPainter *painter_;
    QImage *image_;
    QPoint offset_;
    // Not scanLine()'s, which would copy an image shared with another.
    uchar *bits_;
    qsizetype stride_;
    mutable std::optional<QRegion> clip_; // in the image's pixels, once asked for
};
