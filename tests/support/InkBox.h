// SPDX-License-Identifier: MIT
// Where text landed in a painted image.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

// How far apart two colours are: their largest difference in one channel.
inline int colourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The box around the ink inside `area`: the pixels farther from the
// `paper` they are painted on than half the way to the `ink` colour (the
// palette's text colour). Judged against the palette's own colours, it
// holds under a light and a dark palette, and for text of another colour
// that stands out as much.
inline QRect inkIn(const QImage &image, const QRect &area, const QColor &paper, const QColor &ink)
{
    const int half = colourDistance(paper.rgb(), ink.rgb()) / 2;
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (colourDistance(image.pixel(x, y), paper.rgb()) > half)
                box |= QRect(x, y, 1, 1);
    return box;
}
