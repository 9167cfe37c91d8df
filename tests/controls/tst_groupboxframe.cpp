// SPDX-License-Identifier: MIT
// Where a style paints a group box's frame lines, measured alone on plain
// group boxes: borders that style sheets set to known widths, a style's flat
// box with its one line, and captions in fonts of two sizes.
#include "GroupBoxFrame.h"
#include "GroupBoxOption.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

struct Box : QGroupBox {
    using QGroupBox::QGroupBox;

    QMargins insets() const { return groupBoxFrameInsets(this, groupBoxOption(this)); }
};

std::unique_ptr<Box> boxOf(const QString &title, QSize size, const QString &styleSheet = QString())
{
    auto box = std::make_unique<Box>(title);
    box->setStyleSheet(styleSheet);
    box->resize(size);
    box->ensurePolished();
    return box;
}

} // namespace

class GroupBoxFrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    // A border of known widths lies that far inside the sheet's margin.
    void styleSheetBorders_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QMargins>("insets");
        QTest::newRow("1 px") << "QGroupBox { border: 1px solid black; margin: 0px; }" << QMargins(1, 1, 1, 1);
        QTest::newRow("each side its own")
            << "QGroupBox { border-style: solid; border-color: black; border-width: 1px 2px 3px 4px; margin: 0px; }"
            << QMargins(4, 1, 2, 3);
        QTest::newRow("no border") << "QGroupBox { border: none; margin: 0px; }" << QMargins(0, 0, 0, 0);
    }

    void styleSheetBorders()
    {
        QFETCH(QString, styleSheet);
        QFETCH(QMargins, insets);
        for (const QSize size : {QSize(120, 80), QSize(301, 157)}) {
            const auto box = boxOf(QString(), size, styleSheet);
            QCOMPARE(box->insets(), insets);
        }
    }

    // A flat box in the Windows style has a top line alone: no inset where
    // no line is.
    void flatBoxHasATopLineAlone()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        const auto box = boxOf(QString(), QSize(160, 100));
        box->setFlat(true);
        const QMargins insets = box->insets();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY2(insets.top() > 0, qPrintable(QString::number(insets.top())));
        QCOMPARE(insets.left(), 0);
        QCOMPARE(insets.right(), 0);
        QCOMPARE(insets.bottom(), 0);
    }

    // Fusion's top line sits below the caption: a larger font puts it
    // lower, and a box measured before in the smaller font does not stand
    // in for it. The desktop's own font scales where a default one may not
    // (under Wine "Sans Serif" is a bitmap font of one size).
    void captionFontMovesTheTopLine()
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        const auto small = boxOf(QStringLiteral("Digital Outputs"), QSize(200, 120));
        font.setPixelSize(10);
        small->setFont(font);
        const auto large = boxOf(QStringLiteral("Digital Outputs"), QSize(200, 120));
        font.setPixelSize(30);
        large->setFont(font);
        const int grown = large->fontMetrics().height() - small->fontMetrics().height();
        if (grown < 15)
            QSKIP(qPrintable(QStringLiteral("the font %1 grows by %2 pixels only from 10 to 30: nothing to tell apart")
                                 .arg(font.family())
                                 .arg(grown)));
        const int smallTop = small->insets().top();
        const int largeTop = large->insets().top();
        QVERIFY2(largeTop >= smallTop + 15, qPrintable(QStringLiteral("%1 then %2").arg(smallTop).arg(largeTop)));
        QCOMPARE(small->insets().left(), large->insets().left());
    }
};

QTEST_MAIN(GroupBoxFrameTest)
#include "tst_groupboxframe.moc"
