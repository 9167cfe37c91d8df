// SPDX-License-Identifier: MIT
// The window under every style and on every screen it is shown on: captions
// on their frames, children inside them, no text covered, and a name for
// every control that a screen reader says.
#include "FakeDevice.h"
#include "GroupBoxOption.h"
#include "PanelTestMain.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "Unit1.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The style of the rows below for as long as it lives, then the one before.
class StyleForTest {
public:
    explicit StyleForTest(const QString &name) : before_(QApplication::style()->name())
    {
        QApplication::setStyle(QStyleFactory::create(name));
    }
    ~StyleForTest() { QApplication::setStyle(QStyleFactory::create(before_)); }

private:
    QString before_;
};

// The box's frame as the style paints it, alone, over the window's
// background, with how far each of its pixels stands out from that
// background: the largest difference of a colour channel.
struct FrameLines {
    QImage image;
    QColor background;
    // A style may tint the inside of its frame faintly (Fusion does): that
    // is no line. The tint is the difference most pixels have; any part of
    // a line stands out more than that, and its body, not its faint edges
    // (a highlight beside it), at least half as much as its strongest pixel.
    int tint = 0;
    int strongest = 0;

    int contrast(QPoint at) const
    {
        const QRgb pixel = image.pixel(at);
        return std::max({std::abs(qRed(pixel) - background.red()), std::abs(qGreen(pixel) - background.green()),
                         std::abs(qBlue(pixel) - background.blue())});
    }
    bool isLine(QPoint at) const { return contrast(at) > tint; }
    bool isBody(QPoint at) const { return contrast(at) > tint && 2 * contrast(at) >= strongest; }
};

FrameLines frameLines(const QGroupBox *box)
{
    FrameLines lines;
    QStyleOptionGroupBox option = groupBoxOption(box);
    option.subControls = QStyle::SC_GroupBoxFrame;
    lines.background = box->palette().color(QPalette::Window);
    lines.image = QImage(box->size(), QImage::Format_RGB32);
    lines.image.fill(lines.background);
    {
        QPainter painter(&lines.image);
        box->style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, box);
    }
    QHash<int, int> counts;
    for (int y = 0; y < lines.image.height(); ++y)
        for (int x = 0; x < lines.image.width(); ++x) {
            const int contrast = lines.contrast(QPoint(x, y));
            ++counts[contrast];
            lines.strongest = std::max(lines.strongest, contrast);
        }
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > most) {
            most = count.value();
            lines.tint = count.key();
        }
    return lines;
}

// The first pixel inside `rect` of any part of a line, or with `body`
// of a line's body, if any.
std::optional<QPoint> firstInk(const FrameLines &lines, const QRect &rect, bool body = false)
{
    const QRect inside = rect.intersected(lines.image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (body ? lines.isBody(QPoint(x, y)) : lines.isLine(QPoint(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window, shown on `screen` in the style of the moment.
std::unique_ptr<TForm1> shownOn(QScreen *screen)
{
    auto form = std::make_unique<TForm1>();
    form->setScreen(screen);
    form->move(screen->geometry().topLeft() + QPoint(20, 20));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

QString nameOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

} // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

    enum Sheets { WithoutStyleSheets, WithStyleSheets };

    // A row for each style the program may be named to run with and each
    // screen; with several screens, also a window moved from the first
    // screen to each other one after it was shown. With style sheets, a
    // column of the application's style sheet, empty in those rows, and
    // rows on the first screen under sheets that give group boxes a margin.
    void styleAndScreenRows(Sheets sheets = WithoutStyleSheets)
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("movedTo");
        if (sheets == WithStyleSheets)
            QTest::addColumn<QString>("styleSheet");
        const auto row = [&](const QString &name, const QString &style, int screen, int movedTo) -> QTestData & {
            QTestData &data = QTest::newRow(qPrintable(name)) << style << screen << movedTo;
            return sheets == WithStyleSheets ? data << QString() : data;
        };
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (const QString &style : QStyleFactory::keys()) {
            for (int i = 0; i < screens.size(); ++i) {
                const QString scale = QString::number(screens[i]->devicePixelRatio());
                row(style + QStringLiteral(", scale ") + scale, style, i, -1);
                if (i > 0)
                    row(style + QStringLiteral(", moved to scale ") + scale, style, 0, i);
            }
        }
        if (sheets == WithoutStyleSheets)
            return;
        const char *margins[] = {
            "QGroupBox { margin-top: 2ex; }",
            "QGroupBox { margin-top: 2ex; border: 1px solid gray; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 4px; }",
        };
        for (const QString &style : QStyleFactory::keys())
            for (const char *sheet : margins)
                QTest::newRow(qPrintable(style + QStringLiteral(", ") + QLatin1String(sheet)))
                    << style << 0 << -1 << QString::fromLatin1(sheet);
    }

    std::unique_ptr<TForm1> windowOfRow()
    {
        QFETCH(int, screen);
        QFETCH(int, movedTo);
        const QList<QScreen *> screens = QGuiApplication::screens();
        auto form = shownOn(screens[screen]);
        if (form && movedTo >= 0) {
            form->setScreen(screens[movedTo]);
            form->move(screens[movedTo]->geometry().topLeft() + QPoint(20, 20));
            QTest::qWait(50);
        }
        return form;
    }

private Q_SLOTS:
    void init() { fake::reset(); }

    void groupBoxes_data() { styleAndScreenRows(WithStyleSheets); }

    // Each child lies inside its box's contents rectangle, clear of the
    // caption; the frame the style paints crosses neither the caption nor a
    // child, and touches no child: a pixel is left on every side, and the
    // style's layout spacing below the top line.
    void groupBoxes()
    {
        QFETCH(QString, style);
        QFETCH(QString, styleSheet);
        StyleForTest styled(style);
        qApp->setStyleSheet(styleSheet);
        const auto unsheet = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        auto form = windowOfRow();
        QVERIFY(form);
        // Under a style sheet, the radio group: its laid-out items follow the
        // sheet's margin. The boxes of placed children keep the definition's
        // pixels, which a sheet's font may not fit.
        QList<QGroupBox *> boxes{form->RadioGroup1};
        if (styleSheet.isEmpty())
            boxes << form->GroupBox5 << form->GroupBox4;
        for (QGroupBox *box : boxes) {
            FrameLines lines = frameLines(box);
            QVERIFY2(firstInk(lines, box->rect()), qPrintable(box->objectName() + QStringLiteral(": no frame")));
            const QStyleOptionGroupBox option = groupBoxOption(box);
            QRect caption;
            if (!box->title().isEmpty()) {
                caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
                // A style sheet paints its caption with the frame, as it places it.
                if (!styleSheet.isEmpty()) {
                    QPainter eraser(&lines.image);
                    eraser.fillRect(caption, lines.background);
                }
                const auto ink = firstInk(lines, caption);
                QVERIFY2(!ink, qPrintable(QStringLiteral("%1: a frame line at %2,%3 crosses the caption at %4")
                                              .arg(box->objectName()).arg(ink.value_or(QPoint()).x()).arg(ink.value_or(QPoint()).y())
                                              .arg(describe(caption))));
            }
            int spacing = box->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, box);
            if (spacing < 0)
                spacing = box->style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, Qt::Vertical,
                                                      nullptr, box);
            for (QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QString where = box->objectName() + QLatin1Char('/') + child->objectName();
                const QRect place = child->geometry();
                QVERIFY2(box->contentsRect().contains(place),
                         qPrintable(QStringLiteral("%1 at %2 is outside the contents %3")
                                        .arg(where, describe(place), describe(box->contentsRect()))));
                QVERIFY2(!place.intersects(caption), qPrintable(QStringLiteral("%1 at %2 covers the caption at %3")
                                                                    .arg(where, describe(place), describe(caption))));
                // No line's body within a pixel of the child, or within the
                // spacing above it; a faint edge beside a line may be.
                const QRect clear = place.adjusted(-1, -std::max(spacing, 1), 1, 1);
                const auto ink = firstInk(lines, clear, true);
                QVERIFY2(!ink, qPrintable(QStringLiteral("%1 at %2: a frame line at %3,%4 touches it (box %5, contents %6)")
                                              .arg(where, describe(place)).arg(ink.value_or(QPoint()).x())
                                              .arg(ink.value_or(QPoint()).y())
                                              .arg(describe(box->geometry()), describe(box->contentsRect()))));
            }
        }
    }

    void innerBoxStandsAlone_data() { styleAndScreenRows(); }

    // Where the captioned box covers the box of its size, the page shows
    // exactly what it shows with the captioned box standing alone in that
    // place: no line of the outer box, no patch of another shade.
    void innerBoxStandsAlone()
    {
        QFETCH(QString, style);
        StyleForTest styled(style);
        auto form = windowOfRow();
        QVERIFY(form);
        QGroupBox *outer = form->GroupBox3;
        QGroupBox *inner = form->GroupBox5;
        QCOMPARE(inner->geometry(), outer->rect());
        const QRect place = outer->geometry();
        const auto shown = [&] {
            const QPoint onTabs = form->TabSheet3->mapTo(form->PageControl1, place.topLeft());
            return form->PageControl1->grab(QRect(onTabs, place.size())).toImage();
        };
        const QImage covering = shown();
        // Alone, it is a box as a page's boxes are: its frame and caption on the page.
        inner->setAutoFillBackground(false);
        inner->setParent(form->TabSheet3);
        inner->setGeometry(place);
        inner->show();
        outer->hide();
        QCOMPARE(inner->geometry(), place);
        QVERIFY(covering == shown());
    }

    void childrenKeepTheirPlaces_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("label");
        for (const QString &style : QStyleFactory::keys())
            for (const char *label : {"Label9", "Label12", "Label17"})
                QTest::newRow(qPrintable(style + QStringLiteral(", ") + QLatin1String(label)))
                    << style << QString::fromLatin1(label);
    }

    // A label's caption made wider and narrower in turn moves no other
    // child of its box; the label keeps its right edge within the box's
    // room, and stands where it stood once its caption is back.
    void childrenKeepTheirPlaces()
    {
        QFETCH(QString, style);
        QFETCH(QString, label);
        StyleForTest styled(style);
        auto form = shownOn(QGuiApplication::primaryScreen());
        QVERIFY(form);
        auto *moved = form->findChild<TLabel *>(label);
        QVERIFY(moved);
        auto *box = qobject_cast<TGroupBox *>(moved->parentWidget());
        QVERIFY(box);
        const auto places = [&] {
            QStringList all;
            for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (child != moved)
                    all << child->objectName() + QLatin1Char(' ') + describe(child->geometry());
            return all;
        };
        const QStringList before = places();
        const QString caption = moved->text();
        const QRect first = moved->geometry();
        const QRect room = box->roomForChildren();
        for (const QString &text : {caption + QStringLiteral(" and a good deal wider"), caption.left(1),
                                    caption + QStringLiteral(" wider"), caption}) {
            moved->setText(text);
            QCoreApplication::processEvents();
            QCOMPARE(places(), before);
            const QRect now = moved->geometry();
            QCOMPARE(now.left(), std::max(room.left(), first.right() + 1 - now.width()));
            QCOMPARE(now.top(), first.top());
        }
        QCOMPARE(moved->geometry(), first);
    }

    void captionsClear_data() { styleAndScreenRows(); }

    // No label's text meets another control, and two labels side by side
    // keep at least a pixel between them, in the fonts of this platform.
    void captionsClear()
    {
        QFETCH(QString, style);
        StyleForTest styled(style);
        auto form = windowOfRow();
        QVERIFY(form);
        for (const QWidget *page : {static_cast<QWidget *>(form->TabSheet3), static_cast<QWidget *>(form->TabSheet4),
                                    static_cast<QWidget *>(form->ScrollBox1Contents)}) {
            for (QLabel *label : page->findChildren<QLabel *>()) {
                const QRect text = label->geometry();
                QVERIFY2(label->sizeHint().width() <= text.width(), qPrintable(label->objectName()));
                const auto siblings = label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
                for (const QWidget *other : siblings) {
                    if (other == label || other->isHidden())
                        continue;
                    const QRect clear = qobject_cast<const QLabel *>(other) ? text.adjusted(-1, 0, 1, 0) : text;
                    QVERIFY2(!clear.intersects(other->geometry()),
                             qPrintable(QStringLiteral("\"%1\" at %2 meets %3 at %4")
                                            .arg(label->text(), describe(text), other->objectName(),
                                                 describe(other->geometry()))));
                }
            }
        }
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const char *bits[][2] = {{"CheckBox1", "C1"}, {"CheckBox2", "C2"}, {"C3", "C3"}, {"C4", "C4"},
                                 {"L1", "L1"},        {"L2", "L2"},        {"L3", "L3"}, {"L4", "L4"}};
        for (const auto &bit : bits)
            QTest::newRow(bit[0]) << QString::fromLatin1(bit[0]) << QString::fromLatin1(bit[1]);
        QTest::newRow("Edit1") << "Edit1" << "Start Phase";
        QTest::newRow("Edit2") << "Edit2" << "Stop Phase";
        QTest::newRow("ScanRateEdit") << "ScanRateEdit" << "Scan Rate";
        QTest::newRow("Edit5") << "Edit5" << "Actual Hz";
        QTest::newRow("Edit4") << "Edit4" << "Samples/Window";
        QTest::newRow("scan table") << "ADCDataSG" << "ADC Data";
        QTest::newRow("log") << "Memo1" << "Log";
    }

    // What a screen reader says for each control, read through the window's
    // own accessibility interfaces.
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        TForm1 form;
        auto *widget = form.findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(nameOf(widget), name);
    }

    // The status label's caption changes with every poll; the table's name does not.
    void spinnerArrowsAndTheTableKeepTheirNames()
    {
        TForm1 form;
        for (TUpDown *spinner : {form.UpDown1, form.UpDown2, form.UpDown3, form.UpDown4}) {
            QCOMPARE(nameOf(spinner->upButton()), QStringLiteral("Up"));
            QCOMPARE(nameOf(spinner->downButton()), QStringLiteral("Down"));
        }
        form.ADCLabel->setText(QStringLiteral("10:00:00 7polls"));
        QCOMPARE(nameOf(form.ADCDataSG), QStringLiteral("ADC Data"));
    }
};

PANEL_TEST_MAIN(WindowLookTest)
#include "tst_windowlook.moc"
