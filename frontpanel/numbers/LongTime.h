// SPDX-License-Identifier: MIT
// The current time as the user's locale writes it in its long format, with
// seconds and without a time-zone name.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

// `format` with its unquoted time-zone fields ("t") removed.
QString withoutTimeZone(const QString &format);

QString longTimeText(const QTime &time, const QLocale &locale);

// longTimeText() of the local time at a moment (milliseconds since the
// epoch), kept while the locale, its long time format and the moment, to the
// format's unit (the second, or the millisecond), stay the same: the panel
// asks at every poll, many times a second. A time zone's offset is whole
// seconds, so the local second changes with the epoch's; the moment is
// turned into local time, which reads the system's time zone again, only
// when the text can change.
class LongTimeText {
public:
    QString operator()(qint64 msecsSinceEpoch, const QLocale &locale);

private:
    QLocale locale_;
    QString format_; // the locale's long time format, as it gave it
    std::optional<qint64> shown_; // the moment kept, in the format's unit
    bool toMilliseconds_ = false;
    QString text_;
};
