// The program as app/main.cpp starts it, used as the CPU benchmark's subject:
// widened until START shows, START clicked, then left acquiring.
//   cpu_probe paced|unpaced shown|hidden [style]
// "unpaced" polls back to back as a plain idle loop would; "hidden" hides the
// window after START; "style" paints the scan cells and grid as the style
// does and sends window contents through shared memory, as the program did
// before; "shm" only sends them through shared memory. Prints "ready" once
// acquiring has settled; at a line on standard input prints the polls made
// since "ready" and closes the window.
#include "PanelApplication.h"
#include "Unit1.h"

#include <QSocketNotifier>
#include <QStyledItemDelegate>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool unpaced = argc > 1 && std::strcmp(argv[1], "unpaced") == 0;
    const bool hidden = argc > 2 && std::strcmp(argv[2], "hidden") == 0;
    const bool stylePainted = argc > 3 && std::strcmp(argv[3], "style") == 0;
    const bool sharedMemory = stylePainted || (argc > 3 && std::strcmp(argv[3], "shm") == 0);
    if (!sharedMemory)
        PanelApplication::sendWindowContentsOverTheConnection();
    PanelApplication application(argc, argv);
    TForm1 Form1;
    Form1.pollClock().setUnpaced(unpaced);
    if (stylePainted) {
        Form1.ADCDataSG->setItemDelegate(new QStyledItemDelegate(Form1.ADCDataSG));
        Form1.ADCDataSG->setShowGrid(true);
    }
    Form1.show();

    std::uint32_t pollsAtReady = 0;
    QTimer::singleShot(300, &Form1, [&] { Form1.resize(1500, 700); });
    QTimer::singleShot(800, &Form1, [&] {
        Form1.BitBtn1->click();
        if (hidden)
            Form1.hide();
    });
    QTimer::singleShot(1800, &Form1, [&] {
        pollsAtReady = PollCount;
        std::printf("ready\n");
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &Form1, [&] {
        input.setEnabled(false);
        std::printf("%u\n", PollCount - pollsAtReady);
        std::fflush(stdout);
        Form1.close();
        // A hidden window's close does not end the program by itself.
        QCoreApplication::quit();
    });
    return application.exec();
}
