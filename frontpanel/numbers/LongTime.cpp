// SPDX-License-Identifier: MIT
#include "LongTime.h"

#include <QDateTime>

QString withoutTimeZone(const QString &format)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            kept += c;
    }
    return kept.trimmed();
}

QString longTimeText(const QTime &time, const QLocale &locale)
{
    QString format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    if (!format.contains(QLatin1Char('s')))
        format = QStringLiteral("HH:mm:ss");
    return locale.toString(time, format);
}

QString LongTimeText::operator()(qint64 msecsSinceEpoch, const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    if (!shown_ || !(locale == locale_) || format != format_) {
        locale_ = locale;
        format_ = format;
        toMilliseconds_ = withoutTimeZone(format).contains(QLatin1Char('z'));
        shown_.reset();
    }
    // Rounded down, also before the epoch.
    const qint64 at = toMilliseconds_ ? msecsSinceEpoch
                                      : msecsSinceEpoch / 1000 - (msecsSinceEpoch % 1000 < 0 ? 1 : 0);
    if (at != shown_) {
        text_ = longTimeText(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).time(), locale);
        shown_ = at;
    }
    return text_;
}
