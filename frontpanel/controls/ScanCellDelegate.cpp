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

std::optional<QRect> ScanCellDelegate::learnedRoom(const QRect &rect,
                                                   QStyleOptionViewItem::ViewItemFeatures features) const
{
    const Learned &l = learned_;
    if (!shortcuts_.sharedTextRoom || rect.size() != l.roomCellSize || features != l.roomFeatures)
        return std::nullopt;
    return l.room.translated(rect.topLeft());
}

QRect ScanCellDelegate::textRoom(const QStyleOptionViewItem &cell) const
{
    if (!shortcuts_.sharedTextRoom)
        return ItemViewLook::textRoom(cell);
    if (const std::optional<QRect> room = learnedRoom(cell.rect, cell.features))
        return *room;
    Learned &l = learned_;
    l.roomCellSize = cell.rect.size();
    l.roomFeatures = cell.features;
    QStyleOptionViewItem atOrigin(cell);
    atOrigin.text.clear();
    atOrigin.rect.moveTo(0, 0);
    l.room = ItemViewLook::textRoom(atOrigin);
    return l.room.translated(cell.rect.topLeft());
}

QStyleOptionViewItem ScanCellDelegate::fittedCell(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    fit(&cell, index, cell.widget ? cell.widget->devicePixelRatioF() : 1.0);
    return cell;
}

const NumberWidths &ScanCellDelegate::widthsOf(const AsciiGlyphs &glyphs) const
{
    if (learned_.widthsOf != glyphs.generation()) {
        learned_.widths.emplace([glyphs = &glyphs](QStringView text) { return glyphs->widthOf(text); });
        learned_.widthsOf = glyphs.generation();
    }
    return *learned_.widths;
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
    const qreal fittedWidth = fitMeasured(cell->text, width, room, widthsOf(glyphs), &learned_.fitted);
    cell->text = learned_.fitted;
    return fittedWidth;
}

namespace {

// Whether a cell with `features` and `cell`'s state, direction and
// alignment shows one line of text and nothing the style lays out: no
// check box, icon or wrapping, and no focus, which the style may draw
// over the text.
bool plainLine(const QStyleOptionViewItem &cell, QStyleOptionViewItem::ViewItemFeatures features)
{
    const QStyleOptionViewItem::ViewItemFeatures besidesText =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    return !(features & besidesText) && !(cell.state & QStyle::State_HasFocus) &&
           cell.direction == Qt::LeftToRight && cell.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

void ScanCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The device painted on tells its ratio more cheaply than the widget,
    // which asks its window's screen.
    const QPaintEngine *engine = painter->paintEngine();
    const QPaintDevice *device = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    const qreal devicePixelRatio = device->devicePixelRatio();
    if (paintPlain(painter, option, index, devicePixelRatio))
        return;
    QStyleOptionViewItem &cell = learned_.cell;
    cell = option;
    const qreal fittedWidth = fit(&cell, index, devicePixelRatio);
    const QStyle *style = ItemViewLook::styleOf(cell);
    // A cell of plain text: the style paints the item's panel (its
    // background, selection and hover), then the text goes on it.
    const qreal width = shortcuts_.glyphRuns && !cell.text.isEmpty() ? fittedWidth : -1;
    if (width >= 0 && plainLine(cell, cell.features)) {
        if (learned_.itemPanel(cell))
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
        drawGlyphRun(painter, cell, cell.rect, textRoom(cell), cell.text, width);
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }
}

// The plain cell as paint() paints it, from the view's option as it comes:
// most cells of a frame are plain text on no panel, in a room of a size
// learnt, and need no option of their own. Anything else is left to the
// whole way, which also learns what this one reads.
bool ScanCellDelegate::paintPlain(QPainter *painter, const QStyleOptionViewItem &view, const QModelIndex &index,
                                  qreal devicePixelRatio) const
{
    const QString *text = cells_->text(index);
    const QStyleOptionViewItem::ViewItemFeatures features = view.features | QStyleOptionViewItem::HasDisplay;
    if (!shortcuts_.glyphRuns || !text || text->isEmpty() || !plainLine(view, features))
        return false;
    const QRect rect = shortcuts_.gridLines ? ItemViewLook::insideGrid(view.rect) : view.rect;
    const std::optional<bool> panel = learned_.itemPanel.known(view, features, rect.size());
    const std::optional<QRect> room = learnedRoom(rect, features);
    AsciiGlyphs &glyphs = learned_.glyphs;
    if (!panel || *panel || !room || !glyphs.prepare(view.font, devicePixelRatio))
        return false;
    const qreal width = glyphs.widthOf(*text);
    if (width < 0)
        return false;
    if (width <= room->width()) {
        drawGlyphRun(painter, view, rect, *room, *text, width);
        return true;
    }
    const qreal fittedWidth = fitMeasured(*text, width, room->width(), widthsOf(glyphs), &learned_.fitted);
    if (learned_.fitted.isEmpty())
        return false;
    drawGlyphRun(painter, view, rect, *room, learned_.fitted, fittedWidth);
    return true;
}

// The text where and as the style's item text puts it: one line, centred
// from top to bottom, in the palette's text colour for the cell's state,
// cut at the cell's edge.
void ScanCellDelegate::drawGlyphRun(QPainter *painter, const QStyleOptionViewItem &look, const QRect &cellRect,
                                    const QRect &room, QStringView text, qreal width) const
{
    AsciiGlyphs &glyphs = learned_.glyphs;
    const QSize line(room.width(), ItemViewLook::lineHeight(glyphs.ascent(), glyphs.descent()));
    const QRect placed = QStyle::alignedRect(look.direction, look.displayAlignment, line, room);
    const bool overflows = width > room.width();
    if (overflows) {
        painter->save();
        painter->setClipRect(cellRect, Qt::IntersectClip);
    }
    const QPalette::ColorRole role = look.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    const QBrush &brush = look.palette.brush(ItemViewLook::textColorGroup(look.state), role);
    if (learned_.pen.style() == Qt::NoPen || !(learned_.pen.brush() == brush))
        learned_.pen = QPen(brush, 0);
    painter->setPen(learned_.pen);
    const QPointF origin(placed.left(), placed.top() + glyphs.ascent());
    if (shortcuts_.glyphTiles)
        learned_.tiles.draw(painter, origin, glyphs.run(text), width, placed.top(), placed.height());
    else
        painter->drawGlyphRun(origin, glyphs.run(text));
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
