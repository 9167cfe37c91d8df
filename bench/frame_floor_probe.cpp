// SPDX-License-Identifier: MIT
// The yardstick of the CPU benchmark: a bare window of the probe's size whose
// one label shows a new count at every frame, paced by the program's own frame
// clock. What it costs is what any Qt window repainting once a frame costs on
// the machine at hand (timer wake-ups, the paint cycle, the X transport), so
// the program's figures can be read as that plus what its window draws.
// It speaks to the benchmark as cpu_probe does, with its frames as polls.
#include "FrameClock.h"
#include "ProbeProtocol.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdint>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1500, 700);
    QLabel label(&window);
    label.setGeometry(10, 10, 200, 20);
    FrameClock clock(&window);
    std::uint32_t frames = 0;
    QObject::connect(&clock, &FrameClock::tick, &label,
                     [&] { label.setText(QString::number(++frames) + QStringLiteral("polls")); });
    window.show();
    clock.start();

    ProbeProtocol protocol([&] { return frames; }, [] { QCoreApplication::quit(); });
    return application.exec();
}
