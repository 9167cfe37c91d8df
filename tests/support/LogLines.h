// SPDX-License-Identifier: MIT
// The log's lines after its first line, "Memo1": what the program appended.
#pragma once

#include "Unit1.h"

#include <QStringList>

inline QStringList logLines(const TForm1 &form)
{
    QStringList lines = form.Memo1->toPlainText().split(QLatin1Char('\n'));
    lines.removeFirst();
    return lines;
}
