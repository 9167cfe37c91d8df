// SPDX-License-Identifier: MIT
// The program as app/main.cpp starts it, used as the CPU benchmark's subject:
// widened until START shows, START clicked, then left acquiring.
//   cpu_probe paced|unpaced shown|hidden|minimised [OFF,OFF…]
// "unpaced" polls back to back as a plain idle loop would, in place of the
// window's frame clock; "hidden" hides the window after START, "minimised"
// minimises it. The third argument lists the optimisations left out, by
// their names in Optimisations.h; a name not there ends the probe with an error.
// Prints "ready" once acquiring has settled; at a line on standard input
// prints the polls made since "ready" and closes the window.
#include "Optimisations.h"
#include "PanelApplication.h"
#include "ProbeProtocol.h"
#include "TForm1Access.h"
#include "Unit1.h"

#include <QTimer>

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

namespace {

bool leftOutAreKnown(const char *list, std::set<Optimisation> *leftOut)
{
    std::istringstream names(list);
    for (std::string name; std::getline(names, name, ',');) {
        if (name.empty())
            continue;
        const std::optional<Optimisation> optimisation = optimisationNamed(name);
        if (!optimisation) {
            std::fprintf(stderr, "cpu_probe: no optimisation is named \"%s\"\n", name.c_str());
            return false;
        }
        leftOut->insert(*optimisation);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool unpaced = argc > 1 && std::strcmp(argv[1], "unpaced") == 0;
    const bool hidden = argc > 2 && std::strcmp(argv[2], "hidden") == 0;
    const bool minimised = argc > 2 && std::strcmp(argv[2], "minimised") == 0;
    std::set<Optimisation> leftOut;
    if (!leftOutAreKnown(argc > 3 ? argv[3] : "", &leftOut))
        return 2;
    PanelApplication application(argc, argv);
    TForm1 Form1;
    TStringGrid::Shortcuts allowed = Form1.ADCDataSG->allowedCellShortcuts();
    if (leftOut.count(Optimisation::GlyphRuns))
        allowed.glyphRuns = false;
    if (leftOut.count(Optimisation::GlyphTiles))
        allowed.glyphTiles = false;
    if (leftOut.count(Optimisation::CellGrid))
        allowed.gridLines = false;
    if (leftOut.count(Optimisation::CellLoop))
        allowed.cellLoop = false;
    Form1.ADCDataSG->setAllowedCellShortcuts(allowed);
    // Back to back, shown or not: a zero timer in place of the frame clock.
    QTimer idleLoop;
    QObject::connect(&idleLoop, &QTimer::timeout, &Form1, [&] { TForm1Access::ADCIdle(Form1); });
    if (leftOut.count(Optimisation::LabelSize))
        Form1.ADCLabel->setKeepsWidthForDigits(false);
    Form1.show();

    QTimer::singleShot(300, &Form1, [&] { Form1.resize(1500, 700); });
    QTimer::singleShot(800, &Form1, [&] {
        Form1.BitBtn1->click();
        if (unpaced) {
            Form1.pollClock().stop();
            idleLoop.start(0);
        }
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
