// SPDX-License-Identifier: MIT
// Where text landed in a painted image.
#pragma once

#include <QImage>
#include <QRect>

// The box around the pixels darker than mid-grey inside `area`.
inline QRect inkIn(const QImage &image, const QRect &area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
