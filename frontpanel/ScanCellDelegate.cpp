// SPDX-License-Identifier: MIT
#include "ScanCellDelegate.h"

#include "ItemViewLook.h"
#include "NumberFit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>

ScanCellDelegate::ScanCellDelegate(QTableView *view) : QStyledItemDelegate(view), view_(view)
{
    followSettings();
    view->installEventFilter(this);
}

void ScanCellDelegate::followSettings()
{
    paintsItself_ = view_->layoutDirection() == Qt::LeftToRight && !ItemViewLook::styleSheetApplies(view_);
    view_->setShowGrid(!paintsItself_);
    roomCellSize_ = QSize();
}

bool ScanCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The base class filters the delegate's editors only.
    if (watched != view_)
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::StyleChange: // a style sheet's coming or going included
    case QEvent::LayoutDirectionChange:
        followSettings();
        break;
    case QEvent::FontChange: // a screen of another resolution included
        roomCellSize_ = QSize();
        break;
    default:
        break;
    }
    return false;
}

QRect ScanCellDelegate::textRoom(const QStyleOptionViewItem &cell) const
{
    // Under the usual settings the room depends on the cell's size and
    // features, not on its text or state; a style sheet's rules may depend
    // on anything.
    if (!paintsItself_)
        return ItemViewLook::textRoom(cell);
    if (cell.rect.size() != roomCellSize_ || cell.features != roomFeatures_) {
        roomCellSize_ = cell.rect.size();
        roomFeatures_ = cell.features;
        QStyleOptionViewItem atOrigin(cell);
        atOrigin.text.clear();
        atOrigin.rect.moveTo(0, 0);
        room_ = ItemViewLook::textRoom(atOrigin);
    }
    return room_.translated(cell.rect.topLeft());
}

QStyleOptionViewItem ScanCellDelegate::fittedCell(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    if (!view_->showGrid())
        cell.rect = ItemViewLook::insideGrid(cell.rect);
    if (cell.text.isEmpty())
        return cell;
    const int room = textRoom(cell).width();
    const qreal width = glyphs_.prepare(cell.font, view_->devicePixelRatioF()) ? glyphs_.widthOf(cell.text) : -1;
    if (width >= 0 && width <= room)
        return cell;
    const bool ascii = width >= 0;
    cell.text = fitNumber(cell.text, room, [&](QStringView text) {
        return ascii ? glyphs_.widthOf(text) : QFontMetricsF(cell.font).horizontalAdvance(text.toString());
    });
    return cell;
}

void ScanCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QStyleOptionViewItem cell = fittedCell(option, index);
    const QStyle *style = ItemViewLook::styleOf(cell);
    const QStyleOptionViewItem::ViewItemFeatures besidesText =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    // A cell of plain text: the style paints the item's panel (its
    // background, selection and hover), then the text goes on it. The
    // focused cell (one at most) is left to the style, which may draw its
    // focus over the text.
    const qreal width = paintsItself_ && !cell.text.isEmpty() ? glyphs_.widthOf(cell.text) : -1;
    if (width >= 0 && !(cell.features & besidesText) && !(cell.state & QStyle::State_HasFocus) &&
        cell.direction == Qt::LeftToRight && cell.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter)) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
        const QRect room = textRoom(cell);
        drawGlyphRun(painter, cell, room, width > room.width());
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }
    if (!view_->showGrid())
        ItemViewLook::fillGridLines(painter, option);
}

// The text where and as the style's item text puts it: one line, centred
// from top to bottom, in the palette's text colour for the cell's state,
// cut at the cell's edge.
void ScanCellDelegate::drawGlyphRun(QPainter *painter, const QStyleOptionViewItem &cell, const QRect &room,
                                    bool overflows) const
{
    const QSize line(room.width(), ItemViewLook::lineHeight(glyphs_.ascent(), glyphs_.descent()));
    const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment, line, room);
    if (overflows) {
        painter->save();
        painter->setClipRect(cell.rect, Qt::IntersectClip);
    }
    const QPalette::ColorRole role = cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(QPen(cell.palette.brush(ItemViewLook::textColorGroup(cell.state), role), 0));
    painter->drawGlyphRun(QPointF(placed.left(), placed.top() + glyphs_.ascent()), glyphs_.run(cell.text));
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
