// SPDX-License-Identifier: MIT
#include "PanelApplication.h"

#include "LineEditAccessible.h"

#include <QAccessible>
#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

void showMessageBox(const QString &title, const QString &message)
{
    const std::unique_ptr<QMessageBox> box = PanelApplication::createErrorBox(title, message);
    box->exec();
}

PanelApplication::ErrorPresenter &presenter()
{
    static PanelApplication::ErrorPresenter current = showMessageBox;
    return current;
}

// Errors raised while a message box is open wait their turn.
bool showing = false;
QStringList &waiting()
{
    static QStringList messages;
    return messages;
}

} // namespace

PanelApplication::PanelApplication(int &argc, char **argv) : QApplication(argc, argv)
{
#ifdef Q_OS_WIN
    // The window's "MS Sans Serif" is a bitmap font on Windows, which Qt does
    // not draw: its TrueType successor stands in, or Tahoma where that is
    // missing (as under Wine), rather than whatever face Qt would fall back on.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
#endif
    QAccessible::installFactory(LineEditAccessible::factory);
    // The desktop entry that a Wayland compositor matches the window with,
    // for its name and icon: the installed one is named after the program's
    // AppStream ID.
    setDesktopFileName(QStringLiteral("local.daqpanel.daqpanel"));
}

bool PanelApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

void PanelApplication::showException(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    waiting() << completedMessage(message);
    if (showing)
        return;
    showing = true;
    while (!waiting().isEmpty())
        presenter()(title(), waiting().takeFirst());
    showing = false;
}

bool PanelApplication::showingError()
{
    return showing;
}

void PanelApplication::setErrorPresenter(ErrorPresenter replacement)
{
    presenter() = replacement ? std::move(replacement) : ErrorPresenter(showMessageBox);
}

QWidget *PanelApplication::errorBoxOwner()
{
    const auto owns = [](const QWidget *window) { return window && window->isVisible() && !qobject_cast<const QDialog *>(window); };
    if (QWidget *active = activeWindow(); owns(active))
        return active;
    const QWidgetList windows = topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), owns);
    return shown == windows.end() ? nullptr : *shown;
}

std::unique_ptr<QMessageBox> PanelApplication::createErrorBox(const QString &title, const QString &message)
{
    // The box belongs to the window: the desktop keeps it over the window
    // and with it, and it blocks that window alone.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, message, QMessageBox::Ok, errorBoxOwner());
    box->setWindowModality(Qt::WindowModal);
    // A message quotes what the user typed: it is shown as it stands, never as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

QString PanelApplication::titleFromExecutable(const QString &fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString PanelApplication::completedMessage(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString PanelApplication::title()
{
    return titleFromExecutable(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
