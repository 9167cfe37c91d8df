// SPDX-License-Identifier: MIT
// The current time as the user's locale writes it in its long format, with
// seconds and without a time-zone name.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// `format` with its unquoted time-zone fields ("t") removed.
QString withoutTimeZone(const QString &format);

QString longTimeText(const QTime &time, const QLocale &locale);
