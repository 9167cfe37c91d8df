// SPDX-License-Identifier: MIT
// The general number format, and the long time text of the status label.
#include "GeneralFormat.h"
#include "LongTime.h"

#include <QDateTime>
#include <QTest>

#include <cmath>
#include <limits>

// Checks the texts a user reads: doubles in the general format, with a point or another decimal
// separator, and times of day without their zone. The format rows go through both overloads of
// formatGeneral, which must agree. The time tests go from the format string, to the text of one
// fixed time, to LongTimeText, which is compared with a text made afresh for the same moment.
class GeneralFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("1.25") << 1.25 << "1.25";
        QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("-0.0001") << -0.0001 << "-0.0001";
        QTest::newRow("0.00001234") << 0.00001234 << "1.234E-5";
        QTest::newRow("1200") << 1200.0 << "1200";
        QTest::newRow("2.5E15") << 2.5e15 << "2.5E15";
        QTest::newRow("1E-4 is plain") << 1e-4 << "0.0001";
        // Fourteen nines fit in fifteen digits, so nothing rounds and the value stays below 1E-4,
        // in scientific form.
        QTest::newRow("just below 1E-4") << 0.99999999999999e-4 << "9.9999999999999E-5";
        // Sixteen nines round up to 1E-4 at fifteen digits, and 1E-4 is plain: the form is chosen
        // by the rounded value, not by the value passed in.
        QTest::newRow("rounds up to 1E-4") << 0.9999999999999999e-4 << "0.0001";
        QTest::newRow("just below 1E15") << 999999999999999.0 << "999999999999999";
        // The same rule at the upper end: the value is below 1E15, but rounds to it and so turns
        // scientific. The row before, with fifteen nines exactly, stays plain.
        QTest::newRow("rounds up to 1E15") << 999999999999999.9 << "1E15";
        QTest::newRow("1E15") << 1e15 << "1E15";
        // One significant digit and fourteen zeros make fifteen places, the longest whole number
        // shown plain.
        QTest::newRow("1E14 padded") << 1e14 << "100000000000000";
        // The sum is 0.30000000000000004 as a double; the excess lies past the fifteenth digit and
        // vanishes.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 digits kept") << 1.23456789012345 << "1.23456789012345";
        QTest::newRow("16th digit rounds") << 1.234567890123456 << "1.23456789012346";
        QTest::newRow("negative fraction") << -2.5 << "-2.5";
        QTest::newRow("0.5") << 0.5 << "0.5";
        QTest::newRow("integer with fraction") << 12345.678 << "12345.678";
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769313486232E308";
        QTest::newRow("lowest double") << std::numeric_limits<double>::lowest() << "-1.79769313486232E308";
        // Fifteen digits give 2.22507385850720, and the zero at the end is dropped.
        QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << "2.2250738585072E-308";
        QTest::newRow("smallest denormal") << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
        QTest::newRow("negative denormal") << -std::numeric_limits<double>::denorm_min() << "-4.94065645841247E-324";
        QTest::newRow("1E100") << 1e100 << "1E100";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "NAN";
        QTest::newRow("infinity") << inf << "INF";
        QTest::newRow("minus infinity") << -inf << "-INF";
    }

    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatGeneral(value, QStringLiteral(".")), text);
        // This overload writes characters into the caller's buffer and returns how many. The text
        // is built from that length, so the test does not count on a terminating null.
        char raw[kGeneralFormatMaxLength];
        QCOMPARE(QString::fromLatin1(raw, formatGeneral(value, raw)), text);
    }

    void separator_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << 1.25 << "," << "1,25";
        QTest::newRow("comma, scientific") << 0.00001234 << "," << "1,234E-5";
        QTest::newRow("comma, small") << -0.0001 << "," << "-0,0001";
        QTest::newRow("comma, integer") << 1200.0 << "," << "1200";
        // U+066B is outside Latin-1, so the expected text is put together from a QChar.
        QTest::newRow("arabic") << 0.5 << QString(QChar(0x066B)) << QString("0") + QChar(0x066B) + "5";
    }

    void separator()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(formatGeneral(value, separator), text);
    }

    void timeZoneRemoved_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("kept");
        QTest::newRow("24 hours") << "HH:mm:ss t" << "HH:mm:ss";
        QTest::newRow("12 hours") << "h:mm:ss AP t" << "h:mm:ss AP";
        // The blank that parted the zone from the time goes with it, here the one after the zone,
        // in the rows above the one before it.
        QTest::newRow("zone first") << "t HH:mm:ss" << "HH:mm:ss";
        QTest::newRow("quoted t kept") << "HH 'heure' mm:ss t" << "HH 'heure' mm:ss";
        QTest::newRow("no zone") << "HH:mm:ss" << "HH:mm:ss";
    }

    void timeZoneRemoved()
    {
        QFETCH(QString, format);
        QFETCH(QString, kept);
        QCOMPARE(withoutTimeZone(format), kept);
    }

    void longTimeHasSecondsAndNoZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("C") << "C" << "14:05:09";
        QTest::newRow("German") << "de_DE" << "14:05:09";
        QTest::newRow("US English") << "en_US" << "2:05:09 PM";
    }

    void longTimeHasSecondsAndNoZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(longTimeText(QTime(14, 5, 9), QLocale(locale)), text);
    }

    // The kept text follows the second and the locale; within a second it
    // stays.
    void keptTimeTextFollowsTheSecondAndTheLocale()
    {
        // One object answers all the questions below, so a text kept from an earlier question
        // would show up as a wrong answer.
        LongTimeText timeText;
        const QLocale c(QStringLiteral("C"));
        const QLocale us(QStringLiteral("en_US"));
        // The local time of a moment, as the panel shows it: the machine's
        // time zone decides the hour, the kept text must follow it anyway.
        const auto local = [](qint64 msecs, const QLocale &locale) {
            return longTimeText(QDateTime::fromMSecsSinceEpoch(msecs).time(), locale);
        };
        // A whole second, so that adding 10 and 999 stays inside it and adding 1000 begins the
        // next.
        const qint64 second = Q_INT64_C(1700000009000);
        // The steps stay within a second, enter the next, change the locale inside it and change
        // back, then go back in time to the epoch and below it. The locales are held by reference,
        // so they must outlive the array.
        const struct {
            qint64 at;
            const QLocale &locale;
        } asked[] = {{second + 10, c},   {second + 999, c}, {second + 1000, c}, {second + 1500, us},
                     {second + 1600, c}, {second, c},       {0, c},             {-1, c},
                     {-1000, c},         {-1001, c}};
        for (const auto &[at, locale] : asked)
            QCOMPARE(timeText(at, locale), local(at, locale));
        // Guards the loop above, which would prove little if the texts of neighbouring seconds
        // were equal.
        QVERIFY(timeText(second + 1000, c) != timeText(second + 999, c));
        // Before the epoch a second runs from -1000 to -1. Division that truncates toward zero
        // would put -1 in second 0, together with the moment 0.
        QCOMPARE(timeText(-1, c), local(-1000, c));
    }
};

QTEST_GUILESS_MAIN(GeneralFormatTest)
#include "tst_generalformat.moc"
