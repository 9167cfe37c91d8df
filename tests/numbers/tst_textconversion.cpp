// SPDX-License-Identifier: MIT
// Text to number and number to analog output counts.
#include "DacCounts.h"
#include "PanelErrors.h"
#include "TextToFloat.h"
#include "WorkedCounts.h"

#include <QTest>

#include <limits>

// Checks the path from typed text to output counts: parseFloat or textToFloat reads the text as a
// long double, and dacCounts multiplies by 262.14, truncates and keeps the low 32 bits. Refused
// text gives an empty optional from parseFloat and a ConversionError from textToFloat; a product
// with no 64-bit integer value raises InvalidOperationError. This declaration lets long double
// serve as a test data column.
Q_DECLARE_METATYPE(long double)

class TextConversionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<quint32>("counts");
        const QString point = QStringLiteral(".");
        const QString comma = QStringLiteral(",");
        for (const WorkedCount &row : kWorkedCounts)
            QTest::newRow(row.text) << QString::fromLatin1(row.text) << point << row.counts;
        QTest::newRow("0,5 with a comma") << "0,5" << comma << 131u;
        // 250 x 262.14 is 65535 exactly, so the smallest error downward would truncate to 65534.
        QTest::newRow("250,0 with a comma") << "250,0" << comma << 65535u;
        // 90 x 262.14 = 23592.6, which is truncated and not rounded to 23593.
        QTest::newRow("blanks around") << "  90  " << point << 23592u;
        QTest::newRow("plus sign") << "+1" << point << 262u;
        QTest::newRow("exponent") << "1.8E2" << point << 47185u;
        // Far below the smallest double but within the extended range, so it is accepted and
        // truncates to 0; 1e-5000 further down is refused.
        QTest::newRow("small exponent") << "1e-400" << point << 0u;
        // The digits are 1e-21 and the exponent 22, which makes 10, and 10 x 262.14 = 2621.4.
        QTest::newRow("large exponent, small digits") << "0.000000000000000000001e22" << point << 2621u;
        // The product lies above 2 by less than one part in 10^16. Read a little too low, the text
        // would give 1.
        QTest::newRow("more digits than a double holds") << "0.007629510948348211" << point << 2u;
        QTest::newRow("no whole part") << ".5" << point << 131u;
        QTest::newRow("no fraction") << "5." << point << 1310u;
        // -0.5 x 262.14 = -131.07 truncates to -131, and its low 32 bits are 4294967296 - 131.
        QTest::newRow("negative fraction truncates toward zero") << "-0.5" << point << 4294967165u;
        QTest::newRow("largest below 2^32") << "16384000" << point << 4294901760u;
        // The product is 5242800000; less 2^32 = 4294967296, that leaves 947832704.
        QTest::newRow("wraps to the low 32 bits") << "20000000" << point << 947832704u;
    }

    void counts()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(quint32, counts);
        QCOMPARE(dacCounts(textToFloat(text, separator)), counts);
    }

    // Values at the ends of the extended range, against the compiler's own
    // reading of the same digits.
    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long double>("value");
        QTest::newRow("largest") << "1.18973149535723176502e4932" << 1.18973149535723176502e4932L;
        QTest::newRow("smallest normal") << "3.36210314311209350626e-4932" << 3.36210314311209350626e-4932L;
        // The digits alone stand for about 1e12001, past the extended range, and the exponent
        // brings them back to 1e4932. Converting the digits first and scaling afterwards would
        // overflow.
        QTest::newRow("near the largest, with more digits than are kept")
            << QStringLiteral("1") + QString(12000, QLatin1Char('0')) + QStringLiteral("1e-7069") << 1e4932L;
    }

    void values()
    {
        QFETCH(QString, text);
        QFETCH(long double, value);
        const std::optional<long double> parsed = parseFloat(text, QStringLiteral("."));
        // Ends the test on an empty result, before it is dereferenced below.
        QVERIFY(parsed);
        QCOMPARE(*parsed, value);
    }

    void notANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        // The last two entries are a fraction character and a full-width digit, given as UTF-8:
        // being a digit in Unicode is not enough, the grammar takes 0 to 9.
        for (const char *text : {"", " ", "-", "+", ".", "abc", "1.2.3", "inf", "nan", "0x10", "1e", "1e+", "e5",
                                 "1 2", "--1", "1-", "1,000.5", "½", "１"})
            QTest::newRow(text) << QString::fromUtf8(text) << QStringLiteral(".");
        QTest::newRow("1,5 with a point") << "1,5" << ".";
        QTest::newRow("1.5 with a comma") << "1.5" << ",";
        QTest::newRow("1,2,3 with a comma") << "1,2,3" << ",";
        QTest::newRow("too large for extended") << "1e5000" << ".";
        QTest::newRow("too small for extended") << "1e-5000" << ".";
        // The exponent has twenty digits and must lead to a refusal, not wrap round to a small
        // number that would pass.
        QTest::newRow("exponent past any integer type") << "1e99999999999999999999" << ".";
        QTest::newRow("tab") << "\t1" << ".";
    }

    void notANumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QVERIFY(!parseFloat(text, separator));
        try {
            textToFloat(text, separator);
            QFAIL("no error raised");
        } catch (const ConversionError &e) {
            // The message quotes the text as typed, blanks and all, so an empty text shows as two
            // quotes together.
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
    }

    void productsWithNoIntegerValue_data()
    {
        QTest::addColumn<long double>("value");
        QTest::newRow("1e400") << 1e400L;
        QTest::newRow("-1e400") << -1e400L;
        // Dividing by 262.14 puts the product at 2^63, and the last factor lifts it a millionth
        // above, clear of rounding.
        QTest::newRow("just past 2^63") << 9223372036854775808.0L / 262.14L * 1.000001L;
        QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<long double>::infinity();
    }

    void productsWithNoIntegerValue()
    {
        QFETCH(long double, value);
        QVERIFY_THROWS_EXCEPTION(InvalidOperationError, dacCounts(value));
    }

    // value x 262.14 worked out exactly by hand, truncated. Extended precision rounds
    // 0.02 and each product: the counts may be off by 2 at most up here (a
    // unit in the last place is 0.5 between 2^62 and 2^63).
    void productsNearTheEndOfTheIntegerRange_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<qint64>("exact");
        QTest::newRow("3.5E16 + 1") << 35000000000000001.0L << Q_INT64_C(9174900000000000262);
        QTest::newRow("-3.5E16 - 1") << -35000000000000001.0L << Q_INT64_C(-9174900000000000262);
        QTest::newRow("3.5E15 + 1") << 3500000000000001.0L << Q_INT64_C(917490000000000262);
    }

    void productsNearTheEndOfTheIntegerRange()
    {
        QFETCH(long double, value);
        QFETCH(qint64, exact);
        // Both sides are low 32 bits, so the unsigned difference may wrap; read as signed it is
        // the small distance again. One count too few gives 4294967295, which becomes -1.
        const auto off = static_cast<qint32>(dacCounts(value) - static_cast<quint32>(exact));
        QVERIFY2(off >= -2 && off <= 2, qPrintable(QString::number(off)));
    }

    // Just past 2^63 the product has no 64-bit value.
    void productJustPastTheIntegerRange() { QVERIFY_THROWS_EXCEPTION(InvalidOperationError, dacCounts(3.6e16L)); }
};

QTEST_GUILESS_MAIN(TextConversionTest)
#include "tst_textconversion.moc"
