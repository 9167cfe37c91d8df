// What a scan cell shows: a number too wide for its cell shortened as a
// spreadsheet shortens it, painted with the same pixels as the style paints
// that shortened text, in every state of the cell, with the whole number as
// its tooltip; the cell's own text unchanged.
#include "FakeDevice.h"
#include "InkBox.h"
#include "NumberFit.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// A cell's whole square in the viewport, its grid lines on the right and bottom included.
QRect cellRect(const TForm1 &form, int row, int column)
{
    const QTableView *table = form.ADCDataSG;
    return QRect(table->columnViewportPosition(column), table->rowViewportPosition(row), table->columnWidth(column),
                 table->rowHeight(row));
}

QImage viewportImage(TForm1 &form)
{
    return form.ADCDataSG->viewport()->grab().toImage();
}

// The style's margin on each side of an item's text.
int textMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// The column as wide as its grid line, the style's text margins and
// `roomFor` drawn in the view's font, to the next whole pixel.
int columnWidthFor(const TForm1 &form, const QString &roomFor)
{
    const qreal text = QFontMetricsF(form.ADCDataSG->font()).horizontalAdvance(roomFor);
    return static_cast<int>(std::ceil(text)) + 2 * textMargin(form.ADCDataSG) + 1;
}

} // namespace

class ScanCellsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    // The rules, with every character as wide as the next and "#" as wide as
    // `mark` of them: a room of `room` characters.
    void fit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qreal>("mark");
        QTest::newRow("fits") << "1.25" << 8 << "1.25" << 1.0;
        QTest::newRow("fits exactly") << "0.3333" << 6 << "0.3333" << 1.0;
        QTest::newRow("long fraction") << "0.333333333333333" << 8 << "0.333333" << 1.0;
        QTest::newRow("exponent, long mantissa") << "5.275445E-5" << 9 << "5.2754E-5" << 1.0;
        QTest::newRow("negative exponent, sign kept") << "-1.52587890625E-5" << 9 << "-1.525E-5" << 1.0;
        QTest::newRow("separator goes with the last digit") << "12345.678" << 6 << "12345" << 1.0;
        QTest::newRow("exponent's mantissa to one digit") << "2.5E15" << 5 << "2E15" << 1.0;
        QTest::newRow("large exponent") << "1.79769313486232E308" << 7 << "1.7E308" << 1.0;
        QTest::newRow("integer part too wide") << "123456789012345" << 8 << "########" << 1.0;
        QTest::newRow("negative integer too wide") << "-12345678" << 8 << "########" << 1.0;
        QTest::newRow("exponent too wide") << "1.5E-300" << 5 << "#####" << 1.0;
        QTest::newRow("narrowed to one mark") << "25" << 1 << "#" << 1.0;
        QTest::newRow("narrowed to nothing") << "25" << 0 << "" << 1.0;
        QTest::newRow("comma separator") << "0,123456" << 4 << "0,12" << 1.0;
        QTest::newRow("not a number") << "channel 15" << 4 << "channel 15" << 1.0;
        QTest::newRow("empty") << "" << 0 << "" << 1.0;
        QTest::newRow("mark of no width") << "123456789" << 4 << "#" << 0.0;
        QTest::newRow("mark of negative width") << "123456789" << 4 << "#" << -1.0;
        QTest::newRow("mark wider than the room") << "123456789" << 4 << "" << 5.0;
    }

    void fit()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, shown);
        QFETCH(qreal, mark);
        QCOMPARE(fitNumber(text, room, [&](QStringView s) { return s.size() - s.count(u'#') + s.count(u'#') * mark; }),
                 shown);
    }

    // In a cell as wide as `roomFor`: what the cell shows and its tooltip,
    // plain and selected with the focus, against the style painting `shown`.
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("roomFor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "-0.0001" << "-0.00012" << "-0.0001";
        QTest::newRow("long fraction") << "-1.23456789012345" << "-1.2345" << "-1.2345";
        QTest::newRow("exponent") << "5.275445E-5" << "5.2754E-5" << "5.2754E-5";
        QTest::newRow("separator dropped") << "12345.678" << "12345" << "12345";
        QTest::newRow("integer part too wide") << "123456789012345" << "#####" << "#####";
    }

    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QString, roomFor);
        QFETCH(QString, shown);
        TForm1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTableView *table = form.ADCDataSG;
        table->setColumnWidth(2, columnWidthFor(form, roomFor));
        const QRect cell = cellRect(form, 2, 2);
        const QModelIndex index = table->model()->index(2, 2);
        // The cell plain, selected, and selected as the current cell, which has the focus.
        const auto inEachState = [&] {
            QList<QImage> images;
            table->setCurrentIndex(table->model()->index(0, 0));
            table->clearSelection();
            images << viewportImage(form).copy(cell);
            table->selectionModel()->select(index, QItemSelectionModel::Select);
            images << viewportImage(form).copy(cell);
            table->setCurrentIndex(index);
            images << viewportImage(form).copy(cell);
            return images;
        };
        form.setCell(2, 3, text);
        const QList<QImage> ours = inEachState();
        QCOMPARE(form.cell(2, 3), text);

        // The text stays inside the cell, its margins and grid lines.
        const QRect ink = inkIn(ours.front(), ours.front().rect());
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() >= textMargin(table) - 1 && ink.right() <= cell.width() - 1 - textMargin(table),
                 qPrintable(QStringLiteral("ink %1 to %2 in %3").arg(ink.left()).arg(ink.right()).arg(cell.width())));

        // The style painting the shortened text, with the view's own grid lines.
        table->setItemDelegate(new QStyledItemDelegate(table));
        table->setShowGrid(true);
        form.setCell(2, 3, shown);
        const QList<QImage> styled = inEachState();
        QCOMPARE(ours[0], styled[0]);
        QCOMPARE(ours[1], styled[1]);
        QCOMPARE(ours[2], styled[2]);
    }

    // The whole number is the tooltip of a cell that shows less of it.
    void tooltip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("shortened") << "-1.52587890625E-5" << "-1.52587890625E-5";
        QTest::newRow("whole") << "-0.0001" << "";
    }

    void tooltip()
    {
        QFETCH(QString, text);
        QFETCH(QString, tooltip);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setCell(2, 3, text);
        const QPoint centre = cellRect(form, 2, 2).center();
        QHelpEvent help(QEvent::ToolTip, centre, form.ADCDataSG->viewport()->mapToGlobal(centre));
        QCoreApplication::sendEvent(form.ADCDataSG->viewport(), &help);
        QCOMPARE(QToolTip::text(), tooltip);
        QToolTip::hideText();
    }

    // A value that fits at the defined width is shortened once the user
    // narrows its column, and whole again once it is widened.
    void followsTheColumnWidth()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setCell(3, 1, QStringLiteral("0.0625"));
        const QRect wide = cellRect(form, 0, 3);
        const QRect wideInk = inkIn(viewportImage(form), wide);
        form.ADCDataSG->setColumnWidth(3, columnWidthFor(form, QStringLiteral("0.06")));
        const QRect narrow = cellRect(form, 0, 3);
        const QRect narrowInk = inkIn(viewportImage(form), narrow);
        QVERIFY(narrowInk.width() < wideInk.width());
        QVERIFY(narrowInk.right() < narrow.right() - textMargin(form.ADCDataSG));
        form.ADCDataSG->setColumnWidth(3, wide.width());
        QCOMPARE(inkIn(viewportImage(form), wide), wideInk);
    }
};

PANEL_TEST_MAIN(ScanCellsTest)
#include "tst_scancells.moc"
