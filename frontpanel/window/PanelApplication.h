// SPDX-License-Identifier: MIT
// The application object: runs the event loop, and reports any error that
// an event handler lets escape (ErrorReport), then carries on.
#pragma once

#include <QApplication>

class PanelApplication : public QApplication {
    Q_OBJECT
public:
    PanelApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
