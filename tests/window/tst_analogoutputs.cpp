// SPDX-License-Identifier: MIT
// The phase fields and their spinners: what each text change writes to which
// analog output, and what it logs. Runs in a point and in a comma locale.
#include "ExpectedCalls.h"
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelFixture.h"
#include "PanelTestMain.h"
#include "Unit1.h"
#include "WorkedCounts.h"

#include <QToolButton>

namespace {

// Writes `text` with the locale's decimal separator in place of ".".
QString localised(QString text)
{
    // Replaces every point, not just the first: in a comma locale "1.2.3" becomes "1,2,3".
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// The log lines of one successful write, status first: success(1, 47447) ends with "DAC 1 =
// 47447".
QStringList success(int channel, quint32 counts)
{
    return {QStringLiteral("DACDirect:  success"), QStringLiteral("DAC %1 = %2").arg(channel).arg(counts)};
}

} // namespace

using expected::dacCall;

// Changes the text of the two phase fields by replacing it, typing, arrow keys or spinner clicks,
// and checks the DACDirect calls, log lines and error messages that follow. Each change that
// parses is written at once, so a test that makes several changes expects a call for each. Text
// that does not parse shows an error and reaches neither the device nor the log. The counts
// expected here fit 262.14 per unit with the fraction dropped. Decimal separators come from the
// system locale, so the tables hold in point and comma locales alike.
class AnalogOutputsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    void conversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("counts");
        for (const WorkedCount &row : kWorkedCounts)
            QTest::newRow(row.text) << localised(QString::fromLatin1(row.text)) << row.counts;
        // Spaces around the number and an exponent are accepted: 25 times 262.14 is 6553.5, cut to
        // 6553.
        QTest::newRow(" 2.5E1 ") << localised(QStringLiteral(" 2.5E1 ")) << 6553u;
    }

    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(quint32, counts);
        for (int channel : {0, 1}) {
            // The second pass expects only its own call and log lines, so both records have to
            // start empty with each new PanelFixture.
            PanelFixture panel;
            QLineEdit *edit = channel == 0 ? panel.form.Edit1 : panel.form.Edit2;
            panel.replacePhaseText(edit, text);
            // A single call is expected, so replacing the text must count as one change with no
            // state in between.
            QCOMPARE(fake::calls(), QStringList{dacCall(channel, counts)});
            QCOMPARE(logLines(panel.form), success(channel, counts));
            QCOMPARE(shownErrors(), QStringList{});
        }
    }

    void notANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Picks the separator the locale does not use. "1,5" in a point locale must be refused,
        // not read as 15 or cut to 1.
        const QString otherSeparator = QLocale::system().decimalPoint() == QLatin1String(",") ? "." : ",";
        // Some of these, such as "inf", "nan" and "0x10", are numbers to C's strtod but must be
        // refused here. The message quotes the text as it stands in the field, separators
        // included.
        for (const char *text : {"", "-", "abc", "1.2.3", "inf", "nan", "0x10"})
            QTest::newRow(text) << localised(QString::fromLatin1(text))
                                << QStringLiteral("'%1' is not a valid floating point value.").arg(localised(text));
        QTest::newRow("the other separator") << "1" + otherSeparator + "5"
                                             << "'1" + otherSeparator + "5' is not a valid floating point value.";
        // Well formed but beyond the range of a double, which ends near 1.8e308, so it gets a
        // message of its own that does not quote the text.
        QTest::newRow("1e400") << "1e400" << "Invalid floating point operation.";
    }

    void notANumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        PanelFixture panel;
        panel.replacePhaseText(panel.form.Edit1, text);
        QCOMPARE(shownErrors(), QStringList{QStringLiteral("tst_analogoutputs|") + message});
        QCOMPARE(fake::calls(), QStringList{});
        QCOMPARE(logLines(panel.form), QStringList{});
    }

    void statuses_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("success") << 0u << success(1, 47447);
        // A time-out logs its status line but no "DAC 1 = ..." line, and any other failure logs
        // nothing.
        QTest::newRow("time-out") << 1460u << QStringList{"DACDirect:  Timeout"};
        QTest::newRow("failure") << 2u << QStringList{};
        QTest::newRow("failure all ones") << 0xFFFFFFFFu << QStringList{};
    }

    // The up arrow beside "Stop Phase" from 180: 181, written at once.
    void statuses()
    {
        QFETCH(quint32, status);
        QFETCH(QStringList, lines);
        PanelFixture panel;
        fake::scriptStatuses("DACDirect", {status});
        QTest::mouseClick(panel.form.UpDown2->upButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("181"));
        // 181 times 262.14 is 47447.34, cut to 47447. The call is the same whatever status it
        // returns.
        QCOMPARE(fake::calls(), QStringList{dacCall(1, 47447)});
        QCOMPARE(logLines(panel.form), lines);
    }

    // At either end of its range an arrow changes nothing and writes nothing.
    void spinnerStopsAtItsEnds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::newRow("up at 360") << "Edit2" << "360" << true;
        QTest::newRow("down at 0") << "Edit1" << "0" << false;
    }

    void spinnerStopsAtItsEnds()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, up);
        PanelFixture panel;
        auto *edit = panel.form.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        TUpDown *spinner = edit == panel.form.Edit1 ? panel.form.UpDown1 : panel.form.UpDown2;
        panel.replacePhaseText(edit, text);
        // Putting the text in may itself write to the output; that call is dropped so that only
        // the arrow's effect is left to check.
        fake::reset();
        QTest::mouseClick(up ? spinner->upButton() : spinner->downButton(), Qt::LeftButton);
        QCOMPARE(edit->text(), text);
        QCOMPARE(fake::calls(), QStringList{});
    }

    void arrowKeysInTheFocusedField()
    {
        PanelFixture panel;
        panel.form.Edit1->setFocus();
        QTest::keyClick(panel.form.Edit1, Qt::Key_Up);
        QTest::keyClick(panel.form.Edit1, Qt::Key_Up);
        QTest::keyClick(panel.form.Edit1, Qt::Key_Down);
        QCOMPARE(panel.form.Edit1->text(), QStringLiteral("1"));
        // The field goes 0, 1, 2, 1, and each step is written, including the return to a value
        // sent before.
        QCOMPARE(fake::calls(), QStringList({dacCall(0, 262), dacCall(0, 524), dacCall(0, 262)}));
    }

    void theSpinnerStepsFromWhatWasTyped()
    {
        PanelFixture panel;
        panel.form.Edit2->setText(QStringLiteral("200"));
        QTest::mouseClick(panel.form.UpDown2->upButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("201"));
        // The down arrow therefore gives 200, one below the kept 201, and not 399.
        panel.form.Edit2->setText(QStringLiteral("400")); // out of range: the spinner keeps 201
        QTest::mouseClick(panel.form.UpDown2->downButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("200"));
        // Text that is no number does not move the spinner either: it still stands at 0, so the up
        // arrow gives 1.
        panel.form.Edit1->setText(QStringLiteral("abc"));
        QTest::mouseClick(panel.form.UpDown1->upButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit1->text(), QStringLiteral("1"));
    }

    void backspaceThenTypingOneAndTwo()
    {
        PanelFixture panel;
        panel.form.Edit1->setFocus();
        // Puts the cursor after the "0" with nothing selected, so that Backspace empties the
        // field.
        panel.form.Edit1->end(false);
        QTest::keyClick(panel.form.Edit1, Qt::Key_Backspace);
        QCOMPARE(shownErrors(), QStringList{"tst_analogoutputs|'' is not a valid floating point value."});
        QTest::keyClicks(panel.form.Edit1, QStringLiteral("12"));
        QCOMPARE(panel.form.Edit1->text(), QStringLiteral("12"));
        // Each keystroke is a change of its own: "1" sends 262 before "12" sends 3145, from
        // 3145.68.
        QCOMPARE(fake::calls(), QStringList({dacCall(0, 262), dacCall(0, 3145)}));
        QCOMPARE(logLines(panel.form), success(0, 262) + success(0, 3145));
    }

    void theChannelComesFromTheTag()
    {
        PanelFixture panel;
        // Edit1 otherwise writes to channel 0. Changing the property on a live form is enough, so
        // the handler has to read it at each change.
        panel.form.Edit1->setProperty("Tag", 5);
        panel.form.Edit1->setText(QStringLiteral("1"));
        QCOMPARE(fake::calls(), QStringList{dacCall(5, 262)});
        QCOMPARE(logLines(panel.form), success(5, 262));
    }

    void aSenderThatIsNoEditIsAnInvalidCast()
    {
        PanelFixture panel;
        // Passes a check box where the handler expects an edit. runHandler turns the exception
        // into a shown error, and the cast fails before any device call.
        runHandler([&] { panel.form.DACChange(panel.form.C4); });
        QCOMPARE(shownErrors(), QStringList{"tst_analogoutputs|Invalid class typecast."});
        QCOMPARE(fake::calls(), QStringList{});
    }
};

PANEL_TEST_MAIN(AnalogOutputsTest)
#include "tst_analogoutputs.moc"
