// SPDX-License-Identifier: MIT
// The pace of polling against a device whose reads return at once: no more
// than one poll per frame of the screen, none while the window is off screen.
#include "CompositorOwnsWindows.h"
#include "FakeDevice.h"
#include "PanelFixture.h"
#include "PanelTestMain.h"
#include "Unit1.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

class PacingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { fake::reset(); }

    void pollsComeAtMostOncePerFrame()
    {
        PanelFixture panel;
        TForm1 &form = panel.form;
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QTRY_VERIFY(PollCount >= 1);
        const std::uint32_t first = PollCount;
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::qWait(1000);
        const std::uint32_t polls = PollCount - first;
        const double seconds = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        // The pace is the window's screen's, where the screen tells it.
        const double rate = form.pollClock().frameRate();
        const double screenRate = form.windowHandle()->screen()->refreshRate();
        if (screenRate >= 1.0)
            QCOMPARE(rate, screenRate);
        const QByteArray seen = QStringLiteral("%1 polls in %2 s at %3 frames a second").arg(polls).arg(seconds).arg(rate).toLatin1();
        QVERIFY2(polls <= std::floor(seconds * rate) + 1, seen.constData());
        // Most frames get their poll, even on a loaded machine; an emulated
        // one (PANEL_TEST_SLOW, how many times slower it runs) gets fewer.
        const double slow = std::max(1.0, qEnvironmentVariable("PANEL_TEST_SLOW", QStringLiteral("1")).toDouble());
        QVERIFY2(polls >= seconds * rate / (4 * slow), seen.constData());
    }

    void noPollWhileTheWindowIsOffScreen_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }

    void noPollWhileTheWindowIsOffScreen()
    {
        QFETCH(bool, minimise);
        PanelFixture panel;
        TForm1 &form = panel.form;
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QTRY_VERIFY(PollCount >= 2);

        if (minimise)
            form.showMinimized();
        else
            form.hide();
        // A window is known to be off screen once the platform says so: at
        // once on X11 and Windows; on Wayland, where a client is not told it
        // is minimised, once the compositor has stopped asking for frames
        // and Qt has waited out its frame time-out (100 ms).
        std::uint32_t offScreen = PollCount;
        const QDeadlineTimer settling(3000);
        for (QTest::qWait(150); PollCount != offScreen && !settling.hasExpired(); QTest::qWait(150))
            offScreen = PollCount;
        QTest::qWait(200);
        QCOMPARE(PollCount, offScreen);
        QVERIFY(form.pollClock().isActive()); // still installed: START's acquisition goes on
        if (minimise && compositorOwnsWindows()) {
            QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
            QSKIP("Wayland: the compositor, not the program, restores a minimised window");
        }

        form.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(PollCount >= offScreen + 2);
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
        const std::uint32_t stopped = PollCount;
        QTest::qWait(50);
        QCOMPARE(PollCount, stopped);
    }

    // START while the window is not shown installs polling; the first poll
    // comes when the window shows.
    void firstPollWaitsForTheWindowToShow()
    {
        TForm1 form;
        form.BitBtn1Click(form.BitBtn1);
        QVERIFY(form.pollClock().isActive());
        QTest::qWait(50);
        QCOMPARE(PollCount, 0u);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(PollCount >= 1);
        form.BitBtn2Click(form.BitBtn2);
    }
};

PANEL_TEST_MAIN(PacingTest)
#include "tst_pacing.moc"
