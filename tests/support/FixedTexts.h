// The scan table's texts that no poll writes: the heading row, the channel
// numbers in column 0 and the empty rows 17 to 40.
#pragma once

#include "Unit1.h"

#include <QTest>

inline void checkFixedTexts(const TForm1 &form)
{
    QCOMPARE(form.cell(0, 0), QStringLiteral("CH"));
    QCOMPARE(form.cell(1, 0), QStringLiteral("V"));
    for (int column = 2; column <= 6; ++column)
        QCOMPARE(form.cell(column, 0), QString());
    for (int r = 0; r <= 15; ++r)
        QCOMPARE(form.cell(0, r + 1), QString::number(r));
    for (int row = 17; row <= 40; ++row)
        for (int column = 0; column <= 6; ++column)
            QCOMPARE(form.cell(column, row), QString());
}
