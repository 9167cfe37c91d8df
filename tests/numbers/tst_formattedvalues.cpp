// SPDX-License-Identifier: MIT
// The texts of values read again and again: a value is formatted only when
// it, or the decimal separator, changed.
#include "FormattedValues.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

// Drives FormattedValues with short series of readings and checks, reading by reading, whether a
// text comes back and which one. A row's readings all go to one object in order, so what a reading
// expects depends on those before it, while a new row starts with an empty object.
struct Reading {
    std::size_t place;
    double value;
    const char *separator;
    const char *text; // nullptr: nothing new to show
};

} // namespace

Q_DECLARE_METATYPE(QList<Reading>)

class FormattedValuesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changed_data()
    {
        QTest::addColumn<QList<Reading>>("readings");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // All 64 bits set is itself a NaN, and its first reading must still give a text, so this
        // pattern cannot stand for a place not yet read.
        const double allOnes = std::bit_cast<double>(~std::uint64_t{0});
        QTest::newRow("first reading of each place")
            << QList<Reading>{{0, 1.25, ".", "1.25"}, {5, 1.25, ".", "1.25"}, {2, 0.0, ".", "0"}};
        QTest::newRow("same value again")
            << QList<Reading>{{3, -2.5, ".", "-2.5"}, {3, -2.5, ".", nullptr}, {3, -2.5, ".", nullptr}};
        // The sum is a different double from 0.1, though fifteen digits show both as 0.1: a
        // changed value gives a text even when the text is the same.
        QTest::newRow("changed value") << QList<Reading>{{1, 0.1, ".", "0.1"}, {1, 0.1 + 1e-16, ".", "0.1"}};
        QTest::newRow("places apart")
            << QList<Reading>{{0, 7.0, ".", "7"}, {1, 7.0, ".", "7"}, {0, 8.0, ".", "8"}, {1, 7.0, ".", nullptr}};
        // The two zeros compare equal with ==, yet the second counts as a change; the NaN below
        // differs from itself, yet does not.
        QTest::newRow("zero and negative zero") << QList<Reading>{{0, 0.0, ".", "0"}, {0, -0.0, ".", "0"}};
        QTest::newRow("same NaN") << QList<Reading>{{0, nan, ".", "NAN"}, {0, nan, ".", nullptr}};
        QTest::newRow("NaN of all ones bits") << QList<Reading>{{0, allOnes, ".", "NAN"}};
        QTest::newRow("new separator formats every place again")
            << QList<Reading>{{0, 1.5, ".", "1.5"}, {1, 2.5, ".", "2.5"}, {0, 1.5, ",", "1,5"},
                              {1, 2.5, ",", "2,5"}, {1, 2.5, ",", nullptr}};
    }

    void changed()
    {
        QFETCH(QList<Reading>, readings);
        FormattedValues values;
        for (const Reading &r : readings) {
            const std::optional<QStringView> text = values.changed(r.place, r.value, QString::fromLatin1(r.separator));
            QCOMPARE(text.has_value(), r.text != nullptr);
            if (text)
                QCOMPARE(text->toString(), QString::fromLatin1(r.text));
        }
    }
};

QTEST_GUILESS_MAIN(FormattedValuesTest)
#include "tst_formattedvalues.moc"
