// SPDX-License-Identifier: MIT
// Unloading the simulated device while it acquires leaves nothing running.
#include "StartConfig.h"
#include "USBDAQ.h"

#include <QTest>

#include <dlfcn.h>

#include <chrono>
#include <thread>

class SimulatorUnloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unloadWhileAcquiring()
    {
        for (int cycle = 0; cycle < 3; ++cycle) {
            void *library = dlopen(SIMULATOR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
            QVERIFY2(library, dlerror());
            using Start = uint32_t (*)(uint32_t, uint8_t *, uint32_t *, void *, double *, uint32_t, uint32_t);
            auto startRing = reinterpret_cast<Start>(dlsym(library, "ADC_FullStartRing"));
            QVERIFY(startRing);
            auto configBlock = kStartConfig;
            uint8_t *const config = configBlock.data();
            uint32_t length = 21;
            double rate = 20480.0;
            QCOMPARE(startRing(DeviceSelector, config, &length, nullptr, &rate, 655360, 6), USBDAQ_SUCCESS);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            QCOMPARE(dlclose(library), 0);
        }
    }
};

QTEST_GUILESS_MAIN(SimulatorUnloadTest)
#include "tst_simulatorunload.moc"
