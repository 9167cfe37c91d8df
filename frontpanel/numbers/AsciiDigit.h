// SPDX-License-Identifier: MIT
// '0' to '9' only: the digits of the program's own number texts, whatever
// other scripts' digits Unicode knows.
#pragma once

#include <QChar>

inline bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
