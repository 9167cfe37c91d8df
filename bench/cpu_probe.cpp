// The program as app/main.cpp starts it, used as the CPU benchmark's subject:
// widened until START shows, START clicked, then left acquiring.
//   cpu_probe paced|unpaced shown|hidden [OFF,OFF…]
// "unpaced" polls back to back as a plain idle loop would; "hidden" hides the
// window after START, "minimised" minimises it. The third argument lists the optimisations switched
// off, each as the program would be without it:
//   glyphruns   cell texts drawn by the style, not as glyph runs
//   cellgrid    grid lines stroked by the view, not filled by the cells
//   labelsize   the status label sized to its caption at every poll
// Prints "ready" once acquiring has settled; at a line on standard input
// prints the polls made since "ready" and closes the window.
#include "PanelApplication.h"
#include "ProbeProtocol.h"
#include "ScanCellDelegate.h"
#include "Unit1.h"

#include <QStringList>
#include <QTimer>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool unpaced = argc > 1 && std::strcmp(argv[1], "unpaced") == 0;
    const bool hidden = argc > 2 && std::strcmp(argv[2], "hidden") == 0;
    const bool minimised = argc > 2 && std::strcmp(argv[2], "minimised") == 0;
    const QStringList off = QString::fromLatin1(argc > 3 ? argv[3] : "").split(QLatin1Char(','));
    PanelApplication application(argc, argv);
    TForm1 Form1;
    Form1.pollClock().setUnpaced(unpaced);
    if (off.contains(QLatin1String("glyphruns")))
        static_cast<ScanCellDelegate *>(Form1.ADCDataSG->itemDelegate())->setTextAsGlyphRuns(false);
    if (off.contains(QLatin1String("cellgrid")))
        Form1.ADCDataSG->setShowGrid(true);
    if (off.contains(QLatin1String("labelsize"))) {
        // Runs after each poll: the label is left free to take any size and
        // sized to its caption, as a label sizing itself would be.
        QObject::connect(&Form1.pollClock(), &FrameClock::tick, &Form1, [&] {
            Form1.ADCLabel->setMinimumSize(0, 0);
            Form1.ADCLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            Form1.ADCLabel->adjustSize();
        });
    }
    Form1.show();

    QTimer::singleShot(300, &Form1, [&] { Form1.resize(1500, 700); });
    QTimer::singleShot(800, &Form1, [&] {
        Form1.BitBtn1->click();
        if (hidden)
            Form1.hide();
        if (minimised)
            Form1.showMinimized();
    });
    ProbeProtocol protocol([] { return PollCount; }, [&] {
        Form1.close();
        // A hidden window's close does not end the program by itself.
        QCoreApplication::quit();
    });
    return application.exec();
}
