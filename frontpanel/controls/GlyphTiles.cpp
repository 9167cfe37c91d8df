// SPDX-License-Identifier: MIT
#include "GlyphTiles.h"

#include <QColorSpace>
#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The glyph of an end box, and the neighbour that reaches into none. Font
// glyph numbers are below it.
constexpr quint32 kEdge = 0xFFFF;
// The end boxes' width: how far a first or last glyph's ink may reach out.
constexpr int kEndBox = 2;
// How far around the line a glyph's ink is watched.
constexpr int kWatched = 2;
// Past this many boxes and places kept, all that is kept is dropped and kept
// anew: a bound for runs at ever new places within a pixel or in ever new
// colours.
constexpr qsizetype kMostKept = 8192;
// A table's first size, in bits: room for 32 keys.
constexpr int kFirstTableBits = 6;

quint64 boxKey(quint32 before, quint32 glyph, quint32 after)
{
    return quint64{before} << 32 | quint64{glyph} << 16 | after;
}

// Appends the pixels of `area` to `pixels`, row after row.
template <typename Pixels> void appendPixels(const DevicePixels &device, const QRect &area, Pixels *pixels)
{
    const auto from = pixels->size();
    pixels->resize(from + static_cast<decltype(from)>(area.width()) * static_cast<decltype(from)>(area.height()));
    quint32 *out = pixels->data() + from;
    for (int y = area.top(); y <= area.bottom(); ++y, out += area.width())
        std::copy_n(device.constRow(y) + area.left(), area.width(), out);
}

// std::copy_n() of a tile's row, a few pixels, done inline: copy_n() is a
// call into memmove, whose set-up costs more than such a row's copy. As
// memmove does, a row is copied in two moves that overlap where they must.
void copyRow(const quint32 *in, int count, quint32 *out)
{
    constexpr int kFour = 4 * sizeof(quint32), kTwo = 2 * sizeof(quint32);
    if (count > 8) {
        for (int done = 0; done < count - 4; done += 4)
            std::memcpy(out + done, in + done, kFour);
        std::memcpy(out + count - 4, in + count - 4, kFour);
    } else if (count >= 4) {
        // Most glyphs' rows: no loop.
        std::memcpy(out, in, kFour);
        std::memcpy(out + count - 4, in + count - 4, kFour);
    } else if (count >= 2) {
        std::memcpy(out, in, kTwo);
        std::memcpy(out + count - 2, in + count - 2, kTwo);
    } else if (count == 1) {
        *out = *in;
    }
}

// std::floor() of a device position (finite, far from the 64-bit limits),
// done inline: the build assumes no SSE4.1, without which std::floor() is a
// call into the maths library, and a run asks for two a glyph.
qreal floorOf(qreal value)
{
    const qreal whole = static_cast<qreal>(static_cast<qint64>(value));
    return whole > value ? whole - 1 : whole;
}

quint64 fractionOf(qreal value)
{
    return std::bit_cast<quint64>(value - floorOf(value));
}

} // namespace

template <typename Value> qsizetype GlyphTiles::Table<Value>::slotOf(const At &at) const
{
    // 64 bits on every platform, whose top ones pick the first slot tried.
    const quint64 bits = (at.glyphs ^ (at.fractionX * 0x9E3779B97F4A7C15u)) * 0x9E3779B97F4A7C15u;
    const qsizetype last = static_cast<qsizetype>(slots_.size()) - 1;
    for (qsizetype slot = static_cast<qsizetype>(bits >> (64 - bits_));; slot = (slot + 1) & last)
        if (!slots_[slot].used || slots_[slot].at == at)
            return slot;
}

template <typename Value> const Value *GlyphTiles::Table<Value>::find(const At &at) const
{
    if (slots_.empty())
        return nullptr;
    const Slot &slot = slots_[slotOf(at)];
    return slot.used ? &slot.value : nullptr;
}

template <typename Value> void GlyphTiles::Table<Value>::reserveOne()
{
    if (2 * (used_ + 1) <= static_cast<qsizetype>(slots_.size()))
        return;
    bits_ = bits_ ? bits_ + 1 : kFirstTableBits;
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::size_t{1} << bits_));
    for (Slot &slot : old)
        if (slot.used)
            slots_[slotOf(slot.at)] = std::move(slot);
}

template <typename Value> Value &GlyphTiles::Table<Value>::operator[](const At &at)
{
    reserveOne();
    Slot &slot = slots_[slotOf(at)];
    if (!slot.used) {
        slot = {at, true, Value()};
        ++used_;
    }
    return slot.value;
}

GlyphTiles::Atlas *GlyphTiles::atlasAt(const Place &place)
{
    if (!lastPlace_ || !(*lastPlace_ == place)) {
        const auto it = atlases_.try_emplace(place).first;
        lastPlace_ = &it->first;
        lastAtlas_ = &it->second;
    }
    return lastAtlas_;
}

bool GlyphTiles::uniform(const DevicePixels &pixels, const QRect &area, quint32 colour)
{
    // The row compared with is kept: the lines checked are a run's, frame
    // after frame, on the same background.
    const auto width = static_cast<std::size_t>(area.width());
    if (width > backgroundRow_.size() || (width > 0 && backgroundRow_.front() != colour))
        backgroundRow_.assign(std::max(width, backgroundRow_.size()), colour);
    const std::size_t bytes = width * sizeof(quint32);
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (std::memcmp(pixels.constRow(y) + area.left(), backgroundRow_.data(), bytes) != 0)
            return false;
    return true;
}

bool GlyphTiles::lay(QPainter *painter, const QPointF &origin, const QGlyphRun &run, qreal advance, int top,
                     int height, Laid *laid)
{
    const QPen &pen = painter->pen();
    if (!laid->pixels || pen.brush().style() != Qt::SolidPattern)
        return false;
    const DevicePixels &pixels = *laid->pixels;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const qsizetype count = glyphs.size();
    if (count == 0 || positions.size() != count || count + 3 > laid->boxLeft.capacity() || height <= 0 ||
        std::any_of(glyphs.cbegin(), glyphs.cend(), [](quint32 glyph) { return glyph >= kEdge; }))
        return false;
    const QPointF start = origin + QPointF(pixels.offset());
    // Box i + 1 starts at the floor of glyph i's place, or of the run's end
    // for i = count, and is keyed by where in that pixel the place is; the
    // first end box by the first glyph's.
    laid->boxLeft.resize(count + 3);
    laid->fractions.resize(count + 2);
    int *left = laid->boxLeft.data();
    quint64 *fraction = laid->fractions.data();
    for (qsizetype i = 0; i <= count; ++i) {
        const qreal x = start.x() + (i < count ? positions[i].x() : advance);
        const qreal whole = floorOf(x);
        left[i + 1] = static_cast<int>(whole);
        if (i > 0 && left[i + 1] < left[i])
            return false;
        fraction[i + 1] = std::bit_cast<quint64>(x - whole);
    }
    left[0] = left[1] - kEndBox;
    left[count + 2] = left[count + 1] + kEndBox;
    fraction[0] = fraction[1];
    laid->line = QRect(QPoint(left[0], top + pixels.offset().y()),
                       QPoint(left[count + 2] - 1, top + pixels.offset().y() + height - 1));
    if (!pixels.image().rect().contains(laid->line))
        return false;
    laid->background = pixels.constRow(laid->line.top())[laid->line.left()];
    if (!uniform(pixels, laid->line, laid->background))
        return false;
    laid->atlas = atlasAt({fractionOf(start.y() + positions.front().y()), std::bit_cast<quint64>(pen.color().rgba64()),
                           laid->background});
    laid->glyphs.append(glyphs.constData(), count);
    return true;
}

GlyphTiles::At GlyphTiles::boxAt(const Laid &laid, const QVarLengthArray<const Glyph *, 40> &known, qsizetype box)
{
    // Box j holds glyph j - 1, between glyphs j - 2 and j.
    const qsizetype count = laid.glyphs.size();
    return {boxKey(box >= 2 && (known[box - 2]->reach & ReachesRight) ? laid.glyphs[box - 2] : kEdge,
                   box >= 1 && box <= count ? laid.glyphs[box - 1] : kEdge,
                   box < count && (known[box]->reach & ReachesLeft) ? laid.glyphs[box] : kEdge),
            laid.fractions[box]};
}

void GlyphTiles::draw(QPainter *painter, const QPointF &origin, const QGlyphRun &run, qreal advance, int top,
                      int height)
{
    Laid laid;
    laid.pixels = DevicePixels::of(painter);
    const Setting setting{run.rawFont(), painter->device()->devType(),
                          laid.pixels ? laid.pixels->image().format() : QImage::Format_Invalid,
                          static_cast<int>(painter->renderHints())};
    if (!(setting == setting_) || kept_ + static_cast<qsizetype>(atlases_.size()) > kMostKept) {
        atlases_.clear();
        lastPlace_ = nullptr;
        kept_ = 0;
        setting_ = setting;
    }
    if (!lay(painter, origin, run, advance, top, height, &laid)) {
        painter->drawGlyphRun(origin, run);
        return;
    }
    const qsizetype count = laid.glyphs.size();
    QVarLengthArray<const Glyph *, 40> known(count);
    Atlas &atlas = *laid.atlas;
    for (qsizetype i = 0; i < count; ++i) {
        known[i] = atlas.glyphs.find({laid.glyphs[i], laid.fractions[i + 1]});
        if (!known[i])
            return drawWatching(painter, origin, run, laid);
        if (known[i]->reach & ReachesFar) {
            painter->drawGlyphRun(origin, run);
            return;
        }
    }
    Tiles tiles(count + 2);
    qsizetype box = 0;
    for (; box < count + 2; ++box) {
        const bool inner = box >= 1 && box <= count;
        const bool reachedInto = (box >= 2 && (known[box - 2]->reach & ReachesRight)) ||
                                 (box < count && (known[box]->reach & ReachesLeft));
        const Tile *tile = inner && !reachedInto && known[box - 1]->aloneKept
                               ? &known[box - 1]->alone
                               : atlas.tiles.find(boxAt(laid, known, box));
        if (!tile || tile->width != laid.boxLeft[box + 1] - laid.boxLeft[box])
            break;
        tiles[box] = tile;
    }
    if (box == count + 2)
        return copy(painter, laid, tiles);
    for (box = 0; box < count + 2; ++box)
        laid.boxes.append(boxAt(laid, known, box));
    painter->drawGlyphRun(origin, run);
    if (laid.pixels->painted(laid.line))
        keepBoxes(laid);
    else
        learnAside(painter, origin, run, laid, &GlyphTiles::keepBoxesOf);
}

void GlyphTiles::copy(QPainter *painter, const Laid &laid, const Tiles &tiles)
{
    const DevicePixels &pixels = *laid.pixels;
    const QRect &line = laid.line;
    // Where the whole line is painted, the ink goes straight onto it: the
    // rest of it is the background already.
    const bool straight = pixels.painted(line);
    if (!straight) {
        if (line_.format() != pixels.image().format() || line_.width() < line.width() ||
            line_.height() < line.height())
            line_ = QImage(std::max(line.width(), line_.width()), std::max(line.height(), line_.height()),
                           pixels.image().format());
        line_.fill(laid.background);
    }
    uchar *bits = straight ? reinterpret_cast<uchar *>(pixels.row(line.top()) + line.left()) : line_.bits();
    const qsizetype stride = straight ? pixels.image().bytesPerLine() : line_.bytesPerLine();
    const quint32 *atlasPixels = laid.atlas->pixels.data();
    for (qsizetype box = 0; box < tiles.size(); ++box) {
        // The ink's bounds are read once: the rows written are pixels, which
        // the compiler must take to possibly be the tile's own numbers.
        const QRect ink = tiles[box]->ink;
        const int width = ink.width(), bottom = ink.bottom();
        const quint32 *in = atlasPixels + tiles[box]->first;
        const qsizetype left = laid.boxLeft[box] - line.left() + ink.left();
        uchar *row = bits + ink.top() * stride + left * qsizetype{sizeof(quint32)};
        for (int y = ink.top(); y <= bottom; ++y, in += width, row += stride)
            copyRow(in, width, reinterpret_cast<quint32 *>(row));
    }
    if (straight)
        return;
    // The line's pixels are the ones the glyphs would leave: they replace
    // what is there, within the painter's clip.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(line.topLeft() - pixels.offset(), line_, QRect(QPoint(), line.size()));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void GlyphTiles::keepBoxes(const Laid &laid)
{
    for (qsizetype box = 0; box < laid.boxes.size(); ++box) {
        if (laid.atlas->tiles.find(laid.boxes[box]))
            continue;
        const QRect area(QPoint(laid.boxLeft[box], laid.line.top()),
                         QPoint(laid.boxLeft[box + 1] - 1, laid.line.bottom()));
        Tile tile;
        tile.width = area.width();
        const DevicePixels &pixels = *laid.pixels;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (pixels.constRow(y)[x] != laid.background)
                    tile.ink |= QRect(x - area.left(), y - area.top(), 1, 1);
        tile.first = static_cast<qsizetype>(laid.atlas->pixels.size());
        appendPixels(pixels, tile.ink.translated(area.topLeft()), &laid.atlas->pixels);
        laid.atlas->tiles[laid.boxes[box]] = tile;
        ++kept_;
        const quint64 key = laid.boxes[box].glyphs;
        const quint32 glyph = (key >> 16) & kEdge;
        if (key >> 32 == kEdge && (key & kEdge) == kEdge && glyph != kEdge) {
            if (Glyph *alone = laid.atlas->glyphs.find({glyph, laid.boxes[box].fractionX})) {
                alone->alone = tile;
                alone->aloneKept = true;
            }
        }
    }
}

void GlyphTiles::keepBoxesOf(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const Laid &laid)
{
    painter->drawGlyphRun(origin, run);
    keepBoxes(laid);
}

void GlyphTiles::learnAside(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const Laid &laid,
                            Learning learning)
{
    const DevicePixels &pixels = *laid.pixels;
    const QImage &device = pixels.image();
    const QRect watched = laid.line.adjusted(-kWatched, -kWatched, kWatched, kWatched);
    if (aside_.format() != device.format() || aside_.width() < watched.width() || aside_.height() < watched.height())
        aside_ = QImage(std::max(aside_.width(), watched.width()), std::max(aside_.height(), watched.height()),
                        device.format());
    if (aside_.colorSpace() != device.colorSpace())
        aside_.setColorSpace(device.colorSpace());
    aside_.fill(laid.background);
    QPainter there(&aside_);
    there.setRenderHints(~QPainter::RenderHints(), false);
    there.setRenderHints(painter->renderHints());
    there.setPen(painter->pen());
    // The device's pixel at `watched`'s corner is the image's first: a move
    // by whole pixels, so every glyph lands at the same place within one.
    there.translate(QPointF(pixels.offset() - watched.topLeft()));
    Laid aside = laid;
    aside.pixels = DevicePixels::of(&there);
    if (!aside.pixels || aside.pixels->offset() != pixels.offset() - watched.topLeft())
        return;
    aside.line.translate(-watched.topLeft());
    for (int &left : aside.boxLeft)
        left -= watched.left();
    (this->*learning)(&there, origin, run, aside);
}

// Draws the glyphs one by one, as the run draws them in turn, and learns of
// each where its ink goes besides its own box.
void GlyphTiles::drawWatching(QPainter *painter, const QPointF &origin, const QGlyphRun &run, const Laid &laid)
{
    const DevicePixels &pixels = *laid.pixels;
    const QRect watched = laid.line.adjusted(-kWatched, -kWatched, kWatched, kWatched);
    if (!pixels.painted(watched)) {
        painter->drawGlyphRun(origin, run);
        learnAside(painter, origin, run, laid, &GlyphTiles::drawWatching);
        return;
    }
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QGlyphRun one;
    one.setRawFont(run.rawFont());
    QVarLengthArray<quint32, 2048> lines[2];
    QVarLengthArray<quint32, 2048> *before = &lines[0], *after = &lines[1];
    // Whether `before` holds the pixels as they are: a glyph whose reach is
    // known is drawn unwatched, and the line is read again only before the
    // next one that is watched.
    bool beforeHolds = false;
    const auto fromColumn = [&](qsizetype box) { return laid.boxLeft[box] - watched.left(); };
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const qsizetype box = i + 1;
        const bool known = laid.atlas->glyphs.find({glyphs[i], laid.fractions[box]});
        if (!known && !beforeHolds) {
            before->clear();
            appendPixels(pixels, watched, before);
        }
        one.setGlyphIndexes({glyphs[i]});
        one.setPositions({positions[i]});
        painter->drawGlyphRun(origin, one);
        beforeHolds = !known;
        if (known)
            continue;
        after->clear();
        appendPixels(pixels, watched, after);
        quint8 reach = 0;
        for (int y = 0; y < watched.height(); ++y)
            for (int x = 0; x < watched.width(); ++x) {
                const qsizetype at = static_cast<qsizetype>(y) * watched.width() + x;
                if ((*before)[at] == (*after)[at])
                    continue;
                if (y < kWatched || y >= watched.height() - kWatched || x < fromColumn(box - 1) ||
                    x >= fromColumn(box + 2))
                    reach |= ReachesFar;
                else if (x < fromColumn(box))
                    reach |= ReachesLeft;
                else if (x >= fromColumn(box + 1))
                    reach |= ReachesRight;
            }
        laid.atlas->glyphs[{glyphs[i], laid.fractions[box]}].reach = reach;
        std::swap(before, after);
    }
}
