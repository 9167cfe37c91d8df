// SPDX-License-Identifier: MIT
// The application object: runs the event loop and shows any error that a
// handler lets escape in a message box, then carries on.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;

class PanelApplication : public QApplication {
    Q_OBJECT
public:
    // Shows one error; tests put their own in place of the message box.
    using ErrorPresenter = std::function<void(const QString &title, const QString &message)>;

    PanelApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Reports the exception held by `error`. Errors raised while a message
    // box is open are shown after it, one box at a time, never nested.
    static void showException(std::exception_ptr error);
    // True while a message box is open.
    static bool showingError();
    static void setErrorPresenter(ErrorPresenter presenter);
    // The box that shows one error unless a presenter has been put in its
    // place: a child of errorBoxOwner(), modal to it. It is to be gone before
    // its window is.
    static std::unique_ptr<QMessageBox> createErrorBox(const QString &title, const QString &message);
    // The window an error belongs to: the active one, or else the first
    // window shown (a box itself is none); none where no window is shown.
    static QWidget *errorBoxOwner();

    // The executable's name up to its first ".", every letter after the first lowered.
    static QString titleFromExecutable(const QString &fileName);
    // The message with "." appended when its last character sorts after ".".
    static QString completedMessage(const QString &message);
    static QString title();
};

// Runs one handler body; an exception escaping it goes to the application
// object. Handlers catch at their own edge because Qt's frames are not built
// to be unwound through; notify() is the backstop for event handlers.
template <typename Body>
void runHandler(Body &&body)
{
    try {
        body();
    } catch (...) {
        PanelApplication::showException(std::current_exception());
    }
}
