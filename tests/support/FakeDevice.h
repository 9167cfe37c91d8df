// SPDX-License-Identifier: MIT
// A recording stand-in for the device library: it keeps every call with its
// arguments and copies of what they point at, and returns scripted statuses.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace fake {

// Every call since the last reset, one line each, for example
// "DIO_Configure(0xFFFFFFFD, 0, &0x01, &0xFFFF)". Pointed-to values follow
// "&", byte blocks are shown as "&[01 02 ...]", a null pointer as "null".
QStringList calls();

// Forgets the calls and the scripts.
void reset();

// The statuses that the next calls of `function` return, in order; once
// they are used up, the function returns 0. ADC_ReadData answers from the
// scripted reads below instead.
void scriptStatuses(const QString &function, std::vector<std::uint32_t> statuses);

// What one ADC_ReadData call does: the status it returns, the count it
// writes back (none: leaves the count as passed) and the values it writes
// into the buffer, at most as many as the count passed in can hold.
struct Read {
    std::uint32_t status = 0;
    std::optional<std::int64_t> delivered;
    std::vector<double> values;
    // Throws instead of returning, as a faulty library might.
    bool throws = false;
};
// Reads answered in order; once they are used up, a read returns 0 and
// delivers no scans.
void scriptReads(std::vector<Read> reads);

// What a read does once the scripted reads are used up (by default: status
// 0, no scans).
void setDefaultRead(Read read);

// Whether calls are kept (on by default); benchmarks switch it off.
void setRecording(bool on);

// The block address that the last start or read call received.
const void *lastConfigAddress();

// The text of the 21 bytes that START writes into the configuration block.
QString startConfigText();

} // namespace fake
