// SPDX-License-Identifier: MIT
#include "FakeDevice.h"

#include "StartConfig.h"
#include "USBDAQ.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <deque>
#include <stdexcept>

namespace fake {
namespace {

constexpr std::uint32_t kConfigBytes = kStartConfig.size();

struct State {
    QStringList calls;
    QHash<QString, std::deque<std::uint32_t>> statuses;
    std::deque<Read> reads;
    Read defaultRead{0, 0, {}};
    bool recording = true;
    const void *configAddress = nullptr;
};

State &state()
{
    static State s;
    return s;
}

QString word(std::uint32_t value)
{
    return QString::number(value);
}

QString hex(unsigned value, int digits)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString selector(std::uint32_t value)
{
    return hex(value, 8);
}

QString real(double value)
{
    return QString::number(value, 'g', 17);
}

template <typename T, typename Show>
QString pointee(const T *p, Show show)
{
    return p ? QStringLiteral("&") + show(*p) : QStringLiteral("null");
}

QString pointer(const void *p)
{
    return p ? QStringLiteral("ptr") : QStringLiteral("null");
}

QString bytes(const std::uint8_t *p, std::uint32_t count)
{
    if (!p)
        return QStringLiteral("null");
    QStringList parts;
    for (std::uint32_t i = 0; i < count; ++i)
        parts << QStringLiteral("%1").arg(p[i], 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("&[") + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Keeps one call, its arguments rendered by `arguments` only while recording.
template <typename Arguments>
std::uint32_t record(const QString &function, Arguments arguments)
{
    State &s = state();
    if (s.recording)
        s.calls << function + QLatin1Char('(') + arguments().join(QStringLiteral(", ")) + QLatin1Char(')');
    auto &queue = s.statuses[function];
    if (queue.empty())
        return 0;
    const std::uint32_t status = queue.front();
    queue.pop_front();
    return status;
}

} // namespace

QStringList calls()
{
    return state().calls;
}

void reset()
{
    state() = State{};
}

void scriptStatuses(const QString &function, std::vector<std::uint32_t> statuses)
{
    auto &queue = state().statuses[function];
    queue.assign(statuses.begin(), statuses.end());
}

void scriptReads(std::vector<Read> reads)
{
    state().reads.assign(reads.begin(), reads.end());
}

void setDefaultRead(Read read)
{
    state().defaultRead = std::move(read);
}

void setRecording(bool on)
{
    state().recording = on;
}

const void *lastConfigAddress()
{
    return state().configAddress;
}

QString startConfigText()
{
    return bytes(kStartConfig.data(), kStartConfig.size());
}

} // namespace fake

using fake::bytes;
using fake::hex;
using fake::pointee;
using fake::pointer;
using fake::real;
using fake::record;
using fake::selector;
using fake::word;

extern "C" {

uint32_t GetDevices(void)
{
    record(QStringLiteral("GetDevices"), [] { return QStringList(); });
    return 1;
}

uint32_t ADC_BulkContinuousEnd(uint32_t sel, void *reserved)
{
    return record(QStringLiteral("ADC_BulkContinuousEnd"), [&] { return QStringList{selector(sel), pointer(reserved)}; });
}

uint32_t DIO_Configure(uint32_t sel, uint32_t mode, uint8_t *direction, uint16_t *outputs)
{
    return record(QStringLiteral("DIO_Configure"), [&] {
        return QStringList{selector(sel), word(mode), pointee(direction, [](uint8_t v) { return hex(v, 2); }),
                           pointee(outputs, [](uint16_t v) { return hex(v, 4); })};
    });
}

uint32_t ADC_FullStartRing(uint32_t sel, uint8_t *config, uint32_t *configLength, void *reserved, double *rate,
                           uint32_t ringSamples, uint32_t packetScans)
{
    fake::state().configAddress = config;
    return record(QStringLiteral("ADC_FullStartRing"), [&] {
        return QStringList{selector(sel),         bytes(config, fake::kConfigBytes), pointee(configLength, word),
                           pointer(reserved),     pointee(rate, real),               word(ringSamples),
                           word(packetScans)};
    });
}

uint32_t ADC_ReadData(uint32_t sel, uint8_t *config, uint32_t *scanCount, double *data, double timeout)
{
    fake::state().configAddress = config;
    record(QStringLiteral("ADC_ReadData"), [&] {
        return QStringList{selector(sel), bytes(config, fake::kConfigBytes), pointee(scanCount, word), pointer(data),
                           real(timeout)};
    });
    auto &reads = fake::state().reads;
    const fake::Read read = reads.empty() ? fake::state().defaultRead : reads.front();
    if (!reads.empty())
        reads.pop_front();
    if (read.throws)
        throw std::runtime_error("read failed");
    if (scanCount && data) {
        const std::size_t room = std::size_t{*scanCount} * 16;
        std::copy_n(read.values.begin(), std::min(room, read.values.size()), data);
    }
    if (scanCount && read.delivered)
        *scanCount = static_cast<uint32_t>(*read.delivered);
    return read.status;
}

uint32_t DIO_Write1(uint32_t sel, uint32_t bit, uint32_t flag)
{
    return record(QStringLiteral("DIO_Write1"), [&] { return QStringList{selector(sel), word(bit), word(flag)}; });
}

uint32_t DACDirect(uint32_t sel, uint32_t channel, uint32_t counts)
{
    return record(QStringLiteral("DACDirect"), [&] { return QStringList{selector(sel), word(channel), word(counts)}; });
}

} // extern "C"
