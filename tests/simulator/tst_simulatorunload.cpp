// SPDX-License-Identifier: MIT
// Unloading the simulated device while it acquires leaves nothing of it in
// the process: no thread, none of its code mapped, and no acquisition under
// way when it is loaded again.
#include "StartConfig.h"
#include "USBDAQ.h"

#include <QDir>
#include <QTest>

#include <dlfcn.h>

#include <chrono>
#include <thread>

namespace {

qsizetype threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

template <typename Function>
Function symbol(void *library, const char *name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

class SimulatorUnloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unloadWhileAcquiring()
    {
        const qsizetype threads = threadsOfThisProcess();
        QVERIFY(threads > 0);
        QVERIFY2(!dlopen(SIMULATOR_LIBRARY, RTLD_NOW | RTLD_NOLOAD), "loaded before the test loads it");
        for (int cycle = 0; cycle < 3; ++cycle) {
            void *library = dlopen(SIMULATOR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
            QVERIFY2(library, dlerror());
            using Start = uint32_t (*)(uint32_t, uint8_t *, uint32_t *, void *, double *, uint32_t, uint32_t);
            auto startRing = symbol<Start>(library, "ADC_FullStartRing");
            auto isAcquiring = symbol<int (*)()>(library, "SIM_IsAcquiring");
            QVERIFY(startRing && isAcquiring);
            QCOMPARE(isAcquiring(), 0);
            auto configBlock = kStartConfig;
            uint32_t length = 21;
            double rate = 20480.0;
            QCOMPARE(startRing(DeviceSelector, configBlock.data(), &length, nullptr, &rate, 655360, 6),
                     USBDAQ_SUCCESS);
            QCOMPARE(isAcquiring(), 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            QCOMPARE(threadsOfThisProcess(), threads);
            QCOMPARE(dlclose(library), 0);
            QVERIFY2(!dlopen(SIMULATOR_LIBRARY, RTLD_NOW | RTLD_NOLOAD), "still mapped after its unloading");
            QCOMPARE(threadsOfThisProcess(), threads);
        }
    }
};

QTEST_GUILESS_MAIN(SimulatorUnloadTest)
#include "tst_simulatorunload.moc"
