#include "ScanCellDelegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTableView>

#include <cmath>

ScanCellDelegate::ScanCellDelegate(QTableView *view) : QStyledItemDelegate(view)
{
    view->setShowGrid(false);
}

QRect ScanCellDelegate::textLine(const QRect &cells, int lineHeight)
{
    const int spare = 2;
    const int top = cells.top() + (cells.height() - 1 - lineHeight) / 2 - spare;
    return QRect(cells.left(), top, cells.width(), lineHeight + 2 * spare).intersected(cells);
}

void ScanCellDelegate::takeStyle(const QStyleOptionViewItem &option) const
{
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    if (style == style_ && option.palette.cacheKey() == paletteKey_ && option.palette.currentColorGroup() == paletteGroup_)
        return;
    style_ = style;
    paletteKey_ = option.palette.cacheKey();
    paletteGroup_ = option.palette.currentColorGroup();
    grid_ = QColor::fromRgba(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    margin_ = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

std::optional<QRgb> ScanCellDelegate::plainBackground(const QPainter *painter, const QStyleOptionViewItem &option)
{
    const auto *view = qobject_cast<const QAbstractScrollArea *>(option.widget);
    if (!view || !view->viewport()->autoFillBackground() || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->transform().type() > QTransform::TxTranslate || painter->device()->devicePixelRatio() != 1.0)
        return std::nullopt;
    const QWidget *viewport = view->viewport();
    const QBrush brush = viewport->palette().brush(viewport->backgroundRole());
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
        return std::nullopt;
    return brush.color().rgb();
}

void ScanCellDelegate::paintAsStyle(QPainter *painter, const QStyleOptionViewItem &option, const QRect &inside,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem insideOption(option);
    insideOption.rect = inside;
    QStyledItemDelegate::paint(painter, insideOption, index);
}

void ScanCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    takeStyle(option);
    // Drawn clipped to the cell: a repaint of many pieces (one for each line
    // of changed cells) would otherwise send every glyph and fill through the
    // painter's slow path, pixel by pixel.
    const bool clipToCell = !painter->hasClipping();
    if (clipToCell)
        painter->setClipRect(option.rect);
    paintContent(painter, option, option.rect.adjusted(0, 0, -1, -1), index);
    // The grid line on the cell's right and bottom edge, as the view draws
    // it, but as plain fills: the view's own lines take the general stroker.
    painter->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), grid_);
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width() - 1, 1), grid_);
    if (clipToCell)
        painter->setClipping(false);
}

void ScanCellDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QRect &inside,
                                    const QModelIndex &index) const
{
    if ((option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) || index.data(Qt::BackgroundRole).isValid() ||
        index.data(Qt::ForegroundRole).isValid() || !glyphs_.prepare(option.font)) {
        paintAsStyle(painter, option, inside, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;

    // The text's place in the cell as the style lays out item text: its
    // margin on the left, centred from top to bottom. A number too long for
    // the cell shows the glyphs that fit whole.
    const QRect cell = inside.adjusted(margin_, 0, -margin_, 0);
    const int lineTop = cell.top() + static_cast<int>(std::floor((cell.height() - glyphs_.height()) / 2));
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
    const QColor color = option.palette.color(group, QPalette::Text);
    // On a plain background the text is copied glyph by glyph into an image
    // of the cell and drawn as that: the same pixels, for a fraction of what
    // the painter spends on each glyph.
    if (const std::optional<QRgb> paper = plainBackground(painter, option); paper && color.alpha() == 255) {
        if (cellImage_.size() != cell.size())
            cellImage_ = QImage(cell.size(), QImage::Format_RGB32);
        cellImage_.fill(*paper);
        if (glyphs_.draw(text, cellImage_, lineTop - cell.top(), color.rgb())) {
            painter->drawImage(cell.topLeft(), cellImage_);
            return;
        }
    }
    runGlyphs_.clear();
    runPositions_.clear();
    if (!glyphs_.append(text, cell.width(), runGlyphs_, runPositions_)) {
        paintAsStyle(painter, option, inside, index);
        return;
    }
    if (painter->pen().color() != color || painter->pen().style() != Qt::SolidLine)
        painter->setPen(color);
    painter->drawGlyphRun(QPointF(cell.left(), lineTop + glyphs_.ascent()), glyphs_.run(runGlyphs_, runPositions_));
}
