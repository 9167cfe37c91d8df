// SPDX-License-Identifier: MIT
// Children kept at their defined places on a plain widget: a label that
// names a field keeps its right edge as its caption grows and shrinks,
// other children keep their top-left corners, and a room smaller than the
// definition's moves them all together.
#include "DefinedPlaces.h"
#include "TLabel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// A page with a named field, a label naming it and a label naming nothing,
// shown, in the definition's places.
struct Page {
    QWidget widget;
    TLabel *named = new TLabel(&widget);
    QLineEdit *field = new QLineEdit(&widget);
    TLabel *plain = new TLabel(&widget);

    Page()
    {
        widget.resize(320, 120);
        named->setGeometry(80, 40, 80, 13);
        named->setBuddy(field);
        field->setGeometry(170, 36, 100, 21);
        plain->setGeometry(20, 80, 60, 13);
        named->setText(QStringLiteral("Scan Rate"));
        plain->setText(QStringLiteral("Channels"));
    }
};

// Room that starts `lacking` pixels right of and below the page's corner.
class Narrowed final : public DefinedPlaces {
public:
    Narrowed(QWidget *container, int lacking, const QWidget *left)
        : DefinedPlaces(container), lacking_(lacking), left_(left)
    {
    }

protected:
    QRect room() const override { return container()->rect().adjusted(lacking_, lacking_, 0, 0); }
    bool takesPart(const QWidget *child) const override { return child != left_; }

private:
    int lacking_;
    const QWidget *left_;
};

} // namespace

class DefinedPlacesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever the caption, the named label ends a pixel before x 160, where
    // the definition ends it; the other label starts where it is defined.
    void captionsKeepTheirEdges_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("shorter") << QStringLiteral("Hz");
        QTest::newRow("longer") << QStringLiteral("Scans each second");
    }

    void captionsKeepTheirEdges()
    {
        QFETCH(QString, caption);
        Page page;
        (new DefinedPlaces(&page.widget))->place();
        page.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
        page.named->setText(caption);
        page.plain->setText(caption);
        QCOMPARE(page.named->width(), page.named->sizeHint().width());
        QCOMPARE(page.named->geometry().right(), 159);
        QCOMPARE(page.named->y(), 40);
        QCOMPARE(page.plain->pos(), QPoint(20, 80));
        QCOMPARE(page.field->pos(), QPoint(170, 36));
    }

    // A page not yet shown has its labels placed when asked, and again as
    // soon as it is shown after a caption changed.
    void aHiddenPageIsPlacedWhenAskedAndWhenShown()
    {
        Page page;
        auto *places = new DefinedPlaces(&page.widget);
        places->place();
        QCOMPARE(page.named->geometry().right(), 159);
        page.named->setText(QStringLiteral("Scans each second"));
        page.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
        QCOMPARE(page.named->geometry().right(), 159);
    }

    // With 90 pixels lacking above and left of the room, every child taking
    // part moves by the 10 and 54 that its first column and row lack; the
    // child left out stays, and a label grown past the room's left edge
    // starts at it.
    void aSmallerRoomMovesThemTogether()
    {
        Page page;
        (new Narrowed(&page.widget, 90, page.plain))->place();
        QCOMPARE(page.field->pos(), QPoint(180, 90));
        QCOMPARE(page.named->geometry().right(), 169);
        QCOMPARE(page.named->y(), 94);
        QCOMPARE(page.plain->pos(), QPoint(20, 80));
        page.named->setText(QStringLiteral("A caption far wider than the room before the field"));
        page.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.widget));
        QCOMPARE(page.named->x(), 90);
    }
};

QTEST_MAIN(DefinedPlacesTest)
#include "tst_definedplaces.moc"
