#include "ScanCellDelegate.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QTableView>

#include <cmath>

namespace {

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

ScanCellDelegate::ScanCellDelegate(QTableView *view) : QStyledItemDelegate(view)
{
    view->setShowGrid(false);
}

bool ScanCellDelegate::prepare(const QFont &font) const
{
    if (prepared_ && font == font_)
        return raw_.isValid();
    prepared_ = true;
    font_ = font;
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    raw_ = QRawFont::fromFont(crisp);
    if (!raw_.isValid())
        return false;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(QChar(c)));
        const quint32 glyph = indexes.size() == 1 ? indexes.front() : 0;
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(QList<quint32>{glyph});
        ascii_[c] = {glyph, advances.isEmpty() ? 0 : advances.front().x()};
    }
    return true;
}

void ScanCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem inside(option);
    inside.rect.adjust(0, 0, -1, -1);
    paintContent(painter, inside, index);
    // The grid line on the cell's right and bottom edge, as the view draws
    // it, but as plain fills: the view's own lines take the general stroker.
    const QColor grid =
        QColor::fromRgba(static_cast<QRgb>(styleOf(option)->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    painter->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), grid);
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width() - 1, 1), grid);
}

void ScanCellDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if ((option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) || index.data(Qt::BackgroundRole).isValid() ||
        index.data(Qt::ForegroundRole).isValid() || !prepare(option.font)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;

    // The text's place in the cell as the style lays out item text: its
    // margin on the left, centred from top to bottom. A number too long for
    // the cell shows the glyphs that fit whole.
    const int margin = styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect cell = option.rect.adjusted(margin, 0, -margin, 0);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0;
    for (const QChar c : text) {
        const Glyph glyph = c.unicode() < ascii_.size() ? ascii_[c.unicode()] : Glyph{};
        if (glyph.index == 0) { // not plain ASCII, or not in this font
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        if (x + glyph.advance > cell.width())
            break;
        glyphs.append(glyph.index);
        positions.append(QPointF(x, 0));
        x += glyph.advance;
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const qreal height = raw_.ascent() + raw_.descent();
    const QPointF baseline(cell.left(), cell.top() + std::floor((cell.height() - height) / 2) + raw_.ascent());

    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
    const QColor color = option.palette.color(group, QPalette::Text);
    if (painter->pen().color() != color || painter->pen().style() != Qt::SolidLine)
        painter->setPen(color);
    painter->drawGlyphRun(baseline, run);
}
