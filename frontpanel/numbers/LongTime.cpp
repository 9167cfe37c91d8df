// SPDX-License-Identifier: MIT
#include "LongTime.h"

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

QString LongTimeText::operator()(const QTime &time, const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    if (shown_ < 0 || !(locale == locale_) || format != format_) {
        locale_ = locale;
        format_ = format;
        toMilliseconds_ = withoutTimeZone(format).contains(QLatin1Char('z'));
        shown_ = -1;
    }
    const int at = toMilliseconds_ ? time.msecsSinceStartOfDay() : time.msecsSinceStartOfDay() / 1000;
    if (at != shown_ || !time.isValid()) {
        text_ = longTimeText(time, locale);
        shown_ = time.isValid() ? at : -1;
    }
    return text_;
}
