// SPDX-License-Identifier: MIT
#include "ScanCellDelegate.h"

#include "ItemViewLook.h"
#include "NumberFit.h"
#include "StringGridModel.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QAbstractItemView>
#include <QToolTip>

ScanCellDelegate::ScanCellDelegate(const StringGridModel *cells, QObject *parent)
    : QStyledItemDelegate(parent), cells_(cells)
{
}

void ScanCellDelegate::setShortcuts(const Shortcuts &shortcuts)
{
    shortcuts_ = shortcuts;
}

void ScanCellDelegate::forgetLearned()
{
    learned_.roomCellSize = QSize();
    learned_.itemPanel.forget();
}

void ScanCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    option->index = index;
    if (const QString *text = cells_->text(index)) {
        option->features |= QStyleOptionViewItem::HasDisplay;
        // A line break shows as the base class shows it, as a line separator.
        option->text = *text;
        option->text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    }
    option->backgroundBrush = QBrush();
    option->styleObject = nullptr;
}

QRect ScanCellDelegate::textRoom(const QStyleOptionViewItem &cell) const
{
    if (!shortcuts_.sharedTextRoom)
        return ItemViewLook::textRoom(cell);
    Learned &l = learned_;
    if (cell.rect.size() != l.roomCellSize || cell.features != l.roomFeatures) {
        l.roomCellSize = cell.rect.size();
        l.roomFeatures = cell.features;
        QStyleOptionViewItem atOrigin(cell);
        atOrigin.text.clear();
        atOrigin.rect.moveTo(0, 0);
        l.room = ItemViewLook::textRoom(atOrigin);
    }
    return l.room.translated(cell.rect.topLeft());
}

QStyleOptionViewItem ScanCellDelegate::fittedCell(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    fit(&cell, index, cell.widget ? cell.widget->devicePixelRatioF() : 1.0);
    return cell;
}

qreal ScanCellDelegate::fit(QStyleOptionViewItem *cell, const QModelIndex &index, qreal devicePixelRatio) const
{
    initStyleOption(cell, index);
    if (shortcuts_.gridLines)
        cell->rect = ItemViewLook::insideGrid(cell->rect);
    if (cell->text.isEmpty())
        return -1;
    const int room = textRoom(*cell).width();
    AsciiGlyphs &glyphs = learned_.glyphs;
    const qreal width = glyphs.prepare(cell->font, devicePixelRatio) ? glyphs.widthOf(cell->text) : -1;
    if (width >= 0 && width <= room)
        return width;
    if (width < 0) {
        cell->text = fitNumber(cell->text, room, [font = &cell->font](QStringView text) {
            return QFontMetricsF(*font).horizontalAdvance(text.toString());
        });
        return glyphs.widthOf(cell->text);
    }
    if (learned_.widthsOf != glyphs.generation()) {
        learned_.widths.emplace([glyphs = &glyphs](QStringView text) { return glyphs->widthOf(text); });
        learned_.widthsOf = glyphs.generation();
    }
    const qreal fittedWidth = fitMeasured(cell->text, width, room, *learned_.widths, &learned_.fitted);
    cell->text = learned_.fitted;
    return fittedWidth;
}

void ScanCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem &cell = learned_.cell;
    cell = option;
    // The device painted on tells its ratio more cheaply than the widget,
    // which asks its window's screen.
    const QPaintEngine *engine = painter->paintEngine();
    const QPaintDevice *device = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    const qreal fittedWidth = fit(&cell, index, device->devicePixelRatio());
    const QStyle *style = ItemViewLook::styleOf(cell);
    const QStyleOptionViewItem::ViewItemFeatures besidesText =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    // A cell of plain text: the style paints the item's panel (its
    // background, selection and hover), then the text goes on it. The
    // focused cell (one at most) is left to the style, which may draw its
    // focus over the text.
    const qreal width = shortcuts_.glyphRuns && !cell.text.isEmpty() ? fittedWidth : -1;
    if (width >= 0 && !(cell.features & besidesText) && !(cell.state & QStyle::State_HasFocus) &&
        cell.direction == Qt::LeftToRight && cell.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter)) {
        if (learned_.itemPanel(cell))
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
        const QRect room = textRoom(cell);
        drawGlyphRun(painter, cell, room, width);
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }
}

// The text where and as the style's item text puts it: one line, centred
// from top to bottom, in the palette's text colour for the cell's state,
// cut at the cell's edge.
void ScanCellDelegate::drawGlyphRun(QPainter *painter, const QStyleOptionViewItem &cell, const QRect &room,
                                    qreal width) const
{
    AsciiGlyphs &glyphs = learned_.glyphs;
    const QSize line(room.width(), ItemViewLook::lineHeight(glyphs.ascent(), glyphs.descent()));
    const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment, line, room);
    const bool overflows = width > room.width();
    if (overflows) {
        painter->save();
        painter->setClipRect(cell.rect, Qt::IntersectClip);
    }
    const QPalette::ColorRole role = cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    const QBrush &brush = cell.palette.brush(ItemViewLook::textColorGroup(cell.state), role);
    if (learned_.pen.style() == Qt::NoPen || !(learned_.pen.brush() == brush))
        learned_.pen = QPen(brush, 0);
    painter->setPen(learned_.pen);
    const QPointF origin(placed.left(), placed.top() + glyphs.ascent());
    if (shortcuts_.glyphTiles)
        learned_.tiles.draw(painter, origin, glyphs.run(cell.text), width, placed.top(), placed.height());
    else
        painter->drawGlyphRun(origin, glyphs.run(cell.text));
    if (overflows)
        painter->restore();
}

bool ScanCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (fittedCell(option, index).text != text) {
            QToolTip::showText(event->globalPos(), text, view, option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
