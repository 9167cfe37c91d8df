// An empty Qt window program, ending at its first paint: the yardstick.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaint probe;
    QWidget window;
    window.resize(907, 574);
    window.show();
    return application.exec();
}
