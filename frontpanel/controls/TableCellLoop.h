// SPDX-License-Identifier: MIT
// A table view's cells within a region, painted as QTableView's paintEvent
// paints them: the same cells, in the same order, each with the option the
// view gives its delegate. One thing differs: the view has the style paint
// a row panel under every cell, where the usual styles paint none unless
// the row is selected or of the alternate colour, and asking costs the
// style more than all the rest of the view's loop; here the style is asked
// only for a panel it paints (see PanelPaints.h).
//
// It covers a view that shows no grid of its own and no spans, left to
// right, in NoState and with no cell under the mouse, whose alternate rows,
// where it has them, are all shown; TStringGrid leaves any other to the
// view. tst_tstringgrid compares its pixels with a plain QTableView's.
#pragma once

#include "PanelPaints.h"

class QPainter;
class QRegion;
class QTableView;

class TableCellLoop {
public:
    // Whether the loop paints `view` as the view would, its state and the
    // cell under the mouse aside (the view alone knows those).
    static bool covers(const QTableView &view);

    // `option`: the view's option for its cells (initViewItemOption()).
    void paint(QPainter *painter, const QTableView &view, const QStyleOptionViewItem &option, const QRegion &region);
    void forget() { rowPanel_.forget(); }

private:
    PanelPaints rowPanel_{QStyle::PE_PanelItemViewRow};
};
