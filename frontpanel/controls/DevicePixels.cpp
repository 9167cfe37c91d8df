// SPDX-License-Identifier: MIT
#include "DevicePixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

// QRect::contains(), done inline where `area` is not empty: a painted line
// asks it of each of the clip's rectangles, for each run.
bool contains(const QRect &outer, const QRect &area)
{
    if (area.isEmpty())
        return outer.contains(area);
    return outer.left() <= area.left() && area.right() <= outer.right() && outer.top() <= area.top() &&
           area.bottom() <= outer.bottom();
}

} // namespace

DevicePixels::DevicePixels(QPainter *painter, QImage *image, QPoint offset)
    : painter_(painter), image_(image), offset_(offset), bits_(const_cast<uchar *>(image->constBits())),
      stride_(image->bytesPerLine())
{
}

std::optional<DevicePixels> DevicePixels::of(QPainter *painter)
{
    QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const QTransform toDevice = painter->deviceTransform();
    if (image->depth() != 32 || toDevice.type() > QTransform::TxTranslate || std::floor(toDevice.dx()) != toDevice.dx() ||
        std::floor(toDevice.dy()) != toDevice.dy() ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0)
        return std::nullopt;
    return DevicePixels(painter, image, QPoint(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy())));
}

bool DevicePixels::painted(const QRect &area) const
{
    if (!contains(image_->rect(), area))
        return false;
    if (!clip_) {
        clip_ = painter_->paintEngine()->systemClip();
        if (clip_->isEmpty())
            *clip_ = image_->rect();
        if (painter_->hasClipping())
            *clip_ &= painter_->deviceTransform().map(painter_->clipRegion());
    }
    for (const QRect &part : *clip_)
        if (contains(part, area))
            return true;
    return QRegion(area).subtracted(*clip_).isEmpty();
}

std::optional<quint32> DevicePixels::opaquePixel(const QColor &colour) const
{
    switch (image_->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        if (colour.alpha() == 255)
            return colour.rgba();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
