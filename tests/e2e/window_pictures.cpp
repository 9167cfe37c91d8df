// SPDX-License-Identifier: MIT
// Makes the pictures of the window that docs/window-look/ shows, on the
// simulated device, in the style and on the platform it is started with:
//   window_pictures [-style S] page ZOOM OUT.png
//       the top of the Configuration page, its pixels ZOOM times over
//   window_pictures [-style S] acquiring ZOOM OUT.png
//       START, STOP, the status label and the scan table, some polls after START
//   window_pictures [-style S] window ZOOM OUT.png
//       the whole window, some polls after START (the README's picture)
// The window is as wide as it must be for START to be in full view, which
// is what a user widening it does first; that width is printed.
// The pictures are the widgets' own paint, not the screen's, so any platform
// gives them; each pixel is repeated, never smoothed, to show what a user's
// screen would.
#include "PanelApplication.h"
#include "Unit1.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace {

// `area` of `window`, in the window's coordinates, as the screen would show it.
QImage pictureOf(QWidget *window, const QRect &area, int zoom)
{
    const QImage painted = window->grab(area).toImage();
    return painted.scaled(painted.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char *argv[])
{
    PanelApplication application(argc, argv);
    const QString part = argc == 4 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (part != QLatin1String("page") && part != QLatin1String("acquiring") && part != QLatin1String("window")) {
        std::fprintf(stderr, "usage: window_pictures [-style S] page|acquiring|window ZOOM OUT.png\n");
        return 2;
    }
    const int zoom = std::max(1, std::atoi(argv[2]));
    TForm1 form;
    form.resize(form.width(), 640);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // The whole window is as wide as START needs to be in view; the parts
    // are cut from the table's left edge, so START must reach it there.
    const int startFrom = part == QLatin1String("window") ? 0 : form.ADCDataSG->mapTo(&form, QPoint(0, 0)).x();
    while (form.BitBtn1->mapTo(&form, QPoint(0, 0)).x() < startFrom) {
        form.resize(form.width() + 1, form.height());
        QCoreApplication::processEvents();
    }
    std::printf("START in full view from a window width of %d\n", form.width());
    QRect area;
    if (part == QLatin1String("page")) {
        area = QRect(form.PageControl1->mapTo(&form, QPoint(0, 0)), QSize(400, 180));
    } else {
        form.BitBtn1->click();
        QTest::qWait(1500);
        const QPoint table = form.ADCDataSG->mapTo(&form, QPoint(0, 0));
        const QPoint buttons = form.BitBtn1->mapTo(&form, QPoint(0, 0));
        area = part == QLatin1String("window") ? form.rect()
                                               : QRect(table.x(), buttons.y(), 480, table.y() + 420 - buttons.y());
    }
    QTest::qWait(100);
    if (!pictureOf(&form, area, zoom).save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "window_pictures: could not write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
