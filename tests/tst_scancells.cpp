// The scan table's own cell painting: text where the style would put it,
// the same pixels whether drawn from an image or as a glyph run, grid lines
// on every cell's right and bottom edge, and the style's own painting for
// selected cells.
#include "FakeDevice.h"
#include "InkBox.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QStyledItemDelegate>

namespace {

// A cell's whole square in the viewport, its grid lines on the right and bottom included.
QRect cellRect(const TForm1 &form, int row, int column)
{
    const QTableWidget *table = form.ADCDataSG;
    return QRect(table->columnViewportPosition(column), table->rowViewportPosition(row), table->columnWidth(column),
                 table->rowHeight(row));
}

// The table as the style paints it: its standard cells and its own grid.
void paintByStyle(TForm1 &form)
{
    form.ADCDataSG->setItemDelegate(new QStyledItemDelegate(form.ADCDataSG));
    form.ADCDataSG->setShowGrid(true);
}

QImage viewportImage(TForm1 &form)
{
    return form.ADCDataSG->viewport()->grab().toImage();
}

} // namespace

class ScanCellsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << "-1.23456789012345";
        QTest::newRow("exponent") << "5.27544501234E-5";
        QTest::newRow("short") << "5";
        QTest::newRow("empty") << "";
    }

    void cells()
    {
        QFETCH(QString, text);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setCell(2, 3, text);
        const QRect cell = cellRect(form, 2, 2);
        const QRect inside = cell.adjusted(0, 0, -2, -2);
        const QImage ours = viewportImage(form);

        // On a plain background the cell is drawn from an image of its text,
        // otherwise as a glyph run: the pixels are the same. Here the same
        // colour as a texture is not a plain background.
        const QPalette plain = form.ADCDataSG->palette();
        QPalette textured = plain;
        QImage swatch(8, 8, QImage::Format_RGB32);
        swatch.fill(plain.color(QPalette::Base));
        textured.setBrush(QPalette::Base, QBrush(swatch));
        form.ADCDataSG->setPalette(textured);
        QCOMPARE(viewportImage(form).copy(cell), ours.copy(cell));
        form.ADCDataSG->setPalette(plain);

        // The same cell as the style paints it, with the view's own grid.
        paintByStyle(form);
        const QImage styled = viewportImage(form);
        for (const QPoint &onGrid : {QPoint(cell.right(), cell.center().y()), QPoint(cell.center().x(), cell.bottom())})
            QCOMPARE(ours.pixelColor(onGrid), styled.pixelColor(onGrid));
        const QRect oursInk = inkIn(ours, inside);
        const QRect styledInk = inkIn(styled, inside);
        QCOMPARE(oursInk.isEmpty(), text.isEmpty());
        if (text.isEmpty())
            return;
        QVERIFY2(std::abs(oursInk.left() - styledInk.left()) <= 1, qPrintable(QString::number(oursInk.left())));
        QVERIFY2(std::abs(oursInk.center().y() - styledInk.center().y()) <= 1,
                 qPrintable(QString::number(oursInk.center().y())));
        QVERIFY(oursInk.right() <= cell.right() - 1);
    }

    void selectedCellIsPaintedByTheStyle()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setCell(2, 3, QStringLiteral("7"));
        form.ADCDataSG->setCurrentCell(2, 2);
        const QRect cell = cellRect(form, 2, 2);
        const QImage ours = viewportImage(form).copy(cell);
        paintByStyle(form);
        QCOMPARE(ours, viewportImage(form).copy(cell));
    }
};

PANEL_TEST_MAIN(ScanCellsTest)
#include "tst_scancells.moc"
