// SPDX-License-Identifier: MIT
// Prints where the controls that the end-to-end test clicks lie in the main
// window at a given size, in window coordinates, as "name x y" lines (the
// centre of each control), "table x y width height" (the scan cells), "log x
// y width height pitch" (the log's text and its line spacing) and "frame left top right bottom" (the
// window frame's margins, where the platform draws one), and "table_colours"
// and "log_colours" with the red, green and blue of each one's base and text.
// It builds the same window definition as the program, under the same
// display and style, so the outside driver needs no pixel positions of its own.
#include "PanelApplication.h"
#include "Unit1.h"

#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <utility>
#include <cstdlib>

namespace {

void printCentre(const char *name, const QWidget *control, const QWidget *window)
{
    const QPoint centre = control->mapTo(window, control->rect().center());
    std::printf("%s %d %d\n", name, centre.x(), centre.y());
}

} // namespace

int main(int argc, char *argv[])
{
    PanelApplication application(argc, argv);
    const int width = argc > 1 ? std::atoi(argv[1]) : 1500;
    const int height = argc > 2 ? std::atoi(argv[2]) : 700;
    TForm1 form;
    form.resize(width, height);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(100);
    printCentre("start", form.BitBtn1, &form);
    printCentre("stop", form.BitBtn2, &form);
    printCentre("c4", form.C4, &form);
    printCentre("stopphase", form.Edit2, &form);
    printCentre("stopphase_up", form.UpDown2->upButton(), &form);
    const QPoint cells = form.ADCDataSG->viewport()->mapTo(&form, QPoint(64, 0));
    std::printf("table %d %d %d %d\n", cells.x(), cells.y(), 6 * 64, 16 * 24);
    const QWidget *logText = form.Memo1->viewport();
    const QPoint log = logText->mapTo(&form, QPoint(0, 0));
    std::printf("log %d %d %d %d %d\n", log.x(), log.y(), logText->width(), logText->height(),
                form.Memo1->fontMetrics().lineSpacing());
    // The colours text is painted in and on, for telling ink from paper.
    for (const auto &[name, widget] : {std::pair{"table_colours", static_cast<QWidget *>(form.ADCDataSG)},
                                       std::pair{"log_colours", static_cast<QWidget *>(form.Memo1)}}) {
        const QColor base = widget->palette().color(QPalette::Base), text = widget->palette().color(QPalette::Text);
        std::printf("%s %d %d %d %d %d %d\n", name, base.red(), base.green(), base.blue(), text.red(), text.green(),
                    text.blue());
    }
    const QRect frame = form.frameGeometry(), client = form.geometry();
    std::printf("frame %d %d %d %d\n", client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom());
    return 0;
}
