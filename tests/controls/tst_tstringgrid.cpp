// SPDX-License-Identifier: MIT
// The scan table alone: its cells in its own numbering (row 0 the heading
// row, shown as the header), a write that changes nothing reported as
// such, a new size emptying it once it is next written, a batch's cells
// announced at its end and repainted alone; and its painting, shortcuts
// and all, the pixels of a plain QTableView showing the same texts under
// every style, with and without a style sheet, left to right and right to
// left, with cells written inside a batch, and with alternating, selected,
// current, hidden and disabled cells and the pointer over one; a text with a
// line break among them.
#include "PaintWatch.h"
#include "TStringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <memory>
#include <utility>

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 5; // the heading row counted

// Numbers, and in the last cell a text with a line break, which a view
// shows as a line separator.
QString textOf(int column, int row)
{
    if (column == kColumns - 1 && row == kRows - 1)
        return QStringLiteral("two\nlines");
    return row == 0 ? QStringLiteral("H%1").arg(column) : QStringLiteral("%1.%2").arg(column).arg(row * 7);
}

void shape(QTableView *view)
{
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->verticalHeader()->hide();
    view->resize(260, 160);
}

std::unique_ptr<TStringGrid> gridOfTexts(bool batched)
{
    auto grid = std::make_unique<TStringGrid>();
    grid->setColCount(kColumns);
    grid->setRowCount(kRows);
    shape(grid.get());
    grid->show();
    std::unique_ptr<TStringGrid::Batch> batch(batched ? new TStringGrid::Batch(grid.get()) : nullptr);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            grid->setCell(column, row, textOf(column, row));
    return grid;
}

struct PlainTable {
    QStandardItemModel model{kRows - 1, kColumns};
    QTableView view;

    PlainTable()
    {
        for (int column = 0; column < kColumns; ++column) {
            model.setHorizontalHeaderItem(column, new QStandardItem(textOf(column, 0)));
            for (int row = 1; row < kRows; ++row)
                model.setItem(row - 1, column, new QStandardItem(textOf(column, row)));
        }
        view.setModel(&model);
        shape(&view);
        view.show();
    }
};

// What a view shows besides its texts.
enum class Setup { Plain, Alternating, SelectedAndCurrent, Hidden, Disabled, UnderMouse };

void prepare(QTableView *view, Setup setup)
{
    const QAbstractItemModel *model = view->model();
    switch (setup) {
    case Setup::Plain:
        break;
    case Setup::Alternating:
        view->setAlternatingRowColors(true);
        break;
    case Setup::SelectedAndCurrent:
        view->selectionModel()->select(model->index(0, 1), QItemSelectionModel::Select);
        view->selectionModel()->setCurrentIndex(model->index(2, 2), QItemSelectionModel::Select);
        break;
    case Setup::Hidden:
        view->setAlternatingRowColors(true);
        view->setColumnHidden(1, true);
        view->setRowHidden(1, true);
        break;
    case Setup::Disabled:
        view->setEnabled(false);
        break;
    case Setup::UnderMouse:
    {
        // The pointer moved over a cell, as the view hears of it.
        const QPoint at = view->visualRect(model->index(1, 1)).center();
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        break;
    }
    }
}

// The second of two paintings, which copies what the first one left; in
// the active window, with the focus, for the setup that shows the focus.
QImage painted(QWidget *widget, Setup setup)
{
    if (setup == Setup::SelectedAndCurrent) {
        widget->activateWindow();
        if (!QTest::qWaitForWindowActive(widget))
            return {};
        widget->setFocus();
        if (!widget->hasFocus())
            return {};
    }
    widget->grab();
    return widget->grab().toImage();
}

struct SettingsGuard {
    ~SettingsGuard()
    {
        qApp->setStyleSheet(QString());
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::setStyle(QStyleFactory::create(style));
    }
    const QString style = QApplication::style()->name();
};

} // namespace

Q_DECLARE_METATYPE(Setup)

class TStringGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cells()
    {
        TStringGrid grid;
        grid.setColCount(kColumns);
        grid.setRowCount(kRows);
        QVERIFY(grid.setCell(1, 0, QStringLiteral("V")));
        QVERIFY(!grid.setCell(1, 0, QStringLiteral("V")));
        QVERIFY(grid.setCell(2, 4, QStringLiteral("0.5")));
        QCOMPARE(grid.cell(1, 0), QStringLiteral("V"));
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("V"));
        QCOMPARE(grid.model()->rowCount(), kRows - 1);
        QCOMPARE(grid.model()->index(3, 2).data().toString(), QStringLiteral("0.5"));
        // A cell written again over a longer text and over a shorter one; a
        // text read from it before stays as it was read.
        const QString read = grid.cell(2, 4);
        QVERIFY(grid.setCell(2, 4, QStringLiteral("-12.25")));
        QVERIFY(grid.setCell(2, 4, QStringLiteral("7")));
        QCOMPARE(grid.cell(2, 4), QStringLiteral("7"));
        QCOMPARE(read, QStringLiteral("0.5"));
        for (const QPoint outside : {QPoint(kColumns, 1), QPoint(0, kRows), QPoint(-1, 0), QPoint(0, -1)}) {
            QVERIFY(!grid.setCell(outside.x(), outside.y(), QStringLiteral("x")));
            QCOMPARE(grid.cell(outside.x(), outside.y()), QString());
        }
        // The new size is taken when the grid is next written.
        grid.setRowCount(kRows + 1);
        QVERIFY(grid.setCell(0, 1, QStringLiteral("0")));
        QCOMPARE(grid.cell(2, 4), QString());
        QCOMPARE(grid.model()->rowCount(), kRows);
    }

    // Cells written in a batch are announced when it ends, in one notice
    // for the range that holds them (where no assistive technology
    // listens, as here).
    void batchIsAnnouncedAtItsEnd()
    {
        const auto grid = gridOfTexts(false);
        const QAbstractItemModel *model = grid->model();
        QSignalSpy announced(model, &QAbstractItemModel::dataChanged);
        {
            const TStringGrid::Batch batch(grid.get());
            QVERIFY(grid->setCell(2, 1, QStringLiteral("a")));
            QVERIFY(grid->setCell(0, 3, QStringLiteral("b")));
            QVERIFY(!grid->setCell(0, 3, QStringLiteral("b")));
            QCOMPARE(grid->cell(2, 1), QStringLiteral("a"));
            QCOMPARE(announced.count(), 0);
        }
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced[0][0].toModelIndex(), model->index(0, 0));
        QCOMPARE(announced[0][1].toModelIndex(), model->index(2, 2));
    }

    // A batch repaints the areas of the cells it wrote, as the view gives
    // them, and nothing else: with the view's own grid (a style sheet) and
    // with a row and a column hidden too.
    void batchRepaintsItsCellsAlone_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("usual") << QString() << false;
        QTest::newRow("the view's grid") << QStringLiteral("QTableView { gridline-color: rgb(200, 0, 0); }") << false;
        QTest::newRow("a row and a column hidden") << QString() << true;
    }

    void batchRepaintsItsCellsAlone()
    {
        QFETCH(QString, styleSheet);
        QFETCH(bool, hidden);
        SettingsGuard guard;
        qApp->setStyleSheet(styleSheet);
        const auto grid = gridOfTexts(false);
        if (hidden) {
            grid->setColumnHidden(1, true);
            grid->setRowHidden(2, true);
        }
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QTest::qWait(20);
        QRegion painted;
        PaintWatch watch(grid->viewport(), painted);
        const QPoint written[] = {{0, 1}, {2, 1}, {1, 2}, {2, 3}, {0, 4}};
        QRegion cells;
        {
            const TStringGrid::Batch batch(grid.get());
            for (const QPoint &at : written) {
                QVERIFY(grid->setCell(at.x(), at.y(), QStringLiteral("w")));
                cells += grid->visualRect(grid->model()->index(at.y() - 1, at.x()));
            }
        }
        QTRY_VERIFY(!painted.isEmpty());
        QCOMPARE(painted, cells.intersected(grid->viewport()->rect()));
    }

    void paintsAsAPlainTable_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("batched");
        QTest::addColumn<Setup>("setup");
        const std::pair<const char *, Setup> setups[] = {
            {"alternating rows", Setup::Alternating},
            {"a cell selected, another current with the focus", Setup::SelectedAndCurrent},
            {"alternating rows, a row and a column hidden", Setup::Hidden},
            {"disabled", Setup::Disabled},
            {"the pointer over a cell", Setup::UnderMouse},
        };
        for (const QString &style : QStyleFactory::keys()) {
            QTest::addRow("%s", qPrintable(style)) << style << QString() << false << false << Setup::Plain;
            QTest::addRow("%s, right to left", qPrintable(style)) << style << QString() << true << false << Setup::Plain;
            QTest::addRow("%s, in a batch", qPrintable(style)) << style << QString() << false << true << Setup::Plain;
            QTest::addRow("%s, style sheet", qPrintable(style))
                << style << QStringLiteral("QTableView { gridline-color: rgb(200, 0, 0); }") << false << false
                << Setup::Plain;
            for (const auto &[name, setup] : setups)
                QTest::addRow("%s, %s", qPrintable(style), name) << style << QString() << false << false << setup;
        }
    }

    void paintsAsAPlainTable()
    {
        QFETCH(QString, style);
        QFETCH(QString, styleSheet);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, batched);
        SettingsGuard guard;
        QApplication::setStyle(QStyleFactory::create(style));
        qApp->setStyleSheet(styleSheet);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        PlainTable plain;
        const auto grid = gridOfTexts(batched);
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QVERIFY(QTest::qWaitForWindowExposed(&plain.view));
        QFETCH(Setup, setup);
        prepare(grid.get(), setup);
        prepare(&plain.view, setup);
        const QImage gridImage = painted(grid.get(), setup);
        const QImage plainImage = painted(&plain.view, setup);
        QVERIFY(!gridImage.isNull() && !plainImage.isNull());
        QCOMPARE(gridImage, plainImage);
    }
};

QTEST_MAIN(TStringGridTest)
#include "tst_tstringgrid.moc"
