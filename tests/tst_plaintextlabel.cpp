// The status label's own caption painting: text where QLabel puts it, and
// QLabel's own painting for what it does not draw itself.
#include "InkBox.h"
#include "PanelTestMain.h"
#include "PlainTextLabel.h"

#include <QImage>
#include <QLabel>

namespace {

// `label` as it paints itself, set up as the window sets up the status label.
QImage painted(QLabel &label, const QString &text, bool enabled, Qt::Alignment alignment)
{
    // The same setup runs for both label classes, so a difference between the two images comes
    // from the painting.
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(alignment);
    label.setText(text);
    label.setEnabled(enabled);
    // The spare 20 by 10 pixels give the alignment room to move the text; at the bare size hint,
    // left and right would hardly differ.
    label.resize(label.sizeHint() + QSize(20, 10));
    return label.grab().toImage();
}

} // namespace

// Each data row goes through painted() twice, as a PlainTextLabel and as a QLabel, so QLabel
// itself is the reference and no expected image is stored.
class PlainTextLabelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void caption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("asQLabel"); // painted by QLabel itself, pixel for pixel
        const int leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
        QTest::newRow("status") << "14:05:09 123polls" << true << leftCentred << false;
        QTest::newRow("right and bottom") << "9:05:03 AM 7polls" << true << int(Qt::AlignRight | Qt::AlignBottom) << false;
        QTest::newRow("not ASCII") << QString::fromUtf8("14.05.09 7 Abfragen \u00e4") << true << leftCentred << true;
        QTest::newRow("disabled") << "14:05:09 123polls" << false << leftCentred << true;
        // An empty caption has no ink, so it has to take the exact comparison; the ink check
        // demands a box that is not empty.
        QTest::newRow("empty") << "" << true << leftCentred << true;
    }

    void caption()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(int, alignment);
        QFETCH(bool, asQLabel);
        PlainTextLabel ours;
        QLabel theirs;
        const QImage oursImage = painted(ours, text, enabled, Qt::Alignment(alignment));
        const QImage theirsImage = painted(theirs, text, enabled, Qt::Alignment(alignment));
        // The ink boxes are measured from each image's own corner, so their edges compare only
        // when the sizes agree.
        QCOMPARE(oursImage.size(), theirsImage.size());
        if (asQLabel) {
            QCOMPARE(oursImage, theirsImage);
            return;
        }
        const QRect oursInk = inkIn(oursImage, oursImage.rect());
        const QRect theirsInk = inkIn(theirsImage, theirsImage.rect());
        QVERIFY(!oursInk.isEmpty());
        // Each edge may be one pixel off: a left edge at 3 against 4 passes, 3 against 5 fails.
        for (const auto &[mine, other] : {std::pair{oursInk.left(), theirsInk.left()}, {oursInk.right(), theirsInk.right()},
                                          {oursInk.top(), theirsInk.top()}, {oursInk.bottom(), theirsInk.bottom()}})
            QVERIFY2(std::abs(mine - other) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(mine).arg(other)));
    }
};

PANEL_TEST_MAIN(PlainTextLabelTest)
#include "tst_plaintextlabel.moc"
