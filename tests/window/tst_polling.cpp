// SPDX-License-Identifier: MIT
// One poll after another against scripted reads: what reaches the scan table,
// the status label, the log and the poll count.
#include "ErrorPresenterGuard.h"
#include "ExpectedCalls.h"
#include "FakeDevice.h"
#include "FixedTexts.h"
#include "LogLines.h"
#include "LongTime.h"
#include "PaintWatch.h"
#include "PanelFixture.h"
#include "PanelTestMain.h"
#include "TLabel.h"
#include "Unit1.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>

#include <limits>

// Lets a test column hold the list and QFETCH take it out again. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<fake::Read>)

namespace {

// Value of channel j in scan s (1-based) of read r: its text is predictable.
double valueOf(int r, int s, int j)
{
    // Each read, scan and channel used here gets a number of its own, so a value in the wrong cell
    // or from the wrong read shows up. Read 1, scan 3, channel 4 gives 2000 + 300 + 4 = 2304.
    return (r + 1) * 1000 + s * 100 + j;
}

// The count reported to the caller (delivered) and the scans really written (filled) are set
// apart, so a read can claim 7 scans, or -1, while its data holds 6. Each scan adds 16 values in
// channel order, so channel j of scan s lies at (s - 1) * 16 + j.
fake::Read scans(int r, std::optional<std::int64_t> delivered, int filled = 6, std::uint32_t status = 0)
{
    fake::Read read{status, delivered, {}};
    for (int s = 1; s <= filled; ++s)
        for (int j = 0; j < 16; ++j)
            read.values.push_back(valueOf(r, s, j));
    return read;
}

// A read that supplies no values. By default it reports 0 scans; std::nullopt leaves the caller's
// count as it was, and the rows using that expect six columns of zeros instead of empty ones.
fake::Read none(std::uint32_t status, std::optional<std::int64_t> delivered = 0)
{
    return {status, delivered, {}};
}

// "" for an empty column, "0" for a zero-filled one, "rXsY" for scan Y of read X.
QString expectedCell(const QString &shows, int j)
{
    if (shows.isEmpty() || shows == QLatin1String("0"))
        return shows;
    // Read and scan are one digit each. "r1s3" for channel 4 becomes valueOf(1, 3, 4), the text
    // "2304"; being whole numbers, these texts need no decimal separator and hold in each locale.
    static const QRegularExpression pattern(QStringLiteral("^r(\\d)s(\\d)$"));
    const auto m = pattern.match(shows);
    return QString::number(valueOf(m.captured(1).toInt(), m.captured(2).toInt(), j));
}

// The part of `painted` in the cell of `row` and `column` is the whole cell.
void checkRepaintCoversCell(TForm1 &form, const QRegion &painted, int row, int column)
{
    // The rectangle is in viewport coordinates, as is the region watched on the viewport. A failed
    // QCOMPARE returns from this helper alone; the calling test carries on but is still marked as
    // failed.
    const QRect cell = form.ADCDataSG->visualRect(form.ADCDataSG->model()->index(row, column));
    QCOMPARE(painted.intersected(cell), QRegion(cell));
}

// A window after START and STOP, with nothing recorded.
struct StoppedPanel : PanelFixture {
    // With polling stopped again, the polls in a test are those it makes through poll(), so
    // scripted reads are used up one at a time and the counts can be exact.
    StoppedPanel()
    {
        form.BitBtn1Click(form.BitBtn1);
        form.BitBtn2Click(form.BitBtn2);
        forget();
    }
};

} // namespace

// Most tests step a stopped panel by hand and look at the result after each poll. The two at the
// end show a window and let its own polling run, so they wait for conditions and check lower
// bounds on the count. PollCount is shared by all forms and outlives them; START sets it back.
class PollingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Qt Test runs init() before each data row as well as each test, so a script or an error
        // left by one row cannot reach the next.
        fake::reset();
        shownErrors().clear();
    }

    void reads_data()
    {
        // Each row gives the reads in order, then what the six scan columns show after the last of
        // them, then all the log lines together.
        QTest::addColumn<QList<fake::Read>>("reads");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("lines");
        using R = QList<fake::Read>;
        const QStringList six0{"r0s1", "r0s2", "r0s3", "r0s4", "r0s5", "r0s6"};
        const QStringList empty{"", "", "", "", "", ""};
        const QStringList zeros{"0", "0", "0", "0", "0", "0"};
        const QString timeout = QStringLiteral("ADC_ReadData Timeout");
        QTest::newRow("6 scans") << R{scans(0, 6)} << six0 << QStringList{};
        // A shorter read replaces the columns it delivers and leaves the rest: scans 1 to 3 come
        // from the second read, 4 to 6 still from the first.
        QTest::newRow("3 scans after 6") << R{scans(0, 6), scans(1, 3, 3)}
                                         << QStringList{"r1s1", "r1s2", "r1s3", "r0s4", "r0s5", "r0s6"}
                                         << QStringList{};
        QTest::newRow("0 scans after 6") << R{scans(0, 6), scans(1, 0, 0)} << six0 << QStringList{};
        QTest::newRow("time-out after 6") << R{scans(0, 6), none(1460)} << six0 << QStringList{timeout};
        QTest::newRow("two time-outs") << R{none(1460), none(1460)} << empty << QStringList{timeout, timeout};
        // With the count left alone the table is filled even though the read timed out, and it
        // shows zeros because no values were written.
        QTest::newRow("time-out leaving the count") << R{none(1460, std::nullopt)} << zeros << QStringList{timeout};
        QTest::newRow("other failure") << R{scans(0, 6), none(5)} << six0 << QStringList{};
        QTest::newRow("failure leaving the count") << R{none(0xFFFFFFFF, std::nullopt)} << zeros << QStringList{};
        // What is shown follows the count and not the status: code 87 with 6 scans still fills the
        // table and leaves no log line.
        QTest::newRow("failure with scans") << R{scans(0, 6, 6, 87)} << six0 << QStringList{};
        // Counts above 6 are cut to the six columns of the table; the next row does the same with
        // the largest signed 32-bit count.
        QTest::newRow("count 7 shows 6") << R{scans(0, 7)} << six0 << QStringList{};
        QTest::newRow("count 2^31-1 shows 6") << R{scans(0, 0x7FFFFFFF)} << six0 << QStringList{};
        // The second read carries six scans of different values, so a negative count taken as a
        // large one would show r1 in place of r0.
        QTest::newRow("negative count") << R{scans(0, 6), scans(1, -1)} << six0 << QStringList{};
        // 0x80000000 in a signed 32-bit count is -2147483648, so it has to act as the row above
        // does.
        QTest::newRow("count 2^31 is negative") << R{scans(0, 6), scans(1, 0x80000000LL)} << six0 << QStringList{};
    }

    void reads()
    {
        QFETCH(QList<fake::Read>, reads);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, lines);
        StoppedPanel panel;
        TForm1 &form = panel.form;
        fake::scriptReads({reads.begin(), reads.end()});
        for (qsizetype i = 0; i < reads.size(); ++i)
            panel.poll();

        // One read call for each poll: a time-out or failure is not retried within the same poll.
        QCOMPARE(fake::calls(), QStringList(reads.size(), expected::readCall()));
        QCOMPARE(PollCount, static_cast<std::uint32_t>(reads.size()));
        QCOMPARE(logLines(form), lines);
        // cell() takes the column first. Column 0 and row 0 are not scan data, so channel j stands
        // in row j + 1.
        for (int column = 1; column <= 6; ++column)
            for (int j = 0; j < 16; ++j)
                QCOMPARE(form.ADCDataSG->cell(column, j + 1), expectedCell(columns[column - 1], j));
        checkFixedTexts(form);
    }

    void valuesAtTheEdgesOfDouble()
    {
        StoppedPanel panel;
        TForm1 &form = panel.form;
        const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest()};
        // Finite values are written with up to 15 significant digits and without trailing zeros,
        // which is why the smallest normal number ends in 072 and shows 14.
        const QStringList texts{"NAN", "INF", "-INF", "4.94065645841247E-324", "-4.94065645841247E-324",
                                "2.2250738585072E-308", "1.79769313486232E308", "-1.79769313486232E308"};
        fake::Read read{0, 6, {}};
        // 96 values fill 6 scans of 16 channels. As 16 is twice 8, each column holds the whole set
        // twice.
        for (int i = 0; i < 96; ++i)
            read.values.push_back(values[i % 8]);
        fake::scriptReads({read});
        panel.poll();
        for (int column = 1; column <= 6; ++column)
            for (int j = 0; j < 16; ++j) {
                QString text = texts[((column - 1) * 16 + j) % 8];
                // The texts above are written with a point, while the table uses the system's
                // decimal separator.
                text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
                QCOMPARE(form.ADCDataSG->cell(column, j + 1), text);
            }
    }

    // The label's time is the clock's time now, written as the system locale's
    // long time format writes it (the formats below are written out by hand).
    void labelShowsTheTimeAndThePollCount()
    {
        const QHash<QString, QString> formats{{QStringLiteral("C"), QStringLiteral("HH:mm:ss")},
                                              {QStringLiteral("de_DE"), QStringLiteral("HH:mm:ss")},
                                              {QStringLiteral("en_US"), QStringLiteral("h:mm:ss AP")}};
        const QLocale locale = QLocale::system();
        if (!formats.contains(locale.name()))
            QSKIP("no literal time format is written here for this locale");
        StoppedPanel panel;
        TForm1 &form = panel.form;
        // Only the first of the three reads succeeds, yet the label must count all three.
        fake::scriptReads({scans(0, 6), none(1460), none(5)});
        const QTime before = QTime::currentTime();
        for (int i = 0; i < 3; ++i)
            panel.poll();
        const QTime after = QTime::currentTime();
        const QString text = form.ADCLabel->text();
        QVERIFY2(text.endsWith(QLatin1String(" 3polls")), qPrintable(text));
        const QString timePart = text.chopped(QStringLiteral(" 3polls").size());
        const QTime shown = locale.toTime(timePart, formats[locale.name()]);
        QVERIFY2(shown.isValid(), qPrintable(timePart));
        // Writing the parsed time back must give the same characters, so a text that can be parsed
        // but is written differently still fails.
        QCOMPARE(locale.toString(shown, formats[locale.name()]), timePart);
        // The label drops the milliseconds, so whole seconds are compared: a poll at 10:00:00.900
        // shows 10:00:00, which is earlier than `before` in milliseconds but equal in seconds.
        if (before <= after) // not across midnight
            QVERIFY2(shown.msecsSinceStartOfDay() / 1000 >= before.msecsSinceStartOfDay() / 1000 &&
                         shown.msecsSinceStartOfDay() / 1000 <= after.msecsSinceStartOfDay() / 1000,
                     qPrintable(timePart));
        QVERIFY(form.ADCLabel->width() >= form.ADCLabel->fontMetrics().horizontalAdvance(text));
    }

    // The long time format with seconds and without a time zone, as each locale writes it.
    void timeInFixedLocales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Single-digit hours, minutes and seconds show which parts are padded: 9:05:03 is
        // "09:05:03" in C but "9:05:03 AM" in en_US. The midnight row checks that hour 0 becomes
        // 12.
        QTest::newRow("C, afternoon") << "C" << QTime(14, 5, 9) << "14:05:09";
        QTest::newRow("C, morning") << "C" << QTime(9, 5, 3) << "09:05:03";
        QTest::newRow("en_US, afternoon") << "en_US" << QTime(14, 5, 9) << "2:05:09 PM";
        QTest::newRow("en_US, morning") << "en_US" << QTime(9, 5, 3) << "9:05:03 AM";
        QTest::newRow("en_US, midnight") << "en_US" << QTime(0, 0, 0) << "12:00:00 AM";
        QTest::newRow("de_DE, afternoon") << "de_DE" << QTime(14, 5, 9) << "14:05:09";
        QTest::newRow("de_DE, morning") << "de_DE" << QTime(9, 5, 3) << "09:05:03";
        QTest::newRow("fi_FI, morning") << "fi_FI" << QTime(9, 5, 3) << "9.05.03";
    }

    void timeInFixedLocales()
    {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        // The locale is passed in, so these rows do not depend on the settings of the machine.
        QCOMPARE(longTimeText(time, QLocale(locale)), text);
    }

    void pollCountWrapsAfter4294967295()
    {
        StoppedPanel panel;
        TForm1 &form = panel.form;
        // Set after the panel is built, because its constructor runs START, which sets the count
        // back. The first poll reaches 4294967295, the largest 32-bit value, and the second wraps
        // to 0.
        PollCount = 4294967294u;
        panel.poll();
        QVERIFY(form.ADCLabel->text().endsWith(QLatin1String(" 4294967295polls")));
        panel.poll();
        QCOMPARE(PollCount, 0u);
        QVERIFY(form.ADCLabel->text().endsWith(QLatin1String(" 0polls")));
    }

    // The label keeps the size of its caption as the count gains or loses a digit.
    void labelFitsItsCaption_data()
    {
        QTest::addColumn<quint32>("countBefore");
        QTest::newRow("9 to 10") << 8u;
        QTest::newRow("99 to 100") << 98u;
        QTest::newRow("wrap to 0") << 4294967294u;
    }

    void labelFitsItsCaption()
    {
        QFETCH(quint32, countBefore);
        StoppedPanel panel;
        TForm1 &form = panel.form;
        PollCount = countBefore;
        // The first poll shows the count before the change of length and the second the one after
        // it: from 8 come 9 and then 10. Both must fit.
        for (int i = 0; i < 2; ++i) {
            panel.poll();
            const QString text = form.ADCLabel->text();
            QVERIFY(text.endsWith(QString::number(PollCount) + QStringLiteral("polls")));
            // A new label with the same text and font has no earlier size to keep, so its size
            // hint is the size wanted.
            QLabel fresh(text);
            fresh.setFont(form.ADCLabel->font());
            QCOMPARE(form.ADCLabel->size(), fresh.sizeHint());
        }
    }

    // Only '0' to '9' share one width: a caption that differs from the last
    // in a digit of another script (here a fullwidth one and a Devanagari
    // one) is sized again.
    void labelRefitsForOtherDigits()
    {
        TLabel label;
        label.setKeepsWidthForDigits(true);
        const QString wide = QStringLiteral("10:00:0\uFF11 7polls");
        const QString narrow = QStringLiteral("10:00:0\u0967 7polls");
        // If both digits were equally wide, a label that wrongly kept its old width would pass as
        // well.
        if (label.fontMetrics().horizontalAdvance(wide) == label.fontMetrics().horizontalAdvance(narrow))
            QSKIP("the two digits are drawn as wide as each other here");
        label.setText(wide);
        label.setText(narrow);
        QLabel fresh(narrow);
        fresh.setFont(label.font());
        QCOMPARE(label.size(), fresh.sizeHint());
    }

    // The changed cells are announced by the model, in one notice for the
    // poll, and repaint; nothing else of the table does.
    void changedCellsAloneRepaint()
    {
        StoppedPanel panel;
        TForm1 &form = panel.form;
        fake::Read changed = scans(1, 6);
        // The index is (scan - 1) * 16 + channel. All other values equal those of the first read,
        // so two cells change.
        changed.values[2 * 16 + 4] = 0.25;  // scan 3, channel 4
        changed.values[4 * 16 + 11] = 0.75; // scan 5, channel 11
        fake::scriptReads({scans(1, 6), changed});
        panel.poll();
        // Lets the painting caused by the first poll finish before the watch starts; otherwise it
        // would be counted as the second poll's.
        QTest::qWait(20);
        QRegion painted;
        PaintWatch watch(form.ADCDataSG->viewport(), painted);
        QSignalSpy announced(form.ADCDataSG->model(), &QAbstractItemModel::dataChanged);
        panel.poll();
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(announced.count(), 1);
        // The one notice spans the rectangle from channel 4 of scan 3 to channel 11 of scan 5, 24
        // cells in all. index() takes the row first and counts channels from 0, so channel 4 is
        // row 4 here but row 5 in cell().
        QCOMPARE(announced[0][0].toModelIndex(), form.ADCDataSG->model()->index(4, 3));
        QCOMPARE(announced[0][1].toModelIndex(), form.ADCDataSG->model()->index(11, 5));
        const QRegion cells = QRegion(form.ADCDataSG->visualRect(form.ADCDataSG->model()->index(4, 3))) +
                              form.ADCDataSG->visualRect(form.ADCDataSG->model()->index(11, 5));
        // Nothing outside the two cells may be painted, not even the unchanged cells inside the
        // announced rectangle. The two checks after this make sure that both cells are painted in
        // full.
        QCOMPARE(painted - cells, QRegion());
        checkRepaintCoversCell(form, painted, 4, 3);
        checkRepaintCoversCell(form, painted, 11, 5);
    }

    void startAgainRestartsTheCountShown()
    {
        StoppedPanel panel;
        TForm1 &form = panel.form;
        panel.poll();
        panel.poll();
        QVERIFY(form.ADCLabel->text().endsWith(QLatin1String(" 2polls")));
        form.BitBtn1Click(form.BitBtn1);
        panel.poll();
        QVERIFY(form.ADCLabel->text().endsWith(QLatin1String(" 1polls")));
        // The second START installed polling again, so it is stopped before the form goes away.
        form.BitBtn2Click(form.BitBtn2);
    }

    void unchangedValuesAreNotRepainted()
    {
        StoppedPanel panel;
        TForm1 &form = panel.form;
        fake::Read changed = scans(0, 6);
        changed.values[5 * 16 + 15] = 0.5; // scan 6, channel 15
        // The second read repeats the first, so that poll must announce and paint nothing; the
        // third differs in one cell.
        fake::scriptReads({scans(0, 6), scans(0, 6), changed});
        panel.poll();
        QTest::qWait(20);
        QRegion painted;
        PaintWatch watch(form.ADCDataSG->viewport(), painted);
        QSignalSpy announced(form.ADCDataSG->model(), &QAbstractItemModel::dataChanged);
        panel.poll();
        // Painting comes later through the event loop, so without this wait the check for no
        // painting would pass too early.
        QTest::qWait(20);
        QVERIFY(painted.isEmpty());
        QCOMPARE(announced.count(), 0);
        panel.poll();
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(announced.count(), 1);
        QCOMPARE(painted.rectCount(), 1);
        checkRepaintCoversCell(form, painted, 15, 6);
        QCOMPARE(form.ADCDataSG->cell(6, 16), QStringLiteral("0") + QLocale::system().decimalPoint() + QStringLiteral("5"));
    }

    // While the box of a poll's error is open, no poll runs; after it, polling goes on.
    void noPollWhileAnErrorIsShown()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        std::uint32_t pollsWhileOpen = 0;
        int boxes = 0;
        // Stands in for the error box and runs an event loop as an open box does, which gives a
        // poll that is still active 100 ms in which to run and be counted.
        const ErrorPresenterGuard presenter([&](const QString &, const QString &) {
            ++boxes;
            const std::uint32_t before = PollCount;
            QTest::qWait(100); // the box's own event loop
            pollsWhileOpen += PollCount - before;
        });
        fake::Read failing;
        failing.throws = true;
        // Two failures in a row, so polling has to resume after the first box to meet the second.
        fake::scriptReads({failing, failing});
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        // Two scripted failures cannot bring the count to 5, so further polls must have run after
        // the second box closed.
        QTRY_VERIFY(PollCount >= 5);
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        QCOMPARE(boxes, 2);
        QCOMPARE(pollsWhileOpen, 0u);
    }

    void pollsRunFromTheIdleSlotAndSurviveAnError()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        fake::Read failing;
        failing.throws = true;
        fake::scriptReads({failing, scans(0, 6)});
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        // 1100 is scan 1, channel 0 of the read that follows the failing one, so it appears only
        // if polling went on after the error.
        QTRY_COMPARE(form.ADCDataSG->cell(1, 1), QStringLiteral("1100"));
        QTRY_VERIFY(PollCount >= 2);
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        // Taken after STOP; neither the count nor the label may move while the event loop runs on.
        const std::uint32_t frozen = PollCount;
        const QString label = form.ADCLabel->text();
        QTest::qWait(30);
        QCOMPARE(PollCount, frozen);
        QCOMPARE(form.ADCLabel->text(), label);
        // The entry holds the program's name and the message. Comparing the whole list also shows
        // that the failure was reported once.
        QCOMPARE(shownErrors(), QStringList{QStringLiteral("tst_polling|read failed.")});
    }
};

PANEL_TEST_MAIN(PollingTest)
#include "tst_polling.moc"
