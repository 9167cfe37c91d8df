// SPDX-License-Identifier: MIT
// A second yardstick of the CPU benchmark: a plain QTableWidget, with Qt's
// own item delegate and grid, doing the program's visible work on the
// simulated device: at every frame the newest six scans read, their 96
// values written as texts into the cells (an unchanged text repaints
// nothing), and a status label showing the time and the count. It speaks
// to the benchmark as cpu_probe does.
#include "FrameClock.h"
#include "GeneralFormat.h"
#include "ProbeProtocol.h"
#include "USBDAQ.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTime>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr int kChannels = 16;
constexpr int kScans = 6;

void startAcquiring(std::uint8_t (&config)[21])
{
    GetDevices();
    std::fill_n(config, kChannels, std::uint8_t{0x01});
    const std::uint8_t acquisition[] = {0x00, 0x05, 0xF0, 0x00, 0x00};
    std::copy(std::begin(acquisition), std::end(acquisition), config + kChannels);
    std::uint32_t length = sizeof config;
    double rate = 20480.0;
    ADC_FullStartRing(DeviceSelector, config, &length, nullptr, &rate, 655360, kScans);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1500, 700);
    QLabel label(&window);
    label.setGeometry(16, 16, 300, 20);
    QTableWidget table(kChannels, kScans + 1, &window);
    table.setGeometry(16, 56, 470, 505);
    table.verticalHeader()->hide();
    table.setHorizontalHeaderLabels({QStringLiteral("CH"), QStringLiteral("V")});
    for (int channel = 0; channel < kChannels; ++channel) {
        table.setItem(channel, 0, new QTableWidgetItem(QString::number(channel)));
        for (int scan = 1; scan <= kScans; ++scan)
            table.setItem(channel, scan, new QTableWidgetItem);
    }

    static std::uint8_t config[21] = {};
    startAcquiring(config);
    FrameClock clock(&window);
    std::uint32_t frames = 0;
    const QString separator = QLocale::system().decimalPoint();
    QObject::connect(&clock, &FrameClock::tick, &table, [&] {
        double scans[kScans * kChannels] = {};
        std::uint32_t count = kScans;
        ADC_ReadData(DeviceSelector, config, &count, scans, 3.0);
        ++frames;
        for (int scan = 0; scan < std::min<int>(static_cast<int>(count), kScans); ++scan)
            for (int channel = 0; channel < kChannels; ++channel)
                table.item(channel, scan + 1)->setText(formatGeneral(scans[scan * kChannels + channel], separator));
        label.setText(QTime::currentTime().toString(Qt::TextDate) + QLatin1Char(' ') + QString::number(frames) +
                      QStringLiteral("polls"));
    });
    window.show();
    clock.start();

    ProbeProtocol protocol([&] { return frames; }, [] {
        ADC_BulkContinuousEnd(DeviceSelector, nullptr);
        QCoreApplication::quit();
    });
    return application.exec();
}
