// The phase fields and their spinners: what each text change writes to which
// analog output, and what it logs. Runs in a point and in a comma locale.
#include "FakeDevice.h"
#include "LogLines.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QToolButton>

namespace {

// Writes `text` with the locale's decimal separator in place of ".".
QString localised(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QString call(int channel, quint32 counts)
{
    return QStringLiteral("DACDirect(0xFFFFFFFD, %1, %2)").arg(channel).arg(counts);
}

QStringList success(int channel, quint32 counts)
{
    return {QStringLiteral("DACDirect:  success"), QStringLiteral("DAC %1 = %2").arg(channel).arg(counts)};
}

// A shown window, with nothing recorded yet.
struct Panel {
    TForm1 form;
    Panel()
    {
        form.show();
        fake::reset();
        shownErrors().clear();
    }

    // Sets `text` as a change even where the field holds it already, then
    // forgets what the way there wrote.
    void replaceText(QLineEdit *edit, const QString &text)
    {
        edit->setText(text == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7"));
        fake::reset();
        form.Memo1->setPlainText(QStringLiteral("Memo1"));
        edit->setText(text);
    }
};

} // namespace

class AnalogOutputsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    void conversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("counts");
        const std::pair<const char *, quint32> rows[] = {
            {"0", 0u},        {"1", 262u},       {"90", 23592u},   {"100", 26214u},
            {"180", 47185u},  {"181", 47447u},   {"250", 65535u},  {"360", 94370u},
            {"0.5", 131u},    {"-1", 4294967034u}, {"12", 3145u},  {" 2.5E1 ", 6553u}};
        for (const auto &[text, counts] : rows)
            QTest::newRow(text) << localised(QString::fromLatin1(text)) << counts;
    }

    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(quint32, counts);
        for (int channel : {0, 1}) {
            Panel panel;
            QLineEdit *edit = channel == 0 ? panel.form.Edit1 : panel.form.Edit2;
            panel.replaceText(edit, text);
            QCOMPARE(fake::calls(), QStringList{call(channel, counts)});
            QCOMPARE(logLines(panel.form), success(channel, counts));
            QCOMPARE(shownErrors(), QStringList{});
        }
    }

    void notANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString otherSeparator = QLocale::system().decimalPoint() == QLatin1String(",") ? "." : ",";
        for (const char *text : {"", "-", "abc", "1.2.3", "inf", "nan", "0x10"})
            QTest::newRow(text) << localised(QString::fromLatin1(text))
                                << QStringLiteral("'%1' is not a valid floating point value.").arg(localised(text));
        QTest::newRow("the other separator") << "1" + otherSeparator + "5"
                                             << "'1" + otherSeparator + "5' is not a valid floating point value.";
        QTest::newRow("1e400") << "1e400" << "Invalid floating point operation.";
    }

    void notANumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        Panel panel;
        panel.replaceText(panel.form.Edit1, text);
        QCOMPARE(shownErrors(), QStringList{QStringLiteral("tst_analogoutputs|") + message});
        QCOMPARE(fake::calls(), QStringList{});
        QCOMPARE(logLines(panel.form), QStringList{});
    }

    void statuses_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("success") << 0u << success(1, 47447);
        QTest::newRow("time-out") << 1460u << QStringList{"DACDirect:  Timeout"};
        QTest::newRow("failure") << 2u << QStringList{};
        QTest::newRow("failure all ones") << 0xFFFFFFFFu << QStringList{};
    }

    // The up arrow beside "Stop Phase" from 180: 181, written at once.
    void statuses()
    {
        QFETCH(quint32, status);
        QFETCH(QStringList, lines);
        Panel panel;
        fake::scriptStatuses("DACDirect", {status});
        QTest::mouseClick(panel.form.UpDown2->upButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("181"));
        QCOMPARE(fake::calls(), QStringList{call(1, 47447)});
        QCOMPARE(logLines(panel.form), lines);
    }

    void upAt360DoesNothing()
    {
        Panel panel;
        panel.form.Edit2->setText(QStringLiteral("360"));
        fake::reset();
        QTest::mouseClick(panel.form.UpDown2->upButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("360"));
        QCOMPARE(fake::calls(), QStringList{});
    }

    void downAt0DoesNothing()
    {
        Panel panel;
        QTest::mouseClick(panel.form.UpDown1->downButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit1->text(), QStringLiteral("0"));
        QCOMPARE(fake::calls(), QStringList{});
    }

    void arrowKeysInTheFocusedField()
    {
        Panel panel;
        panel.form.Edit1->setFocus();
        QTest::keyClick(panel.form.Edit1, Qt::Key_Up);
        QTest::keyClick(panel.form.Edit1, Qt::Key_Up);
        QTest::keyClick(panel.form.Edit1, Qt::Key_Down);
        QCOMPARE(panel.form.Edit1->text(), QStringLiteral("1"));
        QCOMPARE(fake::calls(), QStringList({call(0, 262), call(0, 524), call(0, 262)}));
    }

    void theSpinnerStepsFromWhatWasTyped()
    {
        Panel panel;
        panel.form.Edit2->setText(QStringLiteral("200"));
        QTest::mouseClick(panel.form.UpDown2->upButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("201"));
        panel.form.Edit2->setText(QStringLiteral("400")); // out of range: the spinner keeps 201
        QTest::mouseClick(panel.form.UpDown2->downButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit2->text(), QStringLiteral("200"));
        panel.form.Edit1->setText(QStringLiteral("abc"));
        QTest::mouseClick(panel.form.UpDown1->upButton(), Qt::LeftButton);
        QCOMPARE(panel.form.Edit1->text(), QStringLiteral("1"));
    }

    void backspaceThenTypingOneAndTwo()
    {
        Panel panel;
        panel.form.Edit1->setFocus();
        panel.form.Edit1->end(false);
        QTest::keyClick(panel.form.Edit1, Qt::Key_Backspace);
        QCOMPARE(shownErrors(), QStringList{"tst_analogoutputs|'' is not a valid floating point value."});
        QTest::keyClicks(panel.form.Edit1, QStringLiteral("12"));
        QCOMPARE(panel.form.Edit1->text(), QStringLiteral("12"));
        QCOMPARE(fake::calls(), QStringList({call(0, 262), call(0, 3145)}));
        QCOMPARE(logLines(panel.form), success(0, 262) + success(0, 3145));
    }

    void theChannelComesFromTheTag()
    {
        Panel panel;
        panel.form.Edit1->setProperty("Tag", 5);
        panel.form.Edit1->setText(QStringLiteral("1"));
        QCOMPARE(fake::calls(), QStringList{call(5, 262)});
        QCOMPARE(logLines(panel.form), success(5, 262));
    }

    void aSenderThatIsNoEditIsAnInvalidCast()
    {
        Panel panel;
        runHandler([&] { panel.form.DACChange(panel.form.C4); });
        QCOMPARE(shownErrors(), QStringList{"tst_analogoutputs|Invalid class typecast."});
        QCOMPARE(fake::calls(), QStringList{});
    }
};

PANEL_TEST_MAIN(AnalogOutputsTest)
#include "tst_analogoutputs.moc"
