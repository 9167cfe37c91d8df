// SPDX-License-Identifier: MIT
#include "PanelApplication.h"

#include "ErrorReport.h"
#include "FieldAccessibleFactory.h"

#include <QAccessible>
#include <QFont>

PanelApplication::PanelApplication(int &argc, char **argv) : QApplication(argc, argv)
{
#ifdef Q_OS_WIN
    // The window's "MS Sans Serif" is a bitmap font on Windows, which Qt does
    // not draw: its TrueType successor stands in, or Tahoma where that is
    // missing (as under Wine), rather than whatever face Qt would fall back on.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
#endif
    QAccessible::installFactory(fieldAccessibleFactory);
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
        ErrorReport::show(std::current_exception());
        return false;
    }
}
