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

// longTimeText() of the last time asked for, kept while the locale, its long
// time format and the time as that format shows it (to the second, or to
// the millisecond) stay the same: the panel asks at every poll, many times
// a second.
class LongTimeText {
public:
    QString operator()(const QTime &time, const QLocale &locale);

private:
    QLocale locale_;
    QString format_; // the locale's long time format, as it gave it
    int shown_ = -1; // the time kept, in the format's unit; none at first
    bool toMilliseconds_ = false;
    QString text_;
};
