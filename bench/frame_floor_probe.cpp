// SPDX-License-Identifier: MIT
// The yardstick of the CPU benchmark: a bare window of the probe's size whose
// one label shows a new count at every frame, paced by the program's own frame
// clock. What it costs is what any Qt window repainting once a frame costs on
// the machine at hand (timer wake-ups, the paint cycle, the X transport), so
// the program's figures can be read as that plus what its window draws.
// It speaks to the benchmark as cpu_probe does, with its frames as polls.
//   frame_floor_probe [cells|tails]
// With "cells" the window also repaints, at every frame, the 24 cells the
// program's scan table repaints while acquiring, of the same size at the
// same places, each by one copy of an image of a cell made at the start:
// the least any table can do to show those cells anew, with no values to
// read, format, fit or lay out. With "tails" it repaints only the part of
// each where a changing number's last digits are, 34 × 14 pixels, each its
// own rectangle: what a table repainting a cell from its first changed
// glyph on would repaint.
#include "FrameClock.h"
#include "ProbeProtocol.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Where the program's table repaints while acquiring: six scans' columns of
// the rows of the four channels whose values change, in cells of 64 × 24.
class ChangedCells : public QWidget {
public:
    ChangedCells(QWidget *parent, bool tails) : QWidget(parent), tails_(tails), cell_(kCell, QImage::Format_RGB32)
    {
        setGeometry(81, 314, 6 * kCell.width(), 6 * kCell.height());
        setAutoFillBackground(true);
        cell_.fill(Qt::white);
        QPainter painter(&cell_);
        painter.drawText(cell_.rect().adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("1.577492"));
    }

    void frame()
    {
        QRegion changed;
        for (const int row : kRows)
            for (int column = 0; column < 6; ++column)
                changed += repainted(column, row);
        update(changed);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const int row : kRows)
            for (int column = 0; column < 6; ++column) {
                const QRect part = repainted(column, row);
                if (event->region().intersects(part))
                    painter.drawImage(part.topLeft(), cell_, part.translated(-cellAt(column, row).topLeft()));
            }
    }

private:
    static QRect cellAt(int column, int row)
    {
        return QRect(QPoint(column * kCell.width(), row * kCell.height()), kCell);
    }
    QRect repainted(int column, int row) const
    {
        const QRect cell = cellAt(column, row);
        return tails_ ? QRect(cell.right() - 33, cell.top() + 5, 34, 14) : cell;
    }

    static constexpr QSize kCell{64, 24};
    static constexpr std::array kRows{0, 1, 2, 5};
    bool tails_;
    QImage cell_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1500, 700);
    QLabel label(&window);
    label.setGeometry(10, 10, 200, 20);
    const bool tails = argc > 1 && std::strcmp(argv[1], "tails") == 0;
    ChangedCells *cells = tails || (argc > 1 && std::strcmp(argv[1], "cells") == 0)
                              ? new ChangedCells(&window, tails)
                              : nullptr;
    FrameClock clock(&window);
    std::uint32_t frames = 0;
    QObject::connect(&clock, &FrameClock::tick, &label, [&] {
        label.setText(QString::number(++frames) + QStringLiteral("polls"));
        if (cells)
            cells->frame();
    });
    window.show();
    clock.start();

    ProbeProtocol protocol([&] { return frames; }, [] { QCoreApplication::quit(); });
    return application.exec();
}
