// SPDX-License-Identifier: MIT
// A number's text fitted to a room, against the table that the decimal
// oracle (number-fit/oracle.py) worked out on its own, and the width of the
// text fitted.
#include "NumberFit.h"

#include <QFile>
#include <QTest>

class NumberFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every character, "#" among them, one wide: a room of `room` characters.
    void rounding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("shown");
        QFile table(QStringLiteral(":/number-fit/rounding.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        while (!table.atEnd()) {
            const QStringList columns = QString::fromUtf8(table.readLine()).chopped(1).split(QLatin1Char('\t'));
            QCOMPARE(columns.size(), 3);
            const QByteArray name = (columns[0] + QLatin1String(" in ") + columns[1]).toUtf8();
            QTest::newRow(name.constData()) << columns[0] << columns[1].toInt() << columns[2];
            ++rows;
        }
        QVERIFY(rows > 40);
    }

    void rounding()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, shown);
        QCOMPARE(fitNumber(text, room, [](QStringView s) { return qreal(s.size()); }), shown);
        // Given the text's width, the fit gives the width of what it shows.
        const NumberWidths widths([](QStringView s) { return qreal(s.size()); });
        QString fitted;
        QCOMPARE(fitMeasured(text, text.size(), room, widths, &fitted), qreal(shown.size()));
        QCOMPARE(fitted, shown);
    }

    // The fitted text is written over what its string held, not into a
    // string that shares it.
    void fittedOverAnotherText()
    {
        const NumberWidths widths([](QStringView s) { return qreal(s.size()); });
        QString fitted = QStringLiteral("-123456.789");
        const QString sharing = fitted;
        QCOMPARE(fitMeasured(QStringLiteral("0.123456"), 8, 4, widths, &fitted), qreal(4));
        QCOMPARE(fitted, QStringLiteral("0.12"));
        QCOMPARE(sharing, QStringLiteral("-123456.789"));
    }
};

QTEST_GUILESS_MAIN(NumberFitTest)
#include "tst_numberfit.moc"
