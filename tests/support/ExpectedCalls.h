// SPDX-License-Identifier: MIT
// The device calls of START, STOP, closing, a poll and an analog output
// write as the recording fake writes them down.
#pragma once

#include "FakeDevice.h"

#include <QString>
#include <QStringList>

namespace expected {

inline const QString kEndCall = QStringLiteral("ADC_BulkContinuousEnd(0xFFFFFFFD, null)");
inline const QString kGetDevicesCall = QStringLiteral("GetDevices()");
inline const QString kConfigureCall = QStringLiteral("DIO_Configure(0xFFFFFFFD, 0, &0x01, &0xFFFF)");

inline QString startCall()
{
    return QStringLiteral("ADC_FullStartRing(0xFFFFFFFD, %1, &21, null, &20480, 655360, 6)").arg(fake::startConfigText());
}

inline QString readCall()
{
    return QStringLiteral("ADC_ReadData(0xFFFFFFFD, %1, &6, ptr, 3)").arg(fake::startConfigText());
}

// A write of `counts` to analog output `channel`.
inline QString dacCall(int channel, quint32 counts)
{
    return QStringLiteral("DACDirect(0xFFFFFFFD, %1, %2)").arg(channel).arg(counts);
}

// What START calls, in order.
inline QStringList startCalls()
{
    return {kEndCall, kGetDevicesCall, kConfigureCall, startCall()};
}

} // namespace expected
