// SPDX-License-Identifier: MIT
// ReportStatus: which status leaves which log line, and what it returns.
#include "FakeDevice.h"
#include "PanelTestMain.h"
#include "TForm1Access.h"
#include "Unit1.h"

#include <QScrollBar>

// Runs ReportStatus on a real TForm1 and checks three effects: the value handed back, the text
// left in Memo1 and the absence of device calls. report() takes its cases from report_data() and
// builds a new form for each row, so the expected log starts from the bare "Memo1" line. The last
// test keeps one form through many reports, to see where new lines land and whether the view
// follows them.
class ReportStatusTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void report_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("reportSuccess");
        QTest::addColumn<QStringList>("lines");
        // Two spaces are expected: the message passed in ends in a space and another comes before
        // the word, so "DACDirect: " gives "DACDirect:  success".
        QTest::newRow("success reported") << 0u << true << QStringList{"Memo1", "DACDirect:  success"};
        QTest::newRow("success not reported") << 0u << false << QStringList{"Memo1"};
        QTest::newRow("time-out reported") << 1460u << true << QStringList{"Memo1", "DACDirect:  Timeout"};
        QTest::newRow("time-out reported anyway") << 1460u << false << QStringList{"Memo1", "DACDirect:  Timeout"};
        QTest::newRow("failure 1") << 1u << true << QStringList{"Memo1"};
        QTest::newRow("failure 1, no success") << 1u << false << QStringList{"Memo1"};
        QTest::newRow("failure all ones") << 0xFFFFFFFFu << true << QStringList{"Memo1"};
        QTest::newRow("failure all ones, no success") << 0xFFFFFFFFu << false << QStringList{"Memo1"};
    }

    void report()
    {
        QFETCH(quint32, status);
        QFETCH(bool, reportSuccess);
        QFETCH(QStringList, lines);
        TForm1 form;
        const quint32 returned = TForm1Access::ReportStatus(form, status, QStringLiteral("DACDirect: "), reportSuccess);
        QCOMPARE(returned, status);
        QCOMPARE(form.Memo1->toPlainText().split(QLatin1Char('\n')), lines);
        QCOMPARE(fake::calls(), QStringList());
    }

    void appendsAtTheEndOfWhatTheUserTypedAndScrollsToIt()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Memo1->setFocus();
        // Typing here leaves the cursor in the first line, so reports inserted at the cursor
        // instead of the end would break the checks on the first and last lines.
        form.Memo1->moveCursor(QTextCursor::Start);
        QTest::keyClicks(form.Memo1, QStringLiteral("note "));
        for (int i = 0; i < 60; ++i)
            TForm1Access::ReportStatus(form, 0u, QStringLiteral("line %1").arg(i), true);
        const QStringList lines = form.Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 61);
        QCOMPARE(lines.first(), QStringLiteral("note Memo1"));
        QCOMPARE(lines.last(), QStringLiteral("line 59 success"));
        QScrollBar *bar = form.Memo1->verticalScrollBar();
        // If the log were short enough to need no scrolling, the next check would pass as 0 == 0.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }
};

PANEL_TEST_MAIN(ReportStatusTest)
#include "tst_reportstatus.moc"
