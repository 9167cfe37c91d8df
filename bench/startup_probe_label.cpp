// SPDX-License-Identifier: MIT
// The yardstick of start-up: a Qt window program of the panel's size that
// draws one label in the panel's font, so that finding and loading the font
// is on both sides; it ends at its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaint probe;
    QWidget window;
    window.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    window.resize(907, 574);
    QLabel label(QStringLiteral("12:00:00 AM 0polls"), &window);
    label.move(10, 10);
    window.show();
    return application.exec();
}
