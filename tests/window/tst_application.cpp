// SPDX-License-Identifier: MIT
// The application object: errors escaping a handler are shown and the
// program goes on.
#include "ErrorPresenterGuard.h"
#include "InvalidCastError.h"
#include "PanelErrors.h"
#include "PanelTestMain.h"

#include <QLabel>
#include <QMessageBox>
#include <QWindow>
#include <QPushButton>

namespace {

// A widget whose own event handler throws, as an error raised inside event
// dispatch would.
class ThrowingWidget : public QWidget {
protected:
    // Throws for QEvent::User alone, so the widget's other events still get QWidget's normal
    // handling.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw ConversionError("'x' is not a valid floating point value");
        return QWidget::event(event);
    }
};

} // namespace

// Checks how an exception becomes a message on screen and how the program carries on afterwards.
// Two text rules come first: the title made from the executable's name, and the full stop added to
// a message. Then the box is built and inspected for its content and its parent window. The last
// tests throw from a connected handler, from inside an open box and from an event handler, and
// compare what was shown. The list of shown errors is shared, so it is emptied before each run.
class ApplicationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { shownErrors().clear(); }

    void title_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "daqpanel" << "daqpanel";
        QTest::newRow("extension dropped") << "Project1.exe" << "Project1";
        QTest::newRow("up to the first dot") << "Front.Panel.exe" << "Front";
        QTest::newRow("letters after the first lowered") << "DAQPanel" << "Daqpanel";
        // The name is cut at its first dot and letters after the first are lowered, but the first
        // is never raised: "daqPANEL.bin" gives "daqpanel", not "Daqpanel".
        QTest::newRow("first letter kept as it is") << "daqPANEL.bin" << "daqpanel";
    }

    void title()
    {
        QFETCH(QString, executable);
        QFETCH(QString, title);
        QCOMPARE(ErrorReport::titleFromExecutable(executable), title);
    }

    void message_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A full stop is added only if the last character sorts after "." (0x2E). Letters, digits
        // and "/" (0x2F) do; "!" (0x21) and "," (0x2C) do not, and an empty message stays empty.
        QTest::newRow("letter gets a full stop") << "'' is not a valid floating point value"
                                                 << "'' is not a valid floating point value.";
        QTest::newRow("full stop kept") << "Done." << "Done.";
        QTest::newRow("before the full stop in order") << "Stop!" << "Stop!";
        QTest::newRow("comma sorts before") << "a," << "a,";
        QTest::newRow("slash sorts after") << "a/" << "a/.";
        QTest::newRow("digit sorts after") << "code 5" << "code 5.";
        QTest::newRow("empty") << "" << "";
    }

    void message()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReport::completedMessage(message), shown);
    }

    // The box itself, as the program shows it without a replaced presenter.
    void errorBoxShowsTheMessageAsPlainText()
    {
        // Read as rich text, the "<b>" would vanish from the message, so the format has to be
        // plain.
        const QString message = QStringLiteral("'<b>1' is not a valid floating point value.");
        const std::unique_ptr<QMessageBox> box = ErrorReport::createBox(QStringLiteral("Daqpanel"), message);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), message);
        // The name Qt gives the label inside a QMessageBox. Looking at it checks what is really
        // drawn, not just the box's own properties.
        const auto *shown = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(shown);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QCOMPARE(shown->text(), message);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->windowTitle(), QStringLiteral("Daqpanel"));
    }

    // The box is the window's: its child, modal to it, and on the desktop
    // transient for it, so that it stays over it and with it.
    void errorBoxBelongsToTheWindow()
    {
        {
            // With no window open the box has no parent. The scope destroys it before the window
            // below is made.
            const std::unique_ptr<QMessageBox> alone = ErrorReport::createBox(QStringLiteral("Daqpanel"), "x");
            QCOMPARE(alone->parentWidget(), nullptr);
        }
        QWidget window;
        window.resize(600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Declared after the window, so the box is deleted first. In the other order the window
        // would delete it as a child and the unique_ptr would delete it again.
        const std::unique_ptr<QMessageBox> box = ErrorReport::createBox(QStringLiteral("Daqpanel"), "x");
        QCOMPARE(box->parentWidget(), &window);
        QVERIFY(box->isWindow());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // Both window handles exist only once the widgets have been shown, so this has to follow
        // the wait.
        QCOMPARE(box->windowHandle()->transientParent(), window.windowHandle());
        // A second error's box belongs to the window too, not to the first box.
        box->activateWindow();
        // The first box must be the active window by now, or the next check could not tell a
        // parent chosen by activity from the right one.
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        const std::unique_ptr<QMessageBox> next = ErrorReport::createBox(QStringLiteral("Daqpanel"), "y");
        QCOMPARE(next->parentWidget(), &window);
    }

    void errorInAConnectedHandlerIsShownAndTheProgramGoesOn()
    {
        QPushButton button;
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, &button, [&] {
            // runHandler catches the exception inside the slot, so it does not unwind through Qt's
            // signal code.
            runHandler([&] {
                ++clicks;
                throw InvalidCastError();
            });
        });
        button.click();
        button.click();
        QCOMPARE(clicks, 2);
        const QString title = ErrorReport::title();
        QCOMPARE(title, QStringLiteral("tst_application"));
        // The same error twice gives two entries: repeats are not merged.
        QCOMPARE(shownErrors(), QStringList({title + "|Invalid class typecast.", title + "|Invalid class typecast."}));
    }

    // An error raised while a box is open is shown after it, not inside it.
    void errorsWhileABoxIsOpenWaitTheirTurn()
    {
        QStringList order;
        {
            const ErrorPresenterGuard presenter([&](const QString &, const QString &message) {
                order << "open " + message;
                QVERIFY(ErrorReport::showing());
                // The presenter gets the completed text, "first." for "first". The nested show()
                // must return without presenting, so that "close first." comes before "open
                // second.".
                if (message == QLatin1String("first."))
                    ErrorReport::show(std::make_exception_ptr(std::runtime_error("second")));
                order << "close " + message;
            });
            ErrorReport::show(std::make_exception_ptr(std::runtime_error("first")));
        }
        // Checked straight after the outer show(), which therefore has to present the waiting
        // error too before it returns.
        QCOMPARE(order, QStringList({"open first.", "close first.", "open second.", "close second."}));
        QVERIFY(!ErrorReport::showing());
    }

    void errorInAnEventHandlerIsCaughtByNotify()
    {
        ThrowingWidget widget;
        QEvent event(QEvent::User);
        // sendEvent passes through the application's notify, which must catch the exception and
        // report the event as not handled.
        QCOMPARE(QApplication::sendEvent(&widget, &event), false);
        QCOMPARE(shownErrors(), QStringList({"tst_application|'x' is not a valid floating point value."}));
        QEvent later(QEvent::User);
        // A second throw must be caught and shown like the first, so catching one error leaves the
        // application able to catch the next.
        QApplication::sendEvent(&widget, &later);
        QCOMPARE(shownErrors().size(), 2);
    }
};

PANEL_TEST_MAIN(ApplicationTest)
#include "tst_application.moc"
