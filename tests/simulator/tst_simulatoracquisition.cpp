// SPDX-License-Identifier: MIT
// The simulated device's continuous acquisition through its C functions:
// pacing, which scans a read delivers, time-outs, restarts and threads.
#include "StartConfig.h"
#include "SimulatedSignals.h"
#include "SimulatorStatus.h"
#include "USBDAQ.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Runs acquisitions in real time and checks which scans the reads deliver, how long they wait and
// with what status they return. The helpers start() and read() wrap the C calls, and
// expected::scansMatch() tells whether values belong to scans from a given number on at a given
// rate. Device state is shared by all tests, so cleanup() ends the acquisition after each one.
// Time limits are loose where a busy machine could delay a thread.
auto configBlock = kStartConfig;
uint8_t *const config = configBlock.data();

// Starts the device with valid arguments. The ring is given in samples and the packet in scans:
// the default ring holds 655360 / 16 = 40960 scans, two seconds at 20480 scans/s.
uint32_t start(double rate, uint32_t ringSamples = 655360, uint32_t packetScans = 6)
{
    uint32_t length = 21;
    return ADC_FullStartRing(DeviceSelector, config, &length, nullptr, &rate, ringSamples, packetScans);
}

struct ReadResult {
    uint32_t status;
    // Goes in as the number of scans wanted and comes back as the number delivered.
    uint32_t count;
    std::vector<double> values;
};

// Asks for up to the wanted number of scans and waits at most timeout seconds for them; 0 takes
// what is there already.
ReadResult read(uint32_t wanted, double timeout)
{
    // Each place starts as -99, so a test can see which ones the device left unwritten. The size
    // is multiplied as size_t, so a large count does not wrap at 32 bits.
    ReadResult r{0, wanted, std::vector<double>(std::size_t{wanted} * 16, -99.0)};
    r.status = ADC_ReadData(DeviceSelector, config, &r.count, r.values.data(), timeout);
    return r;
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Two reads of everything there is, a second apart, of an acquisition at
// 20 480 scans/s, and the rate between them.
struct TwoReads {
    ReadResult first;
    ReadResult second;
    // The scans of the second read divided by the seconds between the two reads.
    double rate;
};

TwoReads twoReadsASecondApart()
{
    TwoReads reads{};
    // Kept in the first read's status, so that a failed start shows up in the test that checks it.
    reads.first.status = start(20480.0);
    if (reads.first.status != USBDAQ_SUCCESS)
        return reads;
    std::this_thread::sleep_for(100ms);
    // Taken right before the read, as secondAt is. The second read delivers what was made between
    // the two, so their distance is the time its count belongs to.
    const auto firstAt = Clock::now();
    reads.first = read(40960, 0.0);
    std::this_thread::sleep_for(1s);
    const auto secondAt = Clock::now();
    // About 20480 scans have gathered, half of what the ring holds, so none should be lost even if
    // the sleep runs long.
    reads.second = read(40960, 0.0);
    reads.rate = reads.second.count / seconds(secondAt - firstAt);
    return reads;
}

} // namespace

// Most tests start an acquisition of their own, with a rate slow enough to count scans by the
// millisecond or fast enough to fill a read at once.
class SimulatorAcquisitionTest : public QObject {
    Q_OBJECT
    // One acquisition's two reads, which the first two tests look at.
    TwoReads reads_{};

private Q_SLOTS:
    // Runs once before the tests. cleanup() does not follow it, so it ends its acquisition itself;
    // otherwise the first test would begin with the device running.
    void initTestCase()
    {
        reads_ = twoReadsASecondApart();
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS);
    }
    // Ending succeeds with nothing running too, so this also holds after tests that ended the
    // acquisition themselves.
    void cleanup() { QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS); }

    // Scans are numbered from 0 at the start, and a read a second later
    // goes on with the next, in whole packets.
    void numbersScansFromTheStart()
    {
        const TwoReads &reads = reads_;
        QCOMPARE(reads.first.status, USBDAQ_SUCCESS);
        QCOMPARE(reads.second.status, USBDAQ_SUCCESS);
        QVERIFY(expected::scansMatch(reads.first.values.data(), reads.first.count, 0, 20480.0));
        QCOMPARE((reads.first.count + reads.second.count) % 6, 0u);
        // The second read must begin at the number where the first stopped: a scan lost or
        // repeated between them would shift the signals.
        QVERIFY(expected::scansMatch(reads.second.values.data(), reads.second.count, reads.first.count, 20480.0));
    }

    // Scans come at the requested rate, within 5 %. An emulated machine
    // (PANEL_TEST_SLOW, how many times slower it runs) cannot compute the
    // signals that fast: there the check is skipped, with the rate measured.
    void producesAtTheRequestedRate()
    {
        const TwoReads &reads = reads_;
        QCOMPARE(reads.second.status, USBDAQ_SUCCESS);
        const QString measured = QStringLiteral("%1 scans/s").arg(reads.rate);
        // With the variable unset the factor is 1 and the rate is checked.
        if (qEnvironmentVariable("PANEL_TEST_SLOW", QStringLiteral("1")).toDouble() > 1)
            QSKIP(qPrintable(QStringLiteral("the rate is not checked on an emulated machine; measured ") + measured));
        QVERIFY2(reads.rate > 0.95 * 20480.0 && reads.rate < 1.05 * 20480.0, qPrintable(measured));
    }

    // A read delivers the newest scans, oldest first, and the next read
    // continues right after them.
    void deliversTheNewestScans()
    {
        // Packets of one scan and 1000 scans/s make one scan a millisecond, so sleeps translate
        // directly into scan numbers. The ring holds 4096 of them, about four seconds.
        QCOMPARE(start(1000.0, 16 * 4096, 1), USBDAQ_SUCCESS);
        std::this_thread::sleep_for(100ms);
        const ReadResult all = read(4096, 0.0);
        QCOMPARE(all.status, USBDAQ_SUCCESS);
        QVERIFY(expected::scansMatch(all.values.data(), all.count, 0, 1000.0));
        std::this_thread::sleep_for(50ms);
        const ReadResult six = read(6, 0.0);
        QCOMPARE(six.status, USBDAQ_SUCCESS);
        QCOMPARE(six.count, 6u);
        // One second brings about 1000 scans, never the 4096 wanted, so this read waits out its
        // time and delivers what came.
        const ReadResult rest = read(4096, 1.0);
        QCOMPARE(rest.status, USBDAQ_SUCCESS);
        // The six are consecutive and directly precede what came next.
        uint64_t first = all.count;
        // The number of the first of the six depends on timing, so it is searched for, starting
        // where the first read stopped. The limit ends the search if nothing matches.
        while (first < all.count + 1000000 && !expected::scansMatch(six.values.data(), 6, first, 1000.0))
            ++first;
        // With 100 scans read before and 50 made since, the newest six are 144 to 149, so first is
        // 144, against a bound of 140.
        QVERIFY(first >= all.count + 40); // 50 ms passed: older scans were skipped
        QVERIFY(expected::scansMatch(six.values.data(), 6, first, 1000.0));
        QVERIFY(expected::scansMatch(rest.values.data(), rest.count, first + 6, 1000.0));
        // Nothing beyond the delivered count is written.
        QCOMPARE(rest.values[std::size_t{rest.count} * 16], -99.0);
    }

    void waitsForTheScansWanted()
    {
        QCOMPARE(start(20480.0), USBDAQ_SUCCESS);
        for (int i = 0; i < 50; ++i) {
            // Six scans take about 0.3 ms at this rate, so the three seconds are a ceiling and not
            // a wait to expect.
            const ReadResult r = read(6, 3.0);
            QCOMPARE(r.status, USBDAQ_SUCCESS);
            QCOMPARE(r.count, 6u);
        }
    }

    void timesOutWithNoScan()
    {
        QCOMPARE(start(0.5, 16 * 12, 1), USBDAQ_SUCCESS); // the first scan takes two seconds
        const auto begin = Clock::now();
        const ReadResult r = read(6, 0.1);
        const double waited = seconds(Clock::now() - begin);
        QCOMPARE(r.status, ERROR_TIMEOUT);
        QCOMPARE(r.count, 0u);
        // The upper limit lies below the two seconds at which the first scan would arrive.
        QVERIFY(waited >= 0.1 && waited < 1.5);
        QCOMPARE(r.values[0], -99.0);
    }

    void deliversWhatCameWhenTheTimeOutPasses()
    {
        // Taken before the start, so waited covers the whole life of the acquisition and bounds
        // the scans it can have made.
        const auto begin = Clock::now();
        QCOMPARE(start(200.0, 16 * 4096, 1), USBDAQ_SUCCESS);
        const ReadResult r = read(1000, 0.2);
        const double waited = seconds(Clock::now() - begin);
        QCOMPARE(r.status, USBDAQ_SUCCESS);
        // 0.2 s at 200 scans/s is 40 scans. Half of that is enough on a slow machine, and the most
        // allowed follows the time measured: 41 for exactly 0.2 s.
        QVERIFY2(r.count >= 20 && r.count <= waited * 200.0 + 1,
                 qPrintable(QStringLiteral("%1 scans in %2 s").arg(r.count).arg(waited)));
        QVERIFY(expected::scansMatch(r.values.data(), r.count, 0, 200.0));
    }

    void badReadsWhileRunning()
    {
        QCOMPARE(start(20480.0), USBDAQ_SUCCESS);
        uint32_t count = 0;
        double data[96];
        QCOMPARE(ADC_ReadData(DeviceSelector, config, &count, data, 1.0), SIM_ERROR_INVALID_PARAMETER);
        count = 6;
        QCOMPARE(ADC_ReadData(DeviceSelector, config, &count, nullptr, 1.0), SIM_ERROR_INVALID_PARAMETER);
        // A missing data buffer leaves the count as it was, while after the last call below it is
        // 0.
        QCOMPARE(count, 6u);
        QCOMPARE(ADC_ReadData(DeviceSelector, config, nullptr, data, 1.0), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(ADC_ReadData(DeviceSelector, nullptr, &count, data, 1.0), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(ADC_ReadData(DeviceSelector, config, &count, data, -1.0), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(count, 0u);
    }

    void readsWithNoAcquisitionReturnAtOnce()
    {
        const auto begin = Clock::now();
        const ReadResult r = read(6, 3.0);
        QCOMPARE(r.status, SIM_ERROR_NOT_READY);
        QCOMPARE(r.count, 0u);
        // Far less than the three seconds allowed: with nothing running there is nothing to wait
        // for.
        QVERIFY(seconds(Clock::now() - begin) < 0.5);
    }

    void startEndStartBeginsAgainFromScanZero()
    {
        QCOMPARE(start(1000.0, 16 * 4096, 1), USBDAQ_SUCCESS);
        std::this_thread::sleep_for(30ms);
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS);
        QCOMPARE(read(6, 0.0).status, SIM_ERROR_NOT_READY);
        QCOMPARE(start(1000.0, 16 * 4096, 1), USBDAQ_SUCCESS);
        std::this_thread::sleep_for(30ms);
        // Taken before the restart, so the time measured is no shorter than the new acquisition
        // has run.
        const auto restartedAt = Clock::now();
        QCOMPARE(start(1000.0, 16 * 4096, 1), USBDAQ_SUCCESS); // restart while running
        std::this_thread::sleep_for(10ms);
        const ReadResult r = read(4096, 0.0);
        const double since = seconds(Clock::now() - restartedAt);
        QCOMPARE(r.status, USBDAQ_SUCCESS);
        // After some 10 ms about 11 scans are the most allowed. The 30 or so made before the
        // restart would exceed that if they were kept.
        QVERIFY2(r.count <= since * 1000.0 + 1, qPrintable(QStringLiteral("%1 scans in %2 s").arg(r.count).arg(since)));
        QVERIFY(expected::scansMatch(r.values.data(), r.count, 0, 1000.0));
    }

    void aWaitingReadReturnsWhenAcquisitionEnds()
    {
        QCOMPARE(start(0.5, 16 * 12, 1), USBDAQ_SUCCESS);
        // Written by the reader thread and read by this one.
        std::atomic<uint32_t> status{0};
        const auto begin = Clock::now();
        std::thread reader([&] { status = read(6, 3.0).status; });
        // Gives the reader time to get into its wait, which no scan can end for two seconds.
        std::this_thread::sleep_for(50ms);
        QCOMPARE(ADC_BulkContinuousEnd(DeviceSelector, nullptr), USBDAQ_SUCCESS);
        reader.join();
        QCOMPARE(status.load(), SIM_ERROR_NOT_READY);
        // Shorter than the read's time-out and the first scan's arrival, so it was the end of the
        // acquisition that released the reader.
        QVERIFY(seconds(Clock::now() - begin) < 1.0);
    }

    // Outputs come back on input channels 0 to 9 from the next scans on.
    void outputsAreReadBack()
    {
        uint8_t direction = 0x01;
        // The low eight bits set all eight output lines high.
        uint16_t word = 0x00FF;
        QCOMPARE(DIO_Configure(DeviceSelector, 0, &direction, &word), USBDAQ_SUCCESS);
        QCOMPARE(DACDirect(DeviceSelector, 0, 0), USBDAQ_SUCCESS);
        QCOMPARE(DACDirect(DeviceSelector, 1, 0), USBDAQ_SUCCESS);
        QCOMPARE(start(20480.0), USBDAQ_SUCCESS);
        QCOMPARE(read(6, 1.0).count, 6u);
        QCOMPARE(DIO_Write1(DeviceSelector, 3, 0), USBDAQ_SUCCESS);
        QCOMPARE(DIO_Write1(DeviceSelector, 7, 0), USBDAQ_SUCCESS);
        // 13107 x 5 / 65535 is exactly 1 V, which channel 0 is compared with below.
        QCOMPARE(DACDirect(DeviceSelector, 0, 13107), USBDAQ_SUCCESS);
        QCOMPARE(DACDirect(DeviceSelector, 1, 47447), USBDAQ_SUCCESS);
        // Empties the ring without waiting, so that the next six scans are made after the writes.
        read(40960, 0.0); // what was made before the writes
        const ReadResult r = read(6, 1.0);
        QCOMPARE(r.count, 6u);
        for (int s = 0; s < 6; ++s) {
            const double *scan = r.values.data() + s * 16;
            QCOMPARE(scan[0], 1.0);
            QCOMPARE(scan[1], 47447 * 5.0 / 65535);
            for (int bit = 0; bit < 8; ++bit)
                QCOMPARE(scan[2 + bit], bit == 3 || bit == 7 ? 0.0 : 5.0);
            QCOMPARE(scan[14], 2.5);
        }
        QCOMPARE(DIO_Write1(DeviceSelector, 3, 0xFFFFFFFF), USBDAQ_SUCCESS);
        read(40960, 0.0);
        QCOMPARE(read(6, 1.0).values[5], 5.0);
    }

    void rejectedOutputsKeepTheirValue()
    {
        QCOMPARE(DACDirect(DeviceSelector, 0, 65535), USBDAQ_SUCCESS);
        // One past the 16-bit range. Cut to its low 16 bits it would be 0 and the output would
        // drop to 0 V; the read below must still find 5 V.
        QCOMPARE(DACDirect(DeviceSelector, 0, 65536), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DACDirect(DeviceSelector, 0, 94370), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DACDirect(DeviceSelector, 2, 0), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DIO_Write1(DeviceSelector, 8, 0), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(DIO_Write1(DeviceSelector, 0xFFFFFFFF, 0), SIM_ERROR_INVALID_PARAMETER);
        QCOMPARE(start(20480.0), USBDAQ_SUCCESS);
        const ReadResult r = read(6, 1.0);
        QCOMPARE(r.values[0], 5.0);
    }

    // Reads, writes, starts and ends from several threads at once: run under
    // ThreadSanitizer too.
    void concurrentCallsAreSafe()
    {
        std::atomic<bool> stop{false};
        // The threads count what goes wrong, and the main thread compares the sum once they have
        // finished.
        std::atomic<int> unexpected{0};
        auto reader = [&] {
            while (!stop) {
                const ReadResult r = read(6, 0.05);
                // All three are normal here: another thread may have just started the acquisition,
                // or ended it, at any point of the read.
                if (r.status != USBDAQ_SUCCESS && r.status != ERROR_TIMEOUT && r.status != SIM_ERROR_NOT_READY)
                    ++unexpected;
                if (r.count > 6)
                    ++unexpected;
            }
        };
        std::thread readers[] = {std::thread(reader), std::thread(reader)};
        std::thread writer([&] {
            for (uint32_t i = 0; !stop; ++i) {
                // Arguments stay in range, so success is required whether or not an acquisition
                // runs. i & 8 writes the eight lines low for one round and high for the next.
                if (DIO_Write1(DeviceSelector, i % 8, i & 8) != 0 || DACDirect(DeviceSelector, i % 2, i % 65536) != 0)
                    ++unexpected;
            }
        });
        // Sets the length of the test: 40 starts, mostly restarts of a running acquisition, with
        // at least 3 ms after each and an end after every third.
        std::thread controller([&] {
            for (int i = 0; i < 40; ++i) {
                if (start(20480.0) != 0)
                    ++unexpected;
                std::this_thread::sleep_for(3ms);
                if (i % 3 == 0 && ADC_BulkContinuousEnd(DeviceSelector, nullptr) != 0)
                    ++unexpected;
            }
        });
        std::thread ender([&] {
            while (!stop)
                if (ADC_BulkContinuousEnd(DeviceSelector, nullptr) != 0)
                    ++unexpected;
                else
                    std::this_thread::sleep_for(7ms);
        });
        // The other threads loop until stop is set, so the controller must be joined first and
        // stop set before the rest; joining a reader earlier would wait for ever.
        controller.join();
        stop = true;
        for (auto &t : readers)
            t.join();
        writer.join();
        ender.join();
        QCOMPARE(unexpected.load(), 0);
    }
};

QTEST_GUILESS_MAIN(SimulatorAcquisitionTest)
#include "tst_simulatoracquisition.moc"
