// SPDX-License-Identifier: MIT
// Starts the front panel: the application object, the main window, the event loop.
#include "PanelApplication.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    PanelApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
