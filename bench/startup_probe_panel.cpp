// SPDX-License-Identifier: MIT
// The program's own start-up (as in app/main.cpp), ending at its first paint.
#include "FirstPaint.h"
#include "PanelApplication.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    PanelApplication application(argc, argv);
    FirstPaint probe;
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
