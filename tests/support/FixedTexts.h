// SPDX-License-Identifier: MIT
// The scan table's texts that no poll writes: the heading row, the channel
// numbers in column 0 and the empty rows 17 to 40; and that the view shows
// every cell as it is.
#pragma once

#include "Unit1.h"

#include <QTest>

inline void checkFixedTexts(const TForm1 &form)
{
    QCOMPARE(form.ADCDataSG->cell(0, 0), QStringLiteral("CH"));
    QCOMPARE(form.ADCDataSG->cell(1, 0), QStringLiteral("V"));
    for (int column = 2; column <= 6; ++column)
        QCOMPARE(form.ADCDataSG->cell(column, 0), QString());
    for (int r = 0; r <= 15; ++r)
        QCOMPARE(form.ADCDataSG->cell(0, r + 1), QString::number(r));
    for (int row = 17; row <= 40; ++row)
        for (int column = 0; column <= 6; ++column)
            QCOMPARE(form.ADCDataSG->cell(column, row), QString());
    // The view shows the same grid, its heading row as the header.
    const QAbstractItemModel *shown = form.ADCDataSG->model();
    for (int column = 0; column <= 6; ++column) {
        QCOMPARE(shown->headerData(column, Qt::Horizontal).toString(), form.ADCDataSG->cell(column, 0));
        for (int row = 1; row <= 40; ++row)
            QCOMPARE(shown->index(row - 1, column).data().toString(), form.ADCDataSG->cell(column, row));
    }
}
