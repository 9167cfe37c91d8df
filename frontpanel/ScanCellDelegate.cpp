#include "ScanCellDelegate.h"

#include "NumberFit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolTip>

namespace {

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

ScanCellDelegate::ScanCellDelegate(QTableView *view) : QStyledItemDelegate(view), view_(view)
{
    // The view strokes its grid lines across every repainted area; drawn
    // here they are two fills per cell.
    view->setShowGrid(false);
}

QRect ScanCellDelegate::textRect(const QStyleOptionViewItem &option) const
{
    const QStyle *style = styleOf(option);
    // The style's place for a text beside no icon or check box depends on the
    // cell's size, not on the text (which the style would lay out to size
    // it): it is asked once for each size of cell.
    if (style != placeStyle_ || option.rect.size() != placeSize_ || option.features != placeFeatures_ ||
        option.direction != placeDirection_) {
        placeStyle_ = style;
        placeSize_ = option.rect.size();
        placeFeatures_ = option.features;
        placeDirection_ = option.direction;
        QStyleOptionViewItem place(option);
        place.text.clear();
        place.rect.moveTo(0, 0);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
        place_ = style->subElementRect(QStyle::SE_ItemViewItemText, &place, option.widget).adjusted(margin, 0, -margin, 0);
    }
    return place_.translated(option.rect.topLeft());
}

QStyleOptionViewItem ScanCellDelegate::cellOption(const QStyleOptionViewItem &option, const QModelIndex &index,
                                                  QRect *room) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    if (!view_->showGrid())
        cell.rect.adjust(0, 0, -1, -1);
    *room = textRect(cell);
    if (cell.text.isEmpty())
        return cell;
    const qreal width = glyphs_.prepare(cell.font) ? glyphs_.widthOf(cell.text) : -1;
    if (width >= 0 && width <= room->width())
        return cell;
    const bool ascii = width >= 0;
    cell.text = fitNumber(cell.text, room->width(), [&](QStringView text) {
        return ascii ? glyphs_.widthOf(text) : QFontMetricsF(cell.font).horizontalAdvance(text.toString());
    });
    return cell;
}

QString ScanCellDelegate::shownText(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QRect room;
    return cellOption(option, index, &room).text;
}

void ScanCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QRect room;
    const QStyleOptionViewItem cell = cellOption(option, index, &room);
    const QStyle *style = styleOf(cell);
    const QStyleOptionViewItem::ViewItemFeatures besidesText =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
    // A cell of plain text: the style paints the item's panel (its
    // background, selection and hover), then the text goes on it. The
    // focused cell (one at most) is left to the style, which may draw its
    // focus over the text.
    const qreal width = cell.text.isEmpty() ? -1 : glyphs_.widthOf(cell.text);
    if (glyphRuns_ && width >= 0 && !(cell.features & besidesText) && !(cell.state & QStyle::State_HasFocus) &&
        cell.direction == Qt::LeftToRight && cell.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter)) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
        drawGlyphRun(painter, cell, room, width > room.width());
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }
    if (!view_->showGrid()) {
        const QColor grid = QColor::fromRgba(
            static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
        painter->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), grid);
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width() - 1, 1), grid);
    }
}

// The text where and as the style's item text puts it: one line, centred
// from top to bottom, in the palette's text colour for the cell's state,
// cut at the cell's edge.
void ScanCellDelegate::drawGlyphRun(QPainter *painter, const QStyleOptionViewItem &option, const QRect &room,
                                    bool overflows) const
{
    const QRect line = QStyle::alignedRect(option.direction, option.displayAlignment,
                                           QSize(room.width(), glyphs_.lineHeight()), room);
    if (overflows) {
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
    }
    // The colours of an item view's text: its state's group, active only in the active window.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                 : QPalette::Inactive;
    painter->setPen(QPen(option.palette.brush(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                           : QPalette::Text), 0));
    painter->drawGlyphRun(QPointF(line.left(), line.top() + glyphs_.ascent()), glyphs_.run(option.text));
    if (overflows)
        painter->restore();
}

bool ScanCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (shownText(option, index) != text) {
            QToolTip::showText(event->globalPos(), text, view, option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
