// SPDX-License-Identifier: MIT
// main() for front-panel tests: the program's own application object runs
// the test, with a presenter that records errors instead of showing a box,
// under a dark palette where PANEL_TEST_PALETTE=dark asks for one.
#pragma once

#include "DarkPalette.h"
#include "ErrorReport.h"
#include "PanelApplication.h"

#include <QStringList>
#include <QTest>

// Errors the application object was asked to show, as "title|message".
inline QStringList &shownErrors()
{
    static QStringList errors;
    return errors;
}

inline ErrorReport::Presenter recordingPresenter()
{
    return [](const QString &title, const QString &message) { shownErrors() << title + QLatin1Char('|') + message; };
}

#define PANEL_TEST_MAIN(TestClass)                                                                    \
    int main(int argc, char *argv[])                                                                 \
    {                                                                                                \
        PanelApplication app(argc, argv);                                                            \
        app.setQuitOnLastWindowClosed(false);                                                        \
        ErrorReport::setPresenter(recordingPresenter());                                             \
        if (qgetenv("PANEL_TEST_PALETTE") == "dark")                                                 \
            QApplication::setPalette(darkPalette());                                                 \
        TestClass test;                                                                              \
        return QTest::qExec(&test, argc, argv);                                                      \
    }
