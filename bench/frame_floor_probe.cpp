// The yardstick of the CPU benchmark: a bare window of the probe's size whose
// one label shows a new count at every frame, paced by the program's own frame
// clock. What it costs is what any Qt window repainting once a frame costs on
// the machine at hand (timer wake-ups, the paint cycle, the X transport), so
// the program's figures can be read as that plus what its window draws.
// Same protocol as cpu_probe: "ready" once settled; at a line on standard
// input, the frames since "ready", and the window closes.
#include "FrameClock.h"

#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdint>
#include <cstdio>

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

    std::uint32_t framesAtReady = 0;
    QTimer::singleShot(1800, &window, [&] {
        framesAtReady = frames;
        std::printf("ready\n");
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        input.setEnabled(false);
        std::printf("%u\n", frames - framesAtReady);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return application.exec();
}
