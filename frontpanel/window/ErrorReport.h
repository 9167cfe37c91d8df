// SPDX-License-Identifier: MIT
// The report of errors that handlers let escape: each shown in a message
// box titled after the program, then the program carries on. Errors raised
// while a box is open wait their turn and are shown after it, one box at a
// time, never nested. Tests put a presenter of their own in the box's place.
#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

class ErrorReport {
public:
    // Shows one error.
    using Presenter = std::function<void(const QString &title, const QString &message)>;

    // Reports the exception held by `error`.
    static void show(std::exception_ptr error);
    // True while an error is being shown.
    static bool showing();
    // Puts `presenter` in the message box's place; an empty one puts the box back.
    static void setPresenter(Presenter presenter);

    // The box that shows one error unless a presenter has been put in its
    // place: a child of boxOwner(), modal to it. It is to be gone before
    // its window is.
    static std::unique_ptr<QMessageBox> createBox(const QString &title, const QString &message);
    // The window an error belongs to: the active one, or else the first
    // window shown (a box itself is none); none where no window is shown.
    static QWidget *boxOwner();

    // The executable's name up to its first ".", every letter after the first lowered.
    static QString titleFromExecutable(const QString &fileName);
    // The message with "." appended when its last character sorts after ".".
    static QString completedMessage(const QString &message);
    static QString title();

private:
    static ErrorReport &instance();

    Presenter presenter_;
    bool showing_ = false;
    QStringList waiting_;
};

// Runs one handler body; an exception escaping it is reported. Handlers
// catch at their own edge because Qt's frames are not built to be unwound
// through; the application object's notify() is the backstop for event
// handlers.
template <typename Body>
void runHandler(Body &&body)
{
    try {
        body();
    } catch (...) {
        ErrorReport::show(std::current_exception());
    }
}
