// SPDX-License-Identifier: MIT
#include "ErrorReport.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {

void showMessageBox(const QString &title, const QString &message)
{
    const std::unique_ptr<QMessageBox> box = ErrorReport::createBox(title, message);
    box->exec();
}

} // namespace

ErrorReport &ErrorReport::instance()
{
    static ErrorReport report;
    return report;
}

void ErrorReport::show(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    ErrorReport &report = instance();
    report.waiting_ << completedMessage(message);
    if (report.showing_)
        return;
    report.showing_ = true;
    while (!report.waiting_.isEmpty()) {
        const QString next = report.waiting_.takeFirst();
        if (report.presenter_)
            report.presenter_(title(), next);
        else
            showMessageBox(title(), next);
    }
    report.showing_ = false;
}

bool ErrorReport::showing()
{
    return instance().showing_;
}

void ErrorReport::setPresenter(Presenter presenter)
{
    instance().presenter_ = std::move(presenter);
}

QWidget *ErrorReport::boxOwner()
{
    const auto owns = [](const QWidget *window) { return window && window->isVisible() && !qobject_cast<const QDialog *>(window); };
    if (QWidget *active = QApplication::activeWindow(); owns(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), owns);
    return shown == windows.end() ? nullptr : *shown;
}

std::unique_ptr<QMessageBox> ErrorReport::createBox(const QString &title, const QString &message)
{
    // The box belongs to the window: the desktop keeps it over the window
    // and with it, and it blocks that window alone.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, message, QMessageBox::Ok, boxOwner());
    box->setWindowModality(Qt::WindowModal);
    // A message quotes what the user typed: it is shown as it stands, never as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

QString ErrorReport::titleFromExecutable(const QString &fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

QString ErrorReport::completedMessage(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString ErrorReport::title()
{
    return titleFromExecutable(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
