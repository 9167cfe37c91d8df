// SPDX-License-Identifier: MIT
// A shown main window over the recording fake, with nothing recorded yet:
// the fake reset, the log back to its first line and no error shown. And
// one way to act on it, by name, for tables of actions.
#pragma once

#include "Unit1.h"

#include <QString>

class PanelFixture {
public:
    PanelFixture();

    // Forgets what was recorded so far: the fake's calls and scripts, the
    // log's lines after "Memo1" and the errors shown.
    void forget();

    // "start", "stop" and "close" click or close as the user does; "poll"
    // runs one poll; "bit" clicks C4; "phase" clicks the up arrow by "Stop Phase".
    void perform(const QString &action);
    void poll();
    // Sets `text` in a phase field as a change even where it holds it
    // already, then forgets what the way there wrote.
    void replacePhaseText(QLineEdit *edit, const QString &text);

    TForm1 form;
};
