// SPDX-License-Identifier: MIT
// The simulated device through its C functions, as any program would call it.
#include "StartConfig.h"
#include "SimulatorStatus.h"
#include "USBDAQ.h"

#include <QTest>

#include <cmath>
#include <limits>

// Calls the simulated device's C functions with good and spoiled arguments and checks the status
// that comes back. StartArguments holds a set that START accepts; a row changes one of them, and
// call() passes them on. The device is shared by the whole process, so cleanup() ends any
// acquisition before the next test or row runs.
Q_DECLARE_METATYPE(uint32_t *)

namespace {

// A copy of its own, which the functions can be given through a plain uint8_t pointer.
auto configBlock = kStartConfig;
uint8_t *const config = configBlock.data();

// START's arguments, each of which a row may spoil.
struct StartArguments {
    uint32_t selector = DeviceSelector;
    uint8_t *block = config;
    // Passed by address. 21 is the length accepted; the rows with 20 and 22 show that neither side
    // of it is.
    uint32_t length = 21;
    // Makes call() pass a null pointer in place of the address of length, which no value of length
    // could express; rateNull does the same for rate.
    bool lengthNull = false;
    void *reserved = nullptr;
    double rate = 20480.0;
    bool rateNull = false;
    // Counted in samples, sixteen to a scan: 40960 scans, or two seconds at the default rate.
    uint32_t ringSamples = 655360;
    // Counted in scans, unlike the ring size, so a packet is 6 x 16 = 96 samples.
    uint32_t packetScans = 6;

    // Length and rate go by address into this object, so anything the function wrote there would
    // be what a second call() sends.
    uint32_t call()
    {
        return ADC_FullStartRing(selector, block, lengthNull ? nullptr : &length, reserved,
                                 rateNull ? nullptr : &rate, ringSamples, packetScans);
    }
};

} // namespace

Q_DECLARE_METATYPE(StartArguments)

class SimulatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and data row. Its status is ignored, as several tests end
    // with nothing running.
    void cleanup() { ADC_BulkContinuousEnd(DeviceSelector, nullptr); }

    void reportsOneDevice() { QCOMPARE(GetDevices(), 1u); }

    void startEndCycle()
    {
        // Ending is allowed at any time: here before any start, and twice in a row further down.
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS); // nothing runs yet
        uint8_t direction = 0x01;
        uint16_t outputs = 0xFFFF;
        QCOMPARE(DIO_Configure(DeviceSelector, 0, &direction, &outputs), USBDAQ_SUCCESS);
        StartArguments start;
        QCOMPARE(start.call(), USBDAQ_SUCCESS);
        QCOMPARE(start.call(), USBDAQ_SUCCESS); // restarts
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS);
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS);
        QCOMPARE(start.call(), USBDAQ_SUCCESS);
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS);
    }

    void rejectedStarts_data()
    {
        QTest::addColumn<StartArguments>("arguments");
        QTest::addColumn<uint32_t>("status");
        // Spoils a fresh set of defaults, so that the one changed argument alone accounts for the
        // status.
        const auto row = [](const char *name, uint32_t status, auto spoil) {
            StartArguments a;
            spoil(a);
            QTest::newRow(name) << a << status;
        };
        row("other selector", SIM_ERROR_DEVICE_NOT_CONNECTED, [](StartArguments &a) { a.selector = 0; });
        row("selector FFFFFFFE", SIM_ERROR_DEVICE_NOT_CONNECTED, [](StartArguments &a) { a.selector = 0xFFFFFFFE; });
        row("null block", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.block = nullptr; });
        row("null length", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.lengthNull = true; });
        row("length 20", SIM_ERROR_BAD_LENGTH, [](StartArguments &a) { a.length = 20; });
        row("length 22", SIM_ERROR_BAD_LENGTH, [](StartArguments &a) { a.length = 22; });
        row("reserved in use", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.reserved = config; });
        row("null rate", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.rateNull = true; });
        row("rate 0", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.rate = 0.0; });
        row("negative rate", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.rate = -20480.0; });
        // One above the highest rate accepted, 250000, which limitsThatAreAccepted_data() covers.
        row("rate above the device's", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.rate = 250001.0; });
        row("rate NaN", SIM_ERROR_INVALID_PARAMETER,
            [](StartArguments &a) { a.rate = std::numeric_limits<double>::quiet_NaN(); });
        row("rate infinite", SIM_ERROR_INVALID_PARAMETER,
            [](StartArguments &a) { a.rate = std::numeric_limits<double>::infinity(); });
        // 655360 is 40960 whole scans; one sample more leaves a scan incomplete.
        row("ring not whole scans", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.ringSamples = 655361; });
        // Eleven whole scans, while two packets of six need twelve. A ring of twelve is accepted.
        row("ring below two packets", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.ringSamples = 16 * 11; });
        // A multiple of sixteen, so it passes as whole scans and is refused for its size.
        row("ring too large", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.ringSamples = 0xFFFFFFF0u; });
        row("packet 0", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.packetScans = 0; });
        // The default ring would hold two such packets, 8194 of its 40960 scans, so the limit is
        // on the packet itself.
        row("packet too large", SIM_ERROR_INVALID_PARAMETER, [](StartArguments &a) { a.packetScans = 4097; });
    }

    void rejectedStarts()
    {
        QFETCH(StartArguments, arguments);
        QFETCH(uint32_t, status);
        QCOMPARE(arguments.call(), status);
        // A rejected start leaves nothing running: a read says so at once.
        uint32_t count = 6;
        // Room for the six scans asked for, at sixteen values each.
        double data[96];
        // The time-out is 0 and the arguments are valid, so the status can come from nothing but
        // the missing acquisition.
        QCOMPARE(ADC_ReadData(DeviceSelector, config, &count, data, 0.0), SIM_ERROR_NOT_READY);
    }

    void limitsThatAreAccepted_data()
    {
        QTest::addColumn<StartArguments>("arguments");
        StartArguments a;
        a.rate = 250000.0;
        QTest::newRow("highest rate") << a;
        // Back to the defaults, so that each row tries one limit by itself.
        a = {};
        a.rate = 0.5;
        QTest::newRow("slow rate") << a;
        a = {};
        a.ringSamples = 16 * 12;
        QTest::newRow("ring of two packets") << a;
        a = {};
        a.packetScans = 4096;
        QTest::newRow("largest packet") << a;
    }

    void limitsThatAreAccepted()
    {
        QFETCH(StartArguments, arguments);
        QCOMPARE(arguments.call(), USBDAQ_SUCCESS);
    }

    void rejectedOtherCalls()
    {
        uint8_t direction = 0x01;
        uint16_t outputs = 0xFFFF;
        QCOMPARE(ADC_BulkContinuousEnd(0, nullptr), SIM_ERROR_DEVICE_NOT_CONNECTED);
        // The second argument is reserved like START's and must be null; any address will do to
        // break that.
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, &direction), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DIO_Configure(1, 0, &direction, &outputs), SIM_ERROR_DEVICE_NOT_CONNECTED);
        QCOMPARE(DIO_Configure(DeviceSelector, 1, &direction, &outputs), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DIO_Configure(DeviceSelector, 0, nullptr, &outputs), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DIO_Configure(DeviceSelector, 0, &direction, nullptr), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DIO_Write1(0, 0, 0), SIM_ERROR_DEVICE_NOT_CONNECTED);
        QCOMPARE(DACDirect(0, 0, 0), SIM_ERROR_DEVICE_NOT_CONNECTED);
        uint32_t count = 6;
        double data[96];
        // No acquisition runs here either, yet the selector is what gets reported: it is checked
        // before the state.
        QCOMPARE(ADC_ReadData(0, config, &count, data, 0.0), SIM_ERROR_DEVICE_NOT_CONNECTED);
    }
};

QTEST_GUILESS_MAIN(SimulatorTest)
#include "tst_simulator.moc"
