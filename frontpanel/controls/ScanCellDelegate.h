// SPDX-License-Identifier: MIT
// Paints the scan table's cells, and nothing else. A number too wide for its
// cell is shown shortened as a spreadsheet does (see NumberFit.h), in every
// state of the cell and at any column width, with its whole text as the
// cell's tooltip; the cell's own text stays as it is.
//
// Cells change at every frame while acquisition runs, so the view may let a
// cell paint part of itself where the style and the view would, by the
// rules in ItemViewLook.h (see Shortcuts). What each shortcut saves is
// measured by bench_cpu's "Without..." rows (docs/benchmarks.md).
#pragma once

#include "AsciiGlyphs.h"
#include "GlyphTiles.h"
#include "NumberFit.h"
#include "PanelPaints.h"

#include <QPen>
#include <QStyledItemDelegate>

#include <optional>

class StringGridModel;

class ScanCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // What a cell paints itself. With none, the style paints the whole cell
    // and the view strokes the grid.
    struct Shortcuts {
        // A text of printable ASCII on the style's item panel, drawn as one
        // glyph run of the view's font with none of the style's layout; the
        // focused cell is still left to the style, which draws its focus.
        bool glyphRuns = false;
        // The cells leave their right and bottom pixels to grid lines that
        // the table fills, once a paint, in place of the view's stroked
        // grid, which the view then does not show.
        bool gridLines = false;
        // The text's room is taken to depend on the cell's size and features
        // alone, and found once for each; a style sheet's rules may depend
        // on anything.
        bool sharedTextRoom = false;
        // Those glyph runs copied from the pixels the same glyphs left on
        // the same background before (see GlyphTiles.h).
        bool glyphTiles = false;
    };

    // Paints the cells of `cells`.
    explicit ScanCellDelegate(const StringGridModel *cells, QObject *parent = nullptr);

    Shortcuts shortcuts() const { return shortcuts_; }
    void setShortcuts(const Shortcuts &shortcuts);
    // Forgets what painting learned that a new style, font or direction may
    // change: the text room, and whether the style paints an item panel.
    void forgetLearned();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A scan cell holds a text and nothing else: its text is all the model
    // is asked for (the base class asks for seven roles, none of which the
    // scan table's model has), and it is read where the model keeps it.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // `option` for the cell of `index`, less the grid lines it fills itself,
    // with its text shortened to fit the room the style gives it.
    QStyleOptionViewItem fittedCell(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The same, made of `*cell` (a copy of the view's option) in place, for
    // a device of `devicePixelRatio`. Returns the fitted text's advance in
    // the ASCII glyphs, or a negative one where they cannot measure it.
    qreal fit(QStyleOptionViewItem *cell, const QModelIndex &index, qreal devicePixelRatio) const;
    // The fitting widths of `glyphs`, made again for each generation.
    const NumberWidths &widthsOf(const AsciiGlyphs &glyphs) const;
    // ItemViewLook::textRoom() for `cell`.
    QRect textRoom(const QStyleOptionViewItem &cell) const;
    // The same as learnt for a cell at `rect` with `features`, where the
    // rooms are shared and that one was learnt; nothing otherwise.
    std::optional<QRect> learnedRoom(const QRect &rect, QStyleOptionViewItem::ViewItemFeatures features) const;
    // paint() where it needs neither the style nor an option of the cell's
    // own; false, having painted nothing, where it does.
    bool paintPlain(QPainter *painter, const QStyleOptionViewItem &view, const QModelIndex &index,
                    qreal devicePixelRatio) const;
    // `text`, `width` wide, in the cell at `cellRect` that `look` gives the
    // colours, direction and alignment of; where it is wider than `room`,
    // it is cut at the cell's edge.
    void drawGlyphRun(QPainter *painter, const QStyleOptionViewItem &look, const QRect &cellRect, const QRect &room,
                      QStringView text, qreal width) const;

    const StringGridModel *cells_;
    Shortcuts shortcuts_;
    // What painting learns once and keeps: the font's glyphs and the pixels
    // they leave, and the text room of a cell at (0, 0) of the last size and
    // features painted.
    struct Learned {
        AsciiGlyphs glyphs;
        // The widths numbers are fitted by, of the glyphs' generation `widthsOf`.
        std::optional<NumberWidths> widths;
        int widthsOf = -1;
        GlyphTiles tiles;
        QSize roomCellSize;
        QStyleOptionViewItem::ViewItemFeatures roomFeatures;
        QRect room;
        PanelPaints itemPanel{QStyle::PE_PanelItemViewItem};
        // The text's pen, kept for its brush: handing the painter the pen it
        // has is the cheapest change of pen.
        QPen pen{Qt::NoPen};
        // The cell being painted. Assigned to, it keeps what it shares with
        // the view's option: a copy would build all of its parts anew.
        QStyleOptionViewItem cell;
        // The last shortened text, written again in its own room wherever
        // nothing else holds it any more.
        QString fitted;
    };
    mutable Learned learned_;
};
