// SPDX-License-Identifier: MIT
// A counting label's caption, painted as a glyph run, has the pixels a plain
// QLabel of the same caption, font, size and palette paints, the first time
// and the times after, when its glyphs are copied: in fonts of
// three families and several sizes, under every style, in an active and an
// inactive window; and where it is painted as QLabel paints it (disabled,
// under a style sheet, right to left, with a mnemonic's '&'), so too.
#include "TLabel.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

struct StyleGuard {
    ~StyleGuard()
    {
        qApp->setStyleSheet(QString());
        if (QApplication::style()->name() != style)
            QApplication::setStyle(QStyleFactory::create(style));
    }
    const QString style = QApplication::style()->name();
};

// A counting label and a plain one beside it, of the same caption and font.
struct Pair {
    Pair(const QFont &font, const QString &caption)
    {
        ours = new TLabel(&window);
        theirs = new QLabel(&window);
        for (QLabel *label : {static_cast<QLabel *>(ours), theirs}) {
            label->setFont(font);
            label->setTextFormat(Qt::PlainText);
        }
        ours->setKeepsWidthForDigits(true);
        ours->setText(caption);
        theirs->setText(caption);
        theirs->setFixedSize(ours->size());
        ours->move(10, 10);
        theirs->move(10, ours->height() + 20);
        window.resize(ours->width() + 40, 2 * ours->height() + 40);
    }
    // Both as the window paints them, round after round: the first paint
    // learns the caption's glyphs, the later ones copy them. The window is
    // painted whole, as on the screen, where the line of glyphs reaches
    // past the label's edges.
    void compareRounds()
    {
        for (int round = 0; round < 3; ++round) {
            const QImage all = window.grab().toImage();
            QCOMPARE(all.copy(ours->geometry()), all.copy(theirs->geometry()));
        }
    }
    QWidget window;
    TLabel *ours;
    QLabel *theirs;
};

} // namespace

class TLabelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionAsQLabelPaintsIt_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("style");
        for (const QString &style : QStyleFactory::keys())
            for (const QString &family : {QString(), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono")})
                for (const qreal points : {7.0, 9.0, 11.5})
                    QTest::addRow("%s, %s %g pt", qPrintable(style), family.isEmpty() ? "the application's font" : qPrintable(family),
                                  points)
                        << family << points << style;
    }

    void captionAsQLabelPaintsIt()
    {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(QString, style);
        const StyleGuard guard;
        QApplication::setStyle(QStyleFactory::create(style));
        QFont font = QApplication::font();
        if (!family.isEmpty())
            font.setFamily(family);
        font.setPointSizeF(points);
        for (const QString &caption :
             {QStringLiteral("12:34:56 1polls"), QStringLiteral("03:14:05 123456polls"), QStringLiteral("ADC Data")}) {
            Pair pair(font, caption);
            pair.compareRounds();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The caption in the window's state's colours, and where QLabel's own
    // painting is left to paint it.
    void statesAndSettings_data()
    {
        QTest::addColumn<QString>("setting");
        for (const char *setting : {"active", "inactive", "disabled", "style sheet", "right to left", "mnemonic"})
            QTest::newRow(setting) << QString::fromLatin1(setting);
    }

    void statesAndSettings()
    {
        QFETCH(QString, setting);
        const StyleGuard guard;
        const QString caption = setting == QLatin1String("mnemonic") ? QStringLiteral("A&DC 5polls")
                                                                     : QStringLiteral("12:34:56 5polls");
        Pair pair(QApplication::font(), caption);
        QPalette palette = pair.window.palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 160));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(160, 0, 0));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 160, 0));
        pair.window.setPalette(palette);
        QWidget other;
        other.move(400, 0);
        other.resize(50, 50);
        pair.window.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
        if (setting == QLatin1String("active")) {
            pair.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&pair.window));
        } else if (setting == QLatin1String("inactive")) {
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (setting == QLatin1String("disabled")) {
            pair.window.setEnabled(false);
        } else if (setting == QLatin1String("style sheet")) {
            pair.window.setStyleSheet(QStringLiteral("QLabel { color: rgb(120, 60, 0); }"));
        } else if (setting == QLatin1String("right to left")) {
            pair.window.setLayoutDirection(Qt::RightToLeft);
        }
        pair.compareRounds();
    }
};

QTEST_MAIN(TLabelTest)
#include "tst_tlabel.moc"
