// A label whose plain caption is drawn as one glyph run of its font, without
// shaping or layout, as the scan cells are: the status caption changes at
// every frame. Any other caption, or a disabled label, is painted as QLabel
// paints it.
#pragma once

#include "AsciiGlyphs.h"

#include <QLabel>
#include <QList>
#include <QPointF>

class PlainTextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawnAsQLabelDraws() const;

    AsciiGlyphs glyphs_;
    QList<quint32> runGlyphs_;
    QList<QPointF> runPositions_;
};
